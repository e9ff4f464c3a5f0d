// The build's table of enabled boards, alone in its file: a program with
// another set links its own copy of this file, compiled with that set, in
// place of the libraries' one.
#include "model/MainBoard.h"

namespace {

// The Gallowyn alone unless the build names another set
// (QUORREL_ENABLED_BOARDS in CMake).
#ifndef QUORREL_ENABLED_BOARDS
#define QUORREL_ENABLED_BOARDS MAINBOARD_GALLOWYN
#endif
const uint8_t kEnabledBoards[] = {QUORREL_ENABLED_BOARDS};

}  // namespace

bool IsMainBoardEnabled(uint8_t boardId) {
    for (uint8_t id : kEnabledBoards)
        if (id == boardId) return true;
    return false;
}
