/*
 * Runs the settings panel of a board with a single 2x6 card header. The constructor hands the flag
 * table and the layout to TBoardPanelMax10 and takes the header's controls back from it.
 * ConfigToControls and ControlsToConfig carry a record to the screen and back, while
 * RecordCardsError and AttachCards work from a record alone. A combo entry and a place in
 * m_pSetting's card list share one index, so the list must be built before a card is looked up.
 */
#include "boards/UI_THRENVIK.h"

#include <cstring>

#include "boards/CardRules.h"
#include "boards/MasterIndexes.h"
#include "model/DaughterBoard.h"
#include "settings/ConfigBase.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

using C = THRENVIK_CONFIG;
using P = TOutlinePen;

// In the record's order; the panel's two columns take them as they come.
const std::vector<TMax10Flag<C>>& Flags() {
    // Built on the first call and kept until the program ends, so the reference given to the base
    // constructor does not dangle.
    static const std::vector<TMax10Flag<C>> flags = {
        {&C::bClock, {"OSC", "CLOCK", "OSC"}},
        {&C::bLed, {"LED", "LED x 10", "LED"}},
        {&C::bKey, {"Button", "Button x 5", "Button"}},
        {&C::bSwitch, {"Switch", "Switch x 10", "Switch"}},
        {&C::bHex, {"Hex", "7-Segment x2", "Hex", P::Dotted}},
        {&C::bPowerMonitor, {"PowerMonitor", "Power Monitor", "PowerMonitor"}},
        {&C::bGSensor, {"GSensor", "G-sensor", "Gsensor"}},
        {&C::bHumiditySensor, {"HumiditySensor", "Humidity Sensor", "HumiditySensor"}},
        {&C::bLightSensor, {"LightSensor", "Light Sensor", "LightSensor", P::ThinDotted}},
        {&C::bAudio, {"Audio", "Audio Codec", "Audio"}},
        {&C::bHdmiRx, {"HdmiRx", "HDMI RX", "HdmiRx"}},
        {&C::bSdCard, {"SdCard", "microSD Card", "SdCard", P::Dotted}},
        {&C::bQspiFlash, {"QspiFlash", "QSPI Flash", "QspiFlash", P::Dotted}},
        {&C::bPs2, {"PS2", "PS2", "PS2"}},
        {&C::bDDR3, {"DDR3", "DDR3 SDRAM", "DDR3"}, false},
        {&C::bUart2Usb, {"Uart2Usb", "UART to USB", "Uart2Usb"}},
        {&C::bEthernet, {"Ethernet", "Ethernet", "Ethernet"}, false},
        {&C::bDAC, {"DAC", "DAC", "DAC"}},
        {&C::bMipi, {"MIPI", "MIPI CS2 Camera", "MIPI", P::ThinDotted}, false},
        {&C::bOrrick2, {"Orrick2", "LCD Touch Panel", "Orrick2", P::Dotted}, false},
    };
    return flags;
}

const TMax10Layout kLayout = {"FormThrenvik", "MAX 10 Threnvik V1.0.0", "MAX 10 Threnvik FPGA Board",
                              "THRENVIK_PANEL_BITMAP", "Drell 2x6 GPIO Header", "Drell", "ImageGpio0", {"Drell"}};

// Starts from the shared MAX10 template and overrides one field; the remaining ones follow the
// template.
TPanelVariants ThrenvikVariants() {
    TPanelVariants v = TemplatePanelVariants("MAX10", TButtonUse::Bound, true);
    v.defaultSetting = TButtonUse::Bound;
    return v;
}

constexpr const char* kHeaderName = "Drell";

}  // namespace

TFormThrenvik::TFormThrenvik(TForm* owner)
    : TBoardPanelMax10(owner, ThrenvikVariants(), MAINBOARD_THRENVIK, kLayout, Flags()) {
    // The base constructor has already made these controls, and the members are second names for
    // them. They are set before InitPanel so that anything it leads to can use them.
    ComboBoxDrell = m_Controls.headerCombo;
    EditPrefixDrell = m_Controls.headerPrefix;
    ImageGpio0 = m_Controls.headerImage;
    InitPanel();
}

void TFormThrenvik::FillComboBoxes() {
    m_pSetting->BuildCardList(CONNECTOR_DRELL_2x6, false, VOLTAGE_2V5);
    // Entry i of the combo stands for m_CardIds[i]; ConfigToControls selects by that index.
    FillCardCombo(ComboBoxDrell, m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
}

void TFormThrenvik::SetDefaults(THRENVIK_CONFIG& config) {
    // Clearing comes first because it would wipe the values set below. It also leaves card id 0,
    // which RecordCardsError and AttachCards take as an empty header.
    std::memset(&config, 0, sizeof config);
    config.BoardId = MAINBOARD_THRENVIK;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, "MAX10");
    DefaultFlags(config);
    config.reserved1 = 1;
}

bool TFormThrenvik::ControlsToConfig(THRENVIK_CONFIG& config) {
    // The record is not cleared first: reserved1, for one, is not set in this method, so the
    // caller should pass a record that already holds sensible values.
    config.BoardId = MAINBOARD_THRENVIK;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, EditProjectName->Text());
    FlagsToRecord(config);
    config.nDrellDaughterId = HeaderCard();
    SetFieldText(config.szDrellPrefixName, EditPrefixDrell->Text());
    return true;
}

void TFormThrenvik::ConfigToControls(const THRENVIK_CONFIG& config) {
    EditProjectName->SetText(FieldText(config.szProjectName));
    RecordToFlags(config);
    // The card id is compared whole: an id the list lacks leaves the combo
    // where it was.
    for (int i = 0; i < m_pSetting->m_nCardNum; ++i)
        if (m_pSetting->m_CardIds[i] == config.nDrellDaughterId) {
            ComboBoxDrell->SetItemIndex(i);
            break;
        }
    // Read after the loop, since the combo's entry decides the prefix. Entry 0 means no card, so
    // its prefix is shown empty even if the record holds a text.
    EditPrefixDrell->SetText(ComboBoxDrell->ItemIndex() > 0 ? FieldText(config.szDrellPrefixName) : std::string());
    ShowCardPictures();
    UpdateShapes();
}

bool TFormThrenvik::PrefixChecks(std::string& message) {
    // The one header has nothing to compare its prefix with; a prefix in
    // use must still be able to start port names.
    message = HeaderCard() > 0 ? PrefixNameError(kHeaderName, EditPrefixDrell->Text()) : std::string();
    // The message is also the result: empty text means the check passed.
    return message.empty();
}

std::string TFormThrenvik::RecordCardsError(const THRENVIK_CONFIG& record) {
    // The low byte is the card number, but the test for an empty header below uses the whole id. A
    // negative id is therefore not taken for an empty header: -1 is checked as card 255.
    const auto card = static_cast<uint8_t>(record.nDrellDaughterId & 0xFF);
    if (record.nDrellDaughterId != 0 && !CardFits(card, {CONNECTOR_DRELL_2x6})) return NoPinMapMessage(kHeaderName, card);
    return {};
}

std::string TFormThrenvik::AttachCards(TMainBoard* board, const THRENVIK_CONFIG& record) {
    // An empty header is a success, and so returns the same empty string as an attached card.
    if (record.nDrellDaughterId <= 0) return {};
    const auto card = static_cast<uint8_t>(record.nDrellDaughterId & 0xFF);
    const std::string prefix = FieldText(record.szDrellPrefixName);
    if (!AttachDrell2x6(board, MASTER_DRELL_2x6, card, prefix.c_str())) return NoPinMapMessage(kHeaderName, card);
    return {};
}
