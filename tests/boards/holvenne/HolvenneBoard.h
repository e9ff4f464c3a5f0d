#pragma once
// The Holvenne as tests see it: its default record, the record with every
// group ticked and a card on both connectors, and its panel hosted as the
// program hosts it (the fixture of the other batch boards).
#include <cstring>

#include "boards/holvenne/UI_HOLVENNE.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"
#include "support/BatchBoards.h"

namespace holvenne_board {

inline HOLVENNE_CONFIG Defaults() {
    HOLVENNE_CONFIG c{};
    c.BoardId = MAINBOARD_HOLVENNE;
    c.Size = sizeof c;
    SetFieldText(c.szProjectName, "HOLVENNE");
    for (uint8_t* f : {&c.bClock, &c.bLed, &c.bKey, &c.bSwitch, &c.bSeg7, &c.bHdmiTx, &c.bLpddr2, &c.bSram, &c.bAudio,
                       &c.bUart2Usb, &c.bSdCard, &c.bAdc})
        *f = 1;
    return c;
}

// Every group, a GPIO card with a prefix and the HSMC Default card with
// none (Generate names it "HSMC_"): the "everything" project.
inline HOLVENNE_CONFIG Everything() {
    HOLVENNE_CONFIG c = Defaults();
    SetFieldText(c.szProjectName, "everything");
    c.bXcvrSma = 1;
    c.bSi5338 = 1;
    c.nGpioDaughterId = DAUGHTER_OVREK;
    SetFieldText(c.szGpioPrefixName, "CAM_");
    c.nHsmcDaughterId = DAUGHTER_HSMC_DEFAULT_XCVR;
    return c;
}

// A record with nothing ticked and no card.
inline HOLVENNE_CONFIG Bare() {
    HOLVENNE_CONFIG c{};
    c.BoardId = MAINBOARD_HOLVENNE;
    c.Size = sizeof c;
    return c;
}

using PanelTest = batch_boards::PanelTest<TFormHolvenne>;

}  // namespace holvenne_board
