#include "boards/tovrelle/UI_TOVRELLE.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "boards/kit/CardRules.h"
#include "boards/kit/MasterIndexes.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/Reminders.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "settings/ConfigBase.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

constexpr const char* kPicture = "TOVRELLE_PANEL_BITMAP";

using FlagRow = panelkit::TFlagRow<TFormTovrelle, TOVRELLE_CONFIG>;
using F = TFormTovrelle;
using C = TOVRELLE_CONFIG;

// In the panel's order: the left column, then the right. Every one is
// ticked by default but the HPS.
const FlagRow kFlags[] = {
    {&F::CheckBoxOSC, &C::bClock, "CLOCK", {&F::ShapeOSC}},
    {&F::CheckBoxLED, &C::bLed, "LED x 10", {&F::ShapeLED}},
    {&F::CheckBoxButton, &C::bKey, "Button x 4", {&F::ShapeButton}},
    {&F::CheckBoxVGA, &C::bVga, "VGA", {&F::ShapeVGA}},
    {&F::CheckBoxHDMI, &C::bHdmiTx, "HDMI TX", {&F::ShapeHdmi}},
    {&F::CheckBoxAudio, &C::bAudio, "Audio", {&F::ShapeAudio}},
    {&F::CheckBoxDDR3, &C::bDdr3, "DDR3, 1GB", {&F::ShapeDDR3}},
    {&F::CheckBoxSeg7, &C::bSeg7, "7-Segment x 6", {&F::ShapeSeg7}},
    {&F::CheckBoxSwitch, &C::bSwitch, "Switch x 10", {&F::ShapeSwitch}},
    {&F::CheckBoxIR, &C::bIr, "IR TX/RX", {&F::ShapeIR}},
    {&F::CheckBoxVideoIn, &C::bVideoIn, "Video-In", {&F::ShapeVideoIn}},
    {&F::CheckBoxADC, &C::bAdc, "ADC", {&F::ShapeADC}},
    {&F::CheckBoxPS2, &C::bPs2, "PS2", {&F::ShapePS2}},
    {&F::CheckBoxHPS, &C::bHps, "HPS", {}, panelkit::TFlagDefault::Off},
};
constexpr size_t kLeftColumn = 7;
const char* const kBoxNames[] = {"CheckBoxOSC",  "CheckBoxLED",    "CheckBoxButton",  "CheckBoxVGA", "CheckBoxHDMI",
                                 "CheckBoxAudio", "CheckBoxDDR3",  "CheckBoxSeg7",    "CheckBoxSwitch", "CheckBoxIR",
                                 "CheckBoxVideoIn", "CheckBoxADC", "CheckBoxPS2",     "CheckBoxHPS"};
static_assert(std::size(kBoxNames) == std::size(kFlags));

const char* const kShapeNames[] = {"OSC",  "LED", "Button",  "VGA", "Hdmi", "Audio", "DDR3",
                                   "Seg7", "Switch", "IR", "VideoIn", "ADC", "PS2"};
TShape* F::*const kShapes[] = {&F::ShapeOSC,  &F::ShapeLED,    &F::ShapeButton, &F::ShapeVGA, &F::ShapeHdmi,
                               &F::ShapeAudio, &F::ShapeDDR3,  &F::ShapeSeg7,   &F::ShapeSwitch, &F::ShapeIR,
                               &F::ShapeVideoIn, &F::ShapeADC, &F::ShapePS2};
const panelkit::TProjectRow kProject = {panelkit::FieldOf(&C::szProjectName), "TOVRELLE"};

// A batch puts the prefix before every card's pins, so it is checked
// whenever it is there, with a card chosen or not.
const panelkit::TSlotRow<F> kSlots[] = {panelkit::GpioHeaderRow<F, C>(
    &F::ImageGpio0, &F::ShapeGpio, panelkit::TAttachRule::Gpio40CardStandards, 0, panelkit::TPrefixRule::NameEvenWithoutCard)};

const char* const kHpsParts[9] = {"HPS",    "HpsDDR3", "HpsEthernet", "HpsSdcard",   "HpsUsb",
                                  "HpsUart", "HpsLTC", "HpsLCD",      "HpsLedButton"};

}  // namespace

TFormTovrelle::TFormTovrelle(TForm* owner)
    : TBoardPanel(owner, TemplatePanelVariants("TOVRELLE", TButtonUse::Bound, true), MAINBOARD_TOVRELLE) {
    CreateControls();
    m_pComboGpio[0] = ComboBoxGpio;
    m_pEditGpioPrefix[0] = EditPrefixGpio;
    UseRows(*this, kProject, kFlags, kSlots);
    InitPanel();
}

