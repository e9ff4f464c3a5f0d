/*
 * Builds the configuration panel of one board and turns a filled GALLOWYN_CONFIG record into cards
 * on the board model. Constant tables describe the outlines, check boxes, port rules and clock
 * pins; the constructor creates the controls and hands the tables to the TBoardPanel frame.
 * ControlsToConfig and ConfigToControls carry values between controls and record, while the static
 * card check and AttachGallowynCards work from the record alone, without a panel. HSMC-C's mode
 * combo decides whether that port shows its own card or the two GPIO headers, whose choices the
 * TFormGPIO dialog keeps. FillComboBoxes creates that dialog, so it must run before the headers
 * are read.
 */
#include "boards/gallowyn/UI_GALLOWYN.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "boards/kit/CardRules.h"
#include "boards/kit/IoStandards.h"
#include "boards/kit/Reminders.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/panel/PanelKit.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"
#include "settings/RecordText.h"

using namespace forms;
using platform::Format;

namespace {

const TPanelVariants kGallowynVariants = {
    .boardFolder = "GALLOWYN",
    .bOwnColour = true,
    .savePoint = TSavePoint::CloseHandler,
    .bLoadMessage = true,
    .bSuccessBox = true,
    .defaultSetting = TButtonUse::Bound,
    .changeMainBoard = TButtonUse::Hidden,
};

using F = TFormGallowyn;
using R = GALLOWYN_CONFIG;
using FlagRow = panelkit::TFlagRow<F, R>;
constexpr auto kOn = panelkit::TFlagDefault::On;
constexpr auto kOff = panelkit::TFlagDefault::Off;
constexpr int kPorts = F::kPorts;

const char* const kPortLabels[kPorts] = {"HSMC-A (Transceiver x 8)", "HSMC-B", "HSMC-C/GPIO", "HSMC-D",
                                         "HSMC-E (Transceiver x 8)", "HSMC-F"};
const char* const kPortNames[kPorts] = {"HSMC-A", "HSMC-B", "HSMC-C", "HSMC-D", "HSMC-E", "HSMC-F"};
constexpr int kGpioPort = 2;  // HSMC-C, which can carry the two GPIO headers

// The board picture; its outline table places the shapes.
constexpr const char* kPicture = "GALLOWYN_PANEL_BITMAP";

// The board alone, under the logos, with its outlines.
const panelkit::TBoardSide kBoardSide = {
    .place = {8, 56, 400, 410}, .picture = kPicture, .logoX = 10, .logoGap = 38, .panelName = "PanelBoard"};
// The middle column names a part of the picture's outline table and must match it, since the shape
// is placed by that name. The fan is the one ellipse.
const panelkit::TOutlineRow<F> kOutlines[] = {
    {&F::ShapeOSC, "OSC", "ShapeOSC"},
    {&F::ShapeLED, "LED", "ShapeLED"},
    {&F::ShapeSwitch, "SWITCH", "ShapeSwitch"},
    {&F::ShapeButton, "BUTTON", "ShapeButton"},
    {&F::ShapeSma, "SMA", "ShapeSma"},
    {&F::ShapeDDR3, "DDR3", "ShapeDDR3"},
    {&F::ShapeTemp, "TEMP", "ShapeTemp"},
    {&F::ShapeFan, "FAN", "ShapeFan", false, TShapeType::Ellipse},
    {&F::ShapeSSRAM, "SSRAM", "ShapeSSRAM"},
    {&F::ShapeFlash, "FLASH", "ShapeFlash"},
    {&F::ShapePCIe_0, "PCIE0", "ShapePCIe_0"},
    {&F::ShapePCIe_1, "PCIE1", "ShapePCIe_1"},
    {&F::ShapeExtPll_0, "EXTPLL0", "ShapeExtPll_0"},
    {&F::ShapeExtPll_1, "EXTPLL1", "ShapeExtPll_1"},
    {&F::ShapeExtPll_2, "EXTPLL2", "ShapeExtPll_2"},
};
// Apart from kOutlines because these two are created after the HSMC shapes, and UpdateShapes shows
// them only in GPIO mode.
const panelkit::TOutlineRow<F> kGpioOutlines[] = {{&F::ShapeGpio0, "GPIO0", "ShapeGpio0"},
                                                  {&F::ShapeGpio1, "GPIO1", "ShapeGpio1"}};

// The IO-voltage hint: a jumper's place per port, 8 pixels per voltage class.
constexpr int kJumperX[kPorts] = {91, 63, 35, 91, 63, 35};
// Ports A to C share the row at 72 and D to F the row at 30, each running right to left in steps
// of 28. The class adds 0 to 32 pixels, so D's last place, 62, still lies above A's first.
constexpr int kJumperY[kPorts] = {72, 72, 72, 30, 30, 30};

// The result rises with the voltage, from 0 for 1.5 V to 4 for 3.3 V. DrawVoltageHint multiplies
// it into a pixel offset and picks the LEDs by it, so the numbers must keep this order. A standard
// not listed counts as 2.5 V.
int VoltageClassOfStandard(uint8_t ioStandard) {
    switch (ioStandard) {
        case iostd::V1_5: return 0;
        case iostd::V1_8: return 1;
        case iostd::LVTTL: return 4;     // 3.3 V
        case iostd::PCI_X3_0: return 3;  // 3.0 V
        default: return 2;               // 2.5 V
    }
}

const panelkit::TProjectRow kProject = {panelkit::FieldOf(&R::szProjectName), "GALLOWYN"};

// The thirteen on-board groups: check box, record flag, caption, the box's
// name and the outline shape(s) that follow the box.
const FlagRow kFlags[] = {
    {&F::CheckBoxOSC, &R::bOSC, "CLOCK ", "OSC", {&F::ShapeOSC}, kOn},
    {&F::CheckBoxLED, &R::bLED, "LED x  4", "LED", {&F::ShapeLED}, kOn},
    {&F::CheckBoxButton, &R::bButton, "Button x 4", "Button", {&F::ShapeButton}, kOn},
    {&F::CheckBoxSwitch, &R::bSwitch, "Switch x 4", "Switch", {&F::ShapeSwitch}, kOn},
    {&F::CheckBoxSma, &R::bSma, "SMA", "Sma", {&F::ShapeSma}, kOff},
    {&F::CheckBoxTemp, &R::bTemp, "Temperature", "Temp", {&F::ShapeTemp}, kOn},
    {&F::CheckBoxDDR3, &R::bDDR3, "DDR3 SODIMM", "DDR3", {&F::ShapeDDR3}, kOff},
    {&F::CheckBoxPCIe0, &R::bPCIe0, "PCIe 0", "PCIe0", {&F::ShapePCIe_0}, kOff},
    {&F::CheckBoxPCIe1, &R::bPCIe1, "PCIe 1", "PCIe1", {&F::ShapePCIe_1}, kOff},
    {&F::CheckBoxFan, &R::bFan, "Fan Control", "Fan", {&F::ShapeFan}, kOn},
    {&F::CheckBoxSSRAM, &R::bSSRAM, "SSRAM (2MB)", "SSRAM", {&F::ShapeSSRAM}, kOn},
    {&F::CheckBoxFlash, &R::bFlash, "Flash (64MB)", "Flash", {&F::ShapeFlash}, kOn},
    {&F::CheckBoxExtPLL,
     &R::bExtPLL,
     "Programmable PLL",
     "ExtPLL",
     {&F::ShapeExtPll_0, &F::ShapeExtPll_1, &F::ShapeExtPll_2},
     kOff},
};

// The six ports: the transceiver ports A and E offer the transceiver cards,
// every port the HSMC Default cards of the other voltages after the
// catalogue's; an HSMC Default card without a prefix takes "HSM_", and the
// Default cards count as one card in the comparison. HSMC-C in GPIO mode
// carries the headers instead.
panelkit::TSlotFacts PortFacts(int port) {
    // Ports 0 and 4 are HSMC-A and HSMC-E. CardList and ReminderText test for the same two
    // numbers, so a change here has to be made there as well.
    const bool transceivers = port == 0 || port == 4;
    panelkit::TSlotFacts f =
        panelkit::HsmcSlot(panelkit::FieldOf(&R::nHSMCDaughterId, port), panelkit::FieldOf(&R::szHSMCPrefixName, port),
                           kPortNames[port], panelkit::TAttachRule::HsmcKeepingFixedPins, MasterHsmc(port), iostd::V2_5,
                           transceivers, panelkit::TPrefixRule::HsmcClass);
    f.defaultPrefix = "HSM_";
    if (transceivers)
        f.list.extra = {DAUGHTER_HSMC_DEFAULT_1V5_XCVR, DAUGHTER_HSMC_DEFAULT_1V8_XCVR, DAUGHTER_HSMC_DEFAULT_3V0_XCVR,
                        DAUGHTER_HSMC_DEFAULT_1V5,      DAUGHTER_HSMC_DEFAULT_1V8,      DAUGHTER_HSMC_DEFAULT_3V0};
    else
        f.list.extra = {DAUGHTER_HSMC_DEFAULT_1V5, DAUGHTER_HSMC_DEFAULT_1V8, DAUGHTER_HSMC_DEFAULT_3V0};
    // Ties HSMC-C to the record's mode flag. The constructor gives the same slot a callback on the
    // mode combo, which answers the same question for the controls.
    if (port == kGpioPort) {
        f.takenBy = panelkit::FieldOf(&R::bHsmcCGpio);
        f.whileTaken = panelkit::TSlotWhileTaken::Kept;
    }
    return f;
}
// Indexed by port, A to F. The panel's slots and the static record functions share this table, so
// a rule changed in PortFacts holds with and without a panel.
const panelkit::TSlotFacts kPortFacts[kPorts] = {PortFacts(0), PortFacts(1), PortFacts(2),
                                                 PortFacts(3), PortFacts(4), PortFacts(5)};

// An HSMC Default card's clock outputs on the ports that wire them, named
// after the card's prefix: pin name, position, ports.
struct ClockOutput {
    const char* name;
    int position;
    // Port letters, one character per port, searched for 'A' + port.
    const char* ports;
};
// HSMC-B wires all five outputs, HSMC-F only OUT0, and the other ports the first three.
const ClockOutput kClockOutputs[] = {
    {"OUT0", 39, "ABCDEF"}, {"OUT_p2", 155, "ABCDE"}, {"OUT_n2", 157, "ABCDE"},
    {"OUT_p1", 95, "B"},    {"OUT_n1", 97, "B"},
};

// `ordinal`: the card's place among the model's HSMC connectors.
void NameClockOutputs(TMainBoard* board, int ordinal, int port, const std::string& prefix) {
    // `port` and `ordinal` differ as soon as an earlier port is empty: the port selects the rows
    // of the table, the ordinal the connector on the model.
    for (const ClockOutput& out : kClockOutputs) {
        if (!std::strchr(out.ports, 'A' + port)) continue;
        TPin* pin = board->GetHsmcPinName(ordinal, out.position);
        // The pin is used right after this, so each position in the table must exist on the
        // connector.
        BOARD_ASSERT("UI_GALLOWYN", pin);
        // With the prefix "HSM_" the first output becomes "HSM_OUT0"; an empty prefix leaves the
        // bare name.
        pin->SetName(prefix + out.name);
        pin->SetDirection(DIRECTION_INOUT);
    }
}

}  // namespace

