/*
 * Creates the six screens and ties the entry list to its two overlays, the view and the editor, in
 * both directions.
 */
#include "entries/EntryScreens.h"

#include "entries/AddEntryScreen.h"
#include "entries/CheckEntriesScreen.h"
#include "entries/EntryEditScreen.h"
#include "entries/EntryListScreen.h"
#include "entries/EntryViewScreen.h"
#include "entries/UserDetailsScreen.h"

namespace entries {

std::vector<kit::ScreenPanel*> MakeEntryScreens(kit::ScreenHost& host) {
    auto* users = new UserDetailsScreen(host);
    auto* check = new CheckEntriesScreen(host);
    auto* list = new EntryListScreen(host);
    auto* add = new AddEntryScreen(host);
    auto* view = new EntryViewScreen(host);
    // The editor keeps a reference to the list, so the list must exist first; the list receives
    // its overlays afterwards, by pointer.
    auto* edit = new EntryEditScreen(host, *list);
    list->SetOverlays(view, edit);
    view->LayOver(*list);
    edit->LayOver(*list);
    return {users, check, list, add, view, edit};
}

}  // namespace entries
