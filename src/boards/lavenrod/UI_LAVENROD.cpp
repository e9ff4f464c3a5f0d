/*
 * Builds the Lavenrod's settings window from tables that tie each check box to a record byte, a
 * caption and an outline on the board picture. The constructor first creates the controls, then
 * hands the tables and the HSMC port to the shared panel base, and starts the panel last. From
 * then on the event handlers only forward to the base, which works through the bound rows. The
 * GPIO header is a table row, while the HSMC connector goes through its own port object because
 * its voltage can be chosen.
 */
#include "boards/lavenrod/UI_LAVENROD.h"

#include <cstring>

#include "boards/kit/CardRules.h"
#include "boards/kit/MasterIndexes.h"
#include "boards/kit/Reminders.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/panel/PanelKit.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

// The template panels' variants: no batch generation, Change Main Board
// asks for the selector.
const TPanelVariants kLavenrodVariants = TemplatePanelVariants("Lavenrod", TButtonUse::Bound, false);

constexpr const char* kPicture = "LAVENROD_PANEL_BITMAP";
constexpr const char* kJumperPicture = "LAVENROD_JP3_BITMAP";
// Green is the middle byte, so the value is the same in RGB and BGR order.
constexpr TColor kLime = 0x00FF00;

using FlagRow = panelkit::TFlagRow<TFormLavenrod, LAVENROD_CONFIG>;
using F = TFormLavenrod;
using R = LAVENROD_CONFIG;

// Rows bind by member pointer, so their order need not follow the record's: bSeg7 stands fifth
// here but after bAdc in the record. The table serves both the creation of the boxes and their
// binding to the record. A new box also needs its place in the LayOutBoxes list in CreateControls
// and an outline row below. HPS is the only row with a default of its own, Off.
const FlagRow kFlags[] = {
    {&F::CheckBoxOSC, &R::bClock, "CLOCK", "OSC", {&F::ShapeOSC}},
    {&F::CheckBoxLED, &R::bLed, "LED x 10", "LED", {&F::ShapeLED}},
    {&F::CheckBoxButton, &R::bKey, "Button x 4", "Button", {&F::ShapeButton}},
    {&F::CheckBoxSwitch, &R::bSwitch, "Switch x 10", "Switch", {&F::ShapeSwitch}},
    {&F::CheckBoxSeg7, &R::bSeg7, "7-Segment x 6", "Seg7", {&F::ShapeSeg7}},
    {&F::CheckBoxVGA, &R::bVga, "VGA", "VGA", {&F::ShapeVGA}},
    {&F::CheckBoxAudio, &R::bAudio, "Audio", "Audio", {&F::ShapeAudio}},
    {&F::CheckBoxSDRAM, &R::bSdram, "SDRAM, 32MB", "SDRAM", {&F::ShapeSDRAM}},
    {&F::CheckBoxHPS, &R::bHps, "HPS", "HPS", {&F::ShapeHPS}, panelkit::TFlagDefault::Off},
    {&F::CheckBoxIR, &R::bIr, "IR TX/RX", "IR", {&F::ShapeIR}},
    {&F::CheckBoxVideoIn, &R::bVideoIn, "Video-In", "VideoIn", {&F::ShapeVideoIn}},
    {&F::CheckBoxADC, &R::bAdc, "ADC", "ADC", {&F::ShapeADC}},
    {&F::CheckBoxPS2, &R::bPs2, "PS2", "PS2", {&F::ShapePS2}},
};

