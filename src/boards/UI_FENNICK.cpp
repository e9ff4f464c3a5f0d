/*
 * Builds one board's settings panel and moves its settings between the controls and a
 * FENNICK_CONFIG record. The kFlags table drives the on-board groups, from creating their check
 * boxes to copying flags and showing outlines. Both GPIO headers pick from one card list, so a
 * combo entry and an index into m_CardIds mean the same card. The controls have to be created
 * first and the combos filled before a record is shown; after a change, pictures and outlines are
 * redrawn from the selections.
 */
#include "boards/UI_FENNICK.h"

#include <cstring>

#include "boards/PanelKit.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

const TPanelVariants kFennickVariants = {.boardFolder = "FENNICK", .bOwnColour = true};

constexpr const char* kPicture = "FENNICK_PANEL_BITMAP";

using FlagRow = panelkit::TFlagRow<TFormFennick, FENNICK_CONFIG>;

// A new row gets its check box, default, record copy and outline switching from the code that
// walks this table, but CreateControls still has to assign the shape member and give the box a
// cell in the layout.
const FlagRow kFlags[] = {
    {&TFormFennick::CheckBoxOSC, &FENNICK_CONFIG::bOSC, "CLOCK", {&TFormFennick::ShapeOSC}},
    {&TFormFennick::CheckBoxLED, &FENNICK_CONFIG::bLED, "LED x 8", {&TFormFennick::ShapeLED}},
    {&TFormFennick::CheckBoxButton, &FENNICK_CONFIG::bButton, "Button x 2", {&TFormFennick::ShapeButton}},
    {&TFormFennick::CheckBoxSwitch, &FENNICK_CONFIG::bSwitch, "Dip Switch x 4", {&TFormFennick::ShapeSwitch}},
    {&TFormFennick::CheckBoxSDRAM, &FENNICK_CONFIG::bSDRAM, "SDRAM, 32MB", {&TFormFennick::ShapeSDRAM}},
    {&TFormFennick::CheckBoxADC, &FENNICK_CONFIG::bADC, "ADC", {&TFormFennick::ShapeADC}},
    {&TFormFennick::CheckBoxAccelerometer,
     &FENNICK_CONFIG::bAccelerometer,
     "Accelerometer",
     {&TFormFennick::ShapeAccelerometer}},
    {&TFormFennick::CheckBoxEEPROM, &FENNICK_CONFIG::bEEPROM, "EEPROM, 2Kb", {&TFormFennick::ShapeEEPROM}},
    {&TFormFennick::CheckBoxEPCS, &FENNICK_CONFIG::bEPCS, "EPCS", {&TFormFennick::ShapeEPCS}},
    {&TFormFennick::CheckBoxHeader, &FENNICK_CONFIG::bHeader, "2x13 Pin Header", {&TFormFennick::ShapeHeader}},
};

}  // namespace

// The control pointers hold no value until CreateControls has run, so it comes before InitPanel.
TFormFennick::TFormFennick(TForm* owner) : TBoardPanel(owner, kFennickVariants, MAINBOARD_FENNICK) {
    CreateControls();
    InitPanel();
}

// Called here while the object is still a TFormFennick; once the base destructor runs, virtual
// calls no longer reach the overrides of this class.
TFormFennick::~TFormFennick() { DestructorSavePoint(); }

