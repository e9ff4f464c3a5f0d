#pragma once
// The Stratix V clock-chip boards (Kelmarin, Pastovin, Ostrivo) as the
// program shows them: their records, a traits row per board naming its
// boxes and chips, and the hosted panel driven by a scripted user.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boards/kelmarin/UI_KELMARIN.h"
#include "boards/ostrivo/UI_OSTRIVO.h"
#include "boards/pastovin/UI_PASTOVIN.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"
#include "support/HostedPanel.h"

namespace s5_test {

using testing_support::RecordBytes;

// The record of a first start.
inline KELMARIN_CONFIG KelmarinDefault() {
    KELMARIN_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_KELMARIN;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "S5");
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bTemp = c.bFan = c.bFlash = c.bRs422 = 1;
    c.nCdcm61004Index = c.nCdcm61001Index = 1;
    return c;
}
// Every box ticked and every clock chip at a frequency other than its
// first: Si570 322.265 MHz, CDCM61001 150 MHz, CDCM61004 312.5 MHz.
inline KELMARIN_CONFIG KelmarinEverything() {
    KELMARIN_CONFIG c = KelmarinDefault();
    SetFieldText(c.szProjectName, "everything");
    std::memset(&c.bOSC, 1, offsetof(KELMARIN_CONFIG, reserved1) - offsetof(KELMARIN_CONFIG, bOSC));
    c.nSi570Index = 6;
    c.nCdcm61001Index = 6;
    c.nCdcm61004Index = 11;
    return c;
}

inline PASTOVIN_CONFIG PastovinDefault() {
    PASTOVIN_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_PASTOVIN;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "PASTOVIN");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bTemp = c.bFan = c.bFlash = c.bSSRAM = c.bRs422 = 1;
    return c;
}
// Every box ticked, Si570 312.5 MHz, CDCM61004 125 MHz, and a transceiver
// card on HSMC-A with no prefix of its own: the CDCM61004 feeds the card's
// reference clock, which takes the ball of the cages' 1G one.
inline PASTOVIN_CONFIG PastovinEverything() {
    PASTOVIN_CONFIG c = PastovinDefault();
    SetFieldText(c.szProjectName, "everything");
    std::memset(&c.bOSC, 1, offsetof(PASTOVIN_CONFIG, reserved1) - offsetof(PASTOVIN_CONFIG, bOSC));
    c.nSi570Index = 5;
    c.nCdcm61004Index = 4;
    c.nHSMCDaughterId[0] = DAUGHTER_HSMC_DEFAULT_XCVR;
    return c;
}

inline OSTRIVO_CONFIG OstrivoDefault() {
    OSTRIVO_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_OSTRIVO;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "OSTRIVO");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bTemp = c.bFan = c.bFlash = c.bRs422 = 1;
    return c;
}
// Every box ticked, Si570 644.53125 MHz, CDCM61004 312.5 MHz.
inline OSTRIVO_CONFIG OstrivoEverything() {
    OSTRIVO_CONFIG c = OstrivoDefault();
    SetFieldText(c.szProjectName, "everything");
    std::memset(&c.bOSC, 1, offsetof(OSTRIVO_CONFIG, reserved1) - offsetof(OSTRIVO_CONFIG, bOSC));
    c.nSi570Index = 7;
    c.nCdcm61004Index = 10;
    return c;
}

// What the shared tests need to know of a board.
template <class P>
struct Traits;

template <>
struct Traits<TFormKelmarin> {
    using Record = KELMARIN_CONFIG;
    static constexpr uint8_t kId = MAINBOARD_KELMARIN;
    static constexpr const char* kSfpBox = "SfpA";
    static constexpr const char* kSataBox = "Sata_0";  // "" on a board without the SATA warning
    static constexpr const char* kSfpCdcm = "Cdcm61001";
    static constexpr int kSfpCdcmOn = 0;  // "Unchanged" counts as on
    static constexpr const char* kSataCdcm = "Cdcm61004";
    static constexpr const char* kSfpWarning =
        "QSP interface is enabled, but the associated programmable oscillator SI570 or CDCM61001 is not "
        "enalbed.\r\nDo you want to continued?";
    static constexpr const char* kSi570Off = "Not Use";
    static constexpr bool kCdcmUnchanged = true;  // its CDCM lists start "Unchanged", "Not Use"
    static std::vector<const char*> Chips() { return {"Si570", "Cdcm61001", "Cdcm61004"}; }
    static Record Default() { return KelmarinDefault(); }
    static Record Everything() { return KelmarinEverything(); }
};

