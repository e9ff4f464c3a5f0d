#pragma once
// The Cendrow panel as the program shows it, and its records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boards/cendrow/UI_CENDROW.h"
#include "boards/kit/MasterIndexes.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"
#include "support/HostedPanel.h"
#include "support/TestSupport.h"

namespace cendrow_test {

// What Save Setting writes on a first start.
inline CENDROW_CONFIG DefaultRecord() {
    CENDROW_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_CENDROW;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "CENDROW");
    c.bLCD = c.bOSC = c.bLED = c.bButton = c.bDIP = c.bEthernet = 1;
    return c;
}

// Every box ticked (byte 136 has none), DDR2, and a card on each HSMC port,
// one of them with transceivers.
inline CENDROW_CONFIG EverythingRecord() {
    CENDROW_CONFIG c = DefaultRecord();
    SetFieldText(c.szProjectName, "cendrow_all");
    c.bDDR2 = c.bDDR3 = c.bPciBus = 1;
    c.nPortDaughterId[0] = DAUGHTER_NET;
    c.nPortDaughterId[1] = 21;  // SFP
    SetFieldText(c.szPortPrefixName[0], "NET_");
    SetFieldText(c.szPortPrefixName[1], "SFP_");
    return c;
}

class CendrowPanelTest : public testing_support::HostedPanel<TFormCendrow> {
protected:
    void Start() { Open(MAINBOARD_CENDROW); }
    int Entry(uint8_t cardId) const {
        const auto& list = panel->CardList();
        return FindCardEntry(list.m_CardIds, list.m_nCardNum, static_cast<int8_t>(cardId));
    }
    bool Generate(const std::string& qpf = "out/CENDROW.qpf") { return HostedPanel::Generate(qpf); }
    // The connectors of the model the controls give: name and master index.
    std::vector<std::pair<std::string, int>> Connectors() {
        TMainBoard board;
        EXPECT_EQ(panel->BuildModel(&board), "");
        std::vector<std::pair<std::string, int>> v;
        for (int k = 0; k < board.GetConnectorCount(); ++k)
            v.emplace_back(board.GetConnector(k)->GetName(), board.GetConnector(k)->GetIndex());
        return v;
    }
};

}  // namespace cendrow_test