TFormGallowyn::TFormGallowyn(TForm* owner) : TBoardPanel(owner, kGallowynVariants, MAINBOARD_GALLOWYN) {
    // These two objects only hold card lists, next to the frame's own settings object: one for the
    // ports without transceivers, one for the GPIO headers. FillComboBoxes fills both.
    m_pPlainCards = std::make_unique<TConfigBase<GALLOWYN_CONFIG>>(MAINBOARD_GALLOWYN);
    m_pGpioCards = std::make_unique<TConfigBase<GALLOWYN_CONFIG>>(MAINBOARD_GALLOWYN);
    CreateControls();
    // Must follow CreateControls, which sets the control pointers passed on here. The slots are
    // added in port order because PortCard looks them up as Slots()[port]. Only HSMC-C gets a mode
    // callback; the others get an empty one.
    UseRows(*this, kProject, kFlags);
    for (int p = 0; p < kPorts; ++p)
        UseSlot(ComboBoxHSMC[p], EditHSMC[p], ImageHSMC[p], {ShapeHSMC[p]}, kPortFacts[p],
                p == kGpioPort ? std::function<bool()>([this] { return IsHsmcGpioMode(); }) : nullptr);
    UseBoardTypes(ComboBoxBoard, &R::nBoardType, {"GALLOWYN_230", "GALLOWYN_530"});
    UsePll(m_Pll, &R::nPLLIndex, CheckBoxExtPLL, 4);  // "100"
    InitPanel();
}

