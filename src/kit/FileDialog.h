#pragma once

#include <QString>
#include <functional>
#include <optional>

// The save and open dialogs go through ShowFileDialog; the tests set the next choice beforehand.
namespace kit {

enum class FileDialogKind {
    Save,  // proposes a file name and asks before overwriting an existing file
    Open   // accepts only an existing file
};

struct FileDialogRequest {
    FileDialogKind kind;
    QString filter;        // "Description|pattern", as "Kadrimo 3 Files (*.kdm)|*.kdm"
    QString proposedName;  // the file name proposed in the dialog
    QString directory;     // where the dialog opens; empty for the current directory
    // A path the caller will refuse (when set): the save dialog hands it back without asking to replace it.
    std::function<bool(const QString& path)> refused = {};
};

// The chosen full path, or nothing when the user cancelled. The save dialog asks (through ShowMessage) before
// an existing file is chosen (unless the request refuses the path) and stays open on No; the open dialog takes
// only an existing file and says so when the typed name is none.
std::optional<QString> ShowFileDialog(const FileDialogRequest& request);

using FileDialogAnswerer = std::function<std::optional<QString>(const FileDialogRequest&)>;
// Replaces the real dialog; an empty answerer brings the real dialog back.
void SetFileDialogAnswerer(FileDialogAnswerer answerer);

// "Kadrimo 3 Files (*.kdm)|*.kdm" as a Qt name filter.
QString QtNameFilter(const QString& filter);

// A window's file dialog, set by role before each use: the filter, the proposed file name, and where it opens.
// Cancel gives nothing and changes nothing.
struct CommonDialog {
    QString Filter;
    QString FileName;
    QString InitDir;
    std::function<bool(const QString& path)> Refused;  // paths the window refuses (FileDialogRequest::refused)

    std::optional<QString> ShowSave() const;
    std::optional<QString> ShowOpen() const;
};

// The questions of the real dialogs.
QString OverwriteQuestion(const QString& path);
QString FileNotFoundMessage(const QString& path);

}  // namespace kit
