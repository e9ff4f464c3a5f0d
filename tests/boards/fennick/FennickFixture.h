/*
 * Supplies the Fennick tests with the expected default record and with helpers that work the
 * opened panel through the scripted user. Start has to come first, since the card helpers read the
 * panel's card list.
 */
#pragma once
// The Fennick panel as the program shows it: a host in a fresh program
// folder, opened on the Fennick, driven by a scripted user.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "boards/fennick/UI_FENNICK.h"
#include "forms/Application.h"
#include "forms/ScriptedUser.h"
#include "model/DaughterBoard.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "settings/RecordText.h"
#include "shell/UnitMain.h"
#include "support/HostedPanel.h"
#include "support/TestSupport.h"

namespace fennick_test {

inline FENNICK_CONFIG DefaultRecord() {
    FENNICK_CONFIG c;
    // Clears the text tails and any padding as well, so that two records with equal fields also
    // have equal bytes.
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_FENNICK;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "FENNICK");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bSDRAM = c.bADC = c.bAccelerometer = c.bEEPROM = c.bEPCS = c.bHeader =
        1;
    return c;
}

using testing_support::RecordBytes;

class FennickPanelTest : public testing_support::HostedPanel<TFormFennick> {
protected:
    void Start() { Open(MAINBOARD_FENNICK); }
    int Entry(uint8_t cardId) const {
        const auto& list = panel->CardList();
        // The lookup takes the id as a signed byte, so an id above 127 is searched for as a
        // negative number.
        return FindCardEntry(list.m_CardIds, list.m_nCardNum, static_cast<int8_t>(cardId));
    }
    // The header is an index into the panel's card combos, and all of them share one card list. A
    // card missing from it fails here, before anything is chosen.
    void ChooseCard(int header, uint8_t cardId) {
        ASSERT_GE(Entry(cardId), 0) << "card " << int(cardId);
        user.Choose(panel->ComboBoxGpio[header], Entry(cardId));
    }
    bool Generate(const std::string& qpf = "out/FENNICK.qpf") { return HostedPanel::Generate(qpf); }
};

}  // namespace fennick_test
