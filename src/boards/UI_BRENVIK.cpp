/*
 * Runs the panel of a board with two FPGA nodes whose settings share one set of controls. The
 * record holds both nodes, while the controls show only node m_nCurrentNode; changing node writes
 * the controls back to the old node before it shows the new one. Check boxes, outlines and record
 * flags are tied together by the kFlags table, and card combos turn an entry into a card id
 * through the list in m_pSetting, which FillComboBoxes builds. The last methods check prefixes and
 * cards and attach one node's cards to the board.
 */
#include "boards/UI_BRENVIK.h"

#include <cstring>

#include "boards/PanelKit.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "platform/Text.h"
#include "settings/RecordText.h"

using namespace forms;
using platform::Format;

namespace {

const TPanelVariants kBrenvikVariants = {.boardFolder = "BRENVIK", .bLoadMessage = true};

constexpr const char* kPicture = "BRENVIK_PANEL_BITMAP";

std::string PortName(int port) { return Format("HSMC-%c", 'A' + port); }

// The eighteen on-board groups of a node: check box, node flag, caption and
// the outline that follows the box.
using FlagRow = panelkit::TFlagRow<TFormBrenvik, BRENVIK_NODE_CONFIG>;
using B = TFormBrenvik;
using N = BRENVIK_NODE_CONFIG;

// A row makes the box, copies its flag to and from the record and shows its outline. The outline
// itself and the box's place in the layout are written out in CreateControls, so a new row needs
// an entry in both.
const FlagRow kFlags[] = {
    {&B::CheckBoxOSC, &N::bOSC, "CLOCK ", {&B::ShapeOSC}},
    {&B::CheckBoxLED, &N::bLED, "LED x  8", {&B::ShapeLED}},
    {&B::CheckBoxButton, &N::bButton, "Button x 8", {&B::ShapeButton}},
    {&B::CheckBoxSwitch, &N::bSwitch, "Switch x 8", {&B::ShapeSwitch}},
    {&B::CheckBoxSDCARD, &N::bSDCARD, "SDCARD", {&B::ShapeSDCARD}},
    {&B::CheckBoxSma, &N::bSma, "SMA", {&B::ShapeSma}},
    {&B::CheckBoxUSB, &N::bUSB, "USB FIFO", {&B::ShapeUSB}},
    {&B::CheckBoxTemp, &N::bTemp, "Temperature", {&B::ShapeTemp}},
    {&B::CheckBoxDDR2, &N::bDDR2, "DDR2 SODIMM", {&B::ShapeDDR2}},
    {&B::CheckBoxDDR3, &N::bDDR3, "DDR3 (256MB)", {&B::ShapeDDR3}},
    {&B::CheckBoxPCIe, &N::bPCIe, "PCIe", {&B::ShapePCIe}},
    {&B::CheckBoxFPGABridge, &N::bFPGABridge, "FPGA Bridge (!)", {&B::ShapeFPGABridge}},
    {&B::CheckBoxFan, &N::bFan, "Fan Control", {&B::ShapeFan}},
    {&B::CheckBoxSSRAM, &N::bSSRAM, "SSRAM (2MB)", {&B::ShapeSSRAM}},
    {&B::CheckBoxFlash, &N::bFlash, "Flash (64MB)", {&B::ShapeFlash}},
    {&B::CheckBoxLCD, &N::bLCD, "LCD", {&B::ShapeLCD}},
    {&B::CheckBoxEthernet, &N::bEthernet, "Ethernet x 4", {&B::ShapeEthernet}},
    {&B::CheckBoxEEPROM, &N::bEEPROM, "EEPROM (?)", {&B::ShapeEEPROM}},
};

// The flag with no control must be 0; a file may hold anything there.
void ClearMax2(BRENVIK_CONFIG& config) {
    for (BRENVIK_NODE_CONFIG& node : config.F) node.bMax2 = 0;
}

}  // namespace

TFormBrenvik::TFormBrenvik(TForm* owner) : TBoardPanel(owner, kBrenvikVariants, MAINBOARD_BRENVIK) {
    CreateControls();
    InitPanel();
    // Last, so that it clears whatever record InitPanel leaves.
    ClearMax2(Config());
}

// During the base destructor virtual calls no longer reach this class, so the save has to start
// here.
TFormBrenvik::~TFormBrenvik() { DestructorSavePoint(); }

