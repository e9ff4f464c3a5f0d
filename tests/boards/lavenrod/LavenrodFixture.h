/*
 * Gives the board's tests a baseline settings record and helpers for driving the panel. Tests take
 * DefaultRecord or NothingTicked, change single fields, and either hand the result to the board
 * builder or compare its bytes with a file the panel wrote. Start must run before the other
 * helpers, because they read the panel it opens.
 */
#pragma once
// The Lavenrod panel as the program shows it: a host in a fresh program
// folder, opened on the Lavenrod, driven by a scripted user.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boards/lavenrod/UI_LAVENROD.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"
#include "support/HostedPanel.h"

namespace lavenrod_test {

using Record = TConfigLavenrod::LAVENROD_CONFIG;
using testing_support::RecordBytes;

inline Record DefaultRecord() {
    Record c;
    // The whole struct is cleared first, padding included, because tests compare records as raw
    // bytes.
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_LAVENROD;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "Lavenrod");
    c.bClock = c.bLed = c.bKey = c.bSwitch = c.bVga = c.bSdram = c.bAudio = c.bVideoIn = c.bAdc = c.bSeg7 = c.bIr =
        c.bPs2 = 1;
    c.nHsmcIoVoltage = 1;
    return c;
}

inline Record NothingTicked() {
    Record c = DefaultRecord();
    c.bClock = c.bLed = c.bKey = c.bSwitch = c.bVga = c.bSdram = c.bAudio = c.bVideoIn = c.bAdc = c.bSeg7 = c.bIr =
        c.bPs2 = 0;
    return c;
}

class LavenrodPanelTest : public testing_support::HostedPanel<TFormLavenrod> {
protected:
    void Start() { Open(MAINBOARD_LAVENROD); }
    int GpioEntry(uint8_t cardId) const {
        const auto& list = panel->GpioCardList();
        return FindCardEntry(list.m_CardIds, list.m_nCardNum, static_cast<int8_t>(cardId));
    }
    int HsmcEntry(uint8_t cardId) const {
        const auto& lists = panel->Hsmc().lists;
        const int v = panel->Hsmc().Voltage();
        return FindCardEntry(lists.Ids(v), lists.Count(v), static_cast<int8_t>(cardId));
    }
    void ChooseHsmc(int voltage, uint8_t cardId) {
        // The voltage comes first: changing it refills the card list, so a position looked up
        // earlier would belong to the old list.
        user.Choose(panel->ComboBoxHsmcVol, voltage);
        ASSERT_GE(HsmcEntry(cardId), 0) << "card " << int(cardId);
        user.Choose(panel->ComboBoxHsmc, HsmcEntry(cardId));
    }
    // Same order as the voltage entries, so Marks()[1] is the 2.5 V mark.
    std::vector<bool> Marks() const {
        return {panel->ShapeHsmc3V3->Visible(), panel->ShapeHsmc2V5->Visible(), panel->ShapeHsmc1V8->Visible(),
                panel->ShapeHsmc1V5->Visible()};
    }
    bool Generate(const std::string& qpf = "out/Lavenrod.qpf") { return HostedPanel::Generate(qpf); }
};

}  // namespace lavenrod_test
