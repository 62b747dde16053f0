// The real save and open dialogs behind ShowFileDialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include "kit/FileDialog.h"
#include "support/Harness.h"

using namespace testing_support;
using kit::FileDialogKind;

namespace {

// The text before the bar is the whole name filter the dialogs are expected to show; the pattern
// after the bar must not appear as a second filter.
const QString kFilter = QStringLiteral("Kadrimo 3 Files (*.kdm)|*.kdm");

// A failed ASSERT returns from this helper only, and the calling test goes on. The file is closed
// when f goes out of scope, before any dialog opens.
void WriteFile(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// fileNameEdit is the object name of the name box in Qt's own file dialog, so these tests need
// that dialog and not the platform's native one.
QLineEdit* NameBox(QWidget* dialog) { return Find<QLineEdit>(dialog, "fileNameEdit"); }

void Type(QWidget* dialog, const QString& name) {
    // Set rather than typed letter by letter, so that the box's completion list does not take the Return.
    QLineEdit* box = NameBox(dialog);
    box->setText(name);
    QTest::keyClick(box, Qt::Key_Return);
}

TEST(FileDialogTest, TheSaveDialogProposesTheNameAndAsksBeforeReplacingAFile) {
    TempCurrentDir dir;
    WriteFile(dir.File("drawdata.kdm"));
    ScriptedMessages messages;
    // The same question is expected twice, one answer for each Return pressed below: first No,
    // then Yes.
    messages.Expect(kit::OverwriteQuestion(dir.File("drawdata.kdm")), kit::MsgAnswer::No)
        .Expect(kit::OverwriteQuestion(dir.File("drawdata.kdm")), kit::MsgAnswer::Yes);
    bool stayedOpen = false;
    // Set up before ShowFileDialog, which does not return until the dialog closes; the lambda does
    // the user's part meanwhile.
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(QFileDialog::AcceptSave, dialog->acceptMode());
        EXPECT_EQ(QStringList{"Kadrimo 3 Files (*.kdm)"}, dialog->nameFilters());
        EXPECT_EQ(dir.Path(), dialog->directory().absolutePath()) << "it opens in the current directory";
        EXPECT_EQ("drawdata.kdm", NameBox(dialog)->text());
        QTest::keyClick(NameBox(dialog), Qt::Key_Return);  // the proposed name exists: No
        // Read between the two Returns, since the second one closes the dialog.
        stayedOpen = dialog->isVisible();
        QTest::keyClick(NameBox(dialog), Qt::Key_Return);  // Yes
    });
    const auto chosen = kit::ShowFileDialog({FileDialogKind::Save, kFilter, "drawdata.kdm", {}});
    EXPECT_TRUE(stayedOpen) << "No leaves the dialog open for another name";
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(dir.File("drawdata.kdm"), *chosen);
    EXPECT_EQ(2u, messages.Shown().size());
}

TEST(FileDialogTest, ANewNameIsSavedWithoutAQuestion) {
    TempCurrentDir dir;
    ScriptedMessages messages;
    // Replaces the proposed userdata.kdm by a name that does not exist in the fresh folder, so
    // there is nothing to ask about.
    OnNextModal([&](QWidget* modal) { Type(modal, "backup.kdm"); });
    const auto chosen = kit::ShowFileDialog({FileDialogKind::Save, kFilter, "userdata.kdm", {}});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(dir.File("backup.kdm"), *chosen);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_FALSE(QFile::exists(dir.File("backup.kdm"))) << "the dialog only chooses";
}

TEST(FileDialogTest, TheOpenDialogTakesOnlyAnExistingFile) {
    TempCurrentDir dir;
    WriteFile(dir.File("newer.kdm"));
    ScriptedMessages messages;
    messages.Expect(kit::FileNotFoundMessage(dir.File("missing.kdm")));
    bool stayedOpen = false;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(QFileDialog::AcceptOpen, dialog->acceptMode());
        EXPECT_EQ(QFileDialog::ExistingFile, dialog->fileMode());
        EXPECT_EQ(QStringList{"Kadrimo 3 Files (*.kdm)"}, dialog->nameFilters());
        EXPECT_EQ("drawdata.kdm", NameBox(dialog)->text());
        // The missing name brings up the expected message and leaves the dialog open, so the
        // second name can be entered in the same dialog.
        Type(dialog, "missing.kdm");
        stayedOpen = dialog->isVisible();
        Type(dialog, "newer.kdm");
    });
    const auto chosen = kit::ShowFileDialog({FileDialogKind::Open, kFilter, "drawdata.kdm", {}});
    EXPECT_TRUE(stayedOpen);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(dir.File("newer.kdm"), *chosen);
}

TEST(FileDialogTest, CancelGivesNothing) {
    TempCurrentDir dir;
    WriteFile(dir.File("drawdata.kdm"));
    ScriptedMessages messages;
    // The proposed file exists, so a Save dialog that treated Escape as acceptance would ask about
    // replacing it and show up in the messages.
    for (FileDialogKind kind : {FileDialogKind::Save, FileDialogKind::Open}) {
        OnNextModal([&](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        EXPECT_FALSE(kit::ShowFileDialog({kind, kFilter, "drawdata.kdm", {}}).has_value());
    }
    EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
