#pragma once

#include <QString>
#include <optional>

namespace store {

// The program's one setting, the draw-database password DrawDbPassword: taken from the environment variable
// KADRIMO_DRAW_DB_PASSWORD when it is set, else from the user's settings file.
inline constexpr const char* DrawDbPasswordVariable = "KADRIMO_DRAW_DB_PASSWORD";

std::optional<QString> DrawDbPassword();

// Writes the password into the user's settings file, which only the user may read.
void StoreDrawDbPassword(const QString& password);

// The user's settings file (under the XDG configuration folder).
QString SettingsFilePath();

}  // namespace store
