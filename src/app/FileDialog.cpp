#include "app/FileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "app/Texts.h"

namespace app {
namespace {

FileDialogAnswerer& Answerer() {
    static FileDialogAnswerer answerer;
    return answerer;
}

}  // namespace

QString QtNameFilter(const QString& filter) {
    // Pairs of description and pattern, separated by bars; Qt wants "Description (patterns)" per type.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList types;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        types << (parts[i].contains(QLatin1Char('(')) ? parts[i]
                                                       : QStringLiteral("%1 (%2)").arg(parts[i], patterns));
    }
    return types.join(QStringLiteral(";;"));
}

std::optional<QString> ShowFileDialog(const FileDialogRequest& request) {
    if (Answerer()) return Answerer()(request);
    QFileDialog dialog(QApplication::activeWindow(), AppTitle, request.directory, QtNameFilter(request.filter));
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (request.kind == FileDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QDir::cleanPath(dialog.selectedFiles().constFirst());
}

void SetFileDialogAnswerer(FileDialogAnswerer answerer) { Answerer() = std::move(answerer); }

}  // namespace app
