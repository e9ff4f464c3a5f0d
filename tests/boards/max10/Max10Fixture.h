#pragma once
// The Pravelle and the Threnvik as tests see them: their default records,
// the records with every group ticked (the "everything" projects), bare
// records, and their panels hosted as the program hosts them.
#include <cstring>

#include "boards/pravelle/UI_PRAVELLE.h"
#include "boards/threnvik/UI_THRENVIK.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"
#include "support/BatchBoards.h"

namespace max10_boards {

inline PRAVELLE_CONFIG PravelleBare() {
    PRAVELLE_CONFIG c{};
    c.BoardId = MAINBOARD_PRAVELLE;
    c.Size = sizeof c;
    return c;
}

inline PRAVELLE_CONFIG PravelleDefaults() {
    PRAVELLE_CONFIG c = PravelleBare();
    SetFieldText(c.szProjectName, "PRAVELLE");
    for (uint8_t* f :
         {&c.bClock, &c.bLed, &c.bKey, &c.bCapButton, &c.bSwitch, &c.bHdmiTx, &c.bTempSensor, &c.bGSensor, &c.bUsb,
          &c.bEthernet, &c.bSdCard, &c.bFlash, &c.bAudio, &c.bLightSensor, &c.bHumiditySensor, &c.bPowerMonitor})
        *f = 1;
    c.nBoardRevision = 2;
    return c;
}

// Every group, the mode-7 names and revision C, with a prefix the header
// only stores.
inline PRAVELLE_CONFIG PravelleEverything() {
    PRAVELLE_CONFIG c = PravelleDefaults();
    SetFieldText(c.szProjectName, "everything");
    c.bMipi = 1;
    c.bDDR3 = 1;
    c.nBbbMode = 3;
    SetFieldText(c.szBbbPrefixName, "BBB_");
    return c;
}

inline THRENVIK_CONFIG ThrenvikBare() {
    THRENVIK_CONFIG c{};
    c.BoardId = MAINBOARD_THRENVIK;
    c.Size = sizeof c;
    return c;
}

inline THRENVIK_CONFIG ThrenvikDefaults() {
    THRENVIK_CONFIG c = ThrenvikBare();
    SetFieldText(c.szProjectName, "MAX10");
    for (uint8_t* f : {&c.bClock, &c.bLed, &c.bKey, &c.bSwitch, &c.bHex, &c.bPowerMonitor, &c.bGSensor,
                       &c.bHumiditySensor, &c.bLightSensor, &c.bAudio, &c.bHdmiRx, &c.bSdCard, &c.bQspiFlash, &c.bPs2,
                       &c.bUart2Usb, &c.reserved1, &c.bDAC})
        *f = 1;
    return c;
}

// Every group and the Bluetooth card with a prefix.
inline THRENVIK_CONFIG ThrenvikEverything() {
    THRENVIK_CONFIG c = ThrenvikDefaults();
    SetFieldText(c.szProjectName, "everything");
    c.bDDR3 = c.bEthernet = c.bMipi = c.bOrrick2 = 1;
    c.nDrellDaughterId = DAUGHTER_VENSIL_DRELL;
    SetFieldText(c.szDrellPrefixName, "BT_");
    return c;
}

template <class TPanel>
class Max10PanelTest : public batch_boards::PanelTest<TPanel> {
protected:
    // A box or outline of the panel by its name.
    forms::TCheckBox* Box(const std::string& control) {
        return this->template Find<forms::TCheckBox>("CheckBox" + control);
    }
    forms::TShape* Shape(const std::string& part) { return this->template Find<forms::TShape>("Shape" + part); }
};

}  // namespace max10_boards
