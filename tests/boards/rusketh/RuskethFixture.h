#pragma once
// The Rusketh panel as the program shows it, and the records its tests use.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boards/rusketh/UI_RUSKETH.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"
#include "support/HostedPanel.h"
#include "support/TestSupport.h"

namespace rusketh_test {

using testing_support::RecordBytes;

// The record of a first start.
inline RUSKETH_CONFIG DefaultRecord() {
    RUSKETH_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_RUSKETH;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "RUSKETH");
    c.bOSC = c.bLED = c.bButton = c.bSDRAM = c.bFlashSSRAM = 1;
    return c;
}

// Every group ticked and the HSMC Default card with a prefix of its own.
inline RUSKETH_CONFIG EverythingRecord() {
    RUSKETH_CONFIG c = DefaultRecord();
    SetFieldText(c.szProjectName, "everything");
    c.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT;
    SetFieldText(c.szHSMCPrefixName, "HSMC_");
    return c;
}

class RuskethPanelTest : public testing_support::HostedPanel<TFormRusketh> {
protected:
    void Start() { Open(MAINBOARD_RUSKETH); }
    int Entry(uint8_t cardId) const {
        const auto& list = panel->CardList();
        return FindCardEntry(list.m_CardIds, list.m_nCardNum, static_cast<int8_t>(cardId));
    }
    void ChooseHsmc(uint8_t cardId) {
        const int e = Entry(cardId);
        ASSERT_GE(e, 0) << "card " << int(cardId);
        user.Choose(panel->ComboBoxHSMC, e);
    }
    bool Generate(const std::string& qpf = "out/RUSKETH.qpf") { return HostedPanel::Generate(qpf); }
    std::string Qsf(const std::string& qsf = "out/RUSKETH.qsf") const {
        return testing_support::ReadFile(dir.path() + qsf);
    }
};

}  // namespace rusketh_test
