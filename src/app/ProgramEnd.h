#pragma once

#include <functional>

// How the program ends from inside a handler: every window goes and the event loop stops, so no further
// handler runs and nothing more is written. The tests record the end instead.
namespace app {

void EndProgram(int exitCode);
bool ProgramHasEnded();

using ProgramEndHandler = std::function<void(int exitCode)>;
// Replaces what ending does (the tests); an empty handler brings back the real end. Also clears the flag.
void SetProgramEndHandler(ProgramEndHandler handler);

}  // namespace app
