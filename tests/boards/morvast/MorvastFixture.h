#pragma once
// The Morvast's records and its panel as the program shows it: a host in a
// fresh program folder, opened on the Morvast, driven by a scripted user.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boards/morvast/UI_MORVAST.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"
#include "support/HostedPanel.h"

namespace morvast_test {

// The record of a first start.
inline MORVAST_CONFIG DefaultRecord() {
    MORVAST_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_MORVAST;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "MORVAST");
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bSlideSwitch = c.bEthernet = c.bSDCARD = c.bUSB = c.bCurrent =
        c.bTemp = c.bFan = c.bSSRAM = c.bFlash = c.bEEPROM = c.bExtPLL = c.bRS232 = 1;
    c.nPLLIndex[0] = c.nPLLIndex[1] = c.nPLLIndex[2] = 4;
    return c;
}

// Every group ticked and a card on every connector: an 80-pin card on the
// GPIO pair, the SATA/SAS card on HSMC-B, an HSMC Default card on HSMC-A
// with the default prefix; the other variant with a 40-pin card on each
// header and the DVI card on HSMC-B.
inline MORVAST_CONFIG EverythingRecord(uint8_t boardType = 0) {
    MORVAST_CONFIG c = DefaultRecord();
    SetFieldText(c.szProjectName, boardType ? "variant530" : "everything");
    c.nBoardType = boardType;
    c.bSma = c.bPCIe = 1;
    c.bSATA[0] = c.bSATA[1] = c.bSATA[2] = c.bSATA[3] = 1;
    c.bDDR2[0] = c.bDDR2[1] = 1;
    c.nPLLIndex[0] = 2;
    c.nPLLIndex[1] = 7;
    c.nPLLIndex[2] = 12;
    c.nGpioDaughterId[GPIO_0] = c.nGpioDaughterId[GPIO_1] = DAUGHTER_POMRET_GPIO;
    SetFieldText(c.szGpioPrefixName[GPIO_0], "CAM_");
    c.nHSMCDaughterId[0] = DAUGHTER_HSMC_DEFAULT;
    c.nHSMCDaughterId[1] = DAUGHTER_SATA;
    SetFieldText(c.szHSMCPrefixName[1], "SATA_");
    if (boardType) {
        c.nGpioDaughterId[GPIO_0] = c.nGpioDaughterId[GPIO_1] = DAUGHTER_GPIO_DEFAULT;
        SetFieldText(c.szGpioPrefixName[GPIO_0], "G0_");
        SetFieldText(c.szGpioPrefixName[GPIO_1], "G1_");
        c.nHSMCDaughterId[1] = DAUGHTER_DVI;
        SetFieldText(c.szHSMCPrefixName[1], "DVI_");
    }
    return c;
}

using testing_support::RecordBytes;

class MorvastPanelTest : public testing_support::HostedPanel<TFormMorvast> {
protected:
    void Start() { Open(MAINBOARD_MORVAST); }
    int HsmcEntry(uint8_t cardId) const {
        const auto& list = panel->HsmcCardList();
        return FindCardEntry(list.m_CardIds, list.m_nCardNum, static_cast<int8_t>(cardId));
    }
    int GpioEntry(uint8_t cardId) const {
        const auto& list = panel->GpioCardList();
        return FindCardEntry(list.m_CardIds, list.m_nCardNum, static_cast<int8_t>(cardId));
    }
    void ChooseHsmc(int port, uint8_t cardId) {
        ASSERT_GE(HsmcEntry(cardId), 0) << "card " << int(cardId);
        user.Choose(panel->ComboBoxHSMC[port], HsmcEntry(cardId));
    }
    void ChooseGpio(int header, uint8_t cardId) {
        ASSERT_GE(GpioEntry(cardId), 0) << "card " << int(cardId);
        user.Choose(panel->Gpio.slot[header].combo, GpioEntry(cardId));
    }
    bool Generate(const std::string& qpf = "out/MORVAST.qpf") { return HostedPanel::Generate(qpf); }
    // The record Save Setting writes.
    MORVAST_CONFIG Saved() {
        const std::string path = dir.path() + "saved.cfg";
        user.AnswerFileDialog(path);
        user.Click(panel->ButtonSave);
        MORVAST_CONFIG c;
        const std::string bytes = testing_support::ReadFile(path);
        EXPECT_EQ(bytes.size(), sizeof c);
        std::memcpy(&c, bytes.data(), std::min(bytes.size(), sizeof c));
        return c;
    }
};

}  // namespace morvast_test