void TFormBrenvik::CreateControls() {
    SetName("FormBrenvik");
    SetCaption("FormBrenvik");
    SetClientWidth(789);
    SetClientHeight(723);
    SetFont({"MS Sans Serif", 16, false, clBlack});
    CreateFrameControls();

    // Left: the board with its title and outlines, then the buttons.
    PanelBoard = Create<TPanel>();
    PanelBoard->SetBevelOuter(TBevelKind::Lowered);
    PanelBoard->SetBounds(8, 8, 380, 470);
    PanelBoard->SetColor(clBlack);
    LabelTitle = PanelBoard->Create<TLabel>();
    LabelTitle->SetCaption("Morvast FPGA Board");
    LabelTitle->SetFont({"", 24, true, clWhite});
    LabelTitle->SetBounds(16, 10, 348, 34);
    ImageBoard = PanelBoard->Create<TImage>();
    ImageBoard->SetStretch(true);
    ImageBoard->SetBounds(10, 52, 360, 408);
    ImageBoard->LoadPicture(kPicture);
    // Reads the image's position, so it must follow SetBounds: with the image at (10, 52) a part
    // at (0, 0) is framed from (7, 49).
    auto outline = [this](const char* part) { return panelkit::PartOutlineOver(PanelBoard, ImageBoard, kPicture, part, 3); };
    ShapeOSC = outline("OSC");
    ShapeLED = outline("LED");
    ShapeButton = outline("BUTTON");
    ShapeSwitch = outline("SWITCH");
    ShapeSDCARD = outline("SDCARD");
    ShapeSma = outline("SMA");
    ShapeUSB = outline("USB");
    ShapeTemp = outline("TEMP");
    ShapeDDR2 = outline("DDR2");
    ShapeDDR3 = outline("DDR3");
    ShapePCIe = outline("PCIE");
    ShapeFPGABridge = outline("BRIDGE");
    ShapeFan = outline("FAN");
    ShapeSSRAM = outline("SSRAM");
    ShapeFlash = outline("FLASH");
    ShapeLCD = outline("LCD");
    ShapeEthernet = outline("ETHERNET");
    ShapeEEPROM = outline("EEPROM");
    for (int p = 0; p < kPorts; ++p) {
        // The letter picks the part in the picture, so each port needs its own listed there;
        // PartPlace asserts otherwise.
        ShapeHSMC[p] = outline(Format("HSMC_%c", 'A' + p).c_str());
        ShapeHSMC[p]->SetName(Format("ShapeHSMC_%c", 'A' + p));
    }
    ButtonSave->SetCaption("Save Setting");
    ButtonLoad->SetCaption("Load Setting");
    ButtonGen->SetCaption("Generate");
    {
        TLayout lay(this, 8, PanelBoard->Top() + PanelBoard->Height() + 12);
        lay.Columns({186, 186}).RowHeight(30).RowGap(8);
        lay.Row({{ButtonMainBoardSelect, 0, 2}}).Row({ButtonSave, ButtonLoad}).Row({ButtonGen, ButtonExit});
    }

    // Right: System Configuration with the node's groups and HSMC ports.
    auto* group = Create<TGroupBox>();
    group->SetCaption("System Configuration");
    // The height of 10 is provisional; the last line of this method sets the real one.
    group->SetBounds(396, 4, 386, 10);
    auto label = [group](const char* caption) {
        auto* l = group->Create<TLabel>();
        l->SetCaption(caption);
        return l;
    };
    auto* labelBoard = label("Board Type: ");
    ComboBoxBoard = group->Create<TComboBox>();
    ComboBoxBoard->SetCursor(TCursor::HandPoint);
    auto* labelFpga = label("Current FPGA Node:");
    ComboBoxFPGA = group->Create<TComboBox>();
    ComboBoxFPGA->SetCursor(TCursor::HandPoint);
    ComboBoxFPGA->OnChange = [this](TControl* s) { ComboBoxFPGAChange(s); };
    auto* labelProject = label("Project Name:");
    EditProjectName = group->Create<TEdit>();
    for (const FlagRow& f : kFlags) {
        auto* c = group->Create<TCheckBox>();
        c->SetCaption(f.caption);
        c->SetCursor(TCursor::HandPoint);
        c->OnClick = [this](TControl* s) { CheckBoxClick(s); };
        this->*f.box = c;
    }
    // Only the USB FIFO box shows its hint; the memory boxes keep theirs unseen.
    CheckBoxUSB->SetHint("High-Speed USB FIFO");
    CheckBoxUSB->SetShowHint(true);
    CheckBoxDDR2->SetHint("Up to 4GB, 800 data rate");
    CheckBoxDDR3->SetHint("up to 1066 data rate");
    TLayout lay(group, 12, 26);
    lay.Columns({140, 214}).RowHeight(24);
    lay.Row({labelBoard, ComboBoxBoard}).Row({labelFpga, ComboBoxFPGA}).Row({labelProject, EditProjectName});
    TLayout boxes(group, 12, lay.Bottom() + 4);
    boxes.Columns({112, 112, 130}, 4).RowHeight(22).RowGap(2);
    // Placed in an order of its own, not that of kFlags; each box needs a place here.
    boxes.Row({CheckBoxOSC, CheckBoxLED, CheckBoxButton})
        .Row({CheckBoxSwitch, CheckBoxSDCARD, CheckBoxSma})
        .Row({CheckBoxUSB, CheckBoxTemp, CheckBoxFan})
        .Row({CheckBoxSSRAM, CheckBoxFlash, CheckBoxLCD})
        .Row({CheckBoxEthernet, CheckBoxEEPROM, CheckBoxPCIe})
        .Row({CheckBoxDDR2, CheckBoxDDR3, CheckBoxFPGABridge});
    int y = boxes.Bottom() + 6;
    for (int p = 0; p < kPorts; ++p) {
        const panelkit::TCardSlot slot = panelkit::CreateCardSlot(group, 12, y, PortName(p).c_str(),
                                                                  Format("HSMC_%c", 'A' + p));
        panelkit::WidenToParent(slot);
        ComboBoxHSMC[p] = slot.combo;
        EditHSMC[p] = slot.prefix;
        ImageHSMC[p] = slot.picture;
        slot.combo->OnChange = [this](TControl* s) { ComboBoxHSMCChange(s); };
        // The picture starts 24 below the slot's top and is 80 high, so with the gap of 4 the next
        // slot lies 108 lower.
        y = slot.picture->Top() + slot.picture->Height() + 4;
    }
    boxes.FitParent(8);
    // After FitParent, so that the height counted from the last slot is the one that stands;
    // position and width are kept.
    group->SetBounds(group->Left(), group->Top(), group->Width(), y + 8);
}

