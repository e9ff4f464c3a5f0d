/*
 * Runs the settings panel of the Morvast board. Tables tie each check box to its record flag and
 * board outline, and the constructor first makes the controls, then registers these tables, the
 * PLL, the HSMC ports and the GPIO pair with the base panel, and finally initialises it. From then
 * on the event handlers just forward to the base, which moves values between controls and record.
 * The overrides add what is special to this board: a cleared flag, a transceiver warning, the DDR2
 * memories and the reminder text.
 */
#include "boards/morvast/UI_MORVAST.h"

#include <algorithm>

#include "boards/kit/MasterIndexes.h"
#include "boards/kit/Reminders.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "platform/Text.h"

using namespace forms;
using platform::Format;

namespace {

const TPanelVariants kMorvastVariants = {
    .boardFolder = "MORVAST", .bOwnColour = true, .bLoadMessage = true, .defaultSetting = TButtonUse::Bound};

// One name serves both the board picture and the table that places its outlines, so the two stay
// matched.
constexpr const char* kPicture = "MORVAST_PANEL_BITMAP";
// Captions of the two port blocks. The difference in lanes, four on A and eight on B, is what
// TransceiverWarning is about.
const char* const kPortLabels[TFormMorvast::kPorts] = {"HSMC-A (Transceiver x 4)", "HSMC-B (Transceiver x 8)"};
const char* const kPortNames[TFormMorvast::kPorts] = {"HSMC-A", "HSMC-B"};
// The prefix an HSMC Default card takes on each port when its edit is empty.
const char* const kDefaultPrefixes[TFormMorvast::kPorts] = {"HSMA_", "HSMB_"};

using P = TFormMorvast;
using R = MORVAST_CONFIG;
// Given to the eight rows for SMA, PCIe, the SATA channels and the DDR2 sockets; the other rows
// leave the default to the row type.
constexpr auto kOff = panelkit::TFlagDefault::Off;

const panelkit::TProjectRow kProject = {panelkit::FieldOf(&R::szProjectName), "MORVAST"};

// The 25 on-board groups: check box, record flag, caption, the box's name
// and the outline shape(s) that follow the box; the boxes are made in this
// order.
const panelkit::TFlagRow<P, R> kFlags[] = {
    {&P::CheckBoxOSC, &R::bOSC, "CLOCK ", "OSC", {&P::ShapeOSC}},
    {&P::CheckBoxLED, &R::bLED, "LED x  8", "LED", {&P::ShapeLED}},
    {&P::CheckBoxSeg7, &R::bSeg7, "7-Segment x 2", "Seg7", {&P::ShapeSeg7}},
    {&P::CheckBoxButton, &R::bButton, "Button x 4", "Button", {&P::ShapeButton}},
    {&P::CheckBoxSwitch, &R::bSwitch, "DIP Switch x 8", "Switch", {&P::ShapeSwitch}},
    {&P::CheckBoxSlideSwitch, &R::bSlideSwitch, "Slide Switch x 4", "SlideSwitch", {&P::ShapeSlideSwitch}},
    {&P::CheckBoxEthernet, &R::bEthernet, "Ethernet x 4", "Ethernet", {&P::ShapeEthernet}},
    {&P::CheckBoxSDCARD, &R::bSDCARD, "SD CARD", "SDCARD", {&P::ShapeSDCARD}},
    {&P::CheckBoxSma, &R::bSma, "SMA", "Sma", {&P::ShapeSma}, kOff},
    {&P::CheckBoxUsbOTG, &R::bUSB, "USB OTG", "UsbOTG", {&P::ShapeUsbOTG}},
    {&P::CheckBoxCurrent, &R::bCurrent, "Power Measurement", "Current", {&P::ShapeCurrent}},
    {&P::CheckBoxTemp, &R::bTemp, "Temperature", "Temp", {&P::ShapeTemp}},
    {&P::CheckBoxPCIe, &R::bPCIe, "PCIe", "PCIe", {&P::ShapePCIe}, kOff},
    {&P::CheckBoxFan, &R::bFan, "Fan Control", "Fan", {&P::ShapeFan}},
    {&P::CheckBoxEEPROM, &R::bEEPROM, "EEPROM", "EEPROM", {&P::ShapeEEPROM}},
    {&P::CheckBoxSSRAM, &R::bSSRAM, "SSRAM (2MB)", "SSRAM", {&P::ShapeSSRAM}},
    {&P::CheckBoxFlash, &R::bFlash, "Flash (64MB)", "Flash", {&P::ShapeFlash}},
    {&P::CheckBoxRs232, &R::bRS232, "RS-232", "Rs232", {&P::ShapeRs232}},
    {&P::CheckBoxExtPLL,
     &R::bExtPLL,
     "Programmable PLL",
     "ExtPLL",
     {&P::ShapeExtPLL0, &P::ShapeExtPLL1, &P::ShapeExtPLL2}},
    {&P::CheckBoxSata_0, {&R::bSATA, 0}, "Sata Host 0", "Sata_0", {&P::ShapeSata_0}, kOff},
    {&P::CheckBoxSata_1, {&R::bSATA, 1}, "Sata Host 1", "Sata_1", {&P::ShapeSata_1}, kOff},
    {&P::CheckBoxSata_2, {&R::bSATA, 2}, "Sata Device 0", "Sata_2", {&P::ShapeSata_2}, kOff},
    {&P::CheckBoxSata_3, {&R::bSATA, 3}, "Sata Device 1", "Sata_3", {&P::ShapeSata_3}, kOff},
    {&P::CheckBoxDDR2_0, {&R::bDDR2, 0}, "DDR2 SODIMM_1", "DDR2_0", {&P::ShapeDDR2_0}, kOff},
    {&P::CheckBoxDDR2_1, {&R::bDDR2, 1}, "DDR2 SODIMM_2", "DDR2_1", {&P::ShapeDDR2_1}, kOff},
};

// The outlines over the board picture, in the picture panel's order.
const panelkit::TOutlineRow<P> kOutlines[] = {
    {&P::ShapeOSC, "OSC", "ShapeOSC"},
    {&P::ShapeLED, "LED", "ShapeLED"},
    {&P::ShapeSeg7, "SEG7", "ShapeSeg7"},
    {&P::ShapeButton, "BUTTON", "ShapeButton"},
    {&P::ShapeSwitch, "SWITCH", "ShapeSwitch"},
    {&P::ShapeSlideSwitch, "SLIDE", "ShapeSlideSwitch"},
    {&P::ShapeSata_0, "SATA0", "ShapeSata_0"},
    {&P::ShapeSata_1, "SATA1", "ShapeSata_1"},
    {&P::ShapeSata_2, "SATA2", "ShapeSata_2"},
    {&P::ShapeSata_3, "SATA3", "ShapeSata_3"},
    {&P::ShapeEthernet, "ETHERNET", "ShapeEthernet"},
    {&P::ShapeSDCARD, "SDCARD", "ShapeSDCARD"},
    {&P::ShapeSma, "SMA", "ShapeSma"},
    {&P::ShapeUsbOTG, "USB", "ShapeUsbOTG"},
    {&P::ShapeCurrent, "CURRENT", "ShapeCurrent"},
    {&P::ShapeTemp, "TEMP", "ShapeTemp"},
    {&P::ShapeDDR2_0, "DDR2_0", "ShapeDDR2_0"},
    {&P::ShapeDDR2_1, "DDR2_1", "ShapeDDR2_1"},
    {&P::ShapePCIe, "PCIE", "ShapePCIe"},
    {&P::ShapeFan, "FAN", "ShapeFan", false, TShapeType::Ellipse},
    {&P::ShapeSSRAM, "SSRAM", "ShapeSSRAM"},
    {&P::ShapeFlash, "FLASH", "ShapeFlash"},
    {&P::ShapeEEPROM, "EEPROM", "ShapeEEPROM"},
    {&P::ShapeExtPLL0, "EXTPLL0", "ShapeExtPLL0"},
    {&P::ShapeExtPLL1, "EXTPLL1", "ShapeExtPLL1"},
    {&P::ShapeExtPLL2, "EXTPLL2", "ShapeExtPLL2"},
    {&P::ShapeRs232, "RS232", "ShapeRs232"},
};

// Both ports on the transceiver list, their Default cards with the port's
// prefix while the edit is empty, 2.5 V.
panelkit::TSlotFacts HsmcPort(int p) {
    // The port number p (0 or 1) selects the same element in the record's two HSMC arrays, in the
    // name tables and in the master index, so all of them must keep A before B.
    panelkit::TSlotFacts f =
        panelkit::HsmcSlot(panelkit::FieldOf(&R::nHSMCDaughterId, p), panelkit::FieldOf(&R::szHSMCPrefixName, p),
                           kPortNames[p], panelkit::TAttachRule::HsmcKeepingFixedPins, MasterHsmc(p), iostd::V2_5, true,
                           panelkit::TPrefixRule::HsmcClass);
    // Set on the finished facts because the call above takes the prefix rule but not the prefix
    // text.
    f.defaultPrefix = kDefaultPrefixes[p];
    return f;
}

}  // namespace

