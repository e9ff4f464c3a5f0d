/*
 * Builds the Drevalt's settings panel and ties its controls to the fields of DREVALT_CONFIG. The
 * tables at the top link each check box to a record byte, a caption and an outline on the board
 * picture, and the shared panel code works from those rows. The constructor creates the controls,
 * registers the tables and the HSMC port, and only then starts the panel. After that, control
 * events go through short handlers into the base class, which is given the port when the voltage
 * changes.
 */
#include "boards/drevalt/UI_DREVALT.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "boards/kit/CardRules.h"
#include "boards/kit/MasterIndexes.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/panel/PanelKit.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

// Used both to load the board picture and to place its outlines, so the marks and the image they
// lie on stay in step.
constexpr const char* kPicture = "DREVALT_PANEL_BITMAP";
// The same double use for the jumper: the picture loaded into ImageJumper and the source of its
// four voltage marks.
constexpr const char* kJumperPicture = "DREVALT_JP7_BITMAP";

using FlagRow = panelkit::TFlagRow<TFormDrevalt, DREVALT_CONFIG>;
using F = TFormDrevalt;
using C = DREVALT_CONFIG;

// Each outline is named after its part. The IR receiver's is dotted, and
// the EPCQ's and the EEPROM's are the layout's own marks: nothing shows or
// hides them.
const panelkit::TOutlineRow<F> kOutlines[] = {
    {&F::ShapeOSC, "OSC"},
    {&F::ShapeLED, "LED"},
    {&F::ShapeButton, "Button"},
    {&F::ShapeSwitch, "Switch"},
    {&F::ShapeVGA, "VGA"},
    {&F::ShapeDDR3, "DDR3"},
    {&F::ShapeAudio, "Audio"},
    {&F::ShapeIR, "IR", nullptr, true},
    {&F::ShapeTemperature, "Temperature"},
    {&F::ShapeSi5338, "Si5338"},
    {&F::ShapeHSMC, "HSMC"},
    {&F::ShapeEPCQ, "EPCQ"},
    {&F::ShapeEEPROM, "EEPROM"},
};
// Every group is ticked by default.
const FlagRow kFlags[] = {
    {&F::CheckBoxOSC, &C::bClock, "CLOCK", "OSC", {&F::ShapeOSC}},
    {&F::CheckBoxLED, &C::bLed, "LED x 4", "LED", {&F::ShapeLED}},
    {&F::CheckBoxButton, &C::bKey, "Button x 4, Reset", "Button", {&F::ShapeButton}},
    {&F::CheckBoxSwitch, &C::bSwitch, "Switch x 4", "Switch", {&F::ShapeSwitch}},
    {&F::CheckBoxVGA, &C::bVga, "VGA", "VGA", {&F::ShapeVGA}},
    {&F::CheckBoxDDR3, &C::bDdr3, "DDR3", "DDR3", {&F::ShapeDDR3}},
    {&F::CheckBoxAudio, &C::bAudio, "Audio", "Audio", {&F::ShapeAudio}},
    {&F::CheckBoxIR, &C::bIr, "IR Receiver", "IR", {&F::ShapeIR}},
    {&F::CheckBoxSi5338, &C::bSi5338, "Si5338 I2C", "Si5338", {&F::ShapeSi5338}},
    {&F::CheckBoxTemperature, &C::bTemp, "Temperature", "Temperature", {&F::ShapeTemperature}},
};

// The jumper's voltage marks, in the port's entry order, dotted.
const panelkit::TOutlineRow<F> kJumperMarks[] = {
    {&F::ShapeHsmc3V3, "3V3", nullptr, true},
    {&F::ShapeHsmc2V5, "2V5", nullptr, true},
    {&F::ShapeHsmc1V8, "1V8", nullptr, true},
    {&F::ShapeHsmc1V5, "1V5", nullptr, true},
};

const panelkit::TProjectRow kProject = {panelkit::FieldOf(&C::szProjectName), "Drevalt"};

}  // namespace

// The order matters. CreateControls sets the pointers that the flag rows reach through and that
// the port's outline list copies, so it has to run before both registrations. InitPanel comes
// last, when rows and port are known.
TFormDrevalt::TFormDrevalt(TForm* owner)
    : TBoardPanel(owner, TemplatePanelVariants("DREVALT", TButtonUse::Bound, false), MAINBOARD_DREVALT) {
    CreateControls();
    UseRows(*this, kProject, kFlags);
    // The card's pins take the port's voltage; position 40 stays an input.
    const panelkit::TSlotFacts hsmc = panelkit::VoltagePortSlot(
        panelkit::FieldOf(&C::nHsmcDaughterId), panelkit::FieldOf(&C::szHSMCPrefixName),
        panelkit::FieldOf(&C::nHsmcIoVoltage), panelkit::TAttachRule::HsmcKeepingFixedPins, true);
    // ShapeHSMC is passed by its present value, so it must already point to the outline made in
    // CreateControls.
    UseVoltagePort(m_Hsmc, {ShapeHSMC}, hsmc);
    InitPanel();
}

