#include "boards/lavenrod/UI_LAVENROD.h"

#include <cstring>

#include "boards/kit/CardRules.h"
#include "boards/kit/MasterIndexes.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/panel/PanelKit.h"
#include "boards/kit/Reminders.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

// The template panels' variants: no batch generation, Change Main Board
// asks for the selector.
const TPanelVariants kLavenrodVariants = TemplatePanelVariants("Lavenrod", TButtonUse::Bound, false);

constexpr const char* kPicture = "LAVENROD_PANEL_BITMAP";
constexpr const char* kJumperPicture = "LAVENROD_JP3_BITMAP";
constexpr TColor kLime = 0x00FF00;

using FlagRow = panelkit::TFlagRow<TFormLavenrod, LAVENROD_CONFIG>;
using F = TFormLavenrod;
using R = LAVENROD_CONFIG;

const FlagRow kFlags[] = {
    {&F::CheckBoxOSC, &R::bClock, "CLOCK", {&F::ShapeOSC}},
    {&F::CheckBoxLED, &R::bLed, "LED x 10", {&F::ShapeLED}},
    {&F::CheckBoxButton, &R::bKey, "Button x 4", {&F::ShapeButton}},
    {&F::CheckBoxSwitch, &R::bSwitch, "Switch x 10", {&F::ShapeSwitch}},
    {&F::CheckBoxSeg7, &R::bSeg7, "7-Segment x 6", {&F::ShapeSeg7}},
    {&F::CheckBoxVGA, &R::bVga, "VGA", {&F::ShapeVGA}},
    {&F::CheckBoxAudio, &R::bAudio, "Audio", {&F::ShapeAudio}},
    {&F::CheckBoxSDRAM, &R::bSdram, "SDRAM, 32MB", {&F::ShapeSDRAM}},
    {&F::CheckBoxHPS, &R::bHps, "HPS", {&F::ShapeHPS}, panelkit::TFlagDefault::Off},
    {&F::CheckBoxIR, &R::bIr, "IR TX/RX", {&F::ShapeIR}},
    {&F::CheckBoxVideoIn, &R::bVideoIn, "Video-In", {&F::ShapeVideoIn}},
    {&F::CheckBoxADC, &R::bAdc, "ADC", {&F::ShapeADC}},
    {&F::CheckBoxPS2, &R::bPs2, "PS2", {&F::ShapePS2}},
};

const panelkit::TProjectRow kProject = {panelkit::FieldOf(&R::szProjectName), "Lavenrod"};

const panelkit::TSlotRow<F> kSlots[] = {
    panelkit::GpioHeaderRow<F, R>(&F::ImageGpio, &F::ShapeGpio, panelkit::TAttachRule::Gpio40, iostd::LVTTL)};

}  // namespace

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

TFormLavenrod::~TFormLavenrod() = default;