TFormGallowyn::~TFormGallowyn() = default;

void TFormGallowyn::CreateControls() {
    CreatePanelForm("FormGallowyn", "Velmora Gallowyn V1.1.0", 833, 750);

    // Left: the logos and the board with its outlines and the voltage hint.
    PanelBoard = CreateBoardSide(kBoardSide).panel;
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kOutlines);
    panelkit::CreateOutlines(ShapeHSMC, ImageBoard, kPicture, panelkit::LetteredParts("HSMC_", kPorts),
                             {.namePrefix = "Shape"});
    // In GPIO mode the two 40-pin headers sit on the two halves of HSMC-C.
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kGpioOutlines);
    // The hint magnifies the board's voltage jumpers, which lie at the
    // paint box's left edge; its lines lead from them to the picture.
    PaintBoxHint = PanelBoard->Create<TPaintBox>();
    PaintBoxHint->SetName("PaintBoxHint");
    // The right edge, 254 + 24 = 278, is the left edge of ImageVol, so the lines run up to the
    // picture without a gap. Move the two together.
    PaintBoxHint->SetBounds(254, 150, 24, 108);
    PaintBoxHint->OnPaint = [this](TControl* s) { PaintBoxHintPaint(s); };
    ImageVol = PanelBoard->Create<TImage>();
    ImageVol->SetName("ImageVol");
    ImageVol->SetBounds(278, 148, 120, 111);

    // Right: System Configuration, Programmable PLL and the buttons.
    const panelkit::TSystemGroup system = panelkit::CreateSystemGroup(this, {.place = {420, 4, 405, 10},
                                                                             .editWidth = 268,
                                                                             .combos = {"Board Type:"},
                                                                             .comboNames = {"ComboBoxBoard"},
                                                                             .top = 26,
                                                                             .rowGap = 6});
    TGroupBox* groupSystem = system.group;
    ComboBoxBoard = system.BoardType();
    ComboBoxBoard->OnChange = [this](TControl* s) { ComboBoxBoardChange(s); };
    EditProjectName = system.project;
    panelkit::CreateFlagBoxes(groupSystem, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    CheckBoxDDR3->SetHint("Up to 4GB, 1066 data rate");
    // This list, not the order of kFlags, decides where the boxes appear, so a new flag needs an
    // entry in both.
    const int boxesBottom = panelkit::LayOutBoxes(groupSystem, system.bottom + 12, {122, 122, 130}, 4, 3,
                                                  {CheckBoxOSC,
                                                   CheckBoxLED,
                                                   CheckBoxButton,
                                                   CheckBoxSwitch,
                                                   CheckBoxSma,
                                                   CheckBoxTemp,
                                                   CheckBoxFan,
                                                   CheckBoxSSRAM,
                                                   CheckBoxFlash,
                                                   CheckBoxPCIe0,
                                                   CheckBoxPCIe1,
                                                   CheckBoxDDR3,
                                                   {CheckBoxExtPLL, 0, 2}});
    // The height is known only once the boxes are laid out. It must be set before the PLL group is
    // created, which takes its top from it, as the buttons take theirs from the PLL group.
    groupSystem->SetHeight(boxesBottom + 10);

    TGroupBox* groupPll = m_Pll.CreateGroup(this, {420, groupSystem->Top() + groupSystem->Height() + 6, 405, 10},
                                            {{"HSMA_REFCLK:", "ComboBoxPLL_HSMA"},
                                             {"HSME_REFCLK:", "ComboBoxPLL_HSME"},
                                             {"PGM_GXBCLK:", "ComboBoxPLL_GXB"}},
                                            110);
    ComboBoxPLL_HSMA = m_Pll.combo[0].Combo();
    ComboBoxPLL_HSME = m_Pll.combo[1].Combo();
    ComboBoxPLL_GXB = m_Pll.combo[2].Combo();
    LayOutButtons(420, groupPll->Top() + groupPll->Height() + 12, {128, 128, 133}, 8);

    // Bottom: HSMC Expansion, ports A to C above D to F.
    auto* groupHsmc = Create<TGroupBox>();
    groupHsmc->SetCaption("HSMC Expansion");
    groupHsmc->SetBounds(8, 474, 817, 270);
    const auto change = [this](TControl* s) { ComboBoxHSMCChange(s); };
    for (int p = 0; p < kPorts; ++p) {
        // The remainder gives the column and the quotient the row: HSMC-E (4) lands at x = 12 + 1
        // * 270 = 282 and y = 24 + 1 * 122 = 146. HSMC-C gets 110 instead of 250 to leave room for
        // the mode combo, which starts 116 pixels from its header's left edge.
        const panelkit::TCardSlot slot = panelkit::CreateCardSlot(
            groupHsmc, 12 + (p % 3) * 270, 24 + (p / 3) * 122, kPortLabels[p], Format("HSMC_%c", 'A' + p),
            {ComboBoxHSMC[p], EditHSMC[p], ImageHSMC[p], change}, p == kGpioPort ? 110 : 250);
        LabelHSMCPort[p] = slot.header;
        LabelHSMCPrefix[p] = slot.prefixLabel;
    }
    ComboBoxHsmcGpio = groupHsmc->Create<TComboBox>();
    ComboBoxHsmcGpio->SetName("ComboBoxHsmcGpio");
    ComboBoxHsmcGpio->SetCursor(TCursor::HandPoint);
    ComboBoxHsmcGpio->SetBounds(LabelHSMCPort[kGpioPort]->Left() + 116, LabelHSMCPort[kGpioPort]->Top() - 2, 80, 24);
    ComboBoxHsmcGpio->OnChange = [this](TControl* s) { ComboBoxHsmcGpioChange(s); };
    ButtonGpio = groupHsmc->Create<TButton>();
    ButtonGpio->SetName("ButtonGpio");
    ButtonGpio->SetCaption("GPIO Edit");
    ButtonGpio->SetCursor(TCursor::HandPoint);
    // Lies over HSMC-C's prefix edit. ShowGpioSummary never shows both at once, so they can share
    // the place.
    ButtonGpio->SetBounds(EditHSMC[kGpioPort]->Left(), EditHSMC[kGpioPort]->Top() - 4, 110, 28);
    ButtonGpio->OnClick = [this](TControl* s) { ButtonGpioClick(s); };
    LabelGPIO = groupHsmc->Create<TLabel>();
    LabelGPIO->SetName("LabelGPIO");
    // The label and the button start hidden and appear once ShowGpioSummary finds GPIO mode.
    LabelGPIO->Hide();
    ButtonGpio->Hide();
}

