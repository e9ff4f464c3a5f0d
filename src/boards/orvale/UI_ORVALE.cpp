/*
 * Builds the configuration window and ties its controls to the settings record through static
 * tables. The tables pair member pointers of the form with fields of the record, so the shared
 * panel base can move values both ways, light the outlines and run the common checks. Construction
 * creates the controls first, then hands the tables to the base, then starts the panel. Control
 * events go straight to the base, and this class adds just a prefix check across the two
 * connectors and the DDR2 module.
 */
#include "boards/orvale/UI_ORVALE.h"

#include <cstring>

#include "boards/kit/MasterIndexes.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/panel/PanelKit.h"
#include "model/DaughterBoard.h"
#include "platform/Text.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

const TPanelVariants kOrvaleVariants = {.boardFolder = "ORVALE", .bAllChecksRun = true};

constexpr const char* kPicture = "ORVALE_PANEL_BITMAP";

using FlagRow = panelkit::TFlagRow<TFormOrvale, ORVALE_CONFIG>;
using F = TFormOrvale;
using R = ORVALE_CONFIG;
constexpr auto kOff = panelkit::TFlagDefault::Off;

// The flag and slot rows below refer to these shapes by member pointer. One slot can drive
// several: choosing a TARVEL 2/3 card concerns ShapeTarvel2, ShapeTarvel3 and ShapeTarvel23
// together.
const panelkit::TOutlineRow<F> kOutlines[] = {
    {&F::ShapeOSC, "OSC", "ShapeOSC"},
    {&F::ShapeLED, "LED", "ShapeLED"},
    {&F::ShapeButton, "BUTTON", "ShapeButton"},
    {&F::ShapePio, "PIO", "ShapePio"},
    {&F::ShapeDDR2, "DDR2", "ShapeDDR2", true},
    {&F::ShapeBridge, "BRIDGE", "ShapeBridge"},
    {&F::ShapeTarvel1, "TARVEL1", "ShapeTarvel1"},
    {&F::ShapeTarvel2, "TARVEL2", "ShapeTarvel2"},
    {&F::ShapeTarvel3, "TARVEL3", "ShapeTarvel3"},
    {&F::ShapeTarvel23, "TARVEL23", "ShapeTarvel23", true},
};

// One row serves both the creation of a check box and its link to the record, so a new block needs
// a row here, a record field and a place in the layout list in CreateControls. Rows ending in kOff
// start unticked.
const FlagRow kFlags[] = {
    {&F::CheckBoxOSC, &R::bOSC, "CLOCK", "OSC", {&F::ShapeOSC}},
    {&F::CheckBoxLED, &R::bLED, "LED x 4", "LED", {&F::ShapeLED}},
    {&F::CheckBoxButton, &R::bButton, "Button x 2", "Button", {&F::ShapeButton}},
    {&F::CheckBoxGpio, &R::bGpio, "PIO Header", "Gpio", {&F::ShapePio}, kOff},
    {&F::CheckBoxDDR2, &R::bDDR2, "DDR2 SODIMM", "DDR2", {&F::ShapeDDR2}, kOff},
    {&F::CheckBoxPciBus, &R::bPciBus, "PCI Bridge Local Bus", "PciBus", {&F::ShapeBridge}, kOff},
};

// Id and size stay 0 in the defaults: the controls write them before every
// save and every generation.
const panelkit::TProjectRow kProject = {panelkit::FieldOf(&R::szProjectName), "ORVALE", false};

// Both connectors over one list; the TARVEL 1 card is a 32-bit field.
const panelkit::TSlotRow<F> kSlots[] = {
    {&F::ComboBoxTarvel23,
     &F::EditPrefixTarvel23,
     &F::ImageTarvel23,
     panelkit::TarvelSlot(panelkit::FieldOf(&R::nTarvel23DaughterId), panelkit::FieldOf(&R::szTarvel23PrefixName),
                          "TARVEL 2/3", "TARVEL_23", MASTER_TARVEL_0 + 1),
     {&F::ShapeTarvel2, &F::ShapeTarvel3, &F::ShapeTarvel23}},
    {&F::ComboBoxTarvel1,
     &F::EditPrefixTarvel1,
     &F::ImageTarvel1,
     panelkit::TarvelSlot(panelkit::FieldOf(&R::nTarvel1DaughterId), panelkit::FieldOf(&R::szTarvel1PrefixName),
                          "TARVEL 1", "TARVEL_1", MASTER_TARVEL_0),
     {&F::ShapeTarvel1}},
};

}  // namespace

// The order matters: the rows name controls through member pointers, which hold nothing usable
// until CreateControls has run, and InitPanel needs both the controls and the rows.
TFormOrvale::TFormOrvale(TForm* owner) : TBoardPanel(owner, kOrvaleVariants, MAINBOARD_ORVALE) {
    CreateControls();
    UseRows(*this, kProject, kFlags, kSlots);
    InitPanel();
}

