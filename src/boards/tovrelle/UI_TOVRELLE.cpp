/*
 * Builds the Tovrelle's settings form and ties its controls to the fields of TOVRELLE_CONFIG.
 * Tables pair each check box with a record flag, a caption and its outlines, and the GPIO header
 * with its picture and rules; the panel frame works from these tables. The constructor creates the
 * controls first, then hands over the tables, then starts the panel. Clicks and card choices go
 * straight to the frame, which leaves this code the HPS outlines, the HPS reminder and the batch
 * plan.
 */
#include "boards/tovrelle/UI_TOVRELLE.h"

#include <cstring>
#include <iterator>

#include "boards/kit/CardRules.h"
#include "boards/kit/MasterIndexes.h"
#include "boards/kit/Reminders.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "model/DaughterBoard.h"
#include "settings/ConfigBase.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

// The picture and all outlines are looked up under this one name, so the outlines fit the picture
// that is shown.
constexpr const char* kPicture = "TOVRELLE_PANEL_BITMAP";

using FlagRow = panelkit::TFlagRow<TFormTovrelle, TOVRELLE_CONFIG>;
using F = TFormTovrelle;
using C = TOVRELLE_CONFIG;

// In the panel's order: the left column, then the right. Every one is
// ticked by default but the HPS.
const FlagRow kFlags[] = {
    {&F::CheckBoxOSC, &C::bClock, "CLOCK", "OSC", {&F::ShapeOSC}},
    {&F::CheckBoxLED, &C::bLed, "LED x 10", "LED", {&F::ShapeLED}},
    {&F::CheckBoxButton, &C::bKey, "Button x 4", "Button", {&F::ShapeButton}},
    {&F::CheckBoxVGA, &C::bVga, "VGA", "VGA", {&F::ShapeVGA}},
    {&F::CheckBoxHDMI, &C::bHdmiTx, "HDMI TX", "HDMI", {&F::ShapeHdmi}},
    {&F::CheckBoxAudio, &C::bAudio, "Audio", "Audio", {&F::ShapeAudio}},
    {&F::CheckBoxDDR3, &C::bDdr3, "DDR3, 1GB", "DDR3", {&F::ShapeDDR3}},
    {&F::CheckBoxSeg7, &C::bSeg7, "7-Segment x 6", "Seg7", {&F::ShapeSeg7}},
    {&F::CheckBoxSwitch, &C::bSwitch, "Switch x 10", "Switch", {&F::ShapeSwitch}},
    {&F::CheckBoxIR, &C::bIr, "IR TX/RX", "IR", {&F::ShapeIR}},
    {&F::CheckBoxVideoIn, &C::bVideoIn, "Video-In", "VideoIn", {&F::ShapeVideoIn}},
    {&F::CheckBoxADC, &C::bAdc, "ADC", "ADC", {&F::ShapeADC}},
    {&F::CheckBoxPS2, &C::bPs2, "PS2", "PS2", {&F::ShapePS2}},
    {&F::CheckBoxHPS, &C::bHps, "HPS", "HPS", {}, panelkit::TFlagDefault::Off},
};

// Each outline is named after its part; the GPIO header's comes after the HPS's.
const panelkit::TOutlineRow<F> kOutlines[] = {
    {&F::ShapeOSC, "OSC"},       {&F::ShapeLED, "LED"},     {&F::ShapeButton, "Button"},   {&F::ShapeVGA, "VGA"},
    {&F::ShapeHdmi, "Hdmi"},     {&F::ShapeAudio, "Audio"}, {&F::ShapeDDR3, "DDR3"},       {&F::ShapeSeg7, "Seg7"},
    {&F::ShapeSwitch, "Switch"}, {&F::ShapeIR, "IR"},       {&F::ShapeVideoIn, "VideoIn"}, {&F::ShapeADC, "ADC"},
    {&F::ShapePS2, "PS2"},
};
// Kept apart from kOutlines so that CreateControls can make the HPS outlines between the two.
const panelkit::TOutlineRow<F> kGpioOutline[] = {{&F::ShapeGpio, "Gpio"}};
// The prefix is joined to the part's name, so "Hdmi" gives a shape named ShapeHdmi. The HPS
// outlines reuse both values and add their own colour.
constexpr panelkit::TOutlineLook kLook = {.penWidth = 3, .namePrefix = "Shape"};
const panelkit::TProjectRow kProject = {panelkit::FieldOf(&C::szProjectName), "TOVRELLE"};

// A batch puts the prefix before every card's pins, so it is checked
// whenever it is there, with a card chosen or not.
const panelkit::TSlotRow<F> kSlots[] = {panelkit::GpioHeaderRow<F, C>(&F::ImageGpio0, &F::ShapeGpio,
                                                                      panelkit::TAttachRule::Gpio40CardStandards, 0,
                                                                      panelkit::TPrefixRule::NameEvenWithoutCard)};

// The nine names fill ShapeHps in order and must match its size of nine, since UpdateShapes goes
// through the whole array.
const std::vector<std::string> kHpsParts = {"HPS",     "HpsDDR3", "HpsEthernet", "HpsSdcard",   "HpsUsb",
                                            "HpsUart", "HpsLTC",  "HpsLCD",      "HpsLedButton"};

}  // namespace

