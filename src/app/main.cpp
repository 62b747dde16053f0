/*
 * Starts the program, runs its event loop, and returns 1 instead when startup yields no window.
 */
#include "app/KadrimoApplication.h"
#include "app/Startup.h"
#include "app/frmmain.h"
#include "store/ModMain.h"
#include "store/Secrets.h"

int main(int argc, char** argv) {
    store::KeepSecretsOutOfCoreDumps();
    app::KadrimoApplication application(argc, argv);
    store::ModMain mm;
    auto window = app::Main(mm);
    if (!window) return 1;
    return application.exec();
}