const TConfigBase<GALLOWYN_CONFIG>& TFormGallowyn::CardList(int port) const {
    return port == 0 || port == 4 ? *m_pSetting : *m_pPlainCards;
}

void TFormGallowyn::FillComboBoxes() {
    TBoardPanel::FillComboBoxes();
    // The settings object holds HSMC-A's list (HSMC-E's too); HSMC-B's serves the other ports.
    const std::vector<uint8_t>& plain = Slots()[1].ids;
    std::copy(plain.begin(), plain.end(), m_pPlainCards->m_CardIds);
    m_pPlainCards->m_nCardNum = static_cast<int32_t>(plain.size());

    ComboBoxHsmcGpio->ClearItems();
    // IsHsmcGpioMode compares the index with 1, so "GPIO" has to stay the second entry.
    ComboBoxHsmcGpio->AddItem("HSMC");
    ComboBoxHsmcGpio->AddItem("GPIO");
    ComboBoxHsmcGpio->SetItemIndex(0);

    m_pGpioCards->BuildCardList(CONNECTOR_GPIO80, false, VOLTAGE_2V5);
    m_pFormGPIO = std::make_unique<TFormGPIO>(this);
    // The dialog keeps a pointer and reads the ids through it, so m_pGpioCards must outlive it.
    // The members' order in the class sees to that: the dialog is declared last and destroyed
    // first.
    m_pFormGPIO->SetCardList(m_pGpioCards.get());
    // Over HSMC-C's card combo, twice its height; it starts where the hidden
    // card picture was, so that the card names fit on their lines.
    TComboBox* combo = ComboBoxHSMC[kGpioPort];
    LabelGPIO->SetBounds(ImageHSMC[kGpioPort]->Left(), combo->Top(),
                         combo->Left() + combo->Width() - ImageHSMC[kGpioPort]->Left(), combo->Height() * 2);
    // Both headers offer the same cards. The combos are filled from the very ids the dialog looks
    // up, so that an index in the combo is also the index of its id.
    FillCardCombo(m_pFormGPIO->ComboBoxGpio0, m_pGpioCards->m_CardIds, m_pGpioCards->m_nCardNum);
    FillCardCombo(m_pFormGPIO->ComboBoxGpio1, m_pGpioCards->m_CardIds, m_pGpioCards->m_nCardNum);
}