void TFormFennick::CreateControls() {
    SetName("FormFennick");
    SetCaption("Velmora Fennick Quorrel V1.0.2");
    SetBorderStyle(TBorderStyle::None);
    SetClientWidth(793);
    SetClientHeight(469);
    SetFont({"MS Sans Serif", 16, false, clBlack});
    CreateFrameControls();

    // Left: the logos, the board with its outlines and the buttons.
    const panelkit::TLogos logos = panelkit::CreateLogos(this, 8, 8, 12);
    ImageAltera = logos.chip;
    ImageVelmora = logos.maker;
    Panel1 = Create<TPanel>();
    Panel1->SetBevelOuter(TBevelKind::Lowered);
    Panel1->SetBounds(8, 56, 386, 290);
    LabelTitle = Panel1->Create<TLabel>();
    LabelTitle->SetCaption("Fennick FPGA Board");
    LabelTitle->SetFont({"", 24, true, clBlack});
    LabelTitle->SetBounds(18, 12, 350, 34);
    ImageBoard = Panel1->Create<TImage>();
    ImageBoard->SetStretch(true);
    ImageBoard->SetBounds(18, 56, 350, 220);
    ImageBoard->LoadPicture(kPicture);
    // The picture is stretched and starts at (18, 56) inside Panel1, so ImageBoard is passed along
    // with the panel when an outline is placed.
    auto outline = [this](const char* part) {
        return panelkit::PartOutlineOver(Panel1, ImageBoard, kPicture, part, 4);
    };
    ShapeOSC = outline("OSC");
    ShapeLED = outline("LED");
    ShapeButton = outline("BUTTON");
    ShapeSwitch = outline("SWITCH");
    ShapeSDRAM = outline("SDRAM");
    ShapeSDRAM->SetPenStyle(TPenStyle::Dot);
    ShapeADC = outline("ADC");
    ShapeAccelerometer = outline("ACCELEROMETER");
    ShapeEEPROM = outline("EEPROM");
    ShapeEPCS = outline("EPCS");
    ShapeHeader = outline("HEADER");
    ShapeGpio0 = outline("GPIO0");
    ShapeGpio1 = outline("GPIO1");
    {
        // The buttons start 14 pixels under the board panel: 56 + 290 + 14 = 360.
        TLayout lay(this, 8, Panel1->Top() + Panel1->Height() + 14);
        lay.Columns({122, 122, 126}).RowHeight(30).RowGap(8);
        lay.Row({ButtonLoad, ButtonSave, ButtonGen}).Row({ButtonExit});
    }
    ButtonLoad->SetCaption("Load Setting");
    ButtonSave->SetCaption("Save Setting");
    ButtonGen->SetCaption("Generate");

    // Right: System Configuration with the two headers; Change Main Board on top.
    ButtonMainBoardSelect->SetBounds(405, 8, 160, 30);
    auto* group = Create<TGroupBox>();
    group->SetCaption("System Configuration");
    // The height is provisional; it is set at the end, once the bottom of the second header's slot
    // is known.
    group->SetBounds(405, 46, 380, 10);
    auto* labelProject = group->Create<TLabel>();
    labelProject->SetCaption("Project Name:");
    EditProjectName = group->Create<TEdit>();
    // The boxes must exist before the layout rows below name them, since those rows take the
    // pointers as they are at that moment.
    for (const FlagRow& f : kFlags) {
        auto* c = group->Create<TCheckBox>();
        c->SetCaption(f.caption);
        c->SetCursor(TCursor::HandPoint);
        c->OnClick = [this](TControl* s) { CheckBoxClick(s); };
        this->*f.box = c;
    }
    TLayout lay(group, 12, 26);
    lay.Columns({100, 250}).RowHeight(24);
    lay.Row({labelProject, EditProjectName}).Skip(4);
    TLayout boxes(group, 12, lay.Bottom() + 4);
    boxes.Columns({110, 110, 130}, 4).RowHeight(22).RowGap(3);
    boxes.Row({CheckBoxOSC, CheckBoxLED, CheckBoxButton})
        .Row({CheckBoxSwitch, CheckBoxSDRAM, CheckBoxADC})
        .Row({CheckBoxAccelerometer, CheckBoxEEPROM, CheckBoxEPCS})
        .Row({{CheckBoxHeader, 0, 2}});
    const char* headers[2] = {"GPIO-0 Header", "GPIO-1 Header"};
    int y = boxes.Bottom() + 8;
    // y carries the layout downwards: a picture's lower edge plus 6 pixels is where the next slot
    // starts, and the last value gives the group its height.
    for (int j = 0; j < 2; ++j) {
        const panelkit::TCardSlot slot =
            panelkit::CreateCardSlot(group, 12, y, headers[j], j == 0 ? "Gpio0" : "Gpio1");
        panelkit::WidenToParent(slot);
        ComboBoxGpio[j] = slot.combo;
        EditPrefixGpio[j] = slot.prefix;
        slot.prefix->SetName(j == 0 ? "EditPrefixGpio0" : "EditPrefixGpio1");
        (j == 0 ? ImageGpio0 : ImageGpio1) = slot.picture;
        slot.combo->OnChange = [this](TControl* s) { ComboBoxGpioChange(s); };
        y = slot.picture->Top() + slot.picture->Height() + 6;
    }
    // The named members and the arrays point to the same controls. GPIO_0 and GPIO_1 serve as
    // array indexes here, and PairGpioHeaders relies on them being 0 and 1.
    ComboBoxGpio0 = ComboBoxGpio[GPIO_0];
    ComboBoxGpio1 = ComboBoxGpio[GPIO_1];
    EditPrefixGpio0 = EditPrefixGpio[GPIO_0];
    EditPrefixGpio1 = EditPrefixGpio[GPIO_1];
    group->SetHeight(y + 4);
}

// Turns the combo's selected entry into a card id. This holds only while the combo's entries
// follow m_CardIds, which FillComboBoxes sees to.
uint8_t TFormFennick::HeaderCard(int header) const {
    return CardAtEntry(ComboBoxGpio[header], m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
}

// The list is built before either combo is filled from it, and the headers are paired last, when
// both combos have entries.
void TFormFennick::FillComboBoxes() {
    m_pSetting->BuildCardList(CONNECTOR_GPIO40, false, VOLTAGE_2V5);
    for (TComboBox* combo : ComboBoxGpio) FillCardCombo(combo, m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
    PairGpioHeaders(ComboBoxGpio0);
}

// Clearing the whole record first leaves both headers with card id 0 and empty prefixes; after
// that the stamps, the project name and the table's flags are set.
void TFormFennick::SetDefaults(FENNICK_CONFIG& config) {
    std::memset(&config, 0, sizeof config);
    config.BoardId = MAINBOARD_FENNICK;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, "FENNICK");
    for (const FlagRow& f : kFlags) config.*f.flag = 1;
}

// Overwrites the fields one by one without clearing the record, and has no failing case. Card ids
// are stored signed, so ApplyDefaultPrefixes casts them back to uint8_t before comparing.
bool TFormFennick::ControlsToConfig(FENNICK_CONFIG& config) {
    config.BoardId = MAINBOARD_FENNICK;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, EditProjectName->Text());
    panelkit::FlagsToRecord(*this, kFlags, config);
    for (int j = 0; j < 2; ++j) {
        config.nGpioDaughterId[j] = static_cast<int8_t>(HeaderCard(j));
        SetFieldText(config.szGpioPrefixName[j], EditPrefixGpio[j]->Text());
    }
    return true;
}