template <>
struct Traits<TFormPastovin> {
    using Record = PASTOVIN_CONFIG;
    static constexpr uint8_t kId = MAINBOARD_PASTOVIN;
    static constexpr const char* kSfpBox = "SfpC";
    static constexpr const char* kSataBox = "Sata_1";
    static constexpr const char* kSfpCdcm = "Cdcm61004";
    static constexpr int kSfpCdcmOn = 1;
    static constexpr const char* kSataCdcm = "Cdcm61004";
    static constexpr const char* kSfpWarning =
        "QSP interface is enabled, but the associated programmable oscillator SI570 or CDCM61004 is not "
        "enalbed.\r\nDo you want to continued?";
    static constexpr const char* kSi570Off = "Disable";
    static constexpr bool kCdcmUnchanged = false;
    static std::vector<const char*> Chips() { return {"Si570", "Cdcm61004"}; }
    static Record Default() { return PastovinDefault(); }
    static Record Everything() { return PastovinEverything(); }
};

template <>
struct Traits<TFormOstrivo> {
    using Record = OSTRIVO_CONFIG;
    static constexpr uint8_t kId = MAINBOARD_OSTRIVO;
    static constexpr const char* kSfpBox = "SfpB";
    static constexpr const char* kSataBox = "";
    static constexpr const char* kSfpCdcm = "Cdcm61004";
    static constexpr int kSfpCdcmOn = 1;
    static constexpr const char* kSataCdcm = "";
    static constexpr const char* kSfpWarning =
        "QSP interface is enabled, but the associated programmable oscillator SI570 or CDCM61004 is not "
        "enalbed.\r\nDo you want to continued?";
    static constexpr const char* kSi570Off = "Disable";
    static constexpr bool kCdcmUnchanged = false;
    static std::vector<const char*> Chips() { return {"Si570", "Cdcm61004"}; }
    static Record Default() { return OstrivoDefault(); }
    static Record Everything() { return OstrivoEverything(); }
};

constexpr const char* kSataWarning =
    "SATA interface is enabled, but the associated programmable oscillator CDCM61004 is not enabled.\r\n"
    "Do you want to continued?";

template <class P>
class StratixVPanelTest : public testing_support::HostedPanel<P> {
protected:
    using T = Traits<P>;
    using Record = typename T::Record;
    using testing_support::HostedPanel<P>::panel;
    using testing_support::HostedPanel<P>::user;
    using testing_support::HostedPanel<P>::dir;

    void Start() { this->Open(T::kId); }
    forms::TCheckBox* Box(const char* control) { return panel->Box(control); }
    forms::TComboBox* Chip(const char* control) { return panel->ChipCombo(control); }
    // The record field of a chip's combo.
    size_t ChipOffset(const char* control) {
        for (const TS5Chip& c : panel->Board().chips)
            if (std::string(c.control) == control) return c.field.offset;
        ADD_FAILURE() << "no chip " << control;
        return 0;
    }
    bool Generate(const std::string& qpf = "out/P.qpf") { return testing_support::HostedPanel<P>::Generate(qpf); }
    // The record Save Setting writes.
    Record Saved() {
        const std::string path = dir.path() + "saved.cfg";
        user.AnswerFileDialog(path);
        user.Click(panel->ButtonSave);
        Record c;
        const std::string bytes = testing_support::ReadFile(path);
        EXPECT_EQ(bytes.size(), sizeof c);
        std::memcpy(&c, bytes.data(), std::min(bytes.size(), sizeof c));
        return c;
    }
    void LoadRecord(const Record& r) { this->Load(this->WriteCfg("in.cfg", RecordBytes(r))); }
};

}  // namespace s5_test

namespace s5_test {

// The names of a model's groups and connectors, in order.
inline std::vector<std::string> GroupNames(const TMainBoard& board) {
    std::vector<std::string> names;
    for (int i = 0; i < board.GetConnectorCount(); ++i) names.push_back(board.GetConnector(i)->GetName());
    return names;
}
inline const TConnector* FindGroup(const TMainBoard& board, const std::string& name) {
    for (int i = 0; i < board.GetConnectorCount(); ++i)
        if (board.GetConnector(i)->GetName() == name) return board.GetConnector(i);
    return nullptr;
}
// The names of a group's pins, in order.
inline std::vector<std::string> PinNames(const TConnector* group) {
    std::vector<std::string> names;
    for (int k = 0; group && k < group->PinCount(); ++k)
        if (const TPin* p = group->GetPin(k)) names.push_back(p->GetName());
    return names;
}
inline const TPin* FindPin(const TMainBoard& board, const std::string& name) {
    for (int i = 0; i < board.GetConnectorCount(); ++i)
        for (int k = 0; k < board.GetConnector(i)->PinCount(); ++k)
            if (const TPin* p = board.GetConnector(i)->GetPin(k); p && p->GetName() == name) return p;
    return nullptr;
}

}  // namespace s5_test
