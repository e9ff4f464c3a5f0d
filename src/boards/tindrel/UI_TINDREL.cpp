/*
 * Builds the Tindrel's configuration panel and moves its state to and from TINDREL_CONFIG.
 * TBoardPanel does the common work from the tables and slots that the constructor registers; the
 * methods here call it and add the two GPIO headers. Those headers count only in GPIO mode, when
 * GPIO-1 takes TARVEL-A's place on the panel, so the code tests GpioMode() or the record's bGPIO
 * before it uses them. A click or a new card first settles the GPIO pair and then goes on to
 * FlagClicked or SlotChosen.
 */
#include "boards/tindrel/UI_TINDREL.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "boards/kit/CardRules.h"
#include "boards/kit/IoStandards.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

const TPanelVariants kTindrelVariants = {.boardFolder = "TINDREL", .bAllChecksRun = true};

constexpr const char* kPicture = "TINDREL_PANEL_BITMAP";

using F = TFormTindrel;
using R = TINDREL_CONFIG;
// Used for the two boxes that take a Tarvel connector's place, so the defaults leave all four
// Tarvels in use.
constexpr auto kOff = panelkit::TFlagDefault::Off;

// The twelve boxes; GPIO Header has no outline of its own.
const panelkit::TFlagRow<F, R> kFlags[] = {
    {&F::CheckBoxOSC, &R::bOSC, "CLOCK", "OSC", {&F::ShapeOSC}},
    {&F::CheckBoxLED, &R::bLED, "LED x 24", "LED", {&F::ShapeLED}},
    {&F::CheckBoxSeg7, &R::bSeg7, "7-Segment x 2", "Seg7", {&F::ShapeSeg7}},
    {&F::CheckBoxButton, &R::bButton, "Button x 4", "Button", {&F::ShapeButton}},
    {&F::CheckBoxSwitch, &R::bSwitch, "Switch x 18", "Switch", {&F::ShapeSwitch}},
    {&F::CheckBoxDIP, &R::bDIP, "DIP Switch x 8", "DIP", {&F::ShapeDIP}},
    {&F::CheckBoxSDCARD, &R::bSDCARD, "SDCARD", "SDCARD", {&F::ShapeSDCARD}},
    {&F::CheckBoxSma, &R::bSma, "SMA", "Sma", {&F::ShapeSma}},
    {&F::CheckBoxUSB, &R::bUSB, "USB", "USB", {&F::ShapeUSB}},
    {&F::CheckBoxTemp, &R::bTemp, "Temperature", "Temp", {&F::ShapeTemp}},
    {&F::CheckBoxGPIO, &R::bGPIO, "GPIO Header", "GPIO", {}, kOff},
    {&F::CheckBoxDDR2, &R::bDDR2, "DDR2 SODIMM", "DDR2", {&F::ShapeDDR2}, kOff},
};

// The outlines over the board picture that come before the Tarvel
// connectors', in the picture panel's order; the SD card's is dotted.
const panelkit::TOutlineRow<F> kOutlines[] = {
    {&F::ShapeOSC, "OSC", "ShapeOSC"},          {&F::ShapeLED, "LED", "ShapeLED"},
    {&F::ShapeSeg7, "SEG7", "ShapeSeg7"},       {&F::ShapeButton, "BUTTON", "ShapeButton"},
    {&F::ShapeSwitch, "SWITCH", "ShapeSwitch"}, {&F::ShapeDIP, "DIP", "ShapeDIP"},
    {&F::ShapeTemp, "TEMP", "ShapeTemp"},       {&F::ShapeSma, "SMA", "ShapeSma"},
    {&F::ShapeUSB, "USB", "ShapeUSB"},          {&F::ShapeSDCARD, "SDCARD", "ShapeSDCARD", true},
    {&F::ShapeDDR2, "DDR2", "ShapeDDR2"},       {&F::ShapeGPIO_0, "GPIO0", "ShapeGPIO_0"},
    {&F::ShapeGPIO_1, "GPIO1", "ShapeGPIO_1"},
};
// After them, a dotted line of the layout that nothing on this board
// switches (hidden for good).
const panelkit::TOutlineRow<F> kUnusedOutlines[] = {{&F::ShapeTarvel23, "TARVEL_B", "ShapeTarvel23", true}};

