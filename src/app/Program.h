#pragma once
// The program's run inside the QApplication that exists: the front end, the
// host window, the event loop until the host closes, and the host's end.

namespace app {

// Returns the program's exit status (0, also after an exception that was shown).
int RunProgram();

}  // namespace app
