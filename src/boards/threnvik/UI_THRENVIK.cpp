/*
 * Describes the Threnvik's panel as data and hands it to TBoardPanelMax10. One table ties the
 * record's flag bytes to their boxes and outlines, and the constants after it give the layout, the
 * project name's field and the Drell slot. The constructor passes them to the base class, keeps
 * pointers to the header's controls and then calls InitPanel.
 */
#include "boards/threnvik/UI_THRENVIK.h"

#include "boards/kit/MasterIndexes.h"
#include "model/Connector.h"
#include "model/DaughterBoard.h"

using namespace forms;

namespace {

using C = THRENVIK_CONFIG;
using P = panelkit::TOutlinePen;

// In the record's order; the panel's two columns take them as they come.
const std::vector<panelkit::TTableFlag<C>>& Flags() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the base class that is given it.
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

const TMax10Layout kLayout = {"FormThrenvik",
                              "MAX 10 Threnvik V1.0.0",
                              "MAX 10 Threnvik FPGA Board",
                              "THRENVIK_PANEL_BITMAP",
                              "Drell 2x6 GPIO Header",
                              "Drell",
                              "ImageGpio0",
                              {"Drell"},
                              0,
                              "Panel1"};

TPanelVariants ThrenvikVariants() {
    // A copy of the MAX10 template's variants, so the two changes below stay with this board.
    TPanelVariants v = TemplatePanelVariants("MAX10", TButtonUse::Bound, true);
    v.defaultSetting = TButtonUse::Bound;
    v.defaultSettingName = "ButtonDefault";
    return v;
}

const panelkit::TProjectRow kProject = {panelkit::FieldOf(&C::szProjectName), "MAX10"};

// The Drell header, its card id kept in 32 bits.
const panelkit::TSlotFacts kDrell = {.card = panelkit::FieldOf(&C::nDrellDaughterId),
                                     .prefix = panelkit::FieldOf(&C::szDrellPrefixName),
                                     .list = {CONNECTOR_DRELL_2x6, false, VOLTAGE_2V5},
                                     .checkName = "Drell",
                                     .modelName = "Drell",
                                     .attach = panelkit::TAttachRule::Drell2x6,
                                     .master = MASTER_DRELL_2x6};

}  // namespace

TFormThrenvik::TFormThrenvik(TForm* owner)
    : TBoardPanelMax10(owner, ThrenvikVariants(), MAINBOARD_THRENVIK, kLayout, Flags(), kProject, kDrell) {
    // These three are further names for controls that the base class holds in m_Controls, not a
    // second set. InitPanel comes after them and runs in this constructor's body, where virtual
    // calls already reach this class's overrides; from a base constructor they would not.
    ComboBoxDrell = m_Controls.headerCombo;
    EditPrefixDrell = m_Controls.headerPrefix;
    ImageGpio0 = m_Controls.headerImage;
    InitPanel();
}

void TFormThrenvik::SetDefaults(THRENVIK_CONFIG& config) {
    // The base goes first, so that nothing it writes to the record can undo the 1 below.
    TBoardPanelMax10::SetDefaults(config);
    // No flag row refers to this byte, so its default has to be set by hand.
    config.reserved1 = 1;
}
