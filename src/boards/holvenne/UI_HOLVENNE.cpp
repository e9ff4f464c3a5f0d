/*
 * Builds the Holvenne settings panel and ties its controls to the HOLVENNE_CONFIG record. Tables
 * pair the check boxes, outlines and card slots with record fields and picture parts; the
 * constructor creates the controls, binds them through those tables and then starts the panel. The
 * event handlers pass on to TBoardPanel, and the display overrides let the base class work first
 * and then add what is special here. That is mostly the seven-segment digits: IsSeg7x4Available
 * decides between four and two of them for the caption, the picture and the outline alike.
 */
#include "boards/holvenne/UI_HOLVENNE.h"

#include <cstring>
#include <iterator>

#include "boards/kit/CardRules.h"
#include "boards/kit/HsmcVoltage.h"
#include "boards/kit/MasterIndexes.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "model/DaughterBoard.h"
#include "platform/Text.h"
#include "settings/ConfigBase.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

// Used both for the drawn picture and for looking up where its parts lie, so the outlines match
// what is shown.
constexpr const char* kPicture = "HOLVENNE_PANEL_BITMAP";
constexpr TColor kBlue = 0xFF0000;
// The HSMC port's IO standard for every card.
constexpr uint8_t kHsmcIoStandard = iostd::V2_5;

using FlagRow = panelkit::TFlagRow<TFormHolvenne, HOLVENNE_CONFIG>;
using F = TFormHolvenne;
using C = HOLVENNE_CONFIG;

// In the panel's order: the left column, then the right. The digits' two
// outlines are chosen by UpdateShapes.
const FlagRow kFlags[] = {
    {&F::CheckBoxOSC, &C::bClock, "CLOCK", "OSC", {&F::ShapeOSC}},
    {&F::CheckBoxLED, &C::bLed, "LED x 18", "LED", {&F::ShapeLED}},
    {&F::CheckBoxButton, &C::bKey, "Button x 4", "Button", {&F::ShapeButton}},
    {&F::CheckBoxSwitch, &C::bSwitch, "Switch x 10", "Switch", {&F::ShapeSwitch}},
    {&F::CheckBoxSeg7, &C::bSeg7, "7-Segment x 4", "Seg7", {}},
    {&F::CheckBoxHDMI_TX, &C::bHdmiTx, "HDMI TX", "HDMI_TX", {&F::ShapeHDMI_TX}},
    {&F::CheckBoxLPDDR2, &C::bLpddr2, "LPDDR2, 512MB", "LPDDR2", {&F::ShapeLPDDR2}},
    {&F::CheckBoxSRAM, &C::bSram, "SRAM, 512KB", "SRAM", {&F::ShapeSRAM}},
    {&F::CheckBoxAudio, &C::bAudio, "Audio", "Audio", {&F::ShapeAudio}},
    {&F::CheckBoxUart2USB, &C::bUart2Usb, "UART to USB", "Uart2USB", {&F::ShapeUart2USB}},
    {&F::CheckBoxSDCARD, &C::bSdCard, "SD CARD", "SDCARD", {&F::ShapeSDCARD}},
    {&F::CheckBoxXcvrSma,
     &C::bXcvrSma,
     "SMA XCVR (DNI)",
     "XcvrSma",
     {&F::ShapeXcvrSma, &F::ShapeXcvrSma2},
     panelkit::TFlagDefault::Off},
    {&F::CheckBoxSi5338_I2C,
     &C::bSi5338,
     "SI5338 I2C",
     "Si5338_I2C",
     {&F::ShapeSi5338_I2C},
     panelkit::TFlagDefault::Off},
    {&F::CheckBoxADC, &C::bAdc, "ADC", "ADC", {&F::ShapeADC}},
};

// The board's name and picture as drawn, not stretched.
const panelkit::TBoardSide kBoardSide = {.place = {8, 56, 416, 345},
                                         .picture = kPicture,
                                         .name = "Holvenne",
                                         .nameAt = {8, 6, 400, 32},
                                         .imageAt = {8, 40, 400, 297},
                                         .stretch = false};

