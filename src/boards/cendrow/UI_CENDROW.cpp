/*
 * Builds the Cendrow configuration window and ties its controls to a CENDROW_CONFIG record. Tables
 * of member pointers describe the flags and the two HSMC ports, and the shared base class works
 * from them. The constructor first creates the controls, then registers the tables, then starts
 * the panel, because the tables can only be resolved to controls that exist. When a board is
 * generated, AttachCards puts the DDR2 module on its socket and leaves the ports' cards to the
 * base class.
 */
#include "boards/cendrow/UI_CENDROW.h"

#include <cstring>

#include "boards/kit/MasterIndexes.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/panel/PanelKit.h"
#include "model/DaughterBoard.h"
#include "platform/Text.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

const TPanelVariants kCendrowVariants = {
    .boardFolder = "CENDROW", .savePoint = TSavePoint::Never, .bLoadMessage = true, .bAllChecksRun = true};

using FlagRow = panelkit::TFlagRow<TFormCendrow, CENDROW_CONFIG>;
using F = TFormCendrow;
using R = CENDROW_CONFIG;
constexpr auto kOff = panelkit::TFlagDefault::Off;

// No outline follows a box on this panel.
const FlagRow kFlags[] = {
    {&F::CheckBoxOSC, &R::bOSC, "CLOCK", "OSC", {}},
    {&F::CheckBoxLED, &R::bLED, "LED x 4", "LED", {}},
    {&F::CheckBoxButton, &R::bButton, "Button x 2", "Button", {}},
    {&F::CheckBoxDIP, &R::bDIP, "DIP x 4", "DIP", {}},
    {&F::CheckBoxLCD, &R::bLCD, "LCD(?)", "LCD", {}},
    {&F::CheckBoxDDR2, &R::bDDR2, "DDR2 SODIMM(!)", "DDR2", {}, kOff},
    {&F::CheckBoxDDR3, &R::bDDR3, "DDR3(!)", "DDR3", {}, kOff},
    {&F::CheckBoxEthernet, &R::bEthernet, "Ethernet(?)", "Ethernet", {}},
    {&F::CheckBoxPciBus, &R::bPciBus, "PCIe(!)", "PciBus", {}, kOff},
};

// Id and size stay 0 in the defaults: the controls write them before every
// save and every generation. Byte 136 stays 0 for good: no control sets it.
const panelkit::TProjectRow kProject = {panelkit::FieldOf(&R::szProjectName), "CENDROW", false};

// Both ports over one list with the transceiver cards, their HSMC Default
// cards compared as one.
panelkit::TSlotFacts Port(int port, const char* name) {
    // For port 1 this reads the card id at byte 147 of the record and the prefix text at byte 276,
    // 128 bytes after port A's. The master index comes from the same MasterHsmc call as in
    // BuildCendrowBoard, so cards and connectors agree on the port.
    return panelkit::HsmcSlot(panelkit::FieldOf(&R::nPortDaughterId, port),
                              panelkit::FieldOf(&R::szPortPrefixName, port), name, panelkit::TAttachRule::Hsmc,
                              MasterHsmc(port), iostd::V2_5, true, panelkit::TPrefixRule::HsmcClass);
}
const panelkit::TSlotRow<F> kSlots[] = {
    {&F::ComboBoxPortA, &F::EditPrefixPortA, &F::ImagePortA, Port(0, "HSMC-A")},
    {&F::ComboBoxPortB, &F::EditPrefixPortB, &F::ImagePortB, Port(1, "HSMC-B")},
};

}  // namespace

TFormCendrow::TFormCendrow(TForm* owner) : TBoardPanel(owner, kCendrowVariants, MAINBOARD_CENDROW) {
    CreateControls();
    // Comes after CreateControls because kSlots reaches the controls through ComboBoxPortA,
    // EditPrefixPortA and their port B twins, which are set at its end.
    UseRows(*this, kProject, kFlags, kSlots);
    InitPanel();
}