// CreateControls must run before the Use calls, since these receive the control pointers it fills
// in, and InitPanel comes last, when everything is registered.
TFormMorvast::TFormMorvast(TForm* owner) : TBoardPanel(owner, kMorvastVariants, MAINBOARD_MORVAST) {
    // Holds a card list of its own for the 80-pin GPIO cards. It has to exist before
    // FillComboBoxes runs, which uses it without a check.
    m_pGpioCards = std::make_unique<TConfigBase<MORVAST_CONFIG>>(MAINBOARD_MORVAST);
    CreateControls();
    UseRows(*this, kProject, kFlags);
    // The position in this list is the stored value: MORVAST_530 is entry 1, which gives the
    // EP4SGX530 device when the board is built.
    UseBoardTypes(ComboBoxBoard, &R::nBoardType, {"MORVAST_230", "MORVAST_530"});
    UsePll(m_Pll, &R::nPLLIndex, CheckBoxExtPLL, 4);  // "100"
    // Port A is registered first and becomes slot 0, port B slot 1. BeforeProjectDialog relies on
    // these positions, so another slot must not be registered ahead of them.
    for (int p = 0; p < kPorts; ++p) UseSlot(ComboBoxHSMC[p], EditHSMC[p], ImageHSMC[p], {ShapeHSMC[p]}, HsmcPort(p));
    // An 80-pin card a file puts on one header ends on both, as choosing it would.
    UseGpioPair(Gpio, &R::nGpioDaughterId, &R::szGpioPrefixName, ShapeGpio, panelkit::TGpioPairing::HolderChooses);
    InitPanel();
}