const panelkit::TProjectRow kProject = {panelkit::FieldOf(&R::szProjectName), "TINDREL"};
// In the order of nBoardType, 0 to 4, which is also the order of kDevices in CONFIG_TINDREL.cpp; a
// new type needs an entry in both and a higher TINDREL_BOARD_TYPES.
const std::vector<const char*> kBoardTypes = {"TINDREL 150", "TINDREL 260", "TINDREL 340C2", "TINDREL 340C3",
                                              "TINDREL 150ES"};

const char* const kTarvelNames[4] = {"TARVEL-A", "TARVEL-B", "TARVEL-C", "TARVEL-D"};

// The four Tarvel connectors over one list, their cards compared; a card a
// record names outside the list leaves a connector's controls as they are.
// GPIO mode gives TARVEL-A up, the DDR2 socket TARVEL-B.
const panelkit::TDdr2Socket kDdr2 = {MASTER_DDR2_SODIMM, "mem_", 1, iostd::LVTTL, iostd::LVTTL};
// Puts together the facts of connector n: its card and prefix fields in the record, its name and
// its master index, then the settings special to this board. takenBy is the flag that takes the
// connector away; it stays empty for TARVEL-C and TARVEL-D, which nothing displaces.
panelkit::TSlotFacts Tarvel(int n, panelkit::TRecordField takenBy = {}, const panelkit::TDdr2Socket* socket = nullptr) {
    panelkit::TSlotFacts f = panelkit::TarvelSlot(
        panelkit::FieldOf(&R::nTarvelDaughterId, n), panelkit::FieldOf(&R::szTarvelPrefixName, n), kTarvelNames[n],
        kTarvelNames[n], static_cast<uint8_t>(MASTER_TARVEL_A + n), panelkit::TPrefixRule::TarvelClass);
    f.unlistedCard = panelkit::TUnlistedCard::KeepEntryAndPrefix;
    f.takenBy = takenBy;
    f.socket = socket;
    return f;
}
const panelkit::TSlotFacts kTarvels[4] = {Tarvel(0, panelkit::FieldOf(&R::bGPIO)),
                                          Tarvel(1, panelkit::FieldOf(&R::bDDR2), &kDdr2), Tarvel(2), Tarvel(3)};

}  // namespace

TFormTindrel::TFormTindrel(TForm* owner)
    : TBoardPanel(owner, kTindrelVariants, MAINBOARD_TINDREL),
      m_pGpioSetting(std::make_unique<TConfigBase<TINDREL_CONFIG>>(MAINBOARD_TINDREL)) {
    // Must come first: the calls below are handed the control pointers that it sets. InitPanel
    // comes last, when the rows, the board types and the four slots are registered.
    CreateControls();
    UseRows(*this, kProject, kFlags);
    UseBoardTypes(ComboBoxBoard, &R::nBoardType, kBoardTypes);
    for (int n = 0; n < 4; ++n)
        UseSlot(ComboBoxTarvel[n], EditTarvel[n], ImageTarvel[n], {ShapeTarvel[n]}, kTarvels[n]);
    InitPanel();
}

// Called here and not left to the base destructor, because the object is still a TFormTindrel at
// this point: its members are alive and virtual calls still reach this class.
TFormTindrel::~TFormTindrel() { DestructorSavePoint(); }

