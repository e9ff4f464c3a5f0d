/*
 * Shows and edits one of the two FPGA nodes of a Brenvik record at a time. The tables at the top
 * tie each check box to a node field and an outline; the constructor creates the controls, hands
 * these tables to the TBoardPanel frame and then starts the panel. The table entries are fields
 * within a node, and RowsOffset tells the frame where the node shown begins, so m_nCurrentNode
 * decides which half of the record the controls work on. Changing nodes therefore has to store the
 * controls first, then move the index, then reload.
 */
#include "boards/brenvik/UI_BRENVIK.h"

#include <cstddef>

#include "boards/kit/panel/PanelFlagBoxes.h"
#include "forms/Layout.h"
#include "platform/Text.h"
#include "settings/RecordText.h"

using namespace forms;
using platform::Format;

namespace {

const TPanelVariants kBrenvikVariants = {.boardFolder = "BRENVIK", .bLoadMessage = true};

// The eighteen on-board groups of a node: check box, node flag, caption and
// the outline that follows the box.
using FlagRow = panelkit::TFlagRow<TFormBrenvik, BRENVIK_NODE_CONFIG>;
using B = TFormBrenvik;
using N = BRENVIK_NODE_CONFIG;

// Member pointers, not addresses, let the same rows serve either node. The table both creates the
// boxes and binds them to the record. A new group needs a row here, an outline in kOutlines and a
// place in the LayOutBoxes list of CreateControls, besides its pins in BuildBrenvikBoard.
const FlagRow kFlags[] = {
    {&B::CheckBoxOSC, &N::bOSC, "CLOCK ", "OSC", {&B::ShapeOSC}},
    {&B::CheckBoxLED, &N::bLED, "LED x  8", "LED", {&B::ShapeLED}},
    {&B::CheckBoxButton, &N::bButton, "Button x 8", "Button", {&B::ShapeButton}},
    {&B::CheckBoxSwitch, &N::bSwitch, "Switch x 8", "Switch", {&B::ShapeSwitch}},
    {&B::CheckBoxSDCARD, &N::bSDCARD, "SDCARD", "SDCARD", {&B::ShapeSDCARD}},
    {&B::CheckBoxSma, &N::bSma, "SMA", "Sma", {&B::ShapeSma}},
    {&B::CheckBoxUSB, &N::bUSB, "USB FIFO", "USB", {&B::ShapeUSB}},
    {&B::CheckBoxTemp, &N::bTemp, "Temperature", "Temp", {&B::ShapeTemp}},
    {&B::CheckBoxDDR2, &N::bDDR2, "DDR2 SODIMM", "DDR2", {&B::ShapeDDR2}, panelkit::TFlagDefault::Off},
    {&B::CheckBoxDDR3, &N::bDDR3, "DDR3 (256MB)", "DDR3", {&B::ShapeDDR3}, panelkit::TFlagDefault::Off},
    {&B::CheckBoxPCIe, &N::bPCIe, "PCIe", "PCIe", {&B::ShapePCIe}, panelkit::TFlagDefault::Off},
    {&B::CheckBoxFPGABridge,
     &N::bFPGABridge,
     "FPGA Bridge (!)",
     "FPGABridge",
     {&B::ShapeFPGABridge},
     panelkit::TFlagDefault::Off},
    {&B::CheckBoxFan, &N::bFan, "Fan Control", "Fan", {&B::ShapeFan}},
    {&B::CheckBoxSSRAM, &N::bSSRAM, "SSRAM (2MB)", "SSRAM", {&B::ShapeSSRAM}},
    {&B::CheckBoxFlash, &N::bFlash, "Flash (64MB)", "Flash", {&B::ShapeFlash}},
    {&B::CheckBoxLCD, &N::bLCD, "LCD", "LCD", {&B::ShapeLCD}},
    {&B::CheckBoxEthernet, &N::bEthernet, "Ethernet x 4", "Ethernet", {&B::ShapeEthernet}},
    {&B::CheckBoxEEPROM, &N::bEEPROM, "EEPROM (?)", "EEPROM", {&B::ShapeEEPROM}},
};

// The picture and both sets of outlines use this one name, which keeps the outlines tied to the
// bitmap they are drawn over.
constexpr const char* kPicture = "BRENVIK_PANEL_BITMAP";
// The outlines of the groups; the ports' follow them (ShapeHSMC_A ... D).
const panelkit::TOutlineRow<B> kOutlines[] = {
    {&B::ShapeOSC, "OSC", "ShapeOSC"},
    {&B::ShapeLED, "LED", "ShapeLED"},
    {&B::ShapeButton, "BUTTON", "ShapeButton"},
    {&B::ShapeSwitch, "SWITCH", "ShapeSwitch"},
    {&B::ShapeSDCARD, "SDCARD", "ShapeSDCARD"},
    {&B::ShapeSma, "SMA", "ShapeSma"},
    {&B::ShapeUSB, "USB", "ShapeUSB"},
    {&B::ShapeTemp, "TEMP", "ShapeTemp"},
    {&B::ShapeDDR2, "DDR2", "ShapeDDR2"},
    {&B::ShapeDDR3, "DDR3", "ShapeDDR3"},
    {&B::ShapePCIe, "PCIE", "ShapePCIe"},
    {&B::ShapeFPGABridge, "BRIDGE", "ShapeFPGABridge"},
    {&B::ShapeFan, "FAN", "ShapeFan"},
    {&B::ShapeSSRAM, "SSRAM", "ShapeSSRAM"},
    {&B::ShapeFlash, "FLASH", "ShapeFlash"},
    {&B::ShapeLCD, "LCD", "ShapeLCD"},
    {&B::ShapeEthernet, "ETHERNET", "ShapeEthernet"},
    {&B::ShapeEEPROM, "EEPROM", "ShapeEEPROM"},
};
constexpr int kPenWidth = 3;

// Each node is named after its FPGA in the defaults.
const panelkit::TProjectRow kProject = {panelkit::FieldOf(&N::szProjectName), ""};
// The number counts from 1, so node 0 gets "F1" and node 1 gets "F2" at the front.
constexpr const char* kNodeProjectName = "F%d_MORVAST";

// Every port over the one list of HSMC cards without transceivers; a card
// the list lacks leaves the port's controls as they were.
const char* const kPortNames[TFormBrenvik::kPorts] = {"HSMC-A", "HSMC-B", "HSMC-C", "HSMC-D"};
// Describes port p by fields counted from the start of a node: for port 2 the card id is at byte
// 148 + 2 = 150 and the prefix at 152 + 2 * 128 = 408. MasterHsmc(p) must name the same connector
// that BuildBrenvikBoard creates for the port, or the card would not meet its pins.
panelkit::TSlotFacts Port(int p) {
    panelkit::TSlotFacts f =
        panelkit::HsmcSlot(panelkit::FieldOf(&N::nHSMCDaughterId, p), panelkit::FieldOf(&N::szHSMCPrefixName, p),
                           kPortNames[p], panelkit::TAttachRule::HsmcKeepingFixedPins, MasterHsmc(p), iostd::V2_5,
                           false, panelkit::TPrefixRule::HsmcClass);
    f.unlistedCard = panelkit::TUnlistedCard::KeepEntryAndPrefix;
    return f;
}

}  // namespace