// The headers' cards and prefixes are stored in HSMC mode too, so a choice is not lost while the
// port carries a card; bHsmcCGpio alone says whether they count. The values are those the dialog
// keeps, not what stands in its controls.
bool TFormGallowyn::ControlsToConfig(GALLOWYN_CONFIG& config) {
    TBoardPanel::ControlsToConfig(config);
    config.bHsmcCGpio = IsHsmcGpioMode() ? 1 : 0;
    config.nGpioDaughterId[GPIO_0] = static_cast<int8_t>(m_pFormGPIO->Gpio0Card());
    config.nGpioDaughterId[GPIO_1] = static_cast<int8_t>(m_pFormGPIO->Gpio1Card());
    SetFieldText(config.szGpioPrefixName[GPIO_0], m_pFormGPIO->GetGpio0Prefix());
    SetFieldText(config.szGpioPrefixName[GPIO_1], m_pFormGPIO->GetGpio1Prefix());
    return true;
}

// HSMC-C's mode and the headers first: the rows' pictures and outlines follow them.
void TFormGallowyn::ConfigToControls(const GALLOWYN_CONFIG& config) {
    // The code sets the index itself and does not rely on the combo's change handler; the hint and
    // the summary are brought up to date at the end.
    ComboBoxHsmcGpio->SetItemIndex(config.bHsmcCGpio ? 1 : 0);
    const auto& gpio = *m_pGpioCards;
    // A negative entry means that the list lacks the recorded card. The header then keeps the card
    // and prefix it had.
    const int entry0 = FindCardEntry(gpio.m_CardIds, gpio.m_nCardNum, config.nGpioDaughterId[GPIO_0]);
    if (entry0 >= 0) {
        m_pFormGPIO->SetGpio0Index(entry0);
        // 127 characters is also the most the dialog's prefix edits accept.
        m_pFormGPIO->SetGpio0Prefix(FieldText(config.szGpioPrefixName[GPIO_0]).substr(0, 127));
    }
    const int entry1 = FindCardEntry(gpio.m_CardIds, gpio.m_nCardNum, config.nGpioDaughterId[GPIO_1]);
    if (entry1 >= 0) {
        m_pFormGPIO->SetGpio1Index(entry1);
        m_pFormGPIO->SetGpio1Prefix(FieldText(config.szGpioPrefixName[GPIO_1]).substr(0, 127));
    }
    // Only after both headers are set, since pairing compares the two. A record may hold entries
    // that do not go together.
    m_pFormGPIO->PairKeptValues();
    TBoardPanel::ConfigToControls(config);
    // After the frame's call, because the hint reads the port combos which that call sets from the
    // record.
    DrawVoltageHint();
    ShowGpioSummary();
}