// Creates the controls from top to bottom on each side. Later steps measure from earlier ones: the
// buttons from Panel1, the boxes from the system group's bottom, each card slot from the one
// before it, and GPIO-1 from TARVEL-A's controls. Moving a step ahead of the one it measures from
// breaks the layout.
void TFormTindrel::CreateControls() {
    CreatePanelForm("FormTindrel", "TINDREL", 791, 727);

    // Left: logos, the board with its outlines, Change Main Board and the buttons.
    const panelkit::TBoardPicture board = CreateBoardSide({.place = {8, 56, 386, 540},
                                                           .picture = kPicture,
                                                           .name = "Tindrel FPGA Board",
                                                           .nameAt = {18, 12, 350, 34},
                                                           .imageAt = {18, 56, 350, 440}});
    Panel1 = board.panel;
    LabelTitle = board.name;
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kOutlines, {.penWidth = 4});
    panelkit::CreateOutlines(ShapeTarvel, ImageBoard, kPicture, panelkit::LetteredParts("TARVEL_", 4), {.penWidth = 4},
                             {"ShapeTarvel_A", "ShapeTarvel_B", "ShapeTarvel_C", "ShapeTarvel_D"});
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kUnusedOutlines, {.penWidth = 4});
    ShapeTarvel23->SetVisible(false);
    // The rows start 14 below the panel, at 56 + 540 + 14 = 610. The three widths and the two gaps
    // of 8 add up to 386, the panel's width.
    LayOutButtonRows(8, Panel1->Top() + Panel1->Height() + 14, {122, 122, 126}, 8,
                     {{ButtonSave, ButtonLoad, ButtonGen}, {ButtonExit, {ButtonMainBoardSelect, 0, 2}}});
    CaptionButtonsWithoutDots();

    // Right: System Configuration.
    const panelkit::TSystemGroup system = panelkit::CreateSystemGroup(this, {.place = {402, 8, 381, 711},
                                                                             .editWidth = 250,
                                                                             .combos = {"Board Type: "},
                                                                             .comboNames = {"ComboBoxBoard"},
                                                                             .projectFirst = true,
                                                                             .top = 22,
                                                                             .rowGap = 4,
                                                                             .comboWidth = 250});
    TGroupBox* group = system.group;
    EditProjectName = system.project;
    ComboBoxBoard = system.BoardType();
    panelkit::CreateFlagBoxes(group, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    // The result plus 6 is the top of the first card slot; from here on y is the running position
    // that slotAt moves down.
    int y = panelkit::LayOutBoxes(group, system.bottom + 6, {110, 124, 120}, 4, 2,
                                  {CheckBoxOSC, CheckBoxLED, CheckBoxSeg7, CheckBoxButton, CheckBoxSwitch, CheckBoxDIP,
                                   CheckBoxSDCARD, CheckBoxSma, CheckBoxUSB, CheckBoxTemp, CheckBoxGPIO, CheckBoxDDR2},
                                  20) +
            6;
    const auto change = [this](TControl* s) { ComboBoxChange(s); };
    // Creates one card slot at the current y and moves y to 2 below it, so the order of the calls
    // is the order on the panel: GPIO-0, then TARVEL-A to TARVEL-D. It changes y by reference.
    auto slotAt = [&](const char* header, const char* suffix, const panelkit::TSlotControls& into) {
        const panelkit::TCardSlot slot = panelkit::CreateCardSlot(group, 12, y, header, suffix, into);
        panelkit::WidenToParent(slot);
        y = slot.Bottom() + 2;
        return slot;
    };
    const panelkit::TCardSlot gpio0 = slotAt("GPIO-0", "GPIO_0", {ComboBoxGPIO_0, EditGPIO_0, ImageGPIO, change});
    LabelGPIO = gpio0.header;
    LabelGPIO->SetName("LabelGPIO");
    LabelPreGPIO_0 = gpio0.prefixLabel;
    LabelPreGPIO_0->SetName("LabelPreGPIO_0");
    ImageGPIO->SetName("ImageGPIO");
    const char* const suffixes[4] = {"Tarvel_A", "Tarvel_B", "Tarvel_C", "Tarvel_D"};
    for (int n = 0; n < 4; ++n) {
        LabelTarvel[n] =
            slotAt(kTarvelNames[n], suffixes[n], {ComboBoxTarvel[n], EditTarvel[n], ImageTarvel[n], change}).header;
        LabelTarvel[n]->SetName(std::string("Label") + suffixes[n]);
    }
    // GPIO-1 lies over TARVEL-A's combo and prefix, and uses its slot.
    ComboBoxGPIO_1 = group->Create<TComboBox>();
    ComboBoxGPIO_1->SetName("ComboBoxGPIO_1");
    ComboBoxGPIO_1->SetCursor(TCursor::HandPoint);
    ComboBoxGPIO_1->OnChange = [this](TControl* s) { ComboBoxChange(s); };
    EditGPIO_1 = group->Create<TEdit>();
    EditGPIO_1->SetName("EditGPIO_1");
    // One less than the 128 bytes of a szGpioPrefixName entry, which leaves a byte for the
    // terminating zero.
    EditGPIO_1->SetMaxLength(127);
    // The bounds are copied once, so this has to follow the loop that places and widens TARVEL-A's
    // controls; a later move of those would not carry over to GPIO-1.
    ComboBoxGPIO_1->SetBounds(ComboBoxTarvel[0]->Left(), ComboBoxTarvel[0]->Top(), ComboBoxTarvel[0]->Width(),
                              ComboBoxTarvel[0]->Height());
    EditGPIO_1->SetBounds(EditTarvel[0]->Left(), EditTarvel[0]->Top(), EditTarvel[0]->Width(), EditTarvel[0]->Height());
    // TARVEL-A's pair is the one shown at first; ShowGpioMode swaps the two pairs.
    ComboBoxGPIO_1->SetVisible(false);
    EditGPIO_1->SetVisible(false);

    m_Gpio.slot[GPIO_0] = gpio0;
    // GPIO-1 borrows TARVEL-A's header label and card image. The nullptr stands for a prefix
    // label: it has none of its own, and TARVEL-A's stays on show beside its prefix.
    m_Gpio.slot[GPIO_1] = {LabelTarvel[0], ImageTarvel[0], ComboBoxGPIO_1, nullptr, EditGPIO_1};
}

