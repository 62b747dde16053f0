#pragma once

#include <QString>

// The program's own texts that several windows share.
namespace app {

inline const QString AppTitle = QStringLiteral("Kadrimo 3");

// The maker's web site (a host name) and support address named in the database message.
inline const QString MakerWebSite = QStringLiteral("www.halvane.example");
inline const QString MakerSupportEmail = QStringLiteral("support@halvane.example");

}  // namespace app
