#pragma once

#include <QString>
#include <optional>

namespace store {

// The program's one setting, the draw-database password DrawDbPassword: the environment variable
// KADRIMO_DRAW_DB_PASSWORD when it is set, else the line "DrawDbPassword=..." of the user's settings file when
// it holds one, else the default below. Either way the password is taken exactly as given: every character
// after "DrawDbPassword=" to the end of the line (commas, semicolons, backslashes, '=' and blanks included).
inline constexpr const char* DrawDbPasswordVariable = "KADRIMO_DRAW_DB_PASSWORD";

// The setting where the user has set none: the same for every installation, so that a draw database made by
// one installation opens in every other. The password checks that a file is a draw database of the program;
// the draw results in it are public.
inline constexpr const char* DefaultDrawDbPassword = "Kadrimo 3 draw records";

// The setting in force, or nothing when it cannot be read: a settings file that is there but cannot be read,
// or a value that is not UTF-8 text.
std::optional<QString> DrawDbPassword();

// The user's settings file: kadrimo/kadrimo.ini in the XDG configuration folder (~/.config unless
// XDG_CONFIG_HOME says otherwise).
QString SettingsFilePath();

}  // namespace store
