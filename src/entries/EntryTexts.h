#pragma once

#include <QString>

// The texts that the entry screens share.
namespace entries {

// The captions of the user list or box and of the draw type, and the draw type of a main-draw entry (that of a
// Thunderball entry is kit::ThunderballCaption).
inline const QString UserCaption = QStringLiteral("User");
inline const QString DrawTypeCaption = QStringLiteral("Draw Type");
inline const QString MainTypeCaption = QStringLiteral("Main");

// The store button of the user details and of the entry editor.
inline const QString StoreChangesCaption = QStringLiteral("Store Changes");

}  // namespace entries
