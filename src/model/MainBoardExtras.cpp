// The board-specific texts the writers put into the .qsf and the top-level
// module, and the module's port list.
#include <algorithm>
#include <map>

#include "model/BoardBlocks.h"
#include "model/MainBoard.h"
#include "model/PinParsing.h"

std::string TMainBoard::ExtraQsfText() const { return BoardBlocksOf(m_BoardId).ExtraQsfText(*this); }

std::string TMainBoard::ExtraVerilogText() const { return BoardBlocksOf(m_BoardId).ExtraVerilogText(*this); }

std::string TMainBoard::GetVerilogPortList() const {
    TPinParsing parsing;
    // The last port of the whole list goes without its comma, so the
    // pieces are kept until the end.
    struct Piece {
        std::string header;  // a connector's comment line, or
        PIN_INFO port;       // a port (empty header)
    };
    std::vector<Piece> pieces;
    std::map<std::string, size_t> buses;  // bus name -> its piece
    for (const auto& c : m_pConnectorList) {
        const std::string title =
            c->GetDescription().empty() ? c->GetName() : c->GetName() + ", " + c->GetDescription();
        pieces.push_back({"\r\n\t//////////// " + title + " //////////\r\n", {}});
        if (!parsing.Parse(*c)) throw EPortGroupingError("port grouping of " + c->GetName() + " failed");
        for (int i = 0; i < parsing.GetPortCount(); ++i) {
            const PIN_INFO& port = parsing.GetPort(i);
            // A bus whose members sit in more than one connector (a port's
            // reference clocks fed by two clock chips) is one port of the
            // module: declared where it first appears, over all its members.
            // Verilog names are case-sensitive: g_GPIO and G_GPIO stay two ports.
            const std::string& key = port.szName;
            const auto seen = port.bBus ? buses.find(key) : buses.end();
            if (seen != buses.end() && pieces[seen->second].port.Direction == port.Direction) {
                PIN_INFO& first = pieces[seen->second].port;
                first.nMaxIndex = std::max(first.nMaxIndex, port.nMaxIndex);
                first.nMinIndex = std::min(first.nMinIndex, port.nMinIndex);
                continue;
            }
            if (port.bBus) buses.emplace(key, pieces.size());
            pieces.push_back({"", port});
        }
    }
    size_t last = pieces.size();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].header.empty()) last = i;
    std::string s;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].header.empty())
            s += pieces[i].header;
        else {
            s += '\t';
            s += TPinParsing::PortDeclaration(pieces[i].port);
            s += i == last ? "\r\n" : ",\r\n";
        }
    }
    return s;
}