// Selections go in first, then the headers are paired starting from GPIO-0, and the pictures and
// outlines come last because they are worked out from the combos' final entries.
void TFormFennick::ConfigToControls(const FENNICK_CONFIG& config) {
    EditProjectName->SetText(FieldText(config.szProjectName));
    panelkit::RecordToFlags(*this, kFlags, config);
    for (int j = 0; j < 2; ++j) {
        ShowRecordCard(ComboBoxGpio[j], EditPrefixGpio[j], m_pSetting->m_CardIds, m_pSetting->m_nCardNum,
                       config.nGpioDaughterId[j], FieldText(config.szGpioPrefixName[j]));
    }
    PairGpioHeaders(ComboBoxGpio0);
    ShowCardPictures();
    UpdateShapes();
}

void TFormFennick::ShowCardPictures() {
    ShowCard(ImageGpio0, HeaderCard(GPIO_0));
    ShowCard(ImageGpio1, HeaderCard(GPIO_1));
}

// A header's outline needs an entry above 0, so both the first entry and an index of -1, with
// nothing selected, hide it.
void TFormFennick::UpdateShapes() {
    panelkit::ShowFlagShapes(*this, kFlags);
    ShapeGpio0->SetVisible(ComboBoxGpio0->ItemIndex() > 0);
    ShapeGpio1->SetVisible(ComboBoxGpio1->ItemIndex() > 0);
}

// A sender other than ComboBoxGpio0 counts as header 1. The partner is 1 - self, so a change in
// header 1 passes header 1's controls first and header 0's second.
void TFormFennick::PairGpioHeaders(TControl* Sender) {
    const int self = Sender == ComboBoxGpio0 ? GPIO_0 : GPIO_1;
    PairGpioHeaderControls(ComboBoxGpio[self], EditPrefixGpio[self], ComboBoxGpio[1 - self], EditPrefixGpio[1 - self],
                           m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
}

void TFormFennick::CheckBoxClick(TControl*) { UpdateShapes(); }

// Pairing is handed the other header's controls as well, so pictures and outlines are refreshed
// for both headers, and only after it.
void TFormFennick::ComboBoxGpioChange(TControl* Sender) {
    PairGpioHeaders(Sender);
    ShowCardPictures();
    UpdateShapes();
}

// A typed prefix is returned unchanged, and an empty one stays empty for other cards: "" with the
// default card gives "GPIO", while "A_" with the same card stays "A_".
std::string TFormFennick::GeneratePrefix(uint8_t cardId, const std::string& prefix) {
    return cardId == DAUGHTER_GPIO_DEFAULT && prefix.empty() ? std::string("GPIO") : prefix;
}

// Checks the names as they will be generated: two GPIO Default cards with empty prefixes are
// compared as "GPIO" and "GPIO", not as two blanks.
bool TFormFennick::PrefixChecks(std::string& message) {
    const uint8_t cards[2] = {HeaderCard(GPIO_0), HeaderCard(GPIO_1)};
    const std::string prefixes[2] = {GeneratePrefix(cards[0], EditPrefixGpio0->Text()),
                                     GeneratePrefix(cards[1], EditPrefixGpio1->Text())};
    return GpioHeaderPrefixChecks(cards, prefixes, message);
}

// Writes the same defaults into the record that PrefixChecks tests. Running it twice changes
// nothing more, because a filled field is no longer empty.
void TFormFennick::ApplyDefaultPrefixes(FENNICK_CONFIG& record) {
    for (int j = 0; j < 2; ++j)
        SetFieldText(record.szGpioPrefixName[j], GeneratePrefix(static_cast<uint8_t>(record.nGpioDaughterId[j]),
                                                                FieldText(record.szGpioPrefixName[j])));
}

std::string TFormFennick::RecordCardsError(const FENNICK_CONFIG& record) {
    // The board has no header pair: an 80-pin card fits neither header.
    return GpioHeaderCardsError(record.nGpioDaughterId, false);
}

// Takes the prefixes as the record holds them. The "GPIO" default is not added here, so
// ApplyDefaultPrefixes has to run on the record beforehand for it to take effect.
std::string TFormFennick::AttachCards(TMainBoard* board, const FENNICK_CONFIG& record) {
    const std::string prefixes[2] = {FieldText(record.szGpioPrefixName[GPIO_0]),
                                     FieldText(record.szGpioPrefixName[GPIO_1])};
    return AttachGpioHeaderCards(board, record.nGpioDaughterId, prefixes);
}
