/*
 * Builds the Frisande's panel from tables that pair each control with a field of the record. The
 * constructor creates the controls, hands the tables to the shared panel base and then starts the
 * panel; from then on the click and change handlers only pass control to that base. The same flag
 * table serves both to create the check boxes and to tie them to the record, so one row keeps both
 * sides in step. Batch generation is described as a plan that the base asks for.
 */
#include "boards/frisande/UI_FRISANDE.h"

#include <cstring>

#include "boards/kit/CardRules.h"
#include "boards/kit/MasterIndexes.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/panel/PanelKit.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

// The template panels' variants, with batch generation and a Change Main
// Board button bound to nothing.
const TPanelVariants kFrisandeVariants = TemplatePanelVariants("FRISANDE", TButtonUse::Unbound, true);

// Used twice, for the picture itself and for the outlines laid over it, so both have to name the
// same resource.
constexpr const char* kPicture = "FRISANDE_PANEL_BITMAP";

using FlagRow = panelkit::TFlagRow<TFormFrisande, FRISANDE_CONFIG>;
using F = TFormFrisande;
using R = FRISANDE_CONFIG;

// Each row ties a check box to its record byte, its caption and the outline shapes that belong to
// it. The Arduino header is drawn as two outlines, so its row lists two shapes for one flag. A new
// on-board group needs a row here, a place in the LayOutBoxes list and an outline row.
const FlagRow kFlags[] = {
    {&F::CheckBoxOSC, &R::bClock, "CLOCK", "OSC", {&F::ShapeOSC}},
    {&F::CheckBoxLED, &R::bLed, "LED x 10", "LED", {&F::ShapeLED}},
    {&F::CheckBoxButton, &R::bKey, "Button x 2", "Button", {&F::ShapeButton}},
    {&F::CheckBoxSwitch, &R::bSwitch, "Switch x 10", "Switch", {&F::ShapeSwitch}},
    {&F::CheckBoxAccelerometer, &R::bAccelerometer, "Accelerometer", "Accelerometer", {&F::ShapeAccelerometer}},
    {&F::CheckBoxSDRAM, &R::bSdram, "SDRAM, 64MB", "SDRAM", {&F::ShapeSDRAM}},
    {&F::CheckBoxVGA, &R::bVga, "VGA", "VGA", {&F::ShapeVGA}},
    {&F::CheckBoxSeg7, &R::bSeg7, "7-Segment x 6", "Seg7", {&F::ShapeSeg7}},
    {&F::CheckBoxArduino, &R::bArduino, "Arduino Header", "Arduino", {&F::ShapeArduino_0, &F::ShapeArduino_1}},
};

// The outlines over the board picture, in the picture panel's order.
const panelkit::TOutlineRow<F> kOutlines[] = {
    {&F::ShapeOSC, "OSC", "ShapeOSC"},
    {&F::ShapeVGA, "VGA", "ShapeVGA"},
    {&F::ShapeLED, "LED", "ShapeLED"},
    {&F::ShapeSeg7, "SEG7", "ShapeSeg7"},
    {&F::ShapeButton, "BUTTON", "ShapeButton"},
    {&F::ShapeSwitch, "SWITCH", "ShapeSwitch"},
    {&F::ShapeSDRAM, "SDRAM", "ShapeSDRAM"},
    {&F::ShapeAccelerometer, "ACCELEROMETER", "ShapeAccelerometer"},
    {&F::ShapeArduino_0, "ARDUINO_0", "ShapeArduino_0"},
    {&F::ShapeArduino_1, "ARDUINO_1", "ShapeArduino_1"},
    {&F::ShapeGpio, "GPIO", "ShapeGpio"},
};

// Ties the project name field of the record to the name FRISANDE.
const panelkit::TProjectRow kProject = {panelkit::FieldOf(&R::szProjectName), "FRISANDE"};

// The header's generic map is built as 2.5 V; the header keeps its own standard.
const panelkit::TSlotRow<F> kSlots[] = {
    panelkit::GpioHeaderRow<F, R>(&F::ImageGpio, &F::ShapeGpio, panelkit::TAttachRule::Gpio40, iostd::V2_5)};

}  // namespace

