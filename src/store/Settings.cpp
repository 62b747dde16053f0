#include "store/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "store/StoreError.h"

namespace store {
namespace {

constexpr const char* kKey = "DrawDbPassword";

QSettings UserSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kadrimo"), QStringLiteral("kadrimo"));
}

}  // namespace

std::optional<QString> DrawDbPassword() {
    const QByteArray env = qgetenv(DrawDbPasswordVariable);
    if (!env.isEmpty()) return QString::fromUtf8(env);
    QSettings settings = UserSettings();
    const QString stored = settings.value(QLatin1String(kKey)).toString();
    if (stored.isEmpty()) return std::nullopt;
    return stored;
}

void StoreDrawDbPassword(const QString& password) {
    QSettings settings = UserSettings();
    // Make the file, readable only by its owner, before the password goes into it; rewriting the file keeps
    // its permissions.
    const QString path = settings.fileName();
    if (!QFile::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            throw StoreError(QStringLiteral("The settings file %1 could not be written.").arg(path));
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    settings.setValue(QLatin1String(kKey), password);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw StoreError(QStringLiteral("The settings file %1 could not be written.").arg(settings.fileName()));
    QFile::setPermissions(settings.fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

QString SettingsFilePath() { return UserSettings().fileName(); }

}  // namespace store
