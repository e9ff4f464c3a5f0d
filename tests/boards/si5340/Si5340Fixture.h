/*
 * Supplies records and a panel fixture for two boards whose clock chips are set up alike. The
 * default records come from the panels' own Defaults, and the full ones build on these by setting
 * the flag bytes and choosing chip outputs. The fixture template is instantiated once per board; a
 * test calls Start() first, since the other helpers work on the open panel, and Saved() then turns
 * the state of the controls back into a record to compare.
 */
#pragma once
// The records of the two Si5340 boards and their panels as the program
// shows them: a host in a fresh program folder, driven by a scripted user.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "boards/gorrivent/UI_GORRIVENT.h"
#include "boards/sorrevan/UI_SORREVAN.h"
#include "settings/RecordText.h"
#include "support/HostedPanel.h"
#include "support/TestSupport.h"

namespace si5340_test {

using testing_support::RecordBytes;

inline SORREVAN_CONFIG SorrevanDefault() {
    SORREVAN_CONFIG c;
    TFormSorrevan::Defaults(c);
    return c;
}
inline GORRIVENT_CONFIG GorriventDefault() {
    GORRIVENT_CONFIG c;
    TFormGorrivent::Defaults(c);
    return c;
}
// Every group ticked (both sockets, every port), both chips on every output.
inline SORREVAN_CONFIG SorrevanEverything() {
    SORREVAN_CONFIG c = SorrevanDefault();
    SetFieldText(c.szProjectName, "everything");
    uint8_t* b = reinterpret_cast<uint8_t*>(&c);
    // Sets each byte from bClock up to but not including reserved1. This relies on the flags lying
    // together between those two fields; a field of another kind placed there would be filled with
    // ones too.
    std::fill(b + offsetof(SORREVAN_CONFIG, bClock), b + offsetof(SORREVAN_CONFIG, reserved1), uint8_t{1});
    const int32_t a[4] = {7, 1, 4, 6};
    std::memcpy(c.nSi5340AFreqSel, a, sizeof a);
    c.nSi5340BFreqSel[0] = 2;
    c.nSi5340BFreqSel[1] = 4;
    c.nSi5340BFreqSel[2] = 1;
    return c;
}
inline GORRIVENT_CONFIG GorriventEverything() {
    GORRIVENT_CONFIG c = GorriventDefault();
    SetFieldText(c.szProjectName, "everything");
    uint8_t* b = reinterpret_cast<uint8_t*>(&c);
    std::fill(b + offsetof(GORRIVENT_CONFIG, bClock), b + offsetof(GORRIVENT_CONFIG, reserved1), uint8_t{1});
    const int32_t a[4] = {3, 5, 2, 7};
    std::memcpy(c.nSi5340AFreqSel, a, sizeof a);
    // This board has a single choice for its second chip, where the Sorrevan has three.
    c.nSi5340BFreqSel = 2;
    return c;
}

template <class TPanel, class R>
class Si5340PanelTest : public testing_support::HostedPanel<TPanel> {
protected:
    using Base = testing_support::HostedPanel<TPanel>;
    // The panel type settles the board id, so a fixture cannot open one board with the other's
    // panel.
    void Start() { this->Open(std::is_same_v<TPanel, TFormSorrevan> ? MAINBOARD_SORREVAN : MAINBOARD_GORRIVENT); }
    forms::TCheckBox* Box(const char* name) {
        forms::TCheckBox* b = this->panel->CheckBox(name);
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    forms::TComboBox* Combo(int i) { return this->panel->PllComboBoxes.at(i); }
    void Tick(const char* name) { this->user.Click(Box(name)); }
    // The record Save Setting writes.
    R Saved() {
        const std::string path = this->dir.path() + "saved.cfg";
        // Queued before the click, which opens the dialog and waits for its answer.
        this->user.AnswerFileDialog(path);
        this->user.Click(this->panel->ButtonSave);
        R c{};
        const std::string bytes = testing_support::ReadFile(path);
        EXPECT_EQ(bytes.size(), sizeof c);
        // Copies no more than the file holds, so a short file leaves the rest of the record zero
        // after the size check has reported it.
        std::memcpy(&c, bytes.data(), std::min(bytes.size(), sizeof c));
        return c;
    }
};
using SorrevanPanelTest = Si5340PanelTest<TFormSorrevan, SORREVAN_CONFIG>;
using GorriventPanelTest = Si5340PanelTest<TFormGorrivent, GORRIVENT_CONFIG>;

}  // namespace si5340_test
