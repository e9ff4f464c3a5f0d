/*
 * Builds the Drevalt panel and carries its settings between the controls, a DREVALT_CONFIG record
 * and the board model. A flag table serves the on-board groups, while the single HSMC port, with
 * its voltage, card, prefix and jumper marks, is handed to m_Hsmc, which fills, reads, checks and
 * redraws it. m_Hsmc needs its controls before any of those calls, so CreateControls binds them as
 * its last step. The card check and the attach step work on a record and need no controls.
 */
#include "boards/UI_DREVALT.h"

#include <cstring>
#include <iterator>

#include "boards/CardRules.h"
#include "boards/MasterIndexes.h"
#include "boards/PanelFlagBoxes.h"
#include "boards/PanelKit.h"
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
// Runs parallel to kFlags: entry k names the box of row k. The static_assert catches a missing
// entry but not a swapped one, so change both orders together.
const char* const kBoxNames[] = {"CheckBoxOSC",   "CheckBoxLED",  "CheckBoxButton", "CheckBoxSwitch",
                                 "CheckBoxVGA",   "CheckBoxDDR3", "CheckBoxAudio",  "CheckBoxIR",
                                 "CheckBoxSi5338", "CheckBoxTemperature"};
static_assert(std::size(kBoxNames) == std::size(kFlags));

}  // namespace

TFormDrevalt::TFormDrevalt(TForm* owner)
    : TBoardPanel(owner, TemplatePanelVariants("DREVALT", TButtonUse::Bound, false), MAINBOARD_DREVALT) {
    // CreateControls ends by giving m_Hsmc its controls, and FillComboBoxes works through m_Hsmc,
    // so nothing that fills the combos may run sooner.
    CreateControls();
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
    // Centred in the 496 wide panel, as 73 + 350 + 73 = 496. The jumper picture below is centred
    // too: 178 + 140 + 178 = 496.
    ImageBoard->SetBounds(73, 56, 350, 240);
    ImageBoard->LoadPicture(kPicture);
    ImageJumper = PanelBoard->Create<TImage>();
    ImageJumper->SetName("ImageJumper");
    ImageJumper->SetBounds(178, 310, 140, 66);
    ImageJumper->LoadPicture(kJumperPicture);
    // part is the key into the picture and also the end of the control's name: "OSC" gives
    // ShapeOSC. ImageBoard must exist by now, as the outlines are laid over it.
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
    // Works the same way over the jumper picture: "3V3" gives ShapeHsmc3V3.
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
    auto* group = Create<TGroupBox>();
    group->SetName("GroupBox1");
    group->SetCaption("System Configuration");
    // The height of 10 is provisional; the group is resized at the end to reach 12 below the card
    // picture.
    group->SetBounds(512, 8, 387, 10);
    auto* labelProject = group->Create<TLabel>();
    labelProject->SetCaption("Project Name:");
    EditProjectName = group->Create<TEdit>();
    EditProjectName->SetName("EditProjectName");
    panelkit::CreateFlagBoxes(group, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    for (size_t k = 0; k < std::size(kFlags); ++k) (this->*kFlags[k].box)->SetName(kBoxNames[k]);
    TLayout lay(group, 12, 26);
    lay.Columns({100, 250}).RowHeight(24);
    lay.Row({labelProject, EditProjectName});
    TLayout boxes(group, 12, lay.Bottom() + 10);
    boxes.Columns({175, 175}, 8).RowHeight(22).RowGap(3);
    // Two boxes go to a line, so the ten rows of kFlags make five lines. The body reads entry r +
    // 1, so the table must keep an even number of rows.
    for (size_t r = 0; r < std::size(kFlags); r += 2) boxes.Row({this->*kFlags[r].box, this->*kFlags[r + 1].box});

    // The HSMC port: the voltage row above the card slot.
    const int width = group->Width() - 100 - 12;
    const int hsmcTop = boxes.Bottom() + 12;
    auto* hsmcHeader = group->Create<TLabel>();
    hsmcHeader->SetCaption("HSMC");
    hsmcHeader->SetFont({"", 0, true, clBlack});
    hsmcHeader->SetBounds(12, hsmcTop, 250, 20);
    auto* labelVoltage = group->Create<TLabel>();
    labelVoltage->SetCaption("IO Voltage:");
    ComboBoxHsmcVol = group->Create<TComboBox>();
    ComboBoxHsmcVol->SetName("ComboBoxHsmcVol");
    ComboBoxHsmcVol->SetCursor(TCursor::HandPoint);
    {
        TLayout row(group, 12, hsmcTop + 24);
        row.Columns({88, 160}).RowHeight(24);
        row.Row({labelVoltage, ComboBoxHsmcVol});
    }
    const panelkit::TCardSlot hsmc = panelkit::CreateCardSlot(group, 12, hsmcTop + 30, "", "HSMC");
    // The bold label above already names the port, so the slot's own header is not shown.
    hsmc.header->SetVisible(false);
    ComboBoxHSMC = hsmc.combo;
    ComboBoxHSMC->SetName("ComboBoxHSMC");
    EditPrefixHSMC = hsmc.prefix;
    EditPrefixHSMC->SetName("EditPrefixHSMC");
    ImageHSMC = hsmc.picture;
    ImageHSMC->SetName("ImageHSMC");
    ComboBoxHSMC->SetWidth(width);
    EditPrefixHSMC->SetWidth(width);
    ComboBoxHSMC->OnChange = [this](TControl* s) { ComboBoxHSMCChange(s); };
    ComboBoxHsmcVol->OnChange = [this](TControl* s) { ComboBoxHsmcVolChange(s); };
    group->SetHeight(ImageHSMC->Top() + ImageHSMC->Height() + 12);

    // From here on m_Hsmc works on these controls. The marks go in from 3V3 down to 1V5; inside
    // the array only the index tells them apart, so keep this order.
    m_Hsmc.voltage = ComboBoxHsmcVol;
    m_Hsmc.slot = hsmc;
    m_Hsmc.marks[0] = ShapeHsmc3V3;
    m_Hsmc.marks[1] = ShapeHsmc2V5;
    m_Hsmc.marks[2] = ShapeHsmc1V8;
    m_Hsmc.marks[3] = ShapeHsmc1V5;
}

void TFormDrevalt::FillComboBoxes() { m_Hsmc.Fill(true); }

void TFormDrevalt::SetDefaults(DREVALT_CONFIG& config) {
    std::memset(&config, 0, sizeof config);
    config.BoardId = MAINBOARD_DREVALT;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, "Drevalt");
    for (const FlagRow& f : kFlags) config.*f.flag = 1;
    // The memset has left card id 0 and an empty prefix, so the port starts at its default voltage
    // without a card.
    config.nHsmcIoVoltage = HSMC_VOLTAGE_DEFAULT;
}

