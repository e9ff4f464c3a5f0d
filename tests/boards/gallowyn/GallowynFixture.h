/*
 * Makes settings records, reads them back from saved files and lets tests pick cards by id instead
 * of by list position. Start has to come first, because the card helpers read their lists through
 * the open panel. DefaultRecord is the usual base for a test's own record, which RecordBytes turns
 * into file content.
 */
#pragma once
// The Gallowyn panel as the program shows it: a host in a fresh program
// folder, driven by a scripted user.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "boards/gallowyn/UI_GALLOWYN.h"
#include "forms/Application.h"
#include "forms/ScriptedUser.h"
#include "model/DaughterBoard.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "settings/RecordText.h"
#include "shell/UnitMain.h"
#include "support/HostedPanel.h"
#include "support/TestSupport.h"

namespace gallowyn_test {

// The record is zeroed first because it is written and compared as raw bytes; zero also means no
// card on a port.
inline GALLOWYN_CONFIG DefaultRecord() {
    GALLOWYN_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_GALLOWYN;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "GALLOWYN");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bTemp = c.bFan = c.bSSRAM = c.bFlash = 1;
    c.nPLLIndex[0] = c.nPLLIndex[1] = c.nPLLIndex[2] = 4;
    return c;
}

using testing_support::RecordBytes;

// A file of the wrong size fails the test but still returns a zeroed record, so the caller never
// reads half-filled fields.
inline GALLOWYN_CONFIG ReadRecord(const std::string& path) {
    GALLOWYN_CONFIG c;
    std::memset(&c, 0, sizeof c);
    const std::string bytes = testing_support::ReadFile(path);
    EXPECT_EQ(bytes.size(), sizeof c) << path;
    if (bytes.size() == sizeof c) std::memcpy(&c, bytes.data(), sizeof c);
    return c;
}

class GallowynPanelTest : public testing_support::HostedPanel<TFormGallowyn> {
protected:
    void Start() { Open(MAINBOARD_GALLOWYN); }
    void WriteDefaultCfg(const GALLOWYN_CONFIG& c) {
        ASSERT_TRUE(platform::WriteWholeFile(DefaultCfg(), RecordBytes(c)));
    }
    // The entry of `cardId` in the combo of `port`.
    int Entry(int port, uint8_t cardId) const {
        const auto& list = panel->CardList(port);
        return FindCardEntry(list.m_CardIds, list.m_nCardNum, static_cast<int8_t>(cardId));
    }
    int GpioEntry(uint8_t cardId) const {
        const auto& list = panel->GpioCardList();
        return FindCardEntry(list.m_CardIds, list.m_nCardNum, static_cast<int8_t>(cardId));
    }
    // A card missing from the port's list gives a negative entry. The assertion then leaves only
    // this helper, not the test that called it.
    void ChooseCard(int port, uint8_t cardId) {
        const int e = Entry(port, cardId);
        ASSERT_GE(e, 0) << "card " << int(cardId) << " not on port " << port;
        user.Choose(panel->ComboBoxHSMC[port], e);
    }
    // The qualified name picks the base class's version; without it the call would run into
    // itself.
    bool Generate(const std::string& qpf = "out/GALLOWYN.qpf") { return HostedPanel::Generate(qpf); }
};

}  // namespace gallowyn_test