// The thirteen check box groups come first, then the GPIO and HSMC connectors, whose outlines
// belong to card slots instead of check boxes.
const panelkit::TOutlineRow<F> kOutlines[] = {
    {&F::ShapeOSC, "OSC", "ShapeOSC"},
    {&F::ShapeLED, "LED", "ShapeLED"},
    {&F::ShapeButton, "BUTTON", "ShapeButton"},
    {&F::ShapeSwitch, "SWITCH", "ShapeSwitch"},
    {&F::ShapeSeg7, "SEG7", "ShapeSeg7"},
    {&F::ShapeVGA, "VGA", "ShapeVGA"},
    {&F::ShapeAudio, "AUDIO", "ShapeAudio"},
    {&F::ShapeSDRAM, "SDRAM", "ShapeSDRAM"},
    {&F::ShapeHPS, "HPS", "ShapeHPS"},
    {&F::ShapeIR, "IR", "ShapeIR"},
    {&F::ShapeVideoIn, "VIDEOIN", "ShapeVideoIn"},
    {&F::ShapeADC, "ADC", "ShapeADC"},
    {&F::ShapePS2, "PS2", "ShapePS2"},
    {&F::ShapeGpio, "GPIO", "ShapeGpio"},
    {&F::ShapeHSMC, "HSMC", "ShapeHSMC"},
};
// The jumper's voltage marks in the port's entry order, in lime.
const panelkit::TOutlineRow<F> kJumperMarks[] = {
    {&F::ShapeHsmc3V3, "3V3"},
    {&F::ShapeHsmc2V5, "2V5"},
    {&F::ShapeHsmc1V8, "1V8"},
    {&F::ShapeHsmc1V5, "1V5"},
};

const panelkit::TProjectRow kProject = {panelkit::FieldOf(&R::szProjectName), "Lavenrod"};

// GpioCard() in the header reads Slots()[0], so the GPIO header has to stay the first row. The
// HSMC connector is not listed here; the constructor attaches it with UseVoltagePort.
const panelkit::TSlotRow<F> kSlots[] = {
    panelkit::GpioHeaderRow<F, R>(&F::ImageGpio, &F::ShapeGpio, panelkit::TAttachRule::Gpio40, iostd::LVTTL)};

}  // namespace

// The control pointers have no initial values, so CreateControls has to run before anything that
// reads them: UseRows reaches them through the tables' member pointers, and UseVoltagePort takes
// ShapeHSMC directly. InitPanel comes last, when the rows and the port are both in place.
TFormLavenrod::TFormLavenrod(TForm* owner) : TBoardPanel(owner, kLavenrodVariants) {
    CreateControls();
    UseRows(*this, kProject, kFlags, kSlots);
    // The HSMC card goes on with its own maps and IO standards.
    const panelkit::TSlotFacts hsmc =
        panelkit::VoltagePortSlot(panelkit::FieldOf(&R::nHsmcDaughterId), panelkit::FieldOf(&R::szHSMCPrefixName),
                                  panelkit::FieldOf(&R::nHsmcIoVoltage), panelkit::TAttachRule::HsmcCardMaps, false);
    UseVoltagePort(m_Hsmc, {ShapeHSMC}, hsmc);
    InitPanel();
}