// Called here and not left to the base destructor, because by then this class's members are
// destroyed and virtual calls no longer reach its overrides.
TFormMorvast::~TFormMorvast() { DestructorSavePoint(); }

// Places the groups from the bounds of those made earlier, so the order of the blocks matters: the
// system group is sized before the PLL group goes below it, and both columns are complete before
// the bottom row is placed.
void TFormMorvast::CreateControls() {
    CreatePanelForm("FormMorvast", "Velmora - Morvast Quorrel V 1.1.2", 828, 721);

    // Left: the logos, the board with its outlines, the buttons.
    PanelBoard = CreateBoardSide({.place = {8, 56, 400, 300}, .picture = kPicture, .logoX = 10, .logoGap = 38}).panel;
    // Needs the board picture, so the board side has to be made first.
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kOutlines);
    constexpr panelkit::TOutlineLook kNamed = {.namePrefix = "Shape"};
    // The HSMC and GPIO outlines go into arrays instead of single members, so that an outline has
    // the same index as its port or header.
    panelkit::CreateOutlines(ShapeHSMC, ImageBoard, kPicture, panelkit::LetteredParts("HSMC_", kPorts), kNamed);
    panelkit::CreateOutlines(ShapeGpio, ImageBoard, kPicture, {"GPIO0", "GPIO1"}, {}, {"ShapeGpio0", "ShapeGpio1"});
    // The buttons start 10 below the board panel; with the panel at top 56 and height 300 that is
    // 366.
    LayOutButtons(8, PanelBoard->Top() + PanelBoard->Height() + 10, {128, 128, 128}, 6);

    // Right: System Configuration and Programmable PLL.
    const panelkit::TSystemGroup system = panelkit::CreateSystemGroup(this, {.place = {416, 4, 404, 10},
                                                                             .editWidth = 268,
                                                                             .combos = {"Board Type:"},
                                                                             .comboNames = {"ComboBoxBoard"},
                                                                             .top = 24,
                                                                             .rowGap = 4});
    TGroupBox* groupSystem = system.group;
    ComboBoxBoard = system.BoardType();
    ComboBoxBoard->OnChange = [this](TControl* s) { ComboBoxBoardChange(s); };
    EditProjectName = system.project;
    const auto click = [this](TControl* s) { CheckBoxClick(s); };
    // Makes the boxes in table order and stores them in the members that the table names. Where
    // they stand is decided by the separate list below.
    panelkit::CreateFlagBoxes(groupSystem, *this, kFlags, click);
    // Of the three hints only the USB OTG box's is shown.
    CheckBoxUsbOTG->SetHint("High-Speed USB FIFO");
    CheckBoxUsbOTG->SetShowHint(true);
    for (TCheckBox* c : {CheckBoxDDR2_0, CheckBoxDDR2_1}) c->SetHint("Up to 4GB, 800 data rate");
    {
        // All 25 boxes are listed once, in an order that differs from kFlags. A new flag row needs
        // an entry here as well, or this call will not place its box. CheckBoxRs232 must stay in
        // the third column, because the group's width is measured from its right edge.
        const int bottom = panelkit::LayOutBoxes(
            groupSystem, system.bottom + 4, {118, 118, 146}, 4, 2,
            {CheckBoxOSC,         CheckBoxLED,    CheckBoxSeg7,   CheckBoxButton,   CheckBoxSwitch,
             CheckBoxSlideSwitch, CheckBoxSata_0, CheckBoxSata_1, CheckBoxEthernet, CheckBoxSata_2,
             CheckBoxSata_3,      CheckBoxSDCARD, CheckBoxSma,    CheckBoxUsbOTG,   CheckBoxCurrent,
             CheckBoxTemp,        CheckBoxPCIe,   CheckBoxDDR2_0, CheckBoxFan,      CheckBoxEEPROM,
             CheckBoxDDR2_1,      CheckBoxSSRAM,  CheckBoxFlash,  CheckBoxRs232,    {CheckBoxExtPLL, 0, 2}},
            20);
        // The group grows to hold the third column.
        const int right = CheckBoxRs232->Left() + CheckBoxRs232->Width() + 8;
        // The width can only grow, by way of the maximum, while the height is replaced: the 10
        // given at creation was provisional.
        groupSystem->SetBounds(groupSystem->Left(), groupSystem->Top(), std::max(groupSystem->Width(), right),
                               bottom + 8);
    }

    // Starts 4 below the system group's final bottom edge, so it cannot be made before that group
    // is resized. The three combos are listed in the order of the nPLLIndex bytes.
    TGroupBox* groupPll = m_Pll.CreateGroup(this, {416, groupSystem->Top() + groupSystem->Height() + 4, 404, 10},
                                            {{"HSMA_REFCLK:", "ComboBoxPLL_HSMA"},
                                             {"HSMB_REFCLK:", "ComboBoxPLL_HSMB"},
                                             {"PLL_CLKIN/SATA_REFCLK:", "ComboBoxPLL_SATA"}},
                                            190);
    // These members are second names for the combos that m_Pll made; no further controls are
    // created.
    ComboBoxPLL_HSMA = m_Pll.combo[0].Combo();
    ComboBoxPLL_HSMB = m_Pll.combo[1].Combo();
    ComboBoxPLL_SATA = m_Pll.combo[2].Combo();

    // Bottom: GPIO Expansion and HSMC Expansion side by side.
    const int top = std::max(groupPll->Top() + groupPll->Height(), ButtonExit->Top() + ButtonExit->Height()) + 6;
    // The top used here lies 6 below the lower of the PLL group and the Exit button, so the bottom
    // row clears both columns whichever is longer.
    auto* groupGpio = Create<TGroupBox>();
    groupGpio->SetCaption("GPIO Expansion");
    groupGpio->SetBounds(8, top, 400, 10);
    Gpio.Create(groupGpio, 12, 24);
    // The sender is passed on so that the base can tell which of the two headers was changed.
    for (const panelkit::TCardSlot& s : Gpio.slot) s.combo->OnChange = [this](TControl* c) { ComboBoxGpioChange(c); };
    auto* groupHsmc = Create<TGroupBox>();
    groupHsmc->SetCaption("HSMC Expansion");
    groupHsmc->SetBounds(416, top, 404, 10);
    const auto change = [this](TControl* s) { ComboBoxHSMCChange(s); };
    // The port blocks are 112 apart, with A at 24 and B at 136. The call also fills in the combo,
    // edit and image of port p, which the constructor registers afterwards.
    for (int p = 0; p < kPorts; ++p)
        panelkit::WidenToParent(panelkit::CreateCardSlot(groupHsmc, 12, 24 + 112 * p, kPortLabels[p],
                                                         Format("HSMC_%c", 'A' + p),
                                                         {ComboBoxHSMC[p], EditHSMC[p], ImageHSMC[p], change}));
    // Port B's block is the lower one, so its edit or its picture, whichever reaches further down,
    // sets the height.
    const int bottom = EditHSMC[1]->Top() + EditHSMC[1]->Height();
    const int height = std::max(bottom, ImageHSMC[1]->Top() + ImageHSMC[1]->Height()) + 10;
    // Both groups get the same height, replacing the provisional 10, so that their lower edges
    // line up.
    groupGpio->SetHeight(height);
    groupHsmc->SetHeight(height);
}

