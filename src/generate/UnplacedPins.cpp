#include "generate/UnplacedPins.h"

#include <algorithm>

#include "model/MainBoard.h"
#include "platform/Paths.h"
#include "platform/Text.h"

using platform::Format;

namespace {

// How many names a warning spells out before it counts the rest.
constexpr size_t kNamedPins = 5;

// "A, B, C, D, E and 173 more", or "A, B and C" when all are named.
std::string NameList(const std::vector<std::string>& names) {
    const size_t named = std::min(names.size(), kNamedPins);
    std::string s;
    for (size_t i = 0; i < named; ++i) {
        if (i > 0) s += (i + 1 == named && named == names.size()) ? " and " : ", ";
        s += names[i];
    }
    if (names.size() > named) s += Format(" and %d more", static_cast<int>(names.size() - named));
    return s;
}

std::string PinTable(const TUnplacedPins& p) { return p.project + ".htm"; }

}  // namespace

TUnplacedPins FindUnplacedPins(const TMainBoard& board, const std::string& qpfFile) {
    TUnplacedPins found{platform::FileStem(qpfFile), 0, {}};
    // Room for every pin at once: a board whose tables give few locations
    // names hundreds, and a growing list would move each name many times.
    size_t pins = 0;
    for (int c = 0; c < board.GetConnectorCount(); ++c) pins += static_cast<size_t>(board.GetConnector(c)->PinCount());
    found.names.reserve(pins);
    for (int c = 0; c < board.GetConnectorCount(); ++c) {
        const TConnector* con = board.GetConnector(c);
        for (int i = 0; i < con->PinCount(); ++i) {
            const TPin* p = con->GetPin(i);
            if (!p || !IsUsedDirection(p->GetDirection())) continue;
            ++found.ports;
            if (!p->HasLocation()) found.names.push_back(p->GetName());
        }
    }
    return found;
}

std::string UnplacedPinsWarning(const TUnplacedPins& p) {
    if (p.names.empty()) return {};
    const bool one = p.names.size() == 1;
    return Format(
        "%d of the %d pins of the project %s %s no FPGA location yet: %s.\r\n"
        "The pin table %s lists %s. %s must be assigned before the board is programmed.",
        static_cast<int>(p.names.size()), p.ports, p.project.c_str(), one ? "has" : "have", NameList(p.names).c_str(),
        PinTable(p).c_str(), one ? "it" : "them", one ? "Its location" : "Their locations");
}

std::string UnplacedPinsWarning(const std::vector<TUnplacedPins>& projects) {
    std::string lines;
    int count = 0;
    for (const TUnplacedPins& p : projects) {
        if (p.names.empty()) continue;
        ++count;
        lines += Format("\r\n%s: %d of its %d pins (%s), listed in %s", p.project.c_str(),
                        static_cast<int>(p.names.size()), p.ports, NameList(p.names).c_str(), PinTable(p).c_str());
    }
    if (count == 0) return {};
    return Format("%d of the %d projects %s pins without an FPGA location yet:", count,
                  static_cast<int>(projects.size()), count == 1 ? "has" : "have") +
           lines + "\r\nTheir locations must be assigned before the board is programmed.";
}