void TFormLavenrod::CreateControls() {
    CreatePanelForm("FormLavenrod", "Lavenrod V1.0.0", 800, 552);

    // Left: the maker's logo, the board with its outlines and the jumper,
    // and the buttons.
    const panelkit::TBoardPicture board = CreateBoardSide({.place = {8, 56, 386, 404},
                                                           .picture = kPicture,
                                                           .name = "Lavenrod FPGA Board",
                                                           .nameAt = {18, 12, 350, 34},
                                                           .imageAt = {18, 56, 350, 240},
                                                           .logos = panelkit::TBoardSide::TLogos::MakerOnly,
                                                           .panelName = "Panel1"});
    // The board side creates the panel and the name label; these members only keep pointers to
    // them. The jumper picture below is created on Panel1, so this assignment has to come first.
    Panel1 = board.panel;
    LabelBoardName = board.name;
    ButtonMainBoardSelect->SetBounds(200, 12, 160, 30);
    ImageVol = Panel1->Create<TImage>();
    ImageVol->SetName("ImageVol");
    ImageVol->SetBounds(123, 310, 140, 66);
    ImageVol->LoadPicture(kJumperPicture);
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kOutlines, {.penWidth = 3});
    panelkit::CreateOutlines(*this, ImageVol, kJumperPicture, kJumperMarks,
                             {.penWidth = 3, .namePrefix = "ShapeHsmc", .color = kLime});
    // The widths and two gaps of 8 add up to 122 + 122 + 126 + 16 = 386, the width given to the
    // board panel, so the row ends flush with it. The top follows the panel's real height.
    LayOutButtonRows(8, Panel1->Top() + Panel1->Height() + 14, {122, 122, 126}, 8,
                     {{ButtonLoad, ButtonGen, ButtonSave}, {ButtonExit}});
    CaptionButtonsWithoutDots();

    // Right: System Configuration.
    const panelkit::TSystemGroup system =
        panelkit::CreateSystemGroup(this, {.place = {405, 8, 387, 10}, .editWidth = 250, .name = "GroupBox1"});
    TGroupBox* group = system.group;
    EditProjectName = system.project;
    panelkit::CreateFlagBoxes(group, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    const int boxesBottom = panelkit::LayOutBoxes(
        group, system.bottom + 8, {115, 115, 115}, 4, 3,
        {CheckBoxOSC, CheckBoxLED, CheckBoxButton, CheckBoxSwitch, CheckBoxSeg7, CheckBoxVGA, CheckBoxAudio,
         CheckBoxSDRAM, CheckBoxHPS, CheckBoxIR, CheckBoxVideoIn, CheckBoxADC, CheckBoxPS2});
    // Leaves 100 for the left part of the row and 12 at the right edge: a group 387 wide gives
    // 275. The GPIO and HSMC rows share this width so that their fields line up.
    const int width = group->Width() - 100 - 12;
    const panelkit::TCardSlot gpio = panelkit::CreateCardSlot(
        group, 12, boxesBottom + 10, "GPIO Header (3.3V)", "Gpio",
        {ComboBoxGpio, EditPrefixGpio, ImageGpio, [this](TControl* s) { ComboBoxGpioChange(s); }});
    EditPrefixGpio->SetName("EditPrefixGpio");
    ComboBoxGpio->SetWidth(width);
    EditPrefixGpio->SetWidth(width);
    // One-element arrays that repeat the pointers above; both names refer to the same control.
    m_pComboGpio[0] = ComboBoxGpio;
    m_pEditGpioPrefix[0] = EditPrefixGpio;

    // The HSMC header: the voltage row above the card slot.
    m_Hsmc.Create(group, gpio.Bottom() + 12, "HSMC Header", "Hsmc", width,
                  {ShapeHsmc3V3, ShapeHsmc2V5, ShapeHsmc1V8, ShapeHsmc1V5});
    // Create has made these controls, so the pointers can be copied only after it. The marks
    // passed to it follow the record's voltage entries: entry 2, 1.8 V, goes with ShapeHsmc1V8.
    ComboBoxHsmcVol = m_Hsmc.voltage;
    ComboBoxHsmc = m_Hsmc.slot.combo;
    EditPrefixHsmc = m_Hsmc.slot.prefix;
    ImageHSMC = m_Hsmc.slot.picture;
    ComboBoxHsmc->OnChange = [this](TControl* s) { ComboBoxHsmcChange(s); };
    ComboBoxHsmcVol->OnChange = [this](TControl* s) { ComboBoxHsmcVolChange(s); };
    // The HSMC picture is the lowest item, so the group is closed 12 below it. A control added
    // further down must take its place in this sum.
    group->SetHeight(ImageHSMC->Top() + ImageHSMC->Height() + 12);
}

// The sender is ignored: the base is not told which box was clicked.
void TFormLavenrod::CheckBoxClick(TControl*) { FlagClicked(); }
void TFormLavenrod::ComboBoxGpioChange(TControl*) { SlotChosen(); }
// Takes the same path as the GPIO combo; only a change of voltage has to name the port.
void TFormLavenrod::ComboBoxHsmcChange(TControl*) { SlotChosen(); }
void TFormLavenrod::ComboBoxHsmcVolChange(TControl*) { VoltageChosen(m_Hsmc); }

// An unticked HPS box gives an empty text.
std::string TFormLavenrod::ReminderText() { return CheckBoxHPS->Checked() ? HpsReminder() : std::string(); }

// The text is passed on every call; the port itself decides by the chosen voltage whether to show
// it.
void TFormLavenrod::AfterSuccessBox() {
    m_Hsmc.WarnIfNotDefault("Please remember to change the jumper position on JP3 accordingly.");
}