void TFormGallowyn::UpdateShapes() {
    TBoardPanel::UpdateShapes();
    const bool gpio = IsHsmcGpioMode();
    // Entry 0 stands for no card. The mode is tested first, so the dialog is not touched in HSMC
    // mode.
    ShapeGpio0->SetVisible(gpio && m_pFormGPIO->GetGpio0Index() > 0);
    ShapeGpio1->SetVisible(gpio && m_pFormGPIO->GetGpio1Index() > 0);
}

void TFormGallowyn::ShowGpioSummary() {
    const bool gpio = IsHsmcGpioMode();
    ComboBoxHSMC[kGpioPort]->SetVisible(!gpio);
    EditHSMC[kGpioPort]->SetVisible(!gpio);
    LabelHSMCPrefix[kGpioPort]->SetVisible(!gpio);
    LabelGPIO->SetVisible(gpio);
    ButtonGpio->SetVisible(gpio);
    if (gpio) {
        // The card picture would otherwise stay beside the summary, whose label covers its place.
        // The other branch brings it back when the port has a card.
        ImageHSMC[kGpioPort]->Hide();
        LabelGPIO->SetCaption(Format("GPIO 0:%s\r\nGPIO 1:%s", BoardName(m_pFormGPIO->Gpio0Card()).c_str(),
                                     BoardName(m_pFormGPIO->Gpio1Card()).c_str()));
    } else {
        // Shown as its card asks: a port at "None" has no picture.
        ShowCard(ImageHSMC[kGpioPort], PortCard(kGpioPort));
    }
}

