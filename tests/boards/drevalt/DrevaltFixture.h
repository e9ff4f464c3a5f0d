/*
 * Builds the record that a fresh Drevalt panel is expected to hold and gives the tests short ways
 * to drive the panel. A test calls Start first, because the other helpers read the panel it opens.
 * Tests then change a copy of the default record and compare it with what the panel saves, loads
 * or generates.
 */
#pragma once
// The Drevalt panel as the program shows it: a host in a fresh program
// folder, opened on the Drevalt, driven by a scripted user.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boards/drevalt/UI_DREVALT.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"
#include "support/HostedPanel.h"

namespace drevalt_test {

using Record = DREVALT_CONFIG;
using testing_support::RecordBytes;

inline Record DefaultRecord() {
    Record c;
    // Tests compare whole records byte for byte with files, so text tails and any padding must be
    // zero too.
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_DREVALT;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "Drevalt");
    c.bClock = c.bLed = c.bKey = c.bSwitch = c.bVga = c.bDdr3 = c.bAudio = c.bIr = c.bSi5338 = c.bTemp = 1;
    // Entry 1 of the voltage combo, 2.5 V.
    c.nHsmcIoVoltage = 1;
    return c;
}

inline Record NothingTicked() {
    Record c = DefaultRecord();
    c.bClock = c.bLed = c.bKey = c.bSwitch = c.bVga = c.bDdr3 = c.bAudio = c.bIr = c.bSi5338 = c.bTemp = 0;
    return c;
}

class DrevaltPanelTest : public testing_support::HostedPanel<TFormDrevalt> {
protected:
    void Start() { Open(MAINBOARD_DREVALT); }
    int HsmcEntry(uint8_t cardId) const {
        const auto& lists = panel->Hsmc().lists;
        const int v = panel->Hsmc().Voltage();
        // Card ids are stored signed in the record, so an id above 127 has to be looked up as its
        // negative int8_t value.
        return FindCardEntry(lists.Ids(v), lists.Count(v), static_cast<int8_t>(cardId));
    }
    void ChooseHsmc(int voltage, uint8_t cardId) {
        user.Choose(panel->ComboBoxHsmcVol, voltage);
        // The voltage is chosen first because it refills the card list. A failed assertion leaves
        // only this helper, and the calling test runs on.
        ASSERT_GE(HsmcEntry(cardId), 0) << "card " << int(cardId);
        user.Choose(panel->ComboBoxHSMC, HsmcEntry(cardId));
    }
    std::vector<bool> Marks() const {
        return {panel->ShapeHsmc3V3->Visible(), panel->ShapeHsmc2V5->Visible(), panel->ShapeHsmc1V8->Visible(),
                panel->ShapeHsmc1V5->Visible()};
    }
    bool Generate(const std::string& qpf = "out/Drevalt.qpf") { return HostedPanel::Generate(qpf); }
};

}  // namespace drevalt_test
