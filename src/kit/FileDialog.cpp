#include "kit/FileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "kit/MessageBox.h"
#include "kit/Texts.h"

namespace kit {
namespace {

FileDialogAnswerer& Answerer() {
    static FileDialogAnswerer answerer;
    return answerer;
}

// The dialog of the toolkit, with the overwrite question and the existing-file rule asked through ShowMessage,
// so that they look like the program's other messages and the tests can answer them.
class KadrimoFileDialog : public QFileDialog {
public:
    KadrimoFileDialog(QWidget* parent, const FileDialogRequest& request)
        : QFileDialog(parent, AppTitle, request.directory.isEmpty() ? QDir::currentPath() : request.directory,
                      QtNameFilter(request.filter)),
          mKind(request.kind), mRefused(request.refused) {
        setObjectName(QStringLiteral("FileDialog"));
        setOption(QFileDialog::DontUseNativeDialog, true);
        setOption(QFileDialog::ReadOnly, false);
        setOption(QFileDialog::DontConfirmOverwrite, true);  // asked below instead
        if (mKind == FileDialogKind::Save) {
            setAcceptMode(QFileDialog::AcceptSave);
            setFileMode(QFileDialog::AnyFile);
        } else {
            setAcceptMode(QFileDialog::AcceptOpen);
            setFileMode(QFileDialog::ExistingFile);
        }
        selectFile(request.proposedName);
    }

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (chosen.size() == 1) {
            const QFileInfo info(chosen.constFirst());
            // A folder is opened by the dialog itself; only a file is a choice.
            if (!info.isDir()) {
                // A path the caller refuses comes back at once: no question about a replacement that will not be.
                const bool refused = mRefused && mRefused(info.absoluteFilePath());
                if (mKind == FileDialogKind::Save && info.exists() && !refused &&
                    ShowMessage(OverwriteQuestion(info.absoluteFilePath()), MsgButtons::YesNo) != MsgAnswer::Yes)
                    return;
                if (mKind == FileDialogKind::Open && !info.exists()) {
                    ShowMessage(FileNotFoundMessage(info.absoluteFilePath()));
                    return;
                }
            }
        }
        QFileDialog::accept();
    }

private:
    FileDialogKind mKind;
    std::function<bool(const QString&)> mRefused;
};

}  // namespace

QString OverwriteQuestion(const QString& path) {
    return QStringLiteral("%1 already exists.\r\nDo you want to replace it?").arg(QDir::toNativeSeparators(path));
}

QString FileNotFoundMessage(const QString& path) {
    return QStringLiteral("%1\r\nThe file was not found. Check the file name and try again.")
        .arg(QDir::toNativeSeparators(path));
}

QString QtNameFilter(const QString& filter) {
    // Pairs of description and pattern, separated by bars; Qt wants "Description (patterns)" per type.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList types;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        types << (parts[i].contains(QLatin1Char('(')) ? parts[i] : QStringLiteral("%1 (%2)").arg(parts[i], patterns));
    }
    return types.join(QStringLiteral(";;"));
}

std::optional<QString> ShowFileDialog(const FileDialogRequest& request) {
    if (Answerer()) return Answerer()(request);
    KadrimoFileDialog dialog(QApplication::activeWindow(), request);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QDir::cleanPath(dialog.selectedFiles().constFirst());
}

void SetFileDialogAnswerer(FileDialogAnswerer answerer) { Answerer() = std::move(answerer); }

std::optional<QString> CommonDialog::ShowSave() const {
    return ShowFileDialog({FileDialogKind::Save, Filter, FileName, InitDir, Refused});
}

std::optional<QString> CommonDialog::ShowOpen() const {
    return ShowFileDialog({FileDialogKind::Open, Filter, FileName, InitDir, Refused});
}

}  // namespace kit
