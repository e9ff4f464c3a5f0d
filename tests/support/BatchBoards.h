#pragma once
// The two batch boards of the template panels, the Junivar (two paired GPIO
// headers) and the Tovrelle (one header and the HPS), as tests see them:
// their default records as bytes, a record with every group ticked and a
// card on every header, and their panels hosted as the program hosts them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boards/junivar/UI_JUNIVAR.h"
#include "boards/tovrelle/UI_TOVRELLE.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"
#include "support/FileBytes.h"
#include "support/HostedPanel.h"

namespace batch_boards {

inline JUNIVAR_CONFIG JunivarDefaults() {
    JUNIVAR_CONFIG c{};
    c.BoardId = MAINBOARD_JUNIVAR;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "JUNIVAR");
    for (uint8_t* f : {&c.bClock, &c.bLed, &c.bKey, &c.bSwitch, &c.bVga, &c.bSdram, &c.bSeg7, &c.bPs2, &c.bSdCard})
        *f = 1;
    return c;
}

inline TOVRELLE_CONFIG TovrelleDefaults() {
    TOVRELLE_CONFIG c{};
    c.BoardId = MAINBOARD_TOVRELLE;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "TOVRELLE");
    for (uint8_t* f : {&c.bClock, &c.bLed, &c.bKey, &c.bSwitch, &c.bVga, &c.bHdmiTx, &c.bDdr3, &c.bAudio, &c.bVideoIn,
                       &c.bAdc, &c.bSeg7, &c.bIr, &c.bPs2})
        *f = 1;
    return c;
}

// Every group ticked and a card on every header: the "everything" projects.
inline JUNIVAR_CONFIG JunivarEverything() {
    JUNIVAR_CONFIG c = JunivarDefaults();
    SetFieldText(c.szProjectName, "everything");
    c.nGpioDaughterId[0] = DAUGHTER_OVREK;
    c.nGpioDaughterId[1] = DAUGHTER_PAVLET;
    SetFieldText(c.szGpioPrefixName[0], "CAM_");
    SetFieldText(c.szGpioPrefixName[1], "TOUCH_");
    return c;
}

inline TOVRELLE_CONFIG TovrelleEverything() {
    TOVRELLE_CONFIG c = TovrelleDefaults();
    SetFieldText(c.szProjectName, "everything");
    c.bHps = 1;
    c.nGpioDaughterId = DAUGHTER_OVREK;
    SetFieldText(c.szGpioPrefixName, "CAM_");
    return c;
}

template <class TPanel>
class PanelTest : public testing_support::HostedPanel<TPanel> {
protected:
    template <class T = forms::TControl>
    T* Find(const std::string& name) const {
        auto* c = dynamic_cast<T*>(this->panel->FindChild(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The entry of a card in a combo's list, -1 when it is not listed.
    static int Entry(const forms::TComboBox* combo, uint8_t cardId) {
        const auto& items = combo->Items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == BoardName(cardId)) return static_cast<int>(i);
        return -1;
    }
    // The record of the controls, as Save Setting writes it.
    std::string SavedRecord() {
        const std::string path = this->dir.path() + "saved.cfg";
        testing_support::RemoveFile(path);  // a new file each time: no question before replacing
        this->user.AnswerFileDialog(path);
        this->user.Click(this->panel->ButtonSave);
        return testing_support::ReadFile(path);
    }
    bool GenerateP() { return this->Generate("out/P.qpf"); }
    std::string Qsf() const { return testing_support::ReadFile(this->dir.path() + "out/P.qsf"); }
};

}  // namespace batch_boards