void TFormLavenrod::CreateControls() {
    SetName("FormLavenrod");
    SetCaption("Lavenrod V1.0.0");
    SetBorderStyle(TBorderStyle::None);
    SetClientWidth(800);
    SetClientHeight(552);
    SetFont({"MS Sans Serif", 16, false, clBlack});
    CreateFrameControls();

    // Left: the maker's logo, the board with its outlines and the jumper,
    // and the buttons.
    ImageVelmora = panelkit::CreateLogo(this, "GALLOWYN_LOGO_MAKER", 8, 8);
    ButtonMainBoardSelect->SetBounds(200, 12, 160, 30);
    Panel1 = Create<TPanel>();
    Panel1->SetBevelOuter(TBevelKind::Lowered);
    Panel1->SetBounds(8, 56, 386, 404);
    LabelBoardName = Panel1->Create<TLabel>();
    LabelBoardName->SetCaption("Lavenrod FPGA Board");
    LabelBoardName->SetFont({"", 24, true, clBlack});
    LabelBoardName->SetBounds(18, 12, 350, 34);
    ImageBoard = Panel1->Create<TImage>();
    ImageBoard->SetStretch(true);
    ImageBoard->SetBounds(18, 56, 350, 240);
    ImageBoard->LoadPicture(kPicture);
    ImageVol = Panel1->Create<TImage>();
    ImageVol->SetName("ImageVol");
    ImageVol->SetBounds(123, 310, 140, 66);
    ImageVol->LoadPicture(kJumperPicture);
    auto outline = [this](const char* part) { return panelkit::PartOutlineOver(Panel1, ImageBoard, kPicture, part, 3); };
    ShapeOSC = outline("OSC");
    ShapeLED = outline("LED");
    ShapeButton = outline("BUTTON");
    ShapeSwitch = outline("SWITCH");
    ShapeSeg7 = outline("SEG7");
    ShapeVGA = outline("VGA");
    ShapeAudio = outline("AUDIO");
    ShapeSDRAM = outline("SDRAM");
    ShapeHPS = outline("HPS");
    ShapeIR = outline("IR");
    ShapeVideoIn = outline("VIDEOIN");
    ShapeADC = outline("ADC");
    ShapePS2 = outline("PS2");
    ShapeGpio = outline("GPIO");
    ShapeHSMC = outline("HSMC");
    auto mark = [this](const char* part) {
        TShape* s = panelkit::PartOutlineOver(Panel1, ImageVol, kJumperPicture, part, 3);
        s->SetPenColor(kLime);
        return s;
    };
    ShapeHsmc3V3 = mark("3V3");
    ShapeHsmc2V5 = mark("2V5");
    ShapeHsmc1V8 = mark("1V8");
    ShapeHsmc1V5 = mark("1V5");
    {
        TLayout lay(this, 8, Panel1->Top() + Panel1->Height() + 14);
        lay.Columns({122, 122, 126}).RowHeight(30).RowGap(8);
        lay.Row({ButtonLoad, ButtonGen, ButtonSave}).Row({ButtonExit});
    }
    CaptionButtonsWithoutDots();

    // Right: System Configuration.
    const panelkit::TSystemGroup system = panelkit::CreateSystemGroup(this, {405, 8, 387, 10}, 250, "GroupBox1");
    TGroupBox* group = system.group;
    EditProjectName = system.project;
    EditProjectName->SetName("EditProjectName");
    panelkit::CreateFlagBoxes(group, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    const int boxesBottom = panelkit::LayOutBoxes(
        group, system.bottom + 8, {115, 115, 115}, 4, 3,
        {CheckBoxOSC, CheckBoxLED, CheckBoxButton, CheckBoxSwitch, CheckBoxSeg7, CheckBoxVGA, CheckBoxAudio,
         CheckBoxSDRAM, CheckBoxHPS, CheckBoxIR, CheckBoxVideoIn, CheckBoxADC, CheckBoxPS2});
    const int width = group->Width() - 100 - 12;
    const panelkit::TCardSlot gpio =
        panelkit::CreateCardSlot(group, 12, boxesBottom + 10, "GPIO Header (3.3V)", "Gpio");
    ComboBoxGpio = gpio.combo;
    EditPrefixGpio = gpio.prefix;
    EditPrefixGpio->SetName("EditPrefixGpio");
    ImageGpio = gpio.picture;
    ComboBoxGpio->SetWidth(width);
    EditPrefixGpio->SetWidth(width);
    ComboBoxGpio->OnChange = [this](TControl* s) { ComboBoxGpioChange(s); };
    m_pComboGpio[0] = ComboBoxGpio;
    m_pEditGpioPrefix[0] = EditPrefixGpio;

    // The HSMC header: the voltage row above the card slot.
    m_Hsmc.Create(group, ImageGpio->Top() + ImageGpio->Height() + 12, "HSMC Header", "Hsmc", width,
                  {ShapeHsmc3V3, ShapeHsmc2V5, ShapeHsmc1V8, ShapeHsmc1V5});
    ComboBoxHsmcVol = m_Hsmc.voltage;
    ComboBoxHsmc = m_Hsmc.slot.combo;
    EditPrefixHsmc = m_Hsmc.slot.prefix;
    ImageHSMC = m_Hsmc.slot.picture;
    ComboBoxHsmc->OnChange = [this](TControl* s) { ComboBoxHsmcChange(s); };
    ComboBoxHsmcVol->OnChange = [this](TControl* s) { ComboBoxHsmcVolChange(s); };
    group->SetHeight(ImageHSMC->Top() + ImageHSMC->Height() + 12);
}

void TFormLavenrod::CheckBoxClick(TControl*) { FlagClicked(); }
void TFormLavenrod::ComboBoxGpioChange(TControl*) { SlotChosen(); }
void TFormLavenrod::ComboBoxHsmcChange(TControl*) { SlotChosen(); }
void TFormLavenrod::ComboBoxHsmcVolChange(TControl*) { VoltageChosen(m_Hsmc); }

std::string TFormLavenrod::ReminderText() { return CheckBoxHPS->Checked() ? HpsReminder() : std::string(); }

void TFormLavenrod::AfterSuccessBox() {
    m_Hsmc.WarnIfNotDefault("Please remember to change the jumper position on JP3 accordingly.");
}