// The order matters: the arrays copy pointers that CreateControls sets, and UseRows binds the
// tables to controls that must exist by then. InitPanel comes last and is called here rather than
// in the base constructor, where virtual calls would not yet reach this class's overrides.
TFormTovrelle::TFormTovrelle(TForm* owner)
    : TBoardPanel(owner, TemplatePanelVariants("TOVRELLE", TButtonUse::Bound, true), MAINBOARD_TOVRELLE) {
    CreateControls();
    m_pComboGpio[0] = ComboBoxGpio;
    m_pEditGpioPrefix[0] = EditPrefixGpio;
    UseRows(*this, kProject, kFlags, kSlots);
    InitPanel();
}

void TFormTovrelle::CreateControls() {
    CreatePanelForm("FormTovrelle", "Tovrelle V1.0.0", 794, 515);

    // Left: the logos with Change Main Board, the board with its outlines, the buttons.
    const panelkit::TBoardPicture board = CreateBoardSide({.place = {8, 56, 416, 345},
                                                           .picture = kPicture,
                                                           .name = "Tovrelle FPGA Board",
                                                           .nameAt = {8, 6, 400, 32},
                                                           .imageAt = {8, 40, 400, 297},
                                                           .stretch = false});
    PanelBoard = board.panel;
    LabelBoardName = board.name;
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kOutlines, kLook);
    panelkit::CreateOutlines(ShapeHps, ImageBoard, kPicture, kHpsParts, {kLook.penWidth, kLook.namePrefix, clAqua});
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kGpioOutline, kLook);
    // The rows start 12 pixels under the board panel, at 56 + 345 + 12 = 413, so PanelBoard must
    // be set before this. Three columns of 132 with gaps of 8 take 412 pixels, within the panel's
    // 416.
    LayOutButtonRows(8, PanelBoard->Top() + PanelBoard->Height() + 12, {132, 132, 132}, 8,
                     {{ButtonSave, ButtonLoad, ButtonGen}, {ButtonExit}});
    CaptionButtonsWithoutDots();
    ButtonMainBoardSelect->SetBounds(432, 8, 170, 30);

    // Right: System Configuration, the boxes in two columns.
    const panelkit::TSystemGroup system =
        panelkit::CreateSystemGroup(this, {.place = {432, 46, 354, 10}, .editWidth = 226, .name = "GroupBox1"});
    // The group's height of 10 is a placeholder; the real one is set once the card slot's bottom
    // is known.
    TGroupBox* group = system.group;
    EditProjectName = system.project;
    // Creates the boxes that the layout call below lists by pointer, so it has to run first.
    panelkit::CreateFlagBoxes(group, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    // The boxes are listed row by row, left then right, unlike kFlags, which goes down one column
    // and then the other. Fourteen boxes in two columns make seven rows, and the returned bottom
    // places the card slot.
    const int boxesBottom = panelkit::LayOutBoxes(
        group, system.bottom + 10, {160, 160}, 8, 3,
        {CheckBoxOSC, CheckBoxSeg7, CheckBoxLED, CheckBoxSwitch, CheckBoxButton, CheckBoxIR, CheckBoxVGA,
         CheckBoxVideoIn, CheckBoxHDMI, CheckBoxADC, CheckBoxAudio, CheckBoxPS2, CheckBoxDDR3, CheckBoxHPS});
    const panelkit::TCardSlot slot = panelkit::CreateCardSlot(
        group, 12, boxesBottom + 12, "GPIO Header", "Gpio",
        {ComboBoxGpio, EditPrefixGpio, ImageGpio0, [this](TControl* s) { ComboBoxGpioChange(s); }});
    EditPrefixGpio->SetName("EditPrefixGpio");
    ImageGpio0->SetName("ImageGpio0");
    // Card names are long: the combo and the edit take the group's width.
    panelkit::WidenToParent(slot);
    // Closes the group 12 pixels below the slot; anything added under the slot has to be counted
    // in here.
    group->SetHeight(slot.Bottom() + 12);
}

// The HPS row in kFlags lists no outlines, so the base call leaves these nine alone and they are
// switched here.
void TFormTovrelle::UpdateShapes() {
    TBoardPanel::UpdateShapes();
    for (TShape* s : ShapeHps) s->SetVisible(CheckBoxHPS->Checked());
}

// One handler serves all fourteen boxes, so the sender is not needed.
void TFormTovrelle::CheckBoxClick(TControl*) { FlagClicked(); }
void TFormTovrelle::ComboBoxGpioChange(TControl*) { SlotChosen(); }

std::string TFormTovrelle::ReminderText() { return CheckBoxHPS->Checked() ? HpsReminder() : std::string(); }

// One header gives a single stage, which steps ComboBoxGpio through the card list of m_pSetting.
// The list has to be filled before a plan is asked for.
TBatchPlan TFormTovrelle::BatchPlan() {
    TBatchStage gpio{
        {ComboBoxGpio}, {EditPrefixGpio}, m_pSetting->m_CardIds, m_pSetting->m_nCardNum, 1, "TOVRELLE_GPIO_%s", {}};
    return {true, {gpio}};
}