void TFormTovrelle::CreateControls() {
    SetName("FormTovrelle");
    SetCaption("Tovrelle V1.0.0");
    SetBorderStyle(TBorderStyle::None);
    SetClientWidth(794);
    SetClientHeight(515);
    SetFont({"MS Sans Serif", 16, false, clBlack});
    CreateFrameControls();

    // Left: the logos with Change Main Board, the board with its outlines, the buttons.
    const panelkit::TLogos logos = panelkit::CreateLogos(this, 8, 8, 12);
    ImageAltera = logos.chip;
    ImageVelmora = logos.maker;
    PanelBoard = Create<TPanel>();
    PanelBoard->SetBevelOuter(TBevelKind::Lowered);
    PanelBoard->SetBounds(8, 56, 416, 345);
    LabelBoardName = PanelBoard->Create<TLabel>();
    LabelBoardName->SetCaption("Tovrelle FPGA Board");
    LabelBoardName->SetFont({"", 24, true, clBlack});
    LabelBoardName->SetBounds(8, 6, 400, 32);
    ImageBoard = PanelBoard->Create<TImage>();
    ImageBoard->SetBounds(8, 40, 400, 297);
    ImageBoard->LoadPicture(kPicture);
    auto outline = [this](const char* part) {
        TShape* s = panelkit::PartOutlineOver(PanelBoard, ImageBoard, kPicture, part, 3);
        s->SetName(std::string("Shape") + part);
        return s;
    };
    for (size_t k = 0; k < std::size(kShapes); ++k) this->*kShapes[k] = outline(kShapeNames[k]);
    for (int k = 0; k < 9; ++k) {
        ShapeHps[k] = outline(kHpsParts[k]);
        ShapeHps[k]->SetPenColor(clAqua);
    }
    ShapeGpio = outline("Gpio");
    {
        TLayout lay(this, 8, PanelBoard->Top() + PanelBoard->Height() + 12);
        lay.Columns({132, 132, 132}).RowHeight(30).RowGap(8);
        lay.Row({ButtonSave, ButtonLoad, ButtonGen}).Row({{ButtonExit, 0, 1}});
    }
    CaptionButtonsWithoutDots();
    ButtonMainBoardSelect->SetBounds(432, 8, 170, 30);

    // Right: System Configuration.
    const panelkit::TSystemGroup system = panelkit::CreateSystemGroup(this, {432, 46, 354, 10}, 226, "GroupBox1");
    TGroupBox* group = system.group;
    EditProjectName = system.project;
    EditProjectName->SetName("EditProjectName");
    for (size_t k = 0; k < std::size(kFlags); ++k)
        this->*kFlags[k].box =
            panelkit::CreateFlagBox(group, kBoxNames[k], kFlags[k].caption, [this](TControl* s) { CheckBoxClick(s); });
    TLayout boxes(group, 12, system.bottom + 10);
    boxes.Columns({160, 160}, 8).RowHeight(22).RowGap(3);
    for (size_t r = 0; r < kLeftColumn; ++r) {
        const size_t right = kLeftColumn + r;
        boxes.Row({this->*kFlags[r].box, right < std::size(kFlags) ? this->*kFlags[right].box : nullptr});
    }
    const panelkit::TCardSlot slot = panelkit::CreateCardSlot(group, 12, boxes.Bottom() + 12, "GPIO Header", "Gpio");
    ComboBoxGpio = slot.combo;
    ComboBoxGpio->SetName("ComboBoxGpio");
    EditPrefixGpio = slot.prefix;
    EditPrefixGpio->SetName("EditPrefixGpio");
    ImageGpio0 = slot.picture;
    ImageGpio0->SetName("ImageGpio0");
    // Card names are long: the combo and the edit take the group's width.
    const int width = group->Width() - ComboBoxGpio->Left() - 12;
    ComboBoxGpio->SetWidth(width);
    EditPrefixGpio->SetWidth(width);
    ComboBoxGpio->OnChange = [this](TControl* s) { ComboBoxGpioChange(s); };
    group->SetHeight(ImageGpio0->Top() + ImageGpio0->Height() + 12);
}

void TFormTovrelle::UpdateShapes() {
    TBoardPanel::UpdateShapes();
    for (TShape* s : ShapeHps) s->SetVisible(CheckBoxHPS->Checked());
}

void TFormTovrelle::CheckBoxClick(TControl*) { FlagClicked(); }
void TFormTovrelle::ComboBoxGpioChange(TControl*) { SlotChosen(); }

std::string TFormTovrelle::ReminderText() { return CheckBoxHPS->Checked() ? HpsReminder() : std::string(); }

TBatchPlan TFormTovrelle::BatchPlan() {
    TBatchStage gpio{{ComboBoxGpio}, {EditPrefixGpio}, m_pSetting->m_CardIds, m_pSetting->m_nCardNum, 1,
                     "TOVRELLE_GPIO_%s", {}};
    return {true, {gpio}};
}
