#pragma once
// Records and models of the two-header family's boards, as the definition
// tests build and read them.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "boards/two_header/GpioPairBoard.h"

namespace gpio_family {

using Groups = std::vector<std::pair<std::string, int>>;

// The record with every flag of the board set (or none) and these cards.
template <class R>
R Record(const TGpioPairBoard<R>& b, bool flags, int8_t card0 = 0, int8_t card1 = 0) {
    R r;
    std::memset(&r, 0, sizeof r);
    r.BoardId = b.boardId;
    r.Size = sizeof r;
    for (const auto& f : b.flags) panelkit::FlagOf(r, f) = flags;
    r.nGpioDaughterId[0] = card0;
    r.nGpioDaughterId[1] = card1;
    return r;
}

// Each group's name and pin count, in order.
inline Groups GroupsOf(const TMainBoard& board) {
    Groups g;
    for (int c = 0; c < board.GetConnectorCount(); ++c)
        g.emplace_back(board.GetConnector(c)->GetName(), board.GetConnector(c)->PinCount());
    return g;
}

}  // namespace gpio_family
