/*
 * Supplies a Fennick settings record, its raw bytes and a test fixture that works the panel
 * through a scripted user. SetUp only points the program at an empty temp folder; a test calls
 * Start when it wants the host, so it can put files there first. Start must run before Load,
 * Entry, ChooseCard or Generate, which all use the panel pointer.
 */
#pragma once
// The Fennick panel as the program shows it: a host in a fresh program
// folder, opened on the Fennick, driven by a scripted user.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "boards/UI_FENNICK.h"
#include "forms/Application.h"
#include "forms/ScriptedUser.h"
#include "model/DaughterBoard.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "settings/RecordText.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"

namespace fennick_test {

inline FENNICK_CONFIG DefaultRecord() {
    FENNICK_CONFIG c;
    // Clears the whole record, so that fields not set below are zero and the bytes do not vary
    // from run to run.
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_FENNICK;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "FENNICK");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bSDRAM = c.bADC = c.bAccelerometer = c.bEEPROM = c.bEPCS =
        c.bHeader = 1;
    return c;
}

// Copies the record's memory with an explicit length, so zero bytes inside it do not cut the
// string short.
inline std::string RecordBytes(const FENNICK_CONFIG& c) {
    return std::string(reinterpret_cast<const char*>(&c), sizeof c);
}

class FennickPanelTest : public ::testing::Test {
protected:
    forms::ScriptedUser user;
    testing_support::TempDir dir;
    std::unique_ptr<TFormMain> host;
    TFormFennick* panel = nullptr;

    void SetUp() override { platform::SetExeFolder(dir.path()); }
    void TearDown() override {
        // Destroys the host before the main form pointer is cleared and the program folder
        // changes; panel belongs to the host's board form and must not be used after this.
        host.reset();
        forms::Application().SetMainForm(nullptr);
        forms::Application().ResetTerminated();
        platform::SetExeFolder("");
    }
    void Start() {
        host = std::make_unique<TFormMain>();
        forms::Application().SetMainForm(host.get());
        host->Show();
        host->OpenBoardForm(MAINBOARD_FENNICK);
        panel = dynamic_cast<TFormFennick*>(host->BoardForm());
        ASSERT_NE(panel, nullptr);
    }
    // The name is appended directly, so dir.path() has to end with a separator. A failed write is
    // reported but the path is still returned.
    std::string WriteCfg(const std::string& name, const std::string& bytes) {
        const std::string path = dir.path() + name;
        EXPECT_TRUE(platform::WriteWholeFile(path, bytes));
        return path;
    }
    void Load(const std::string& path) {
        // The answer is queued before the click, because the click is what brings up the dialog.
        user.AnswerFileDialog(path);
        user.Click(panel->ButtonLoad);
    }
    int Entry(uint8_t cardId) const {
        const auto& list = panel->CardList();
        // The cast keeps the bits but changes the sign of large ids: 200 is searched as -56. A
        // negative result means the card is not listed, which ChooseCard turns into a failure.
        return FindCardEntry(list.m_CardIds, list.m_nCardNum, static_cast<int8_t>(cardId));
    }
    void ChooseCard(int header, uint8_t cardId) {
        ASSERT_GE(Entry(cardId), 0) << "card " << int(cardId);
        user.Choose(panel->ComboBoxGpio[header], Entry(cardId));
    }
    // Presses Generate with the save dialog answering `qpf` (in the temp folder).
    bool Generate(const std::string& qpf = "out/FENNICK.qpf") {
        // Creates the target folder first; the default name needs out/ inside the temp folder.
        platform::ForceDirectories(platform::ExtractFilePath(dir.path() + qpf));
        user.AnswerFileDialog(dir.path() + qpf);
        user.Click(panel->ButtonGen);
        return panel->LastGenerateSucceeded();
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> v;
        for (const auto& b : user.boxes) v.push_back(b.text);
        return v;
    }
};

}  // namespace fennick_test