// Writes the board id and size each time, so the record carries them even if SetDefaults never
// prepared it. m_Hsmc supplies the port's voltage, card and prefix.
bool TFormDrevalt::ControlsToConfig(DREVALT_CONFIG& config) {
    config.BoardId = MAINBOARD_DREVALT;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, EditProjectName->Text());
    panelkit::FlagsToRecord(*this, kFlags, config);
    m_Hsmc.ToRecord(config.nHsmcIoVoltage, config.nHsmcDaughterId, config.szHSMCPrefixName);
    return true;
}

void TFormDrevalt::ConfigToControls(const DREVALT_CONFIG& config) {
    EditProjectName->SetText(FieldText(config.szProjectName));
    panelkit::RecordToFlags(*this, kFlags, config);
    m_Hsmc.FromRecord(config.nHsmcIoVoltage, config.nHsmcDaughterId, FieldText(config.szHSMCPrefixName));
    // Picture and outlines are worked out from the controls, so they are refreshed after the boxes
    // and the port have been set.
    ShowCardPictures();
    UpdateShapes();
}

void TFormDrevalt::ShowCardPictures() { m_Hsmc.ShowPicture(this); }

void TFormDrevalt::UpdateShapes() {
    panelkit::ShowFlagShapes(*this, kFlags);
    ShapeHSMC->SetVisible(ComboBoxHSMC->ItemIndex() > 0);
    m_Hsmc.ShowMarks();
}

// A box has no effect on the card, so the outlines are refreshed and the card picture is left
// alone.
void TFormDrevalt::CheckBoxClick(TControl*) { UpdateShapes(); }

void TFormDrevalt::ComboBoxHSMCChange(TControl*) {
    ShowCardPictures();
    UpdateShapes();
}

void TFormDrevalt::ComboBoxHsmcVolChange(TControl*) {
    // The card picture keeps the previous card until the card combo changes.
    m_Hsmc.VoltageChanged();
    UpdateShapes();
}

bool TFormDrevalt::PrefixChecks(std::string& message) {
    // Replaces whatever message held before; an empty text means that the prefix passed.
    message = m_Hsmc.PrefixError();
    return message.empty();
}

// The shunt is moved by hand on the board, so a generated design that uses another voltage needs
// this reminder to the user.
void TFormDrevalt::AfterSuccessBox() {
    m_Hsmc.WarnIfNotDefault("Please remember to change the shunt position on JP7 accordingly.");
}

void TFormDrevalt::ApplyDefaultPrefixes(DREVALT_CONFIG& record) {
    // Only the generation's copy: the edit and m_Config keep the empty text.
    THsmcVoltagePort::ApplyDefaultPrefix(record.nHsmcDaughterId, record.szHSMCPrefixName);
}

std::string TFormDrevalt::RecordCardsError(const DREVALT_CONFIG& record) {
    // The cast comes before the sign test, but card is used only when the id is above 0: an id of
    // -1 would turn into 255 and never be looked up.
    const auto card = static_cast<uint8_t>(record.nHsmcDaughterId);
    if (record.nHsmcDaughterId > 0 && !CardFits(card, {CONNECTOR_HSMC})) return NoPinMapMessage("HSMC", card);
    return {};
}

std::string TFormDrevalt::AttachCards(TMainBoard* board, const DREVALT_CONFIG& record) {
    // An empty port counts as success, which the empty string reports; negative ids are treated
    // the same way.
    if (record.nHsmcDaughterId <= 0) return {};
    const auto card = static_cast<uint8_t>(record.nHsmcDaughterId);
    // The card's pins take the port's voltage; position 40 stays an input.
    if (!AttachHsmcKeepingFixedPins(board, MASTER_HSMC_A, card, FieldText(record.szHSMCPrefixName),
                                    HsmcVoltageIoStandard(record.nHsmcIoVoltage), 0))
        return NoPinMapMessage("HSMC", card);
    return {};
}