// Builds the left side first, then the configuration group from top to bottom. Each block is
// placed from the bottom edge of the one before it, so moving or enlarging one shifts those below
// it.
void TFormDrevalt::CreateControls() {
    CreatePanelForm("FormDrevalt", "Cylone V Drevalt V1.0.1", 907, 552);

    // Left: the maker's logo with Change Main Board, the board with its
    // outlines and the voltage jumper, and the buttons. The board's long
    // name in the bold font sets the panel's width.
    const panelkit::TBoardPicture board = CreateBoardSide({.place = {8, 56, 496, 404},
                                                           .picture = kPicture,
                                                           .name = "Cylone V Drevalt Evaluation Board",
                                                           .nameAt = {8, 12, 480, 34},
                                                           .imageAt = {73, 56, 350, 240},
                                                           .logos = panelkit::TBoardSide::TLogos::MakerOnly});
    // CreateBoardSide makes these controls and the members only refer to them. PanelBoard is
    // needed at once, as the parent of the jumper image and as the reference for the button rows.
    PanelBoard = board.panel;
    LabelBoardName = board.name;
    ButtonMainBoardSelect->SetBounds(200, 12, 160, 30);
    ImageJumper = PanelBoard->Create<TImage>();
    ImageJumper->SetName("ImageJumper");
    ImageJumper->SetBounds(178, 310, 140, 66);
    ImageJumper->LoadPicture(kJumperPicture);
    // Needs ImageBoard, which exists only after CreateBoardSide. The prefix is joined to the part
    // names in the table, so "OSC" becomes ShapeOSC; for the jumper, "ShapeHsmc" and "3V3" give
    // ShapeHsmc3V3.
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kOutlines, {.penWidth = 2, .namePrefix = "Shape"});
    panelkit::CreateOutlines(*this, ImageJumper, kJumperPicture, kJumperMarks,
                             {.penWidth = 2, .namePrefix = "ShapeHsmc"});
    // Measured from the panel itself. With its top at 56 and its height at 404, the first row of
    // buttons starts at 56 + 404 + 14 = 474.
    LayOutButtonRows(8, PanelBoard->Top() + PanelBoard->Height() + 14, {122, 122, 126}, 8,
                     {{ButtonSave, ButtonLoad, ButtonGen}, {ButtonExit}});
    ButtonGen->SetCaption("Generate");
    ButtonExit->SetDefault(true);

    // Right: System Configuration.
    const panelkit::TSystemGroup system =
        panelkit::CreateSystemGroup(this, {.place = {512, 8, 387, 10}, .editWidth = 250, .name = "GroupBox1"});
    TGroupBox* group = system.group;
    EditProjectName = system.project;
    // The boxes have to exist before the layout call below, because BoxesOf collects them through
    // the members that this call fills. All ten share one handler.
    panelkit::CreateFlagBoxes(group, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    // Ten boxes in two columns make five rows. The returned bottom edge is where the HSMC port's
    // controls start, 12 pixels further down.
    const int boxesBottom =
        panelkit::LayOutBoxes(group, system.bottom + 10, {175, 175}, 8, 3, panelkit::BoxesOf(*this, kFlags));

    // The HSMC port: the voltage row above the card slot.
    m_Hsmc.Create(group, boxesBottom + 12, "HSMC", "HSMC", group->Width() - 100 - 12,
                  {ShapeHsmc3V3, ShapeHsmc2V5, ShapeHsmc1V8, ShapeHsmc1V5});
    // The port object created these controls; the members are second names for them and point to
    // the same objects.
    ComboBoxHsmcVol = m_Hsmc.voltage;
    ComboBoxHSMC = m_Hsmc.slot.combo;
    EditPrefixHSMC = m_Hsmc.slot.prefix;
    ImageHSMC = m_Hsmc.slot.picture;
    ComboBoxHSMC->OnChange = [this](TControl* s) { ComboBoxHSMCChange(s); };
    ComboBoxHsmcVol->OnChange = [this](TControl* s) { ComboBoxHsmcVolChange(s); };
    // The group was created only 10 pixels high. Its real height is known once the card picture,
    // the lowest control in it, has been placed.
    group->SetHeight(ImageHSMC->Top() + ImageHSMC->Height() + 12);
}

// The sender is not needed: every box goes the same way through FlagClicked.
void TFormDrevalt::CheckBoxClick(TControl*) { FlagClicked(); }
void TFormDrevalt::ComboBoxHSMCChange(TControl*) { SlotChosen(); }
// The port is named here because the voltage decides which cards its list offers.
void TFormDrevalt::ComboBoxHsmcVolChange(TControl*) { VoltageChosen(m_Hsmc); }

// The port decides whether to speak: with the default voltage the jumper can stay where it is and
// no message appears.
void TFormDrevalt::AfterSuccessBox() {
    m_Hsmc.WarnIfNotDefault("Please remember to change the shunt position on JP7 accordingly.");
}