void TFormCendrow::CreateControls() {
    CreatePanelForm("FormCendrow", "Velmora Cendrow Quorrel", 806, 474);
    // A second pointer to the frame's own button, not a new control; renaming and moving it
    // through Button1 changes ButtonMainBoardSelect too.
    Button1 = ButtonMainBoardSelect;
    Button1->SetName("Button1");
    const panelkit::TBoardPicture board = CreateBoardSide({.place = {8, 56, 386, 290},
                                                           .picture = "CENDROW_400_BITMAP",
                                                           .name = "Cendrow",
                                                           .nameAt = {18, 12, 350, 34},
                                                           .imageAt = {18, 56, 350, 219}});
    Panel1 = board.panel;
    LabelTitle = board.name;
    // Placed from the panel's real bounds: top 56, height 290 and a gap of 14 put the first row at
    // y = 360.
    LayOutButtonRows(8, Panel1->Top() + Panel1->Height() + 14, {122, 122, 126}, 8,
                     {{ButtonLoad, ButtonSave, ButtonGen}, {ButtonExit}});
    CaptionButtonsWithoutDots();

    Button1->SetBounds(405, 8, 160, 30);
    const panelkit::TSystemGroup system =
        panelkit::CreateSystemGroup(this, {.place = {405, 46, 393, 10}, .editWidth = 250});
    TGroupBox* group = system.group;
    EditProjectName = system.project;
    panelkit::CreateFlagBoxes(group, *this, kFlags, TNotifyEvent{});
    CheckBox2 = panelkit::CreateFlagBox(group, "CheckBox2", "LED x 4", {});
    CheckBoxProgSoc = panelkit::CreateFlagBox(group, "CheckBoxProgSoc", "Prog. OSC(/)", {});
    CheckBox6 = panelkit::CreateFlagBox(group, "CheckBox6", "PCIe(!)", {});
    // From here y is a running position inside the group: the bottom of the boxes plus 8, then
    // moved below each card slot in turn.
    int y =
        panelkit::LayOutBoxes(group, system.bottom + 8, {105, 145, 110}, 4, 3,
                              {CheckBoxOSC, CheckBoxDDR2, CheckBoxLED, CheckBoxButton, CheckBoxEthernet, CheckBoxDIP,
                               CheckBoxLCD, CheckBoxDDR3, CheckBoxPciBus, CheckBox2, CheckBoxProgSoc, CheckBox6}) +
        8;
    const char* const headers[2] = {"HSMC - Port A", "HSMC - Port B"};
    const auto change = [this](TControl* s) { ComboBoxPortChange(s); };
    for (int p = 0; p < 2; ++p) {
        const std::string port = p == 0 ? "PortA" : "PortB";
        const panelkit::TCardSlot slot =
            panelkit::CreateCardSlot(group, 12, y, headers[p], port,
                                     {ComboBoxPort[p], EditPrefixPort[p], p == 0 ? ImagePortA : ImagePortB, change});
        panelkit::WidenToParent(slot);
        // The edit gets the name of its member, EditPrefixPortA for port A, in place of the one
        // CreateCardSlot gave it.
        slot.prefix->SetName("EditPrefix" + port);
        y = slot.Bottom() + 6;
    }
    // The loop fills the arrays by index, while the slot table needs one named member per port, so
    // both point to the same controls. The images need no such copy, as the loop writes ImagePortA
    // and ImagePortB directly.
    ComboBoxPortA = ComboBoxPort[0];
    ComboBoxPortB = ComboBoxPort[1];
    EditPrefixPortA = EditPrefixPort[0];
    EditPrefixPortB = EditPrefixPort[1];
    // Set last, when y has passed both slots and the full height is known.
    group->SetHeight(y + 4);
}

void TFormCendrow::ComboBoxPortChange(TControl*) { SlotChosen(); }

std::string TFormCendrow::AttachCards(TMainBoard* board, const CENDROW_CONFIG& record) {
    // The module goes on first and does not depend on the cards: if the base class reports a
    // failure for a port, the memory is already attached. The socket itself exists only when the
    // board was built with bDDR2 set, the same condition as here.
    if (record.bDDR2) AttachDdr2Sodimm(board, MASTER_DDR2_SODIMM, "mem_", 1, iostd::V1_8, iostd::V1_8);
    return TBoardPanel::AttachCards(board, record);
}
