#pragma once
// The boards with one 40-pin GPIO header and one HSMC port beside their
// on-board groups (the Skellan, the Ressik, the Wendaro). Their panels are
// one panel (BoardPanelGpioHsmc.h) over a table of this kind; what sets one
// board apart is data here: its check boxes, its panel's facts, the HSMC
// Default prefix rule, remembered card entries, the PCIe reminder, and the
// bank voltages of the GPIO header and the HSMC port where the board has
// them. The record type is the board's own; every record of the family
// names its connectors' fields alike (nGpioDaughterId, szGpioPrefixName,
// nHSMCDaughterId, szHSMCPrefixName).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "boards/kit/DefinitionKit.h"
#include "boards/two_header/GpioPairBoard.h"
#include "model/MainBoard.h"

template <class R>
struct TGpioHsmcBoard {
    uint8_t boardId;
    void (*build)(TMainBoard*, const R*);        // Build<Board>Board
    std::vector<panelkit::TTableFlag<R>> flags;  // the check boxes, in the panel's order
    // The panel.
    const char* boardFolder;  // CodeGenerated/<boardFolder>/
    const char* projectName;  // the default
    const char* formCaption;
    const char* title;    // over the board picture
    const char* picture;  // its outline table places the shapes
    int clientWidth, clientHeight;
    bool defaultSettingButton;
    // "HSMC_" for an empty HSMC prefix at Generate: for any card, or for the
    // HSMC Default card only.
    bool defaultHsmcPrefixAnyCard;
    // The combos' entries are remembered: the GPIO one as the user chooses
    // it, both from each record shown, and restored after a record is shown.
    bool remembersCards;
    std::vector<uint8_t R::*> pcieFlags;  // any ticked: the PCIe reminder
    // The bank voltages (combo entries); null on a board without them.
    int32_t R::*gpioVoltage = nullptr;
    int32_t R::*hsmcVoltage = nullptr;
    const char* jumperPicture = nullptr;  // the jumpers' positions by voltage
};

// The bank voltages, by combo entry: 0 3.3 V, 1 2.5 V, 2 1.8 V, 3 1.5 V.
namespace bankvoltage {

constexpr int kEntries = 4;
constexpr int kGpioDefault = 0;  // 3.3 V
constexpr int kHsmcDefault = 1;  // 2.5 V
extern const char* const kGpioCaptions[kEntries];
extern const char* const kHsmcCaptions[kEntries];
// The part names of the jumper shapes on the jumper picture.
extern const char* const kGpioJumpers[kEntries];
extern const char* const kHsmcJumpers[kEntries];
// A voltage entry as the boards use it: one outside the list counts as the first.
int Entry(int32_t stored);
// The IO standard of the bank's pins and of a card on it: 8, 6, 3, 0.
uint8_t IoStandard(int32_t entry);
// The HSMC card list of an entry: its voltage class.
uint8_t HsmcVoltageClass(int32_t entry);
// The card a GPIO header carries at a voltage other than the default: the
// GPIO Default map of that voltage (77, 78, 79); 0 at the default.
uint8_t GpioDefaultCard(int32_t entry);
// The warning after a Generate with a voltage other than its default; ""
// when both are at their defaults.
std::string Warning(int32_t gpioEntry, int32_t hsmcEntry);

}  // namespace bankvoltage

// The family's two expansion connectors, each only when it carries a card:
// "GPIO" on master 16 (40 positions) and "HSMC" on master 8 (160), from
// their location strings; `hsmcFixed` the HSMC positions the board fixes.
void AddGpioAndHsmc(TMainBoard* board, int8_t gpioCard, const char* gpioLocations, int8_t hsmcCard,
                    const char* hsmcLocations, std::initializer_list<kit::TFixedPosition> hsmcFixed);