// Each outline is named after its part.
const panelkit::TOutlineRow<F> kOutlines[] = {
    {&F::ShapeOSC, "OSC"},
    {&F::ShapeLED, "LED"},
    {&F::ShapeButton, "Button"},
    {&F::ShapeSwitch, "Switch"},
    {&F::ShapeSeg7, "Seg7"},
    {&F::ShapeSeg7_x2, "Seg7_x2"},
    {&F::ShapeHDMI_TX, "HDMI_TX"},
    {&F::ShapeLPDDR2, "LPDDR2"},
    {&F::ShapeSRAM, "SRAM"},
    {&F::ShapeAudio, "Audio"},
    {&F::ShapeUart2USB, "Uart2USB"},
    {&F::ShapeSDCARD, "SDCARD"},
    {&F::ShapeXcvrSma, "XcvrSma"},
    {&F::ShapeXcvrSma2, "XcvrSma2"},
    {&F::ShapeSi5338_I2C, "Si5338_I2C"},
    {&F::ShapeADC, "ADC"},
    {&F::ShapeGpio, "Gpio"},
    {&F::ShapeHSMC, "HSMC"},
    {&F::ShapeArduino_0, "Arduino_0"},
    {&F::ShapeArduino_1, "Arduino_1"},
};

const panelkit::TProjectRow kProject = {panelkit::FieldOf(&C::szProjectName), "HOLVENNE"};

// Each connector its own list; a batch puts each prefix before every card's
// pins, so a prefix is checked whenever it is there. The two connectors take
// cards of different types and never clash.
constexpr auto kEvenWithoutCard = panelkit::TPrefixRule::NameEvenWithoutCard;
// The order matters: ReminderText and BatchPlan address the slots by number, 0 for GPIO and 1 for
// HSMC.
const panelkit::TSlotRow<F> kSlots[] = {
    panelkit::GpioHeaderRow<F, C>(&F::ImageGpio, &F::ShapeGpio, panelkit::TAttachRule::Gpio40CardStandards, 0,
                                  kEvenWithoutCard),
    {&F::ComboBoxHSMC,
     &F::EditPrefixHSMC,
     &F::ImageHSMC,
     panelkit::HsmcSlot(panelkit::FieldOf(&C::nHsmcDaughterId), panelkit::FieldOf(&C::szHSMCPrefixName), "HSMC",
                        panelkit::TAttachRule::Hsmc, MASTER_HSMC_A, kHsmcIoStandard, true, kEvenWithoutCard),
     {&F::ShapeHSMC}},
};

// Shown by way of ReminderText. The S1/S2 switch in step 2 is the one CreateControls frames and
// labels on the board picture.
constexpr const char* kGpioSharingNote =
    "Please note that the 2x20 GPIO header share FPGA pins with HEX2/HEX3.\r\n"
    "Before you use the GPIO header, be sure to follow the procedures listed\r\n"
    "below to avoid any hardware damage.\r\n"
    "1. Erase the default code.\r\n"
    "2. Switch the S1/S2 dip switch to the OFF position.\r\n";

}  // namespace

TFormHolvenne::TFormHolvenne(TForm* owner)
    : TBoardPanel(
          owner,
          [] {
              // The base class needs the finished variants before this constructor's body runs, so
              // a lambda takes the template and alters its one differing button in place.
              TPanelVariants v = TemplatePanelVariants("HOLVENNE", TButtonUse::Unbound, true);
              v.defaultSetting = TButtonUse::Bound;
              return v;
          }(),
          MAINBOARD_HOLVENNE) {
    // The order is fixed: the tables hold pointers to members, and those members point to controls
    // only once CreateControls has run. UseRows then binds them, and InitPanel needs both done.
    CreateControls();
    UseRows(*this, kProject, kFlags, kSlots);
    InitPanel();
}

