#pragma once
// The boards with one GPIO header and one HSMC port (the Skellan, the Ressik,
// the Wendaro), as tests see them: their default records written out by
// hand, and their panels hosted as the program hosts them, driven by a
// scripted user and reached by their controls' names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boards/ressik/UI_RESSIK.h"
#include "boards/skellan/UI_SKELLAN.h"
#include "boards/wendaro/UI_WENDARO.h"
#include "model/DaughterBoard.h"
#include "platform/Files.h"
#include "settings/RecordText.h"
#include "support/HostedPanel.h"
#include "support/TestSupport.h"

namespace gpio_hsmc {

using testing_support::RecordBytes;

// The records SetDefaults writes: every flag byte in [first, last] set.
template <class R>
R Defaults(uint8_t boardId, const char* name, size_t firstFlag, size_t lastFlag) {
    R c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = boardId;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, name);
    auto* bytes = reinterpret_cast<uint8_t*>(&c);
    for (size_t k = firstFlag; k <= lastFlag; ++k) bytes[k] = 1;
    return c;
}
inline SKELLAN_CONFIG SkellanDefaults() {
    SKELLAN_CONFIG c = Defaults<SKELLAN_CONFIG>(MAINBOARD_SKELLAN, "SKELLAN", 136, 157);
    c.nHsmcVoltage = 1;
    return c;
}
inline RESSIK_CONFIG RessikDefaults() { return Defaults<RESSIK_CONFIG>(MAINBOARD_RESSIK, "RESSIK", 136, 151); }
inline WENDARO_CONFIG WendaroDefaults() { return Defaults<WENDARO_CONFIG>(MAINBOARD_WENDARO, "WENDARO", 136, 153); }

inline std::string BoardParamName(const ::testing::TestParamInfo<int>& info) {
    return info.param == MAINBOARD_SKELLAN ? "Skellan" : info.param == MAINBOARD_RESSIK ? "Ressik" : "Wendaro";
}

// A panel of the family: `TPanel` a board's own class, or TBoardPanelBase
// for the tests every board passes alike.
template <class TPanel, class TTest = ::testing::Test>
class GpioHsmcTest : public testing_support::HostedPanel<TPanel, TTest> {
protected:
    template <class T = forms::TControl>
    T* Find(const std::string& name) const {
        auto* c = dynamic_cast<T*>(this->panel->FindChild(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    forms::TComboBox* Combo(const std::string& name) const { return Find<forms::TComboBox>("ComboBox" + name); }
    forms::TEdit* Prefix(const std::string& name) const { return Find<forms::TEdit>("EditPrefix" + name); }
    // Chooses the entry of `combo` that shows `cardId`.
    void ChooseCard(const std::string& combo, uint8_t cardId) {
        const auto& items = Combo(combo)->Items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == ::BoardName(cardId)) return this->user.Choose(Combo(combo), static_cast<int>(i));
        ADD_FAILURE() << "no entry for card " << int(cardId) << " in " << combo;
    }
    void ChooseVoltage(const std::string& bank, int entry) { this->user.Choose(Combo(bank + "Vol"), entry); }
    template <class R>
    void LoadRecord(const R& record) {
        this->Load(this->WriteCfg("load.cfg", RecordBytes(record)));
    }
    bool Generate(const std::string& name = "P") {
        return testing_support::HostedPanel<TPanel, TTest>::Generate("out/" + name + ".qpf");
    }
    std::string Qsf(const std::string& name = "P") const {
        return testing_support::ReadFile(this->dir.path() + "out/" + name + ".qsf");
    }
    // Exit: the close handler writes default.cfg.
    std::string ExitAndReadDefaultCfg() {
        this->user.Click(this->panel->ButtonExit);
        return testing_support::ReadFile(this->DefaultCfg());
    }
};

class FamilyTest : public GpioHsmcTest<TBoardPanelBase, ::testing::TestWithParam<int>> {
protected:
    void Start() { Open(static_cast<uint8_t>(GetParam())); }
};

class SkellanTest : public GpioHsmcTest<TFormSkellan> {
protected:
    void Start() { Open(MAINBOARD_SKELLAN); }
};
class WendaroTest : public GpioHsmcTest<TFormWendaro> {
protected:
    void Start() { Open(MAINBOARD_WENDARO); }
};
class RessikTest : public GpioHsmcTest<TFormRessik> {
protected:
    void Start() { Open(MAINBOARD_RESSIK); }
};

}  // namespace gpio_hsmc