// The order matters. The control pointers hold nothing until CreateControls has run, and the
// Use... calls pass them on. InitPanel comes last, when rows, board types and slots are all known
// to the frame.
TFormBrenvik::TFormBrenvik(TForm* owner) : TBoardPanel(owner, kBrenvikVariants, MAINBOARD_BRENVIK) {
    CreateControls();
    UseRows(*this, kProject, kFlags);
    // The type is a field of the record, not of a node, so both nodes share it.
    UseBoardTypes(ComboBoxBoard, &BRENVIK_CONFIG::nBoardType, {"MORVAST 230x2"});  // one device
    for (int p = 0; p < kPorts; ++p) UseSlot(ComboBoxHSMC[p], EditHSMC[p], ImageHSMC[p], {ShapeHSMC[p]}, Port(p));
    InitPanel();
}

// Called while the object is still a TFormBrenvik, so virtual calls made from it reach the
// overrides here, such as RowsOffset. From a base destructor they no longer would.
TFormBrenvik::~TFormBrenvik() { DestructorSavePoint(); }

// Creates the controls behind the public pointers, first the board side on the left, then the
// settings on the right. The right side is laid out from top to bottom, each part starting where
// the previous one ended.
void TFormBrenvik::CreateControls() {
    CreatePanelForm("FormBrenvik", "FormBrenvik", 789, 723, TBorderStyle::Sizeable);

    // Left: the board with its title and outlines, then the buttons.
    const panelkit::TBoardPicture board = CreateBoardSide({.place = {8, 8, 380, 470},
                                                           .picture = kPicture,
                                                           .name = "Morvast FPGA Board",
                                                           .nameAt = {16, 10, 348, 34},
                                                           .imageAt = {10, 52, 360, 408},
                                                           .logos = panelkit::TBoardSide::TLogos::None});
    PanelBoard = board.panel;
    LabelTitle = board.name;
    PanelBoard->SetColor(clBlack);
    LabelTitle->SetFont({"", 24, true, clWhite});
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kOutlines, {.penWidth = kPenWidth});
    // The letters yield HSMC_A to HSMC_D, and with the prefix the shapes are named ShapeHSMC_A to
    // ShapeHSMC_D, in port order.
    panelkit::CreateOutlines(ShapeHSMC, ImageBoard, kPicture, panelkit::LetteredParts("HSMC_", kPorts),
                             {.penWidth = kPenWidth, .namePrefix = "Shape"});
    CaptionButtonsWithoutDots();
    // The rows start 12 below the board panel, at 8 + 470 + 12 = 490. Two columns of 186 and the
    // gap of 8 add up to the panel's width of 380.
    LayOutButtonRows(8, PanelBoard->Top() + PanelBoard->Height() + 12, {186, 186}, 8,
                     {{{ButtonMainBoardSelect, 0, 2}}, {ButtonSave, ButtonLoad}, {ButtonGen, ButtonExit}});

    // Right: System Configuration with the node's groups and HSMC ports.
    const panelkit::TSystemGroup system =
        panelkit::CreateSystemGroup(this, {.place = {396, 4, 386, 10},
                                           .editWidth = 214,
                                           .combos = {"Board Type: ", "Current FPGA Node:"},
                                           .comboNames = {"ComboBoxBoard", "ComboBoxFPGA"},
                                           .labelWidth = 140,
                                           .comboWidth = 214});
    TGroupBox* group = system.group;
    // The indexes follow the order of the captions above: board type first, node second.
    ComboBoxBoard = system.combos[0];
    ComboBoxFPGA = system.combos[1];
    EditProjectName = system.project;
    ComboBoxFPGA->OnChange = [this](TControl* s) { ComboBoxFPGAChange(s); };
    // Two nodes: the list is fixed.
    ComboBoxFPGA->SetItems({"FPAG 1", "FPAG 2"});
    // Entry 0 agrees with the initial m_nCurrentNode. Should the change handler run at this point,
    // it returns at once and touches no rows, which are not bound yet.
    ComboBoxFPGA->SetItemIndex(0);
    // The check box pointers are filled by this call, so the hints and the layout below have to
    // come after it.
    panelkit::CreateFlagBoxes(group, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    // Only the USB FIFO box shows its hint; the memory boxes keep theirs unseen.
    CheckBoxUSB->SetHint("High-Speed USB FIFO");
    CheckBoxUSB->SetShowHint(true);
    CheckBoxDDR2->SetHint("Up to 4GB, 800 data rate");
    CheckBoxDDR3->SetHint("up to 1066 data rate");
    // The order of this list is the order on screen and differs from kFlags. Eighteen boxes in
    // three columns make six rows; y then holds the top of the first port.
    int y = panelkit::LayOutBoxes(
                group, system.bottom + 4, {112, 112, 130}, 4, 2,
                {CheckBoxOSC, CheckBoxLED, CheckBoxButton, CheckBoxSwitch, CheckBoxSDCARD, CheckBoxSma, CheckBoxUSB,
                 CheckBoxTemp, CheckBoxFan, CheckBoxSSRAM, CheckBoxFlash, CheckBoxLCD, CheckBoxEthernet, CheckBoxEEPROM,
                 CheckBoxPCIe, CheckBoxDDR2, CheckBoxDDR3, CheckBoxFPGABridge}) +
            6;
    // Each slot is placed at y and its bottom gives the y of the next, so the ports stack without
    // fixed heights. The combo, edit and image pointers of the port are filled in here, before the
    // constructor passes them to UseSlot.
    for (int p = 0; p < kPorts; ++p) {
        const panelkit::TCardSlot slot = panelkit::CreateCardSlot(
            group, 12, y, kPortNames[p], Format("HSMC_%c", 'A' + p),
            {ComboBoxHSMC[p], EditHSMC[p], ImageHSMC[p], [this](TControl* s) { ComboBoxHSMCChange(s); }});
        panelkit::WidenToParent(slot);
        y = slot.Bottom() + 4;
    }
    // The group was created with a height of only 10, because its real height is known once the
    // last port is in place.
    group->SetHeight(y + 8);
}