void TFormHolvenne::CreateControls() {
    // The height 560 is provisional; the last line of this method replaces it once both columns
    // are laid out.
    CreatePanelForm("FormHolvenne", "Velmora Holvenne V1.0.1", 794, 560);

    // Left: the logos with Change Main Board, the board with its outlines,
    // the usable digits, the buttons.
    const panelkit::TBoardPicture board = CreateBoardSide(kBoardSide);
    PanelBoard = board.panel;
    LabelBoardName = board.name;
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kOutlines, {.penWidth = 2, .namePrefix = "Shape"});
    // The dip switch the GPIO note names, framed in red for good.
    for (const char* part : {"DipS1", "DipS2"})
        panelkit::PartOutlineOver(PanelBoard, ImageBoard, kPicture, part, 2)->SetPenColor(clRed);
    // The part's place is relative to the picture, so the picture's own offset is added to get a
    // position on PanelBoard. The extra 8 is the gap between the switch and its label.
    const panelkit::TPlace dip = panelkit::PartPlace(kPicture, "DipS2");
    const int dipRight = ImageBoard->Left() + dip.x + dip.w + 8;
    const int dipTop = ImageBoard->Top() + dip.y;
    // The two lines of text start at -6 and +8, 14 pixels apart, which is the label height, so
    // they stack without overlapping.
    for (const auto& [text, dy] : {std::pair<const char*, int>{"S1/S2", -6}, {"dip switch", 8}}) {
        auto* label = PanelBoard->Create<TLabel>();
        label->SetCaption(text);
        label->SetFont({"", 11, true, kBlue});
        label->SetTransparent(true);
        label->SetBounds(dipRight, dipTop + dy, 64, 14);
    }
    ImageHex = Create<TImage>();
    ImageHex->SetName("ImageHex");
    // Centres the 200-pixel image under the 416-pixel board panel: (416 - 200) / 2 is 108, plus
    // the left margin of 8 gives 116.
    ImageHex->SetBounds(8 + (416 - 200) / 2, PanelBoard->Top() + PanelBoard->Height() + 6, 200, 56);
    LayOutButtonRows(8, ImageHex->Top() + ImageHex->Height() + 8, {132, 132, 132}, 8,
                     {{ButtonSave, ButtonLoad, ButtonGen}, {ButtonDefaultSetting, ButtonExit}});
    ButtonGen->SetCaption("Generate");
    ButtonExit->SetDefault(true);
    ButtonMainBoardSelect->SetBounds(432, 8, 170, 30);

    // Right: System Configuration, the boxes in two columns.
    const panelkit::TSystemGroup system =
        panelkit::CreateSystemGroup(this, {.place = {432, 46, 354, 10}, .editWidth = 226, .name = "GroupBox1"});
    // The group is created with a height of 10 that only holds the place; the real height is set
    // once the card slots below are in.
    TGroupBox* group = system.group;
    EditProjectName = system.project;
    panelkit::CreateFlagBoxes(group, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    // The list runs row by row, left box then right box, while kFlags goes down one column after
    // the other. A new flag has to be added to both. The returned bottom edge is where the card
    // slots start, so more rows push them down.
    const int boxesBottom =
        panelkit::LayOutBoxes(group, system.bottom + 8, {160, 160}, 8, 2,
                              {CheckBoxOSC, CheckBoxSRAM, CheckBoxLED, CheckBoxAudio, CheckBoxButton, CheckBoxUart2USB,
                               CheckBoxSwitch, CheckBoxSDCARD, CheckBoxSeg7, CheckBoxXcvrSma, CheckBoxHDMI_TX,
                               CheckBoxSi5338_I2C, CheckBoxLPDDR2, CheckBoxADC});

    const panelkit::TCardSlot gpio = panelkit::CreateCardSlot(
        group, 12, boxesBottom + 10, "GPIO Header", "Gpio",
        {ComboBoxGpio, EditPrefixGpio, ImageGpio, [this](TControl* s) { ComboBoxGpioChange(s); }});
    const panelkit::TCardSlot hsmc = panelkit::CreateCardSlot(
        group, 12, gpio.Bottom() + 8, "HSMC", "HSMC",
        {ComboBoxHSMC, EditPrefixHSMC, ImageHSMC, [this](TControl* s) { ComboBoxHSMCChange(s); }});
    // Card names are long: the combos and the edits take the group's width.
    for (const panelkit::TCardSlot& s : {gpio, hsmc}) panelkit::WidenToParent(s);
    EditPrefixGpio->SetName("EditPrefixGpio");
    EditPrefixHSMC->SetName("EditPrefixHSMC");
    group->SetHeight(hsmc.Bottom() + 10);
    // Fits the form to the taller of the two columns, plus a margin of 8. It has to come after the
    // group's height is set, or the right column would be measured at its provisional size.
    SetClientHeight(std::max(group->Top() + group->Height(), ButtonExit->Top() + ButtonExit->Height()) + 8);
}

