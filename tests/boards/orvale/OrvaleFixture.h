#pragma once
// The Orvale panel as the program shows it, and its records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boards/kit/MasterIndexes.h"
#include "boards/orvale/UI_ORVALE.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"
#include "support/HostedPanel.h"
#include "support/TestSupport.h"

namespace orvale_test {

// What Save Setting writes on a first start.
inline ORVALE_CONFIG DefaultRecord() {
    ORVALE_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_ORVALE;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "ORVALE");
    c.bOSC = c.bLED = c.bButton = 1;
    return c;
}

// Every box ticked, DDR2, a Tarvel card on TARVEL 2/3 and an HSMC card
// through the adaptor on TARVEL 1.
inline ORVALE_CONFIG EverythingRecord() {
    ORVALE_CONFIG c = DefaultRecord();
    SetFieldText(c.szProjectName, "orvale_all");
    c.bGpio = c.bDDR2 = c.bPciBus = 1;
    c.nTarvel23DaughterId = DAUGHTER_HDMI;
    SetFieldText(c.szTarvel23PrefixName, "T23_");
    c.nTarvel1DaughterId = DAUGHTER_DVI;
    SetFieldText(c.szTarvel1PrefixName, "T1_");
    return c;
}

class OrvalePanelTest : public testing_support::HostedPanel<TFormOrvale> {
protected:
    void Start() { Open(MAINBOARD_ORVALE); }
    int Entry(uint8_t cardId) const {
        const auto& list = panel->CardList();
        return FindCardEntry(list.m_CardIds, list.m_nCardNum, static_cast<int8_t>(cardId));
    }
    void Choose(forms::TComboBox* combo, uint8_t cardId) {
        ASSERT_GE(Entry(cardId), 0) << "card " << int(cardId);
        user.Choose(combo, Entry(cardId));
    }
    bool Generate(const std::string& qpf = "out/ORVALE.qpf") { return HostedPanel::Generate(qpf); }
};

}  // namespace orvale_test
