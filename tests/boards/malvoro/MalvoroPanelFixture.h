#pragma once
// The Malvoro panel as the program shows it, and the records its tests use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "boards/malvoro/UI_MALVORO.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"
#include "support/HostedPanel.h"
#include "support/TestSupport.h"

namespace malvoro_panel_test {

using Record = TFormMalvoro::MALVORO_CONFIG;
using testing_support::RecordBytes;

inline Record DefaultRecord() {
    Record c;
    TConfigMalvoro::SetDefaults(c);
    return c;
}

// The record of the controls on a first start: both chips clear, so every
// clock-chip selection is "Disable".
inline Record FirstStartRecord() {
    Record c = DefaultRecord();
    std::memset(c.nCdcm6208FreqSel, 0, sizeof c.nCdcm6208FreqSel);
    std::memset(c.nLmk04906FreqSel, 0, sizeof c.nLmk04906FreqSel);
    return c;
}

// Every group ticked, both clock chips on with outputs of each kind, the
// second device, a card on the GPIO header and on every FMC port.
inline Record EverythingRecord() {
    Record c = DefaultRecord();
    SetFieldText(c.szProjectName, "everything");
    c.nBoardType = 1;
    uint8_t* b = reinterpret_cast<uint8_t*>(&c);
    std::fill(b + offsetof(Record, bClock), b + offsetof(Record, bLmk04906) + 1, uint8_t{1});
    const uint8_t cdcm[6] = {3, 3, 1, 0, 1, 1};
    const uint8_t lmk[4] = {1, 2, 0, 2};
    std::memcpy(c.nCdcm6208FreqSel, cdcm, sizeof cdcm);
    std::memcpy(c.nLmk04906FreqSel, lmk, sizeof lmk);
    c.nGpioDaughterId = DAUGHTER_GPIO_DEFAULT;
    SetFieldText(c.szGpioPrefixName, "GPIO_");
    const int8_t fmc[4] = {DAUGHTER_FMC_HPC_ALTERA, DAUGHTER_HDMI_FMC, DAUGHTER_NET_FMC, DAUGHTER_SDI_FMC};
    const char* prefixes[4] = {"FMCA_", "FMCB_", "FMCC_", "FMCD_"};
    for (int p = 0; p < 4; ++p) {
        c.nFmcDaughterId[p] = fmc[p];
        SetFieldText(c.szFmcPrefixName[p], prefixes[p]);
    }
    return c;
}

class MalvoroPanelTest : public testing_support::HostedPanel<TFormMalvoro> {
protected:
    void Start() { Open(MAINBOARD_MALVORO); }
    static int Entry(const TConfigMalvoro& list, uint8_t cardId) {
        return FindCardEntry(list.m_CardIds, list.m_nCardNum, static_cast<int8_t>(cardId));
    }
    void ChooseFmc(int port, uint8_t cardId) {
        const int e = Entry(panel->FmcCardList(port), cardId);
        ASSERT_GE(e, 0) << "card " << int(cardId);
        user.Choose(panel->m_pComboFmc[port], e);
    }
    void ChooseGpio(uint8_t cardId) {
        const int e = Entry(panel->GpioCardList(), cardId);
        ASSERT_GE(e, 0) << "card " << int(cardId);
        user.Choose(panel->ComboBoxGpio, e);
    }
    void SetTicked(forms::TCheckBox* box, bool ticked) {
        if (box->Checked() != ticked) user.Click(box);
    }
    // The texts the ten clock-chip combos show, CDCM6208 first.
    std::vector<std::string> PllTexts() const {
        std::vector<std::string> v;
        for (auto* c : panel->ComboBoxPLL_Cdcm) v.push_back(c->Text());
        for (auto* c : panel->ComboBoxPLL_Lmk) v.push_back(c->Text());
        return v;
    }
    // Save Setting... into `name`; the record written, or none.
    std::string Save(const std::string& name = "saved.cfg") {
        const std::string path = dir.path() + name;
        user.AnswerFileDialog(path);
        user.Click(panel->ButtonSave);
        return testing_support::ReadFile(path);
    }
    static Record FromBytes(const std::string& bytes) {
        Record c{};
        EXPECT_EQ(bytes.size(), sizeof c);
        std::memcpy(&c, bytes.data(), std::min(bytes.size(), sizeof c));
        return c;
    }
    bool Generate(const std::string& qpf = "out/MALVORO.qpf") { return HostedPanel::Generate(qpf); }
};

}  // namespace malvoro_panel_test
