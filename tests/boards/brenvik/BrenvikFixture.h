#pragma once
// The Brenvik panel as the program shows it, and the records its tests use.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boards/brenvik/UI_BRENVIK.h"
#include "model/DaughterBoard.h"
#include "platform/Text.h"
#include "settings/RecordText.h"
#include "support/HostedPanel.h"

namespace brenvik_test {

using testing_support::RecordBytes;

// The record of a first start.
inline BRENVIK_CONFIG DefaultRecord() {
    BRENVIK_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_BRENVIK;
    c.Size = sizeof c;
    for (int f = 0; f < 2; ++f) {
        BRENVIK_NODE_CONFIG& n = c.F[f];
        SetFieldText(n.szProjectName, platform::Format("F%d_MORVAST", f + 1));
        n.bOSC = n.bLED = n.bButton = n.bSwitch = n.bSDCARD = n.bSma = n.bUSB = n.bTemp = 1;
        n.bFan = n.bSSRAM = n.bFlash = n.bLCD = n.bEthernet = n.bEEPROM = 1;
    }
    return c;
}

// Node 1 with every group ticked and a card on every HSMC port; node 2 with
// DDR2, the bridge and two cards, none of node 1's on-board memories.
inline BRENVIK_CONFIG EverythingRecord() {
    BRENVIK_CONFIG c = DefaultRecord();
    BRENVIK_NODE_CONFIG& a = c.F[0];
    SetFieldText(a.szProjectName, "everything");
    a.bDDR2 = a.bDDR3 = a.bPCIe = a.bFPGABridge = 1;
    const int8_t cards[4] = {DAUGHTER_HSMC_DEFAULT, DAUGHTER_HSMC_DEFAULT, DAUGHTER_VASKIN, DAUGHTER_HSMC_DEFAULT};
    const char* prefixes[4] = {"HA_", "HB_", "", "HD_"};
    for (int p = 0; p < 4; ++p) {
        a.nHSMCDaughterId[p] = cards[p];
        SetFieldText(a.szHSMCPrefixName[p], prefixes[p]);
    }
    BRENVIK_NODE_CONFIG& b = c.F[1];
    SetFieldText(b.szProjectName, "node2");
    b.bDDR2 = b.bFPGABridge = 1;
    b.bSSRAM = b.bFlash = b.bUSB = b.bEthernet = 0;
    b.nHSMCDaughterId[1] = DAUGHTER_VASKIN;
    b.nHSMCDaughterId[2] = DAUGHTER_HSMC_DEFAULT;
    SetFieldText(b.szHSMCPrefixName[2], "HC_");
    return c;
}

class BrenvikPanelTest : public testing_support::HostedPanel<TFormBrenvik> {
protected:
    void Start() { Open(MAINBOARD_BRENVIK); }
    int Entry(uint8_t cardId) const {
        const auto& list = panel->CardList();
        return FindCardEntry(list.m_CardIds, list.m_nCardNum, static_cast<int8_t>(cardId));
    }
    void ChooseCard(int port, uint8_t cardId, const std::string& prefix = "") {
        ASSERT_GE(Entry(cardId), 0) << "card " << int(cardId);
        user.Choose(panel->ComboBoxHSMC[port], Entry(cardId));
        user.Type(panel->EditHSMC[port], prefix);
    }
    void ChooseNode(int node) { user.Choose(panel->ComboBoxFPGA, node); }
    bool Generate(const std::string& qpf = "out/B.qpf") { return HostedPanel::Generate(qpf); }
};

}  // namespace brenvik_test
