#pragma once

#include <QDialog>
#include <array>

#include "kit/FileDialog.h"
#include "store/ModMain.h"
#include "store/Schema.h"

class QLabel;
class QPushButton;

namespace kit {
class Shape;
}

namespace app {

// "Advanced Options": backs up either database file to a file of the user's choice and replaces either one by a
// chosen file. Both databases are closed around the work and opened again with OpenDatabases afterwards; a
// backup or import that is refused or fails says so and leaves the live files as they were.
class frmadvanced : public QDialog {
    Q_OBJECT
public:
    frmadvanced(store::ModMain& mm, QWidget* parent);

    void back_Click();
    void exportdraw_Click();
    void exportuser_Click();
    void importdraw_Click();
    void importuser_Click();

    std::array<QLabel*, 3> Label{};
    std::array<kit::Shape*, 2> Shape{};
    QPushButton* importdraw = nullptr;
    QPushButton* exportdraw = nullptr;
    QPushButton* importuser = nullptr;
    QPushButton* exportuser = nullptr;
    QPushButton* back = nullptr;
    kit::CommonDialog CommonDialog1;

private:
    void Backup(store::DatabaseKind kind);
    void Import(store::DatabaseKind kind);

    store::ModMain& mm;
};

}  // namespace app