// The base fills its own lists first; then the separate card list is built for 80-pin GPIO cards
// at 2.5 V.
void TFormMorvast::FillComboBoxes() {
    TBoardPanel::FillComboBoxes();
    m_pGpioCards->BuildCardList(CONNECTOR_GPIO80, false, VOLTAGE_2V5);
}

// The base copies the controls into the record first. The flag cleared afterwards has no check
// box, so a value loaded from a file would otherwise stay, and BuildMorvastBoard asserts that it
// is 0.
bool TFormMorvast::ControlsToConfig(MORVAST_CONFIG& config) {
    TBoardPanel::ControlsToConfig(config);
    // A file's other value goes.
    config.bMax2 = 0;
    return true;
}

void TFormMorvast::ComboBoxBoardChange(TControl*) { BoardTypeChosen(); }
void TFormMorvast::CheckBoxClick(TControl*) { FlagClicked(); }
void TFormMorvast::ComboBoxGpioChange(TControl* Sender) { GpioHeaderChosen(Sender); }
void TFormMorvast::ComboBoxHSMCChange(TControl*) { SlotChosen(); }

// The warning only informs: the result is true with or without it, so a doubtful choice of cards
// does not hold the user back.
bool TFormMorvast::BeforeProjectDialog() {
    const std::string warning = TransceiverWarning(Slots()[0].Card(), Slots()[1].Card());
    if (!warning.empty()) WarningBox(warning);
    return true;
}

