#include "boards/threnvik/UI_THRENVIK.h"

#include <cstring>

#include "boards/kit/CardRules.h"
#include "boards/kit/MasterIndexes.h"
#include "model/DaughterBoard.h"
#include "settings/ConfigBase.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

using C = THRENVIK_CONFIG;
using P = panelkit::TOutlinePen;

// In the record's order; the panel's two columns take them as they come.
const std::vector<panelkit::TTableFlag<C>>& Flags() {
    static const std::vector<panelkit::TTableFlag<C>> flags = {
        {&C::bClock, "CLOCK", "OSC", {"OSC"}},
        {&C::bLed, "LED x 10", "LED", {"LED"}},
        {&C::bKey, "Button x 5", "Button", {"Button"}},
        {&C::bSwitch, "Switch x 10", "Switch", {"Switch"}},
        {&C::bHex, "7-Segment x2", "Hex", {"Hex"}, P::Dotted},
        {&C::bPowerMonitor, "Power Monitor", "PowerMonitor", {"PowerMonitor"}},
        {&C::bGSensor, "G-sensor", "GSensor", {"Gsensor"}},
        {&C::bHumiditySensor, "Humidity Sensor", "HumiditySensor", {"HumiditySensor"}},
        {&C::bLightSensor, "Light Sensor", "LightSensor", {"LightSensor"}, P::ThinDotted},
        {&C::bAudio, "Audio Codec", "Audio", {"Audio"}},
        {&C::bHdmiRx, "HDMI RX", "HdmiRx", {"HdmiRx"}},
        {&C::bSdCard, "microSD Card", "SdCard", {"SdCard"}, P::Dotted},
        {&C::bQspiFlash, "QSPI Flash", "QspiFlash", {"QspiFlash"}, P::Dotted},
        {&C::bPs2, "PS2", "PS2", {"PS2"}},
        {&C::bDDR3, "DDR3 SDRAM", "DDR3", {"DDR3"}, P::Solid, false},
        {&C::bUart2Usb, "UART to USB", "Uart2Usb", {"Uart2Usb"}},
        {&C::bEthernet, "Ethernet", "Ethernet", {"Ethernet"}, P::Solid, false},
        {&C::bDAC, "DAC", "DAC", {"DAC"}},
        {&C::bMipi, "MIPI CS2 Camera", "MIPI", {"MIPI"}, P::ThinDotted, false},
        {&C::bOrrick2, "LCD Touch Panel", "Orrick2", {"Orrick2"}, P::Dotted, false},
    };
    return flags;
}

const TMax10Layout kLayout = {"FormThrenvik", "MAX 10 Threnvik V1.0.0", "MAX 10 Threnvik FPGA Board",
                              "THRENVIK_PANEL_BITMAP", "Drell 2x6 GPIO Header", "Drell", "ImageGpio0", {"Drell"}};

TPanelVariants ThrenvikVariants() {
    TPanelVariants v = TemplatePanelVariants("MAX10", TButtonUse::Bound, true);
    v.defaultSetting = TButtonUse::Bound;
    return v;
}

constexpr const char* kHeaderName = "Drell";

}  // namespace

TFormThrenvik::TFormThrenvik(TForm* owner)
    : TBoardPanelMax10(owner, ThrenvikVariants(), MAINBOARD_THRENVIK, kLayout, Flags()) {
    ComboBoxDrell = m_Controls.headerCombo;
    EditPrefixDrell = m_Controls.headerPrefix;
    ImageGpio0 = m_Controls.headerImage;
    InitPanel();
}

void TFormThrenvik::FillComboBoxes() {
    m_pSetting->BuildCardList(CONNECTOR_DRELL_2x6, false, VOLTAGE_2V5);
    FillCardCombo(ComboBoxDrell, m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
}

void TFormThrenvik::SetDefaults(THRENVIK_CONFIG& config) {
    std::memset(&config, 0, sizeof config);
    config.BoardId = MAINBOARD_THRENVIK;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, "MAX10");
    DefaultFlags(config);
    config.reserved1 = 1;
}

bool TFormThrenvik::ControlsToConfig(THRENVIK_CONFIG& config) {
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
    EditPrefixDrell->SetText(ComboBoxDrell->ItemIndex() > 0 ? FieldText(config.szDrellPrefixName) : std::string());
    ShowCardPictures();
    UpdateShapes();
}

bool TFormThrenvik::PrefixChecks(std::string& message) {
    // The one header has nothing to compare its prefix with; a prefix in
    // use must still be able to start port names.
    message = HeaderCard() > 0 ? PrefixNameError(kHeaderName, EditPrefixDrell->Text()) : std::string();
    return message.empty();
}

std::string TFormThrenvik::RecordCardsError(const THRENVIK_CONFIG& record) {
    const auto card = static_cast<uint8_t>(record.nDrellDaughterId & 0xFF);
    if (record.nDrellDaughterId != 0 && !CardFits(card, {CONNECTOR_DRELL_2x6})) return NoPinMapMessage(kHeaderName, card);
    return {};
}

std::string TFormThrenvik::AttachCards(TMainBoard* board, const THRENVIK_CONFIG& record) {
    if (record.nDrellDaughterId <= 0) return {};
    const auto card = static_cast<uint8_t>(record.nDrellDaughterId & 0xFF);
    const std::string prefix = FieldText(record.szDrellPrefixName);
    if (!AttachDrell2x6(board, MASTER_DRELL_2x6, card, prefix.c_str())) return NoPinMapMessage(kHeaderName, card);
    return {};
}