void TFormGallowyn::DrawVoltageHint() {
    // Loading the picture again clears the jumpers and LEDs of the last call, as the draws below
    // only add to it.
    ImageVol->LoadPicture("GALLOWYN_VOL");
    TCanvas& canvas = ImageVol->Canvas();
    for (int p = 0; p < kPorts; ++p) {
        // Class 2, 2.5 V, holds for a port without a card. GPIO mode counts as 3.0 V whatever card
        // the hidden combo still has selected.
        int c = 2;
        if (p == kGpioPort && IsHsmcGpioMode())
            c = 3;
        else if (ComboBoxHSMC[p]->ItemIndex() > 0)
            c = VoltageClassOfStandard(HsmcDaughterIOStandard(PortCard(p)));
        // An 1.8 V card (class 1) on HSMC-B puts the jumper at x = 63, y = 72 + 8 * 1 = 80.
        canvas.Draw(kJumperX[p], kJumperY[p] + 8 * c, "GALLOWYN_VOL_JUMPER");
        // Each port has two LEDs, 7.61 pixels apart, and the ports run leftwards. For HSMC-B x1 is
        // 87 - 15.22 = 71.78, cut to 71, and x2 is 63.
        const int x1 = static_cast<int>(87 - 2 * 7.61 * p);
        const int x2 = static_cast<int>(x1 - 7.61);
        // The LEDs show the two low bits of the class: 1 lights the first, 2 the second, 3 both.
        // Classes 0 and 4 leave both dark, so only the jumper tells 1.5 V from 3.3 V.
        if (c == 1 || c == 3) canvas.Draw(x1, 6, "GALLOWYN_VOL_LED_ON");
        if (c == 2 || c == 3) canvas.Draw(x2, 6, "GALLOWYN_VOL_LED_ON");
    }
}

void TFormGallowyn::PaintBoxHintPaint(TControl*) {
    TCanvas& canvas = PaintBoxHint->Canvas();
    canvas.Pen = {clBlack, 1, TPenStyle::Solid};
    canvas.MoveTo(0, 0);
    canvas.LineTo(PaintBoxHint->Width(), 0);
    // The lower line slopes from 50 down to the box's full height of 108 while the upper one stays
    // level. This spreads the small jumper area to nearly the height of the picture.
    canvas.MoveTo(0, 50);
    canvas.LineTo(PaintBoxHint->Width(), PaintBoxHint->Height());
}

void TFormGallowyn::ComboBoxBoardChange(TControl*) { BoardTypeChosen(); }

void TFormGallowyn::CheckBoxClick(TControl*) { FlagClicked(); }

void TFormGallowyn::ComboBoxHSMCChange(TControl*) {
    SlotChosen();
    DrawVoltageHint();
}

void TFormGallowyn::ComboBoxHsmcGpioChange(TControl*) {
    SlotChosen();
    // After SlotChosen, so that the summary has the last word on which of HSMC-C's controls are
    // visible.
    ShowGpioSummary();
    DrawVoltageHint();
}

void TFormGallowyn::ButtonGpioClick(TControl* Sender) {
    // Reuses the mode handler because new header cards change the same outlines, summary and hint.
    // After Cancel the dialog's kept values are unchanged and nothing needs redrawing.
    if (m_pFormGPIO->ShowModal() == mrOk) ComboBoxHsmcGpioChange(Sender);
}