uint8_t TFormBrenvik::PortCard(int port) const {
    // The entry is an index into m_CardIds, so combo and list must come from the same
    // FillComboBoxes run.
    return CardAtEntry(ComboBoxHSMC[port], m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
}

void TFormBrenvik::FillComboBoxes() {
    ComboBoxBoard->ClearItems();
    ComboBoxBoard->AddItem("MORVAST 230x2");
    ComboBoxBoard->SetItemIndex(0);
    ComboBoxFPGA->ClearItems();
    ComboBoxFPGA->AddItem("FPAG 1");
    ComboBoxFPGA->AddItem("FPAG 2");
    ComboBoxFPGA->SetItemIndex(0);
    m_pSetting->BuildCardList(CONNECTOR_HSMC, false, VOLTAGE_2V5);
    for (TComboBox* combo : ComboBoxHSMC) {
        FillCardCombo(combo, m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
        combo->SetDropDownCount(m_pSetting->m_nCardNum);
    }
}

void TFormBrenvik::SetDefaults(BRENVIK_CONFIG& config) {
    // Zeroing leaves the ports without a card and DDR2, DDR3, PCIe and the FPGA bridge off; the
    // loop sets the other fourteen flags that have a box. The projects become F1_MORVAST and
    // F2_MORVAST.
    std::memset(&config, 0, sizeof config);
    config.BoardId = MAINBOARD_BRENVIK;
    config.Size = sizeof config;
    for (int f = 0; f < BRENVIK_NODES; ++f) {
        BRENVIK_NODE_CONFIG& n = config.F[f];
        SetFieldText(n.szProjectName, Format("F%d_MORVAST", f + 1));
        n.bOSC = n.bLED = n.bButton = n.bSwitch = n.bSDCARD = n.bSma = n.bUSB = n.bTemp = 1;
        n.bFan = n.bSSRAM = n.bFlash = n.bLCD = n.bEthernet = n.bEEPROM = 1;
    }
}

bool TFormBrenvik::ControlsToConfig(BRENVIK_CONFIG& config) {
    config.BoardId = MAINBOARD_BRENVIK;
    // No selection is -1, which the cast would turn into 255, so it is stored as 0.
    config.nBoardType = static_cast<uint8_t>(ComboBoxBoard->ItemIndex() > 0 ? ComboBoxBoard->ItemIndex() : 0);
    config.Size = sizeof config;
    // Only the shown node is written; `config` must already hold the other node's settings.
    ControlsToNodeConfig(config.F[m_nCurrentNode]);
    return true;
}

void TFormBrenvik::ControlsToNodeConfig(BRENVIK_NODE_CONFIG& node) {
    SetFieldText(node.szProjectName, EditProjectName->Text());
    panelkit::FlagsToRecord(*this, kFlags, node);
    for (int p = 0; p < kPorts; ++p) {
        // Stored as a signed byte, which AttachBrenvikCards casts back: card 200 is kept as -56
        // and becomes 200 again.
        node.nHSMCDaughterId[p] = static_cast<int8_t>(PortCard(p));
        SetFieldText(node.szHSMCPrefixName[p], EditHSMC[p]->Text());
    }
}

void TFormBrenvik::ConfigToControls(const BRENVIK_CONFIG& config) { NodeConfigToControls(config.F[m_nCurrentNode]); }

void TFormBrenvik::NodeConfigToControls(const BRENVIK_NODE_CONFIG& node) {
    EditProjectName->SetText(FieldText(node.szProjectName));
    panelkit::RecordToFlags(*this, kFlags, node);
    for (int p = 0; p < kPorts; ++p) {
        const int entry = FindCardEntry(m_pSetting->m_CardIds, m_pSetting->m_nCardNum, node.nHSMCDaughterId[p]);
        if (entry < 0) continue;
        ComboBoxHSMC[p]->SetItemIndex(entry);
        // Without a card the prefix is shown empty, so a prefix left in the record is lost at the
        // next ControlsToNodeConfig.
        EditHSMC[p]->SetText(entry > 0 ? FieldText(node.szHSMCPrefixName[p]) : "");
    }
    ShowCardPictures();
    UpdateShapes();
}

bool TFormBrenvik::LoadRecordWithDialog() {
    if (!TBoardPanel::LoadRecordWithDialog()) return false;
    // A loaded file can bring the flag back, so the clearing done by the constructor is repeated.
    ClearMax2(Config());
    return true;
}

void TFormBrenvik::ShowCardPictures() {
    for (int p = 0; p < kPorts; ++p) ShowCard(ImageHSMC[p], PortCard(p));
}

void TFormBrenvik::UpdateShapes() {
    panelkit::ShowFlagShapes(*this, kFlags);
    for (int p = 0; p < kPorts; ++p) ShapeHSMC[p]->SetVisible(ComboBoxHSMC[p]->ItemIndex() > 0);
}

// The combo names the node to show; a change to the node already shown
// changes nothing, so the combo and the shown node cannot drift apart.
void TFormBrenvik::ComboBoxFPGAChange(TControl*) {
    // Anything but entry 1, -1 included, means the first node, which keeps the index inside the
    // record's two nodes.
    const int chosen = ComboBoxFPGA->ItemIndex() == 1 ? 1 : 0;
    if (chosen == m_nCurrentNode) return;
    // The order matters: the controls still hold the old node, so they are saved under the old
    // index before it changes. Changing the index first would write one node's settings over the
    // other's.
    ControlsToNodeConfig(Config().F[m_nCurrentNode]);
    m_nCurrentNode = chosen;
    NodeConfigToControls(Config().F[m_nCurrentNode]);
}

void TFormBrenvik::ComboBoxHSMCChange(TControl*) {
    ShowCardPictures();
    UpdateShapes();
}

void TFormBrenvik::CheckBoxClick(TControl*) {
    ShowCardPictures();
    UpdateShapes();
}

bool TFormBrenvik::PrefixChecks(std::string& message) {
    uint8_t cards[kPorts];
    std::string prefixes[kPorts];
    for (int p = 0; p < kPorts; ++p) {
        cards[p] = PortCard(p);
        prefixes[p] = EditHSMC[p]->Text();
        // Keeps the first error while the loop goes on filling both arrays. `message` must be
        // empty on entry, since old text would hide these checks and count as a failure.
        if (cards[p] > 0 && message.empty()) message = PrefixNameError(PortName(p), prefixes[p]);
    }
    if (!message.empty()) return false;
    // Compares the ports with one another, once each name has passed by itself.
    return CheckHsmcPrefixNames(kPorts, cards, prefixes, message);
}

std::string TFormBrenvik::BrenvikCardsError(const BRENVIK_NODE_CONFIG& node) {
    for (int p = 0; p < kPorts; ++p) {
        const int8_t id = node.nHSMCDaughterId[p];
        // The id is tested as an unsigned byte, so -56 is checked as card 200 and only 0 means no
        // card.
        if (id != 0 && !CardFits(static_cast<uint8_t>(id), {CONNECTOR_HSMC}))
            return NoPinMapMessage(PortName(p), static_cast<uint8_t>(id));
    }
    return {};
}

std::string TFormBrenvik::AttachBrenvikCards(TMainBoard* board, const BRENVIK_NODE_CONFIG& node) {
    for (int p = 0; p < kPorts; ++p) {
        const auto card = static_cast<uint8_t>(node.nHSMCDaughterId[p]);
        if (card == 0) continue;
        // The first failure ends the work: ports attached before it stay on `board`, and the DDR2
        // memory is not attached.
        if (!AttachHsmcKeepingFixedPins(board, MasterHsmc(p), card, FieldText(node.szHSMCPrefixName[p]), 6))
            return NoPinMapMessage(PortName(p), card);
    }
    if (node.bDDR2) AttachDdr2Sodimm(board, MASTER_DDR2_SODIMM, "mem_", 1, 3, 3);
    return {};
}
