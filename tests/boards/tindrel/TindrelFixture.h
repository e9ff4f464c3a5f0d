/*
 * Supplies the Tindrel tests with records, card ids and a panel to drive. A test changes a
 * DefaultRecord() and hands it to the board builder, or calls Start() and chooses cards on the
 * open panel. The Choose helpers turn a card id into a combo entry through the panel's own lists,
 * so Start() has to come first.
 */
#pragma once
// The Tindrel panel as the program shows it: a host in a fresh program
// folder, opened on the Tindrel, driven by a scripted user.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boards/tindrel/UI_TINDREL.h"
#include "forms/Application.h"
#include "forms/ScriptedUser.h"
#include "model/DaughterBoard.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "settings/RecordText.h"
#include "shell/UnitMain.h"
#include "support/HostedPanel.h"
#include "support/TestSupport.h"

namespace tindrel_test {

inline TINDREL_CONFIG DefaultRecord() {
    TINDREL_CONFIG c;
    // Clears padding as well, so two records can be compared as bytes. Cards, GPIO mode and DDR2
    // stay off.
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_TINDREL;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "TINDREL");
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bDIP = c.bSDCARD = c.bSma = c.bUSB = c.bTemp = 1;
    return c;
}

// The first Tarvel card with a pin map, and another one.
inline uint8_t TarvelCardWithMap(int which = 0) {
    uint8_t ids[256];
    const int n = BuildCardIdList(CONNECTOR_TARVEL, false, VOLTAGE_2V5, ids);
    // Entry 0 is no card. The count drops only at a card with a map, as && stops before it
    // otherwise: which = 1 passes over the first such card and returns the second. 0 means there
    // is none.
    for (int e = 1; e < n; ++e)
        if (HasCardMap(ids[e]) && which-- == 0) return ids[e];
    return 0;
}
// The 80-pin list also offers 40-pin cards, so the card's own connector type decides.
inline uint8_t GpioCardOfType(uint8_t type) {
    uint8_t ids[256];
    const int n = BuildCardIdList(CONNECTOR_GPIO80, false, VOLTAGE_2V5, ids);
    for (int e = 1; e < n; ++e)
        if (HasCardMap(ids[e]) && DaughterConnectorType(ids[e]) == type) return ids[e];
    return 0;
}

using testing_support::RecordBytes;

class TindrelPanelTest : public testing_support::HostedPanel<TFormTindrel> {
protected:
    void Start() { Open(MAINBOARD_TINDREL); }
    int TarvelEntry(uint8_t cardId) const {
        const auto& l = panel->TarvelList();
        return FindCardEntry(l.m_CardIds, l.m_nCardNum, static_cast<int8_t>(cardId));
    }
    int GpioEntry(uint8_t cardId) const {
        const auto& l = panel->GpioList();
        return FindCardEntry(l.m_CardIds, l.m_nCardNum, static_cast<int8_t>(cardId));
    }
    void ChooseTarvel(int n, uint8_t cardId) {
        ASSERT_GE(TarvelEntry(cardId), 0) << int(cardId);
        user.Choose(panel->ComboBoxTarvel[n], TarvelEntry(cardId));
    }
    void ChooseGpio(int header, uint8_t cardId) {
        ASSERT_GE(GpioEntry(cardId), 0) << int(cardId);
        user.Choose(header == 0 ? panel->ComboBoxGPIO_0 : panel->ComboBoxGPIO_1, GpioEntry(cardId));
    }
    bool Generate(const std::string& qpf = "out/TINDREL.qpf") { return HostedPanel::Generate(qpf); }
};

}  // namespace tindrel_test