bool TFormGallowyn::PrefixChecks(std::string& message) {
    if (!IsHsmcGpioMode()) return TBoardPanel::PrefixChecks(message);
    // The headers' names before the ports', the headers' pair before the
    // ports' comparison.
    const uint8_t cards[2] = {m_pFormGPIO->Gpio0Card(), m_pFormGPIO->Gpio1Card()};
    const std::string prefixes[2] = {m_pFormGPIO->GetGpio0Prefix(), m_pFormGPIO->GetGpio1Prefix()};
    const int open = OpenGpioPairHeader(m_pFormGPIO->EditPrefixGpio0, m_pFormGPIO->EditPrefixGpio1);
    // The checks run left to right and the first that fails ends the chain, so this order decides
    // which message the user sees.
    return GpioHeaderNameChecks(cards, prefixes, open, message) && panelkit::SlotNameChecks(Slots(), false, message) &&
           CheckGpioPrefixNames(2, cards, prefixes, message) && panelkit::SlotComparisonChecks(Slots(), false, message);
}

std::string TFormGallowyn::GallowynCardsError(const GALLOWYN_CONFIG& config) {
    for (const panelkit::TSlotFacts& port : kPortFacts) {
        // The first port with an error ends the search, so one message is returned even when
        // several cards do not fit.
        const std::string e = panelkit::SlotRecordError(&config, port);
        if (!e.empty()) return e;
    }
    return config.bHsmcCGpio ? GpioHeaderCardsError(config.nGpioDaughterId) : std::string();
}

std::string TFormGallowyn::AttachGallowynCards(TMainBoard* board, const GALLOWYN_CONFIG& config) {
    // Counts only ports that have a card, as the model numbers just the connectors it holds. With
    // A empty and cards on B and D, B is 0 and D is 1. It must therefore advance for each attached
    // card, Default or not.
    int ordinal = 0;
    for (int p = 0; p < kPorts; ++p) {
        const std::string failure = panelkit::AttachSlotCard(board, kPortFacts[p], &config);
        if (!failure.empty()) return failure;
        const int32_t card = panelkit::SlotRecordCard(&config, kPortFacts[p]);
        if (card <= 0) continue;
        if (IsHsmcDefaultCard(static_cast<uint8_t>(card)))
            NameClockOutputs(board, ordinal, p, FieldText(config.szHSMCPrefixName[p]));
        ++ordinal;
    }

    // The record holds header cards in HSMC mode too; without this test they would be attached
    // although the port is not used for them.
    if (config.bHsmcCGpio) {
        const std::string prefixes[2] = {FieldText(config.szGpioPrefixName[GPIO_0]),
                                         FieldText(config.szGpioPrefixName[GPIO_1])};
        const std::string failure = AttachGpioHeaderCards(board, config.nGpioDaughterId, prefixes);
        if (!failure.empty()) return failure;
    }

    if (config.bDDR3) AttachDdr3SodimmGallowyn(board, MASTER_DDR3_SODIMM, "mem_", 1, iostd::V1_5, iostd::V1_5);
    return {};
}

std::string TFormGallowyn::ReminderText() {
    const GALLOWYN_CONFIG& config = Config();
    std::string text;
    if (config.bDDR3) text += MemoryReminder("DDR3");
    // Both PCIe groups share one reminder, with their names joined, instead of getting one each.
    const std::string pcie = JoinNames({{config.bPCIe0 != 0, "PCIe0"}, {config.bPCIe1 != 0, "PCIe1"}}, "//");
    if (!pcie.empty()) text += TransceiverReminder(pcie, true, "PCI Express");
    // Looks at HSMC-A and HSMC-E only, the ports whose lists offer transceiver cards, and adds a
    // single reminder even if both need it.
    if (DaughterNeedsTransceiver(static_cast<uint8_t>(config.nHSMCDaughterId[0])) ||
        DaughterNeedsTransceiver(static_cast<uint8_t>(config.nHSMCDaughterId[4])))
        text += TransceiverReminder("HSMC", true);
    return text;
}