// The order matters: the rows refer to controls through member pointers, so the controls have to
// exist before UseRows, and InitPanel comes last because it works on a panel whose rows are known.
TFormFrisande::TFormFrisande(TForm* owner) : TBoardPanel(owner, kFrisandeVariants) {
    CreateControls();
    UseRows(*this, kProject, kFlags, kSlots);
    InitPanel();
}

// Works from left to right and from top to bottom, because later positions are taken from controls
// already placed. The form's size is fixed at the start, while the group box on the right gets its
// real height at the end.
void TFormFrisande::CreateControls() {
    CreatePanelForm("FormFrisande", "Frisande V1.0.1", 793, 462);

    // Left: the logos, the board with its outlines and the buttons.
    const panelkit::TBoardPicture board = CreateBoardSide({.place = {8, 56, 386, 314},
                                                           .picture = kPicture,
                                                           .name = "Frisande FPGA Board",
                                                           .nameAt = {18, 12, 350, 34},
                                                           .imageAt = {18, 56, 350, 244}});
    Panel1 = board.panel;
    LabelBoardName = board.name;
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kOutlines, {.penWidth = 3});
    // The row starts 14 below the picture panel. The three widths and two gaps of 8 add up to 122
    // + 122 + 126 + 16 = 386, the width given to the panel, so the buttons end flush with it.
    LayOutButtonRows(8, Panel1->Top() + Panel1->Height() + 14, {122, 122, 126}, 8,
                     {{ButtonSave, ButtonLoad, ButtonGen}, {ButtonExit}});
    CaptionButtonsWithoutDots();

    // Right: System Configuration with the header; Change Main Board on top.
    ButtonMainBoardSelect->SetBounds(405, 8, 160, 30);
    // The height of 10 is a placeholder; the group is resized at the end, once its content has
    // been placed.
    const panelkit::TSystemGroup system =
        panelkit::CreateSystemGroup(this, {.place = {405, 46, 380, 10}, .editWidth = 250, .name = "GroupBox1"});
    TGroupBox* group = system.group;
    EditProjectName = system.project;
    panelkit::CreateFlagBoxes(group, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    // Returns the lower edge of the nine boxes, from which the header's card slot is placed, so
    // adding a row of boxes moves the slot down by itself.
    const int boxesBottom =
        panelkit::LayOutBoxes(group, system.bottom + 8, {110, 110, 140}, 4, 3,
                              {CheckBoxOSC, CheckBoxLED, CheckBoxButton, CheckBoxSwitch, CheckBoxAccelerometer,
                               CheckBoxSDRAM, CheckBoxVGA, CheckBoxSeg7, CheckBoxArduino});
    // Sets the combo box, prefix edit and image members, so none of the three may be used before
    // this call.
    const panelkit::TCardSlot slot = panelkit::CreateCardSlot(
        group, 12, boxesBottom + 10, "2x20 GPIO Header", "Gpio",
        {ComboBoxGpio, EditPrefixGpio, ImageGpio, [this](TControl* s) { ComboBoxGpioChange(s); }});
    EditPrefixGpio->SetName("EditPrefixGpio");
    panelkit::WidenToParent(slot);
    // Closes the group 12 below the slot, replacing the provisional height.
    group->SetHeight(slot.Bottom() + 12);
}

// The sender is ignored: the base handles a click the same way whichever box it came from.
void TFormFrisande::CheckBoxClick(TControl*) { FlagClicked(); }
void TFormFrisande::ComboBoxGpioChange(TControl*) { SlotChosen(); }

// Describes one stage over the single header. The card ids and their count are read from the
// settings when the plan is asked for, so both must come from the same loaded card list.
TBatchPlan TFormFrisande::BatchPlan() {
    TBatchStage stage;
    stage.combos = {ComboBoxGpio};
    stage.prefixEdits = {EditPrefixGpio};
    stage.ids = m_pSetting->m_CardIds;
    stage.count = m_pSetting->m_nCardNum;
    // Starts at entry 1, so the first entry of the list, entry 0, gets no project.
    stage.firstEntry = 1;
    stage.nameFormat = "FRISANDE_GPIO_%s";
    stage.prefixes.texts = {"GPIO"};
    TBatchPlan plan;
    plan.beep = false;
    plan.stages = {stage};
    return plan;
}