void TFormTindrel::FillComboBoxes() {
    TBoardPanel::FillComboBoxes();
    // The GPIO list offers the 40-pin and the 80-pin cards.
    m_pGpioSetting->BuildCardList(CONNECTOR_GPIO80, false, VOLTAGE_2V5);
    // Reads the ids and the count that BuildCardList has just produced, so it must stay after that
    // call. The list sits in a settings object of its own, apart from the Tarvels' list.
    m_Gpio.Fill(m_pGpioSetting->m_CardIds, m_pGpioSetting->m_nCardNum);
}

// Writes the panel to the record: the base class first, then the GPIO fields, which are written in
// both modes.
bool TFormTindrel::ControlsToConfig(TINDREL_CONFIG& config) {
    TBoardPanel::ControlsToConfig(config);
    if (GpioMode()) {
        m_Gpio.ToRecord(config.nGpioDaughterId, config.szGpioPrefixName);
        return true;
    }
    // The hidden GPIO controls keep their last choice when the mode is switched off. Clearing both
    // ids and prefixes here keeps that choice out of the record.
    for (int j = 0; j < 2; ++j) {
        config.nGpioDaughterId[j] = 0;
        SetFieldText(config.szGpioPrefixName[j], "");
    }
    return true;
}

// Swaps the controls that share one place, so that TARVEL-A's combo and prefix never show together
// with GPIO-1's. TARVEL-A's header label and image serve both modes, which is why the caption is
// passed in. Only visibility and that caption change; the cards chosen in the hidden combos stay.
void TFormTindrel::ShowGpioMode(bool on, const char* label) {
    for (TControl* c : std::initializer_list<TControl*>{LabelGPIO, ComboBoxGPIO_0, LabelPreGPIO_0, EditGPIO_0,
                                                        ComboBoxGPIO_1, EditGPIO_1})
        c->SetVisible(on);
    ComboBoxTarvel[0]->SetVisible(!on);
    EditTarvel[0]->SetVisible(!on);
    LabelTarvel[0]->SetCaption(label);
}

// Shows a record on the panel. The mode is taken from the record's bGPIO, and the controls are
// swapped before the GPIO cards are filled in.
void TFormTindrel::ConfigToControls(const TINDREL_CONFIG& config) {
    TBoardPanel::ConfigToControls(config);
    const bool gpio = config.bGPIO != 0;
    ShowGpioMode(gpio, gpio ? "GPIO-1 Header" : "TARVEL-A");
    if (gpio) {
        // A record without GPIO mode leaves the hidden GPIO controls as they were, and
        // ControlsToConfig then writes them as empty.
        m_Gpio.FromRecord(config.nGpioDaughterId, config.szGpioPrefixName);
        // GPIO-0 decides: its 80-pin card ends on both headers, one on
        // GPIO-1 alone is taken off.
        m_Gpio.PairShown();
    }
    // Comes after the pairing, so that it works from the cards both headers end up with; a change
    // of a combo ends with the same call.
    SlotChosen();
}