// Looks at port A first, because that is the port with fewer lanes; any card there other than SFP
// or SATA gives an empty text, whatever is on port B. The advice to move to port B is added only
// when B holds neither of these two cards. SFP on A with B empty gives the lane text and the
// advice, while SFP on A with SATA on B gives the lane text alone.
std::string TFormMorvast::TransceiverWarning(uint8_t cardA, uint8_t cardB) {
    const char* const lanes =
        "Both XCVR_TX4p and XCVR_RX4p pins are not connected to Morvast FPGA through HSMC-A Connector.";
    const bool bXcvrOnB = cardB == DAUGHTER_SFP || cardB == DAUGHTER_SATA;
    if (cardA == DAUGHTER_SFP)
        return bXcvrOnB ? lanes
                        : std::string(lanes) + "\r\n" + "Suggest to plug your SFP board in the HSMC-B Connector.";
    // With port B taken by an SFP or SATA card, the message speaks of the 4-lane SAS connection
    // instead, since moving the card is no option.
    if (cardA == DAUGHTER_SATA)
        return bXcvrOnB ? "4-lane SAS in SATA/SAS board are not connected to Morvast FPGA through HSMC-A Connector."
                        : std::string(lanes) + "\r\n" + "Suggest to plug your SATA/SAS board in the HSMC-B Connector.";
    return {};
}

// An empty string means success. The base attaches its cards first, and its failure text is
// returned at once, before any memory is attached.
std::string TFormMorvast::AttachCards(TMainBoard* board, const MORVAST_CONFIG& record) {
    const std::string failure = TBoardPanel::AttachCards(board, record);
    if (!failure.empty()) return failure;
    // Differential DQS; the serial and SA pins at 1.8 V.
    if (record.bDDR2[0]) AttachDdr2Sodimm(board, MASTER_DDR2_SODIMM_A, "M1_DDR2_", 1, iostd::V1_8, iostd::V1_8);
    // The index, prefix and voltages must agree with AddDdr2Socket, which makes the socket under
    // the same bDDR2 flag; a different prefix would separate the memory's signals from the
    // socket's RUP/RDN pins.
    if (record.bDDR2[1]) AttachDdr2Sodimm(board, MASTER_DDR2_SODIMM_B, "M2_DDR2_", 1, iostd::V1_8, iostd::V1_8);
    return {};
}

// Collects the reminders for the current record and returns an empty text when none applies. The
// memory reminder comes once even if both sockets are ticked, and the transceiver users share a
// single reminder.
std::string TFormMorvast::ReminderText() {
    const MORVAST_CONFIG& config = Config();
    std::string text;
    if (config.bDDR2[0] || config.bDDR2[1]) text += MemoryReminder("DDR2");
    const bool sata = config.bSATA[0] || config.bSATA[1] || config.bSATA[2] || config.bSATA[3];
    // The ids are stored as signed bytes, so the cast restores ids above 127: a stored -56 becomes
    // 200.
    const bool hsmc = DaughterNeedsTransceiver(static_cast<uint8_t>(config.nHSMCDaughterId[0])) ||
                      DaughterNeedsTransceiver(static_cast<uint8_t>(config.nHSMCDaughterId[1]));
    // Stays empty when SATA, PCIe and the HSMC cards use no transceiver, and then no reminder is
    // added.
    const std::string names = JoinNames({{sata, "SATA"}, {config.bPCIe != 0, "PCIe"}, {hsmc, "HSMC"}}, "//");
    if (!names.empty()) text += TransceiverReminder(names, false);
    return text;
}