// The base call comes first so that the digit count in the caption is worked out from the record
// now shown, not from the previous one.
void TFormHolvenne::ConfigToControls(const HOLVENNE_CONFIG& config) {
    TBoardPanel::ConfigToControls(config);
    UpdateSeg7Caption();
}

void TFormHolvenne::UpdateSeg7Caption() {
    CheckBoxSeg7->SetCaption(platform::Format("7-Segment x %d", IsSeg7x4Available() ? 4 : 2));
}

// The digits' picture is refreshed together with the card pictures because a GPIO card takes two
// digits away.
void TFormHolvenne::ShowCardPictures() {
    TBoardPanel::ShowCardPictures();
    ImageHex->LoadPicture(IsSeg7x4Available() ? "HOLVENNE_HEX_x4_BITMAP" : "HOLVENNE_HEX_x2_BITMAP");
}

void TFormHolvenne::UpdateShapes() {
    TBoardPanel::UpdateShapes();
    // These two outlines exist in the table but stay hidden; hiding them after the base call
    // overrides whatever it set.
    ShapeArduino_0->SetVisible(false);
    ShapeArduino_1->SetVisible(false);
    // The Seg7 row in kFlags lists no outline, so the choice is made here. At most one of the two
    // shows: with the box ticked, ShapeSeg7 for four digits or ShapeSeg7_x2 for two; with it
    // clear, neither.
    const bool four = IsSeg7x4Available();
    ShapeSeg7->SetVisible(four && CheckBoxSeg7->Checked());
    ShapeSeg7_x2->SetVisible(!four && CheckBoxSeg7->Checked());
}

void TFormHolvenne::CheckBoxClick(TControl*) { FlagClicked(); }

// Only the GPIO choice changes the number of usable digits, so the HSMC handler has no caption to
// update.
void TFormHolvenne::ComboBoxGpioChange(TControl*) {
    UpdateSeg7Caption();
    SlotChosen();
}

void TFormHolvenne::ComboBoxHSMCChange(TControl*) { SlotChosen(); }

// Changes the record passed in, not the edit boxes, and only its HSMC prefix: the card number and
// the present text go in, and the result replaces the text. The GPIO prefix stays as it is.
void TFormHolvenne::ApplyDefaultPrefixes(HOLVENNE_CONFIG& record) {
    const auto hsmc = static_cast<uint8_t>(record.nHsmcDaughterId);
    SetFieldText(record.szHSMCPrefixName, HsmcGeneratePrefix(hsmc, FieldText(record.szHSMCPrefixName)));
}

// Slot 0 is the GPIO header. Without a card there the digits keep their pins and the text is
// empty.
std::string TFormHolvenne::ReminderText() { return Slots()[0].Card() > 0 ? kGpioSharingNote : std::string(); }

TBatchPlan TFormHolvenne::BatchPlan() {
    // The stage holds a bare pointer to the slot's id list along with its length, so a plan must
    // not outlive that list or be used after it changes.
    auto stage = [this](int slot, int firstEntry, const char* nameFormat) {
        const panelkit::TSlotUse& s = Slots()[slot];
        return TBatchStage{{s.combo}, {}, s.ids.data(), static_cast<int>(s.ids.size()), firstEntry, nameFormat, {}};
    };
    // The HSMC stage starts at combo entry 0 and the GPIO stage at entry 1, so the GPIO combo's
    // first entry is left out of the batch. Each stage has its own name pattern, which keeps the
    // results of the two connectors apart.
    const TBatchStage hsmc = stage(1, 0, "HOLVENNE_HSMC_%s");
    const TBatchStage gpio = stage(0, 1, "HOLVENNE_GPIO_%s");
    return {true, {hsmc, gpio}};
}