// Settles the two headers after a change, with the header that was changed in the lead. Any sender
// other than GPIO-1's combo counts as GPIO-0. Outside GPIO mode it does nothing.
void TFormTindrel::PairGpioHeaders(TControl* Sender) {
    if (!GpioMode()) return;
    m_Gpio.Pair(Sender == ComboBoxGPIO_1 ? GPIO_1 : GPIO_0);
}

// In GPIO mode GPIO-1's card shows in TARVEL-A's slot.
void TFormTindrel::ShowCardPictures() {
    // The base goes first, because ImageTarvel[0] is also TARVEL-A's picture: in GPIO mode the
    // card shown last, GPIO-1's, has to be the one that stays.
    TBoardPanel::ShowCardPictures();
    if (!GpioMode()) return;
    ShowCard(ImageGPIO, m_Gpio.Card(GPIO_0));
    ShowCard(ImageTarvel[0], m_Gpio.Card(GPIO_1));
}

void TFormTindrel::UpdateShapes() {
    TBoardPanel::UpdateShapes();
    // An index of 0 or below means no card, so the header's outline shows only in GPIO mode and
    // with a card chosen.
    ShapeGPIO_0->SetVisible(GpioMode() && ComboBoxGPIO_0->ItemIndex() > 0);
    ShapeGPIO_1->SetVisible(GpioMode() && ComboBoxGPIO_1->ItemIndex() > 0);
}

// For the GPIO box, the controls are swapped and the headers paired before FlagClicked runs.
// Passing GPIO-0's combo as the sender makes GPIO-0 lead when the mode comes on; when it goes off,
// PairGpioHeaders returns at once.
void TFormTindrel::CheckBoxClick(TControl* Sender) {
    if (Sender == CheckBoxGPIO) {
        ShowGpioMode(GpioMode(), GpioMode() ? "GPIO-1" : "TARVEL-A");
        PairGpioHeaders(ComboBoxGPIO_0);
    }
    FlagClicked(Sender);
}

void TFormTindrel::ComboBoxChange(TControl* Sender) {
    // A card chosen on one GPIO header can change the other's, so the pair is settled before
    // SlotChosen runs. A Tarvel combo goes straight on.
    if (Sender == ComboBoxGPIO_0 || Sender == ComboBoxGPIO_1) PairGpioHeaders(Sender);
    SlotChosen();
}

// Returns false when a check fails. The GPIO prefixes are tested first, and only in GPIO mode.
// With an empty project name the result is then true and the Tarvel checks do not run.
bool TFormTindrel::PrefixChecks(std::string& message) {
    if (GpioMode() && !m_Gpio.CheckPrefixes(message)) return false;
    // The frame reports an empty project name; the first failing Tarvel check ends them.
    return EditProjectName->Text().empty() || panelkit::SlotPrefixChecks(Slots(), false, message);
}

// An empty string means that no error was found. The GPIO ids are looked at only when bGPIO is
// set, just as BuildTindrelBoard uses them only then, and an error there is returned before the
// base class checks its cards.
std::string TFormTindrel::RecordCardsError(const TINDREL_CONFIG& record) {
    if (record.bGPIO) {
        const std::string gpio = GpioHeaderCardsError(record.nGpioDaughterId);
        if (!gpio.empty()) return gpio;
    }
    return TBoardPanel::RecordCardsError(record);
}

// The board must have been built from the same record, since BuildTindrelBoard adds the GPIO
// headers only when bGPIO is set. An empty string means success; a failure on the GPIO headers
// ends the call before the base class attaches its cards.
std::string TFormTindrel::AttachCards(TMainBoard* board, const TINDREL_CONFIG& record) {
    if (record.bGPIO) {
        const std::string prefixes[2] = {FieldText(record.szGpioPrefixName[GPIO_0]),
                                         FieldText(record.szGpioPrefixName[GPIO_1])};
        const std::string failure = AttachGpioHeaderCards(board, record.nGpioDaughterId, prefixes);
        if (!failure.empty()) return failure;
    }
    return TBoardPanel::AttachCards(board, record);
}
