#include "boards/pravelle/UI_PRAVELLE.h"

#include <iterator>

#include "forms/Layout.h"
#include "model/DaughterBoard.h"

using namespace forms;

namespace {

using C = PRAVELLE_CONFIG;
using P = panelkit::TOutlinePen;

// In the record's order; the panel's two columns take them as they come.
const std::vector<panelkit::TTableFlag<C>>& Flags() {
    static const std::vector<panelkit::TTableFlag<C>> flags = {
        {&C::bClock, "CLOCK", "OSC", {"OSC"}},
        {&C::bLed, "LED x 8", "LED", {"LED"}},
        {&C::bKey, "Button x 2", "Button", {"Button"}},
        {&C::bCapButton, "Cap. Button x 2", "CapButton", {"CapButton"}},
        {&C::bSwitch, "Switch x 2", "Switch", {"Switch"}},
        {&C::bHdmiTx, "HDMI TX", "HdmiTx", {"HdmiTx"}},
        {&C::bTempSensor, "Temp. Sensor", "TempSensor", {"TempSensor"}, P::ThinDotted},
        {&C::bGSensor, "G-sensor", "GSensor", {"Gsensor"}},
        {&C::bUsb, "USB", "Usb", {"Usb"}},
        {&C::bMipi, "MIPI", "MIPI", {"MIPI"}, P::Solid, false},
        {&C::bEthernet, "Ethernet", "Ethernet", {"Ethernet"}},
        {&C::bSdCard, "microSD Card", "SdCard", {"SdCard"}, P::ThinDotted},
        {&C::bDDR3, "DDR3 SDRAM", "DDR3", {"DDR3"}, P::Solid, false},
        {&C::bFlash, "QSPI Flash", "Flash", {"Flash"}, P::ThinDotted},
        {&C::bAudio, "Audio Codec", "Audio", {"Audio"}},
        {&C::bSmaAdc, "SMA ADC", "SmaADC", {"SMA_ADC"}, P::Solid, false, "", false},
        {&C::bLightSensor, "Light Sensor", "LightSensor", {"LightSensor"}, P::ThinDotted},
        {&C::bHumiditySensor, "Humidity Sensor", "HumiditySensor", {"HumiditySensor"}},
        {&C::bPowerMonitor, "Power Monitor", "PowerMonitor", {"PowerMonitor"}},
    };
    return flags;
}

const TMax10Layout kLayout = {"FormPravelle",
                              "Pravelle Quorrel V1.0.0",
                              "MAX 10 Pravelle FPGA Board",
                              "PRAVELLE_PANEL_BITMAP",
                              "BBB Header",
                              "BBB",
                              "ImageBBB",
                              {"BBB_P8", "BBB_P9"},
                              // the hidden revision row under the board
                              35};

const panelkit::TProjectRow kProject = {panelkit::FieldOf(&C::szProjectName), "PRAVELLE"};

// The header's naming modes, each standing for a card only for its
// picture: the record keeps the mode, nothing checks the prefix and no
// card goes on the model. A file's mode above the list selects none; it is
// kept as 255, which the definition names in the mode-7 way.
const panelkit::TSlotFacts kHeader = {.card = panelkit::FieldOf(&C::nBbbMode),
                                      .prefix = panelkit::FieldOf(&C::szBbbPrefixName),
                                      // Spelt out: the optimiser otherwise takes the list as uninitialised.
                                      .list = {.extra = {}},
                                      .checkName = "BBB",
                                      .modelName = "BBB",
                                      .attach = panelkit::TAttachRule::None,
                                      .prefixRule = panelkit::TPrefixRule::None,
                                      .unlistedCard = panelkit::TUnlistedCard::NoEntry,
                                      .entries = {{"None", DAUGHTER_NONE},
                                                  {"Default", DAUGHTER_BBB_DEFAULT},
                                                  {"WIFI-BLE", DAUGHTER_BBB_WIFI_BLE},
                                                  {"BBB Mode 7", DAUGHTER_BBB_MODE7}}};
const char* const kRevisions[] = {"revision A", "revision B", "revision C"};
constexpr int32_t kRevisionC = 2;
constexpr TColor kBlue = 0xFF0000;

}  // namespace

TFormPravelle::TFormPravelle(TForm* owner)
    : TBoardPanelMax10(owner, TemplatePanelVariants("PRAVELLE", TButtonUse::Bound, true), MAINBOARD_PRAVELLE, kLayout,
                       Flags(), kProject, kHeader) {
    ComboBoxBBB = m_Controls.headerCombo;
    EditPrefixBBB = m_Controls.headerPrefix;
    ImageBBB = m_Controls.headerImage;
    CheckBoxSmaADC = dynamic_cast<TCheckBox*>(FindChild("CheckBoxSmaADC"));
    ComboBoxBBB->OnChange = [this](TControl* s) { ComboBoxBBBChange(s); };
    ComboBoxBBB->OnClick = [this](TControl* s) { ComboBoxGpioChange(s); };

    // Under the board: the revision, which the panel hides once it is built.
    const int top = m_Controls.PanelBoard->Top() + m_Controls.PanelBoard->Height() + 4;
    LabelRevision = Create<TLabel>();
    LabelRevision->SetName("LabelRevision");
    LabelRevision->SetCaption("Board Revision:");
    LabelRevision->SetFont({"", 0, true, kBlue});
    ComboBoxBoardRev = Create<TComboBox>();
    ComboBoxBoardRev->SetName("ComboBoxBoardRev");
    ComboBoxBoardRev->SetFont({"", 0, true, kBlue});
    TLayout lay(this, 16, top);
    lay.Columns({120, 140}).RowHeight(24);
    lay.Row({LabelRevision, ComboBoxBoardRev});
    m_Revision = {.combo = ComboBoxBoardRev,
                  .field = panelkit::FieldOf(&C::nBoardRevision),
                  .entries = {std::begin(kRevisions), std::end(kRevisions)},
                  .unlistedUnselected = true};

    InitPanel();
    // Whatever default.cfg held, the panel starts on revision C without the
    // SMA ADC; a loaded file may bring either back until the panel is built
    // again.
    Config().nBoardRevision = kRevisionC;
    Config().bSmaAdc = 0;
    ComboBoxBoardRev->Hide();
    LabelRevision->Hide();
    m_Controls.PanelBoard->SetHeight(m_Controls.PanelBoard->Height() + 35);
    ConfigToControls(Config());
}

void TFormPravelle::FillComboBoxes() {
    TBoardPanelMax10::FillComboBoxes();
    m_Revision.Fill();
    ComboBoxBoardRev->SetDropDownCount(static_cast<int>(std::size(kRevisions)));
}

void TFormPravelle::SetDefaults(PRAVELLE_CONFIG& config) {
    TBoardPanelMax10::SetDefaults(config);
    config.nBoardRevision = kRevisionC;
}

bool TFormPravelle::ControlsToConfig(PRAVELLE_CONFIG& config) {
    TBoardPanelMax10::ControlsToConfig(config);
    m_Revision.ToRecord(&config);
    return true;
}

// A revision outside the list (a file can hold any value) selects none and
// is kept as -1, which the definition builds as revision C.
void TFormPravelle::ConfigToControls(const PRAVELLE_CONFIG& config) {
    TBoardPanelMax10::ConfigToControls(config);
    m_Revision.FromRecord(&config);
}
