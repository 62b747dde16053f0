#pragma once

#include <QString>
#include <QStringList>

#include "kit/Widgets.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kit {
class Grid;
class ScreenHost;
class Shape;
struct FormVariables;
}  // namespace kit

namespace entries {

class EntryDetailScreen;

// Screen 13, "View or Edit Entries": the stored entries of one user for one draw type, one grid row each, in the
// table order of entries. Deletes the selected entries, and opens the view (screen 19) and the editor
// (screen 20) over itself on the selected one.
class EntryListScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 13;

    explicit EntryListScreen(kit::ScreenHost& host);

    // The overlays that "View in Detail" and "Edit" open.
    void SetOverlays(EntryDetailScreen* view, EntryDetailScreen* edit);

    void Setup() override { SetupEntryListScreen(); }
    void SetupEntryListScreen();

    void F13user_Click();
    // Also run by the editor to fill the list again after a store.
    void F13typemain_Click();
    void F13typethunder_Click();
    void FillEntryGrid();
    void F13delete_Click();
    void F13view_Click();
    void F13edit_Click();

private:
    // The draw type chosen by the option buttons: 1 Main, 2 Thunderball.
    int ChosenDrawType() const;
    // Deletes the entries of the grid rows first on, whose keys the grid shows: grid row r shows the r-th of the
    // user's entries of the chosen type in table order, so each is found by that rule (whatever its EntryId
    // holds) and must hold the key its row shows. Throws StoreError, before anything is deleted, when the
    // entries are no longer as listed; run it in a transaction, so that all go or none.
    void DeleteListedEntries(int first, const QStringList& keys);
    // Lays the overlay over the list on the selected entry, or says why not.
    void OpenListedEntry(EntryDetailScreen& overlay, QPushButton* opener, const QString& noEntries);

    kit::ScreenHost& mHost;
    kit::FormVariables& mVars;
    EntryDetailScreen* mView = nullptr;
    EntryDetailScreen* mEdit = nullptr;

    QLabel* labeltitle = nullptr;  // labeltitle(11)
    QLabel* F13label1 = nullptr;
    QComboBox* F13user = nullptr;
    QLabel* F13label2 = nullptr;
    kit::Shape* Shape2 = nullptr;
    QRadioButton* F13typemain = nullptr;
    QRadioButton* F13typethunder = nullptr;
    kit::Grid* F13grid = nullptr;
    QLabel* F13noentries = nullptr;
    QPushButton* F13view = nullptr;
    QPushButton* F13edit = nullptr;
    QPushButton* F13delete = nullptr;
};

}  // namespace entries
