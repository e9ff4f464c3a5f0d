#include "boards/drevalt/UI_DREVALT.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "boards/kit/CardRules.h"
#include "boards/kit/MasterIndexes.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/panel/PanelKit.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

constexpr const char* kPicture = "DREVALT_PANEL_BITMAP";
constexpr const char* kJumperPicture = "DREVALT_JP7_BITMAP";

using FlagRow = panelkit::TFlagRow<TFormDrevalt, DREVALT_CONFIG>;
using F = TFormDrevalt;
using C = DREVALT_CONFIG;

// Every group is ticked by default.
const FlagRow kFlags[] = {
    {&F::CheckBoxOSC, &C::bClock, "CLOCK", {&F::ShapeOSC}},
    {&F::CheckBoxLED, &C::bLed, "LED x 4", {&F::ShapeLED}},
    {&F::CheckBoxButton, &C::bKey, "Button x 4, Reset", {&F::ShapeButton}},
    {&F::CheckBoxSwitch, &C::bSwitch, "Switch x 4", {&F::ShapeSwitch}},
    {&F::CheckBoxVGA, &C::bVga, "VGA", {&F::ShapeVGA}},
    {&F::CheckBoxDDR3, &C::bDdr3, "DDR3", {&F::ShapeDDR3}},
    {&F::CheckBoxAudio, &C::bAudio, "Audio", {&F::ShapeAudio}},
    {&F::CheckBoxIR, &C::bIr, "IR Receiver", {&F::ShapeIR}},
    {&F::CheckBoxSi5338, &C::bSi5338, "Si5338 I2C", {&F::ShapeSi5338}},
    {&F::CheckBoxTemperature, &C::bTemp, "Temperature", {&F::ShapeTemperature}},
};
const char* const kBoxNames[] = {"CheckBoxOSC",   "CheckBoxLED",  "CheckBoxButton", "CheckBoxSwitch",
                                 "CheckBoxVGA",   "CheckBoxDDR3", "CheckBoxAudio",  "CheckBoxIR",
                                 "CheckBoxSi5338", "CheckBoxTemperature"};
static_assert(std::size(kBoxNames) == std::size(kFlags));

const panelkit::TProjectRow kProject = {panelkit::FieldOf(&C::szProjectName), "Drevalt"};

}  // namespace

TFormDrevalt::TFormDrevalt(TForm* owner)
    : TBoardPanel(owner, TemplatePanelVariants("DREVALT", TButtonUse::Bound, false), MAINBOARD_DREVALT) {
    CreateControls();
    UseRows(*this, kProject, kFlags);
    // The card's pins take the port's voltage; position 40 stays an input.
    const panelkit::TSlotFacts hsmc =
        panelkit::VoltagePortSlot(panelkit::FieldOf(&C::nHsmcDaughterId), panelkit::FieldOf(&C::szHSMCPrefixName),
                                  panelkit::FieldOf(&C::nHsmcIoVoltage), panelkit::TAttachRule::HsmcKeepingFixedPins, true);
    UseVoltagePort(m_Hsmc, {ShapeHSMC}, hsmc);
    InitPanel();
}

