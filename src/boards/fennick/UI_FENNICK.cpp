/*
 * Builds the Fennick's settings panel and connects it to FENNICK_CONFIG. Constant tables describe
 * the check boxes, the project name and the outlines; the constructor creates the controls from
 * them, registers the rows and the pair of GPIO headers, and then starts the panel. Events from
 * the boxes and header lists pass through small handlers to the base class. The panel also adds a
 * default prefix of its own for headers that carry the plain GPIO choice.
 */
#include "boards/fennick/UI_FENNICK.h"

#include "boards/kit/panel/PanelFlagBoxes.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

const TPanelVariants kFennickVariants = {.boardFolder = "FENNICK", .bOwnColour = true};

// Shared by the board side and the outlines, so both always refer to the same picture.
constexpr const char* kPicture = "FENNICK_PANEL_BITMAP";

using P = TFormFennick;
using R = FENNICK_CONFIG;

using FlagRow = panelkit::TFlagRow<TFormFennick, FENNICK_CONFIG>;

// Each row joins a check box, its byte in the record, its caption, its name and the outline that
// goes with it. A new on-board group needs a row here and also an entry in the layout list in
// CreateControls, which names the boxes one by one.
const FlagRow kFlags[] = {
    {&TFormFennick::CheckBoxOSC, &FENNICK_CONFIG::bOSC, "CLOCK", "OSC", {&TFormFennick::ShapeOSC}},
    {&TFormFennick::CheckBoxLED, &FENNICK_CONFIG::bLED, "LED x 8", "LED", {&TFormFennick::ShapeLED}},
    {&TFormFennick::CheckBoxButton, &FENNICK_CONFIG::bButton, "Button x 2", "Button", {&TFormFennick::ShapeButton}},
    {&TFormFennick::CheckBoxSwitch, &FENNICK_CONFIG::bSwitch, "Dip Switch x 4", "Switch", {&TFormFennick::ShapeSwitch}},
    {&TFormFennick::CheckBoxSDRAM, &FENNICK_CONFIG::bSDRAM, "SDRAM, 32MB", "SDRAM", {&TFormFennick::ShapeSDRAM}},
    {&TFormFennick::CheckBoxADC, &FENNICK_CONFIG::bADC, "ADC", "ADC", {&TFormFennick::ShapeADC}},
    {&TFormFennick::CheckBoxAccelerometer,
     &FENNICK_CONFIG::bAccelerometer,
     "Accelerometer",
     "Accelerometer",
     {&TFormFennick::ShapeAccelerometer}},
    {&TFormFennick::CheckBoxEEPROM, &FENNICK_CONFIG::bEEPROM, "EEPROM, 2Kb", "EEPROM", {&TFormFennick::ShapeEEPROM}},
    {&TFormFennick::CheckBoxEPCS, &FENNICK_CONFIG::bEPCS, "EPCS", "EPCS", {&TFormFennick::ShapeEPCS}},
    {&TFormFennick::CheckBoxHeader,
     &FENNICK_CONFIG::bHeader,
     "2x13 Pin Header",
     "Header",
     {&TFormFennick::ShapeHeader}},
};

const panelkit::TProjectRow kProject = {panelkit::FieldOf(&R::szProjectName), "FENNICK"};

// The board's side: the picture under the logos, the buttons 14 pixels below it.
const panelkit::TBoardSide kSide = {.place = {8, 56, 386, 290},
                                    .picture = kPicture,
                                    .name = "Fennick FPGA Board",
                                    .nameAt = {18, 12, 350, 34},
                                    .imageAt = {18, 56, 350, 220},
                                    .panelName = "Panel1"};

// The outlines over the board picture, in the picture panel's order; the
// SDRAM's is dotted.
const panelkit::TOutlineRow<P> kOutlines[] = {
    {&P::ShapeOSC, "OSC", "ShapeOSC"},
    {&P::ShapeLED, "LED", "ShapeLED"},
    {&P::ShapeButton, "BUTTON", "ShapeButton"},
    {&P::ShapeSwitch, "SWITCH", "ShapeSwitch"},
    {&P::ShapeSDRAM, "SDRAM", "ShapeSDRAM", true},
    {&P::ShapeADC, "ADC", "ShapeADC"},
    {&P::ShapeAccelerometer, "ACCELEROMETER", "ShapeAccelerometer"},
    {&P::ShapeEEPROM, "EEPROM", "ShapeEEPROM"},
    {&P::ShapeEPCS, "EPCS", "ShapeEPCS"},
    {&P::ShapeHeader, "HEADER", "ShapeHeader"},
    {&P::ShapeGpio0, "GPIO0", "ShapeGpio0"},
    {&P::ShapeGpio1, "GPIO1", "ShapeGpio1"},
};

// The board has no 80-pin pair: both headers offer the 40-pin cards alone.
constexpr bool kEightyPinPair = false;

}  // namespace

