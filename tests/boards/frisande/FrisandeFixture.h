#pragma once
// The Frisande panel as the program shows it: a host in a fresh program
// folder, opened on the Frisande, driven by a scripted user.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boards/frisande/UI_FRISANDE.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"
#include "support/HostedPanel.h"

namespace frisande_test {

using Record = TConfigFrisande::BOARD_CONFIG;
using testing_support::RecordBytes;

inline Record DefaultRecord() {
    Record c;
    std::memset(&c, 0, sizeof c);
    c.Size = sizeof c;
    c.BoardId = MAINBOARD_FRISANDE;
    SetFieldText(c.szProjectName, "FRISANDE");
    c.bClock = c.bLed = c.bKey = c.bSwitch = c.bAccelerometer = c.bSdram = c.bVga = c.bSeg7 = c.bArduino = 1;
    return c;
}

class FrisandePanelTest : public testing_support::HostedPanel<TFormFrisande> {
protected:
    void Start() { Open(MAINBOARD_FRISANDE); }
    int Entry(uint8_t cardId) const {
        const auto& list = panel->CardList();
        return FindCardEntry(list.m_CardIds, list.m_nCardNum, static_cast<int8_t>(cardId));
    }
    void ChooseCard(uint8_t cardId) {
        ASSERT_GE(Entry(cardId), 0) << "card " << int(cardId);
        user.Choose(panel->ComboBoxGpio, Entry(cardId));
    }
    bool Generate(const std::string& qpf = "out/FRISANDE.qpf") { return HostedPanel::Generate(qpf); }
};

}  // namespace frisande_test
