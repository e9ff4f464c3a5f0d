// The board-specific texts the writers put into the .qsf and the top-level
// module, and the module's port list.
#include "model/BoardBlocks.h"
#include "model/MainBoard.h"
#include "model/PinParsing.h"
#include "platform/Text.h"

std::string TMainBoard::ExtraQsfText() const { return BoardBlocksOf(m_BoardId).ExtraQsfText(*this); }

std::string TMainBoard::ExtraVerilogText() const { return BoardBlocksOf(m_BoardId).ExtraVerilogText(*this); }

std::string TMainBoard::GetVerilogPortList() const {
    TPinParsing parsing;
    // The last port of the whole list goes without its comma, so the
    // pieces are kept until the end.
    std::vector<std::pair<std::string, bool>> pieces;  // text, is a port
    for (const auto& c : m_pConnectorList) {
        if (!c->GetDescription().empty())
            pieces.push_back({platform::Format("\r\n\t//////////// %s, %s //////////\r\n", c->GetName().c_str(),
                                               c->GetDescription().c_str()),
                              false});
        else
            pieces.push_back({platform::Format("\r\n\t//////////// %s //////////\r\n", c->GetName().c_str()), false});
        if (!parsing.Parse(*c)) throw EPortGroupingError("port grouping of " + c->GetName() + " failed");
        for (int i = 0; i < parsing.GetPortCount(); ++i) pieces.push_back({parsing.GetPortDeclaration(i), true});
    }
    size_t last = pieces.size();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].second) last = i;
    std::string s;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].second)
            s += pieces[i].first;
        else
            s += platform::Format(i == last ? "\t%s\r\n" : "\t%s,\r\n", pieces[i].first.c_str());
    }
    return s;
}