// The frame's defaults go first, then the block of the node shown is copied to the other, cards
// and prefixes included.
void TFormBrenvik::SetDefaults(BRENVIK_CONFIG& config) {
    TBoardPanel::SetDefaults(config);
    // Both nodes start alike, each named after its FPGA.
    for (int f = 0; f < BRENVIK_NODES; ++f) {
        if (f != m_nCurrentNode) config.F[f] = config.F[m_nCurrentNode];
        // Set after the copy, which would otherwise leave both nodes with the same project name.
        SetFieldText(config.F[f].szProjectName, Format(kNodeProjectName, f + 1));
    }
}

// Clears both nodes, not just the one shown: the user can switch to the other later, and
// BuildBrenvikBoard asserts that the flag is 0.
void TFormBrenvik::RecordLoaded(BRENVIK_CONFIG& record) {
    for (BRENVIK_NODE_CONFIG& node : record.F) node.bMax2 = 0;
}

// Gives 8 for node 0 and 8 + 664 = 672 for node 1. The value moves with m_nCurrentNode, so
// controls and record must be brought in line before the index changes.
std::size_t TFormBrenvik::RowsOffset() const { return panelkit::FieldOf(&BRENVIK_CONFIG::F, m_nCurrentNode).offset; }

// The combo names the node to show; a change to the node already shown
// changes nothing, so the combo and the shown node cannot drift apart.
void TFormBrenvik::ComboBoxFPGAChange(TControl*) {
    // Anything but the second entry counts as node 0, including -1 for no selection, so the index
    // stays within F.
    const int chosen = ComboBoxFPGA->ItemIndex() == 1 ? 1 : 0;
    if (chosen == m_nCurrentNode) return;
    // Must run before the index changes: the controls still show the old node, and with the new
    // index their values would overwrite the other node's block.
    ControlsToConfig(Config());
    m_nCurrentNode = chosen;
    ConfigToControls(Config());
}

void TFormBrenvik::ComboBoxHSMCChange(TControl*) { SlotChosen(); }

void TFormBrenvik::CheckBoxClick(TControl*) { FlagClicked(); }

// Returns the frame's text about a card that does not fit, or an empty string when all is well.
std::string TFormBrenvik::AttachCards(TMainBoard* board, const BRENVIK_CONFIG& record) {
    const std::string unfit = TBoardPanel::AttachCards(board, record);
    // The module is attached only if the ports' cards went in without complaint. The flag is read
    // from the same node that BuildBoard used, so the DDR2 connector exists whenever this call is
    // made.
    if (unfit.empty() && record.F[m_nCurrentNode].bDDR2)
        AttachDdr2Sodimm(board, MASTER_DDR2_SODIMM, "mem_", 1, iostd::V1_8, iostd::V1_8);
    return unfit;
}
