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

// The closing sentence, for one pin or for more.
const char* MustBeAssigned(size_t pins) {
    return pins == 1 ? "Its location must be assigned before the board is programmed."
                     : "Their locations must be assigned before the board is programmed.";
}

}  // namespace

TUnplacedPins FindUnplacedPins(const TMainBoard& board, const std::string& qpfFile) {
    TUnplacedPins found{platform::FileStem(qpfFile), 0, {}};
    // Room for every pin at once: a board whose tables give few locations
    // names hundreds, and a growing list would move each name many times.
    found.names.reserve(board.PinEntryCount());
    for (int c = 0; c < board.GetConnectorCount(); ++c) {
        for (const TPin& p : board.GetConnector(c)->UsedPins()) {
            ++found.ports;
            if (p.IsLocationUnknown()) found.names.push_back(p.GetName());
        }
    }
    return found;
}

std::string UnplacedPinsWarning(const TUnplacedPins& p) {
    if (p.names.empty()) return {};
    const bool one = p.names.size() == 1;
    const std::string among = p.ports == 1 ? Format("The only pin of the project %s", p.project.c_str())
                                           : Format("%d of the %d pins of the project %s",
                                                    static_cast<int>(p.names.size()), p.ports, p.project.c_str());
    return Format(
        "%s %s no FPGA location yet: %s.\r\n"
        "The pin table %s lists %s. %s",
        among.c_str(), one ? "has" : "have", NameList(p.names).c_str(), PinTable(p).c_str(), one ? "it" : "them",
        MustBeAssigned(p.names.size()));
}

std::string UnplacedPinsWarning(const std::vector<TUnplacedPins>& projects, bool stoppedPartWay) {
    std::string lines;
    int count = 0;
    size_t pins = 0;
    for (const TUnplacedPins& p : projects) {
        if (p.names.empty()) continue;
        ++count;
        pins += p.names.size();
        const std::string among = p.ports == 1 ? std::string("its only pin")
                                               : Format("%d of its %d pins", static_cast<int>(p.names.size()), p.ports);
        lines += Format("\r\n%s: %s (%s), listed in %s", p.project.c_str(), among.c_str(), NameList(p.names).c_str(),
                        PinTable(p).c_str());
    }
    if (count == 0) return {};
    // After a batch that stopped, the projects counted are not all of the
    // batch's: the words say which ones they are.
    const char* generated = stoppedPartWay ? " it generated" : "";
    const std::string which =
        projects.size() == 1 ? Format("The only project%s", generated)
                             : Format("%d of the %d projects%s", count, static_cast<int>(projects.size()), generated);
    return Format("%s %s without an FPGA location yet:", which.c_str(),
                  pins == 1    ? "has a pin"
                  : count == 1 ? "has pins"
                               : "have pins") +
           lines + "\r\n" + MustBeAssigned(pins);
}
