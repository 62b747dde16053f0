#pragma once

#include <memory>

#include "store/ModMain.h"

namespace app {

class frmmain;

// The database message: four lines, the critical icon, OK and the application title.
void ShowDatabaseMessage(const store::ModMain& mm);

// Opens both databases and all seven record sets. On any failure it shows the database message and ends the
// program; it then returns false and nothing has been written.
bool OpenDatabases(store::ModMain& mm);

// Start-up: the shared data, the splash window while the lock of the data folder is taken and the databases
// open, then the main window, which it returns shown. Returns nothing when the program has ended: with the
// database message, or with the message that another program is already open on the folder.
std::unique_ptr<frmmain> Main(store::ModMain& mm);

}  // namespace app