// This runs while the object is still a TFormOrvale. Once this body ends, virtual calls no longer
// reach the overrides of this class and its members are gone.
TFormOrvale::~TFormOrvale() { DestructorSavePoint(); }

void TFormOrvale::CreateControls() {
    CreatePanelForm("FormOrvale", "Velmora Orvale Quorrel", 810, 475);
    const panelkit::TBoardPicture board = CreateBoardSide({.place = {8, 56, 386, 290},
                                                           .picture = kPicture,
                                                           .name = "Orvale FPGA Board",
                                                           .nameAt = {18, 12, 350, 34},
                                                           .imageAt = {18, 56, 350, 220}});
    Panel1 = board.panel;
    LabelTitle = board.name;
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kOutlines, {.penWidth = 4});
    // The buttons follow the picture panel: top 56 plus height 290 plus a gap of 14 puts the first
    // row at 360.
    LayOutButtonRows(8, Panel1->Top() + Panel1->Height() + 14, {122, 122, 126}, 8,
                     {{ButtonLoad, ButtonSave, ButtonGen}, {ButtonExit}});
    CaptionButtonsWithoutDots();

    ButtonMainBoardSelect->SetBounds(405, 8, 160, 30);
    // The height of 10 is provisional; the group gets its real height at the end, when the lower
    // card slot's bottom is known.
    const panelkit::TSystemGroup system =
        panelkit::CreateSystemGroup(this, {.place = {405, 46, 397, 10}, .editWidth = 250});
    TGroupBox* group = system.group;
    EditProjectName = system.project;
    // This fills the CheckBox members through the pointers in kFlags, so it has to come before
    // LayOutBoxes, which reads those members.
    panelkit::CreateFlagBoxes(group, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    const int y =
        panelkit::LayOutBoxes(group, system.bottom + 8, {110, 110, 150}, 4, 3,
                              {CheckBoxOSC, CheckBoxLED, CheckBoxButton, CheckBoxGpio, CheckBoxDDR2, CheckBoxPciBus}) +
        8;
    const auto change = [this](TControl* s) { ComboBoxTarvelChange(s); };
    // The slots are stacked: the second starts 6 below the bottom of the first, so a change in one
    // slot's height moves everything under it.
    const panelkit::TCardSlot s23 =
        panelkit::CreateCardSlot(group, 12, y, "TARVEL 2/3 Connector", "Tarvel23",
                                 {ComboBoxTarvel23, EditPrefixTarvel23, ImageTarvel23, change});
    const panelkit::TCardSlot s1 =
        panelkit::CreateCardSlot(group, 12, s23.Bottom() + 6, "TARVEL 1 Connector", "Tarvel1",
                                 {ComboBoxTarvel1, EditPrefixTarvel1, ImageTarvel1, change});
    for (const panelkit::TCardSlot& s : {s23, s1}) panelkit::WidenToParent(s);
    EditPrefixTarvel23->SetName("EditPrefixTarvel23");
    EditPrefixTarvel1->SetName("EditPrefixTarvel1");
    group->SetHeight(s1.Bottom() + 10);
}

void TFormOrvale::CheckBoxClick(TControl*) { FlagClicked(); }
void TFormOrvale::ComboBoxTarvelChange(TControl*) { SlotChosen(); }

// Both checks run even when the first fails, and a clash found here replaces the message the base
// left.
bool TFormOrvale::PrefixChecks(std::string& message) {
    bool ok = TBoardPanel::PrefixChecks(message);
    const int entry = ComboBoxTarvel23->ItemIndex();
    // Entry 0 means no card, so two empty connectors do not clash. With entry 3 on both, equal
    // prefixes are refused; with entries 3 and 4, this check accepts the same prefix twice.
    if (entry > 0 && entry == ComboBoxTarvel1->ItemIndex() &&
        platform::SameText(EditPrefixTarvel23->Text(), EditPrefixTarvel1->Text())) {
        message =
            "TARVEL23 and TARVEL1 cannot have the same prefix name when both connect to the same type of "
            "daughter boards.";
        ok = false;
    }
    return ok;
}

std::string TFormOrvale::AttachCards(TMainBoard* board, const ORVALE_CONFIG& record) {
    // This relies on the DDR2 connector that BuildOrvaleBoard adds under the same bDDR2 flag, so
    // the two conditions must stay alike.
    if (record.bDDR2) AttachDdr2Sodimm(board, MASTER_DDR2_SODIMM, "mem_", 0, iostd::V1_8, iostd::V1_8);
    return TBoardPanel::AttachCards(board, record);
}
