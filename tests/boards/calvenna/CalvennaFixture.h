#pragma once
// The Calvenna panel as the program shows it, and the records its tests use.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boards/calvenna/UI_CALVENNA.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"
#include "support/HostedPanel.h"
#include "support/TestSupport.h"

namespace calvenna_test {

inline CALVENNA_CONFIG DefaultRecord() {
    CALVENNA_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_CALVENNA;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "CALVENNA");
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bSma = c.bTemp = c.bFan = c.bSSRAM = c.bFlash = 1;
    return c;
}

// Every group ticked, the DDR3 socket on, a card on every port: the HSMC
// Default card on both HSMC ports with empty prefixes (each port's default
// prefix and its own map), and an FMC card on each FMC port with a prefix.
inline CALVENNA_CONFIG EverythingRecord() {
    CALVENNA_CONFIG c = DefaultRecord();
    SetFieldText(c.szProjectName, "everything");
    c.bDDR3 = 1;
    c.nHSMCDaughterId[0] = DAUGHTER_HSMC_DEFAULT;
    c.nHSMCDaughterId[1] = DAUGHTER_HSMC_DEFAULT;
    const int8_t fmc[4] = {DAUGHTER_FMC_HPC_ALTERA, DAUGHTER_FMC_HPC_ALTERA_VELMORA, DAUGHTER_HDMI_FMC,
                           DAUGHTER_NET_FMC};
    const char* prefixes[4] = {"FMCA_", "FMCB_", "FMCC_", "FMCD_"};
    for (int p = 0; p < 4; ++p) {
        c.nFMCDaughterId[p] = fmc[p];
        SetFieldText(c.szFMCPrefixName[p], prefixes[p]);
    }
    return c;
}

using testing_support::RecordBytes;

class CalvennaPanelTest : public testing_support::HostedPanel<TFormCalvenna> {
protected:
    void Start() { Open(MAINBOARD_CALVENNA); }
    static int Entry(const TConfigBase<CALVENNA_CONFIG>& list, uint8_t cardId) {
        return FindCardEntry(list.m_CardIds, list.m_nCardNum, static_cast<int8_t>(cardId));
    }
    void ChooseHsmc(int port, uint8_t cardId) {
        const int e = Entry(panel->HsmcCardList(), cardId);
        ASSERT_GE(e, 0) << "card " << int(cardId);
        user.Choose(panel->ComboBoxHSMC[port], e);
    }
    void ChooseFmc(int port, uint8_t cardId) {
        const int e = Entry(panel->FmcCardList(), cardId);
        ASSERT_GE(e, 0) << "card " << int(cardId);
        user.Choose(panel->ComboBoxFMC[port], e);
    }
    bool Generate(const std::string& qpf = "out/CALVENNA.qpf") { return HostedPanel::Generate(qpf); }
};

}  // namespace calvenna_test
