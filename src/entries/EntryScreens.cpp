#include "entries/EntryScreens.h"

#include "entries/AddEntryScreen.h"
#include "entries/CheckEntriesScreen.h"
#include "entries/UserDetailsScreen.h"

namespace entries {

std::vector<kit::ScreenPanel*> MakeEntryScreens(kit::ScreenHost& host) {
    return {new UserDetailsScreen(host), new CheckEntriesScreen(host), new AddEntryScreen(host)};
}

}  // namespace entries