// CreateControls has to come first: the rows reach the controls through its pointers, and the two
// header outlines are passed by their present values. InitPanel follows once everything is
// registered.
TFormFennick::TFormFennick(TForm* owner) : TBoardPanel(owner, kFennickVariants, MAINBOARD_FENNICK) {
    CreateControls();
    UseRows(*this, kProject, kFlags);
    // The two record fields are arrays with one element for each header, so a single registration
    // covers both, in the same order as the outlines.
    UseGpioPair(Gpio, &R::nGpioDaughterId, &R::szGpioPrefixName, {ShapeGpio0, ShapeGpio1},
                panelkit::TGpioPairing::GpioZeroChooses, kEightyPinPair);
    InitPanel();
}

// Called from this destructor because the panel's own members are still alive here and virtual
// calls still reach this class. In the base destructor neither would hold.
TFormFennick::~TFormFennick() { DestructorSavePoint(); }

// Creates the board side, the buttons and then the configuration group, whose parts are stacked by
// passing each bottom edge on to the next.
void TFormFennick::CreateControls() {
    CreatePanelForm("FormFennick", "Velmora Fennick Quorrel V1.0.2", 793, 469);

    // Left: the logos, the board with its outlines and the buttons.
    const panelkit::TBoardPicture board = CreateBoardSide(kSide);
    Panel1 = board.panel;
    LabelTitle = board.name;
    // Must follow CreateBoardSide, which provides ImageBoard. No name prefix is given, since the
    // rows of kOutlines already hold the full names.
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kOutlines, {.penWidth = 4});
    // The first row of buttons starts at 56 + 290 + 14 = 360, taken from kSide, so a taller board
    // panel pushes the buttons down with it.
    LayOutButtonRows(8, kSide.place.y + kSide.place.h + 14, {122, 122, 126}, 8,
                     {{ButtonLoad, ButtonSave, ButtonGen}, {ButtonExit}});
    CaptionButtonsWithoutDots();

    // Right: System Configuration with the two headers; Change Main Board on top.
    ButtonMainBoardSelect->SetBounds(405, 8, 160, 30);
    // The height of 10 is only a start value; the real one is set after the headers are in place.
    const panelkit::TSystemGroup system =
        panelkit::CreateSystemGroup(this, {.place = {405, 46, 380, 10}, .editWidth = 250});
    EditProjectName = system.project;
    panelkit::CreateFlagBoxes(system.group, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    // Nine boxes fill three rows of three columns, and the header's box begins the fourth. It is
    // the only entry with layout values of its own, which is why the boxes are written out here.
    const int boxesBottom = panelkit::LayOutBoxes(system.group, system.bottom + 8, {110, 110, 130}, 4, 3,
                                                  {CheckBoxOSC,
                                                   CheckBoxLED,
                                                   CheckBoxButton,
                                                   CheckBoxSwitch,
                                                   CheckBoxSDRAM,
                                                   CheckBoxADC,
                                                   CheckBoxAccelerometer,
                                                   CheckBoxEEPROM,
                                                   CheckBoxEPCS,
                                                   {CheckBoxHeader, 0, 2}});
    // Gpio.Create makes the controls of both headers and returns the bottom edge that the group's
    // height is taken from. The loop below relies on those controls, so it cannot move above this
    // line.
    system.group->SetHeight(Gpio.Create(system.group, 12, boxesBottom + 8, 110) + 10);
    for (int n = 0; n < 2; ++n) {
        ComboBoxGpio[n] = Gpio.slot[n].combo;
        EditPrefixGpio[n] = Gpio.slot[n].prefix;
        // Both lists share one handler, which tells them apart by the sender.
        ComboBoxGpio[n]->OnChange = [this](TControl* s) { ComboBoxGpioChange(s); };
    }
    // Second names for the controls already held in the arrays; no new controls are made.
    ComboBoxGpio0 = ComboBoxGpio[GPIO_0];
    ComboBoxGpio1 = ComboBoxGpio[GPIO_1];
    EditPrefixGpio0 = EditPrefixGpio[GPIO_0];
    EditPrefixGpio1 = EditPrefixGpio[GPIO_1];
}

void TFormFennick::CheckBoxClick(TControl*) { FlagClicked(); }
// Unlike the check boxes, the headers need the sender passed on, because it shows which of the two
// was changed.
void TFormFennick::ComboBoxGpioChange(TControl* Sender) { GpioHeaderChosen(Sender); }

// Fills in "GPIO" for a header that has the default card and no prefix. A prefix that is already
// there stays, and so does an empty one beside any other card.
void TFormFennick::ApplyDefaultPrefixes(FENNICK_CONFIG& record) {
    // The shared rules run first, so the loop sees what they left and fills only prefixes that are
    // still empty.
    TBoardPanel::ApplyDefaultPrefixes(record);
    for (int j = 0; j < 2; ++j)
        if (record.nGpioDaughterId[j] == DAUGHTER_GPIO_DEFAULT && FieldText(record.szGpioPrefixName[j]).empty())
            SetFieldText(record.szGpioPrefixName[j], "GPIO");
}