void TFormDrevalt::CreateControls() {
    SetName("FormDrevalt");
    SetCaption("Cylone V Drevalt V1.0.1");
    SetBorderStyle(TBorderStyle::None);
    SetClientWidth(907);
    SetClientHeight(552);
    SetFont({"MS Sans Serif", 16, false, clBlack});
    CreateFrameControls();

    // Left: the maker's logo with Change Main Board, the board with its
    // outlines and the voltage jumper, and the buttons.
    ImageVelmora = panelkit::CreateLogo(this, "GALLOWYN_LOGO_MAKER", 8, 8);
    ImageVelmora->SetName("ImageVelmora");
    ButtonMainBoardSelect->SetBounds(200, 12, 160, 30);
    PanelBoard = Create<TPanel>();
    PanelBoard->SetBevelOuter(TBevelKind::Lowered);
    // The board's long name in the bold font sets the panel's width.
    PanelBoard->SetBounds(8, 56, 496, 404);
    LabelBoardName = PanelBoard->Create<TLabel>();
    LabelBoardName->SetName("LabelBoardName");
    LabelBoardName->SetCaption("Cylone V Drevalt Evaluation Board");
    LabelBoardName->SetFont({"", 24, true, clBlack});
    LabelBoardName->SetBounds(8, 12, 480, 34);
    ImageBoard = PanelBoard->Create<TImage>();
    ImageBoard->SetName("ImageBoard");
    ImageBoard->SetStretch(true);
    ImageBoard->SetBounds(73, 56, 350, 240);
    ImageBoard->LoadPicture(kPicture);
    ImageJumper = PanelBoard->Create<TImage>();
    ImageJumper->SetName("ImageJumper");
    ImageJumper->SetBounds(178, 310, 140, 66);
    ImageJumper->LoadPicture(kJumperPicture);
    auto outline = [this](const char* part) {
        TShape* s = panelkit::PartOutlineOver(PanelBoard, ImageBoard, kPicture, part, 2);
        s->SetName(std::string("Shape") + part);
        return s;
    };
    ShapeOSC = outline("OSC");
    ShapeLED = outline("LED");
    ShapeButton = outline("Button");
    ShapeSwitch = outline("Switch");
    ShapeVGA = outline("VGA");
    ShapeDDR3 = outline("DDR3");
    ShapeAudio = outline("Audio");
    ShapeIR = outline("IR");
    ShapeIR->SetPenStyle(TPenStyle::Dot);
    ShapeTemperature = outline("Temperature");
    ShapeSi5338 = outline("Si5338");
    ShapeHSMC = outline("HSMC");
    // The layout's own marks: nothing shows or hides them.
    ShapeEPCQ = outline("EPCQ");
    ShapeEEPROM = outline("EEPROM");
    auto mark = [this](const char* part) {
        TShape* s = panelkit::PartOutlineOver(PanelBoard, ImageJumper, kJumperPicture, part, 2);
        s->SetName(std::string("ShapeHsmc") + part);
        s->SetPenStyle(TPenStyle::Dot);
        return s;
    };
    ShapeHsmc3V3 = mark("3V3");
    ShapeHsmc2V5 = mark("2V5");
    ShapeHsmc1V8 = mark("1V8");
    ShapeHsmc1V5 = mark("1V5");
    {
        TLayout lay(this, 8, PanelBoard->Top() + PanelBoard->Height() + 14);
        lay.Columns({122, 122, 126}).RowHeight(30).RowGap(8);
        lay.Row({ButtonSave, ButtonLoad, ButtonGen}).Row({ButtonExit});
    }
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonGen->SetCaption("Generate");
    ButtonExit->SetDefault(true);

    // Right: System Configuration.
    const panelkit::TSystemGroup system = panelkit::CreateSystemGroup(this, {512, 8, 387, 10}, 250, "GroupBox1");
    TGroupBox* group = system.group;
    EditProjectName = system.project;
    EditProjectName->SetName("EditProjectName");
    panelkit::CreateFlagBoxes(group, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    std::vector<TControl*> boxes;
    for (size_t k = 0; k < std::size(kFlags); ++k) {
        (this->*kFlags[k].box)->SetName(kBoxNames[k]);
        boxes.push_back(this->*kFlags[k].box);
    }
    const int boxesBottom = panelkit::LayOutBoxes(group, system.bottom + 10, {175, 175}, 8, 3, boxes);

    // The HSMC port: the voltage row above the card slot.
    m_Hsmc.Create(group, boxesBottom + 12, "HSMC", "HSMC", group->Width() - 100 - 12,
                  {ShapeHsmc3V3, ShapeHsmc2V5, ShapeHsmc1V8, ShapeHsmc1V5});
    ComboBoxHsmcVol = m_Hsmc.voltage;
    ComboBoxHSMC = m_Hsmc.slot.combo;
    EditPrefixHSMC = m_Hsmc.slot.prefix;
    ImageHSMC = m_Hsmc.slot.picture;
    ComboBoxHSMC->OnChange = [this](TControl* s) { ComboBoxHSMCChange(s); };
    ComboBoxHsmcVol->OnChange = [this](TControl* s) { ComboBoxHsmcVolChange(s); };
    group->SetHeight(ImageHSMC->Top() + ImageHSMC->Height() + 12);
}

void TFormDrevalt::CheckBoxClick(TControl*) { FlagClicked(); }
void TFormDrevalt::ComboBoxHSMCChange(TControl*) { SlotChosen(); }
void TFormDrevalt::ComboBoxHsmcVolChange(TControl*) { VoltageChosen(m_Hsmc); }

void TFormDrevalt::AfterSuccessBox() {
    m_Hsmc.WarnIfNotDefault("Please remember to change the shunt position on JP7 accordingly.");
}
