/*
 * Builds and runs the panel of a board with two GPIO headers and four Tarvel connectors, some of
 * which exclude each other. The GPIO box gives TARVEL-A's place to GPIO-1 and the DDR2 box takes
 * TARVEL-B, so the methods ask for these modes before they touch a connector. Two setting objects
 * hold the card lists, one for Tarvel and one for GPIO, and a combo's index has a meaning only in
 * the list that filled it. ConfigToControls and ControlsToConfig move a record to the screen and
 * back; RecordCardsError and AttachCards apply the same exclusions to a record alone.
 */
#include "boards/UI_TINDREL.h"

#include <cstring>

#include "boards/IoStandards.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "platform/Text.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

// Members not named here keep their default values.
const TPanelVariants kTindrelVariants = {.boardFolder = "TINDREL"};

constexpr const char* kPicture = "TINDREL_PANEL_BITMAP";
// The position in this list is what a record stores: nBoardType 3 is "TINDREL 340C3". Reordering
// the names would change the meaning of saved records, and a name fewer than TINDREL_BOARD_TYPES
// would leave a null pointer for FillComboBoxes to add.
const char* const kBoardTypes[TINDREL_BOARD_TYPES] = {"TINDREL 150", "TINDREL 260", "TINDREL 340C2",
                                                       "TINDREL 340C3", "TINDREL 150ES"};
using namespace iostd;

using FlagRow = panelkit::TFlagRow<TFormTindrel, TINDREL_CONFIG>;

// The twelve boxes; GPIO Header has no outline of its own.
const FlagRow kFlags[] = {
    {&TFormTindrel::CheckBoxOSC, &TINDREL_CONFIG::bOSC, "CLOCK", {&TFormTindrel::ShapeOSC}},
    {&TFormTindrel::CheckBoxLED, &TINDREL_CONFIG::bLED, "LED x 24", {&TFormTindrel::ShapeLED}},
    {&TFormTindrel::CheckBoxSeg7, &TINDREL_CONFIG::bSeg7, "7-Segment x 2", {&TFormTindrel::ShapeSeg7}},
    {&TFormTindrel::CheckBoxButton, &TINDREL_CONFIG::bButton, "Button x 4", {&TFormTindrel::ShapeButton}},
    {&TFormTindrel::CheckBoxSwitch, &TINDREL_CONFIG::bSwitch, "Switch x 18", {&TFormTindrel::ShapeSwitch}},
    {&TFormTindrel::CheckBoxDIP, &TINDREL_CONFIG::bDIP, "DIP Switch x 8", {&TFormTindrel::ShapeDIP}},
    {&TFormTindrel::CheckBoxSDCARD, &TINDREL_CONFIG::bSDCARD, "SDCARD", {&TFormTindrel::ShapeSDCARD}},
    {&TFormTindrel::CheckBoxSma, &TINDREL_CONFIG::bSma, "SMA", {&TFormTindrel::ShapeSma}},
    {&TFormTindrel::CheckBoxUSB, &TINDREL_CONFIG::bUSB, "USB", {&TFormTindrel::ShapeUSB}},
    {&TFormTindrel::CheckBoxTemp, &TINDREL_CONFIG::bTemp, "Temperature", {&TFormTindrel::ShapeTemp}},
    {&TFormTindrel::CheckBoxGPIO, &TINDREL_CONFIG::bGPIO, "GPIO Header", {}},
    {&TFormTindrel::CheckBoxDDR2, &TINDREL_CONFIG::bDDR2, "DDR2 SODIMM", {&TFormTindrel::ShapeDDR2}},
};

}  // namespace

TFormTindrel::TFormTindrel(TForm* owner)
    : TBoardPanel(owner, kTindrelVariants, MAINBOARD_TINDREL),
      m_pGpioSetting(std::make_unique<TConfigBase<TINDREL_CONFIG>>(MAINBOARD_TINDREL)) {
    // The controls must exist before InitPanel. The second setting object is made in the
    // initializer list above, so it is ready by then too.
    CreateControls();
    InitPanel();
}

// Called from this destructor's body, while the class's own members, m_pGpioSetting among them,
// are still alive. In a base destructor they would already be gone.
TFormTindrel::~TFormTindrel() { DestructorSavePoint(); }

void TFormTindrel::CreateControls() {
    SetName("FormTindrel");
    SetCaption("TINDREL");
    SetBorderStyle(TBorderStyle::None);
    SetClientWidth(791);
    SetClientHeight(727);
    SetFont({"MS Sans Serif", 16, false, clBlack});
    // Comes before the layout below, which places ButtonSave and the other buttons although this
    // method does not create them.
    CreateFrameControls();

    // Left: logos, the board with its outlines, Change Main Board and the buttons.
    const panelkit::TLogos logos = panelkit::CreateLogos(this, 8, 8, 12);
    ImageAltera = logos.chip;
    ImageVelmora = logos.maker;
    Panel1 = Create<TPanel>();
    Panel1->SetBevelOuter(TBevelKind::Lowered);
    Panel1->SetBounds(8, 56, 386, 540);
    LabelTitle = Panel1->Create<TLabel>();
    LabelTitle->SetCaption("Tindrel FPGA Board");
    LabelTitle->SetFont({"", 24, true, clBlack});
    LabelTitle->SetBounds(18, 12, 350, 34);
    ImageBoard = Panel1->Create<TImage>();
    ImageBoard->SetStretch(true);
    ImageBoard->SetBounds(18, 56, 350, 440);
    ImageBoard->LoadPicture(kPicture);
    // Reads Panel1 and ImageBoard at the time of the call, so both must be created, and the image
    // placed, before the first outline is made.
    auto outline = [this](const char* part) { return panelkit::PartOutlineOver(Panel1, ImageBoard, kPicture, part, 4); };
    ShapeOSC = outline("OSC");
    ShapeLED = outline("LED");
    ShapeSeg7 = outline("SEG7");
    ShapeButton = outline("BUTTON");
    ShapeSwitch = outline("SWITCH");
    ShapeDIP = outline("DIP");
    ShapeTemp = outline("TEMP");
    ShapeSma = outline("SMA");
    ShapeUSB = outline("USB");
    ShapeSDCARD = outline("SDCARD");
    ShapeSDCARD->SetPenStyle(TPenStyle::Dot);
    ShapeDDR2 = outline("DDR2");
    ShapeGPIO_0 = outline("GPIO0");
    ShapeGPIO_1 = outline("GPIO1");
    const char* tarvelParts[4] = {"TARVEL_A", "TARVEL_B", "TARVEL_C", "TARVEL_D"};
    for (int n = 0; n < 4; ++n) ShapeTarvel[n] = outline(tarvelParts[n]);
    // A dotted line of the layout that nothing on this board switches.
    ShapeTarvel23 = outline("TARVEL_B");
    ShapeTarvel23->SetPenStyle(TPenStyle::Dot);
    ShapeTarvel23->SetVisible(false);
    {
        // The buttons start 14 below the board panel, at 56 + 540 + 14 = 610, and move with it if
        // its bounds change.
        TLayout lay(this, 8, Panel1->Top() + Panel1->Height() + 14);
        lay.Columns({122, 122, 126}).RowHeight(30).RowGap(8);
        lay.Row({ButtonSave, ButtonLoad, ButtonGen}).Row({ButtonExit, {ButtonMainBoardSelect, 0, 2}});
    }
    ButtonSave->SetCaption("Save Setting");
    ButtonLoad->SetCaption("Load Setting");
    ButtonGen->SetCaption("Generate");

    // Right: System Configuration.
    auto* group = Create<TGroupBox>();
    group->SetCaption("System Configuration");
    group->SetBounds(402, 8, 381, 711);
    auto* labelProject = group->Create<TLabel>();
    labelProject->SetCaption("Project Name:");
    EditProjectName = group->Create<TEdit>();
    auto* labelBoard = group->Create<TLabel>();
    labelBoard->SetCaption("Board Type: ");
    ComboBoxBoard = group->Create<TComboBox>();
    ComboBoxBoard->SetName("ComboBoxBoard");
    ComboBoxBoard->SetCursor(TCursor::HandPoint);
    // The member pointer in each row decides which CheckBox member receives the new box, so those
    // members are usable only after this loop. Where a box appears is settled by the grid further
    // down, not by the order of the table. The boxes share one handler, which tells them apart by
    // sender.
    for (const FlagRow& f : kFlags) {
        auto* c = group->Create<TCheckBox>();
        c->SetCaption(f.caption);
        c->SetCursor(TCursor::HandPoint);
        c->OnClick = [this](TControl* s) { CheckBoxClick(s); };
        this->*f.box = c;
    }
    TLayout lay(group, 12, 22);
    lay.Columns({100, 250}).RowHeight(24).RowGap(4);
    lay.Row({labelProject, EditProjectName}).Row({labelBoard, ComboBoxBoard});
    TLayout boxes(group, 12, lay.Bottom() + 6);
    boxes.Columns({110, 124, 120}, 4).RowHeight(20).RowGap(2);
    boxes.Row({CheckBoxOSC, CheckBoxLED, CheckBoxSeg7})
        .Row({CheckBoxButton, CheckBoxSwitch, CheckBoxDIP})
        .Row({CheckBoxSDCARD, CheckBoxSma, CheckBoxUSB})
        .Row({CheckBoxTemp, CheckBoxGPIO, CheckBoxDDR2});

    int y = boxes.Bottom() + 6;
    // Makes one card slot at y, then moves y to 2 below the slot's picture. Because y is captured
    // by reference, the order of the calls is the order down the panel: GPIO-0, then TARVEL-A to
    // TARVEL-D. The width keeps a margin of 12 on the right of the 381 wide group: a combo at 100
    // would get 381 - 100 - 12 = 269.
    auto slotAt = [&](const char* header, const char* suffix) {
        const panelkit::TCardSlot slot = panelkit::CreateCardSlot(group, 12, y, header, suffix);
        const int width = group->Width() - slot.combo->Left() - 12;
        slot.combo->SetWidth(width);
        slot.prefix->SetWidth(width);
        slot.combo->OnChange = [this](TControl* s) { ComboBoxChange(s); };
        y = slot.picture->Top() + slot.picture->Height() + 2;
        return slot;
    };
    const panelkit::TCardSlot gpio0 = slotAt("GPIO-0", "GPIO_0");
    LabelGPIO = gpio0.header;
    ComboBoxGPIO_0 = gpio0.combo;
    LabelPreGPIO_0 = gpio0.prefixLabel;
    EditGPIO_0 = gpio0.prefix;
    ImageGPIO = gpio0.picture;
    ImageGPIO->SetName("ImageGPIO");
    const char* headers[4] = {"TARVEL-A", "TARVEL-B", "TARVEL-C", "TARVEL-D"};
    const char* suffixes[4] = {"Tarvel_A", "Tarvel_B", "Tarvel_C", "Tarvel_D"};
    for (int n = 0; n < 4; ++n) {
        const panelkit::TCardSlot slot = slotAt(headers[n], suffixes[n]);
        LabelTarvel[n] = slot.header;
        ComboBoxTarvel[n] = slot.combo;
        EditTarvel[n] = slot.prefix;
        ImageTarvel[n] = slot.picture;
    }
    // GPIO-1 lies over TARVEL-A's combo and prefix, and uses its slot.
    ComboBoxGPIO_1 = group->Create<TComboBox>();
    ComboBoxGPIO_1->SetName("ComboBoxGPIO_1");
    ComboBoxGPIO_1->SetCursor(TCursor::HandPoint);
    ComboBoxGPIO_1->OnChange = [this](TControl* s) { ComboBoxChange(s); };
    EditGPIO_1 = group->Create<TEdit>();
    EditGPIO_1->SetName("EditGPIO_1");
    EditGPIO_1->SetMaxLength(127);
    // Copied only now, after slotAt has widened TARVEL-A's controls; taken earlier the two would
    // not cover each other.
    ComboBoxGPIO_1->SetBounds(ComboBoxTarvel[0]->Left(), ComboBoxTarvel[0]->Top(), ComboBoxTarvel[0]->Width(),
                              ComboBoxTarvel[0]->Height());
    EditGPIO_1->SetBounds(EditTarvel[0]->Left(), EditTarvel[0]->Top(), EditTarvel[0]->Width(), EditTarvel[0]->Height());
    // Hidden at the start, when TARVEL-A's own combo and prefix hold the place. ShowGpioMode swaps
    // the two pairs and must keep just one of them visible.
    ComboBoxGPIO_1->SetVisible(false);
    EditGPIO_1->SetVisible(false);

    m_Gpio.slot[GPIO_0] = gpio0;
    // GPIO-1's slot is put together from two sources: the header label and the picture are
    // TARVEL-A's, the combo and the prefix box its own. The null is the prefix label, which GPIO-1
    // does not have here; TARVEL-A's label stays visible in both modes.
    m_Gpio.slot[GPIO_1] = {LabelTarvel[0], ImageTarvel[0], ComboBoxGPIO_1, nullptr, EditGPIO_1};
}

// Turns the combo's entry into a card id through m_pSetting's list, the one FillComboBoxes filled
// these combos from. Looking it up in the GPIO list would give the wrong card.
uint8_t TFormTindrel::TarvelCard(int n) const {
    return CardAtEntry(ComboBoxTarvel[n], m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
}

void TFormTindrel::FillComboBoxes() {
    ComboBoxBoard->ClearItems();
    for (const char* t : kBoardTypes) ComboBoxBoard->AddItem(t);
    // Gives the combo a valid choice before a record is loaded.
    ComboBoxBoard->SetItemIndex(0);
    // The four Tarvel combos share this one list. The GPIO list goes into a second object so that
    // both stay available: entries are turned into card ids long after this method has returned.
    m_pSetting->BuildCardList(CONNECTOR_TARVEL, false, VOLTAGE_2V5);
    for (TComboBox* combo : ComboBoxTarvel) FillCardCombo(combo, m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
    // The GPIO list offers the 40-pin and the 80-pin cards.
    m_pGpioSetting->BuildCardList(CONNECTOR_GPIO80, false, VOLTAGE_2V5);
    m_Gpio.Fill(m_pGpioSetting->m_CardIds, m_pGpioSetting->m_nCardNum);
}

void TFormTindrel::SetDefaults(TINDREL_CONFIG& config) {
    std::memset(&config, 0, sizeof config);
    config.BoardId = MAINBOARD_TINDREL;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, "TINDREL");
    for (const FlagRow& f : kFlags) config.*f.flag = 1;
    // Must follow the loop, which has just switched on these two as well. With both off, none of
    // the four Tarvel connectors is taken over by GPIO-1 or DDR2.
    config.bGPIO = config.bDDR2 = 0;
}

bool TFormTindrel::ControlsToConfig(TINDREL_CONFIG& config) {
    config.BoardId = MAINBOARD_TINDREL;
    config.Size = sizeof config;
    // ItemIndex is negative when nothing is selected, and a cast of -1 to uint8_t would store 255.
    // Such a state is stored as 0, the first board type.
    config.nBoardType = static_cast<uint8_t>(ComboBoxBoard->ItemIndex() < 0 ? 0 : ComboBoxBoard->ItemIndex());
    SetFieldText(config.szProjectName, EditProjectName->Text());
    panelkit::FlagsToRecord(*this, kFlags, config);
    if (GpioMode()) {
        m_Gpio.ToRecord(config.nGpioDaughterId, config.szGpioPrefixName);
    } else {
        // Outside GPIO mode the two headers are cleared and not just skipped, or the record would
        // keep cards from an earlier use.
        for (int j = 0; j < 2; ++j) {
            config.nGpioDaughterId[j] = 0;
            SetFieldText(config.szGpioPrefixName[j], "");
        }
    }
    for (int n = 0; n < 4; ++n) {
        // A connector not in use is stored as card 0 with an empty prefix, whatever its hidden or
        // disabled controls still hold. The id field is signed, and the readers below take 0 and
        // less as no card, so card numbers here have to lie in 1 to 127.
        const bool used = TarvelInUse(n);
        config.nTarvelDaughterId[n] = used ? static_cast<int8_t>(TarvelCard(n)) : 0;
        SetFieldText(config.szTarvelPrefixName[n], used ? EditTarvel[n]->Text() : std::string());
    }
    return true;
}

void TFormTindrel::ShowGpioMode(bool on, const char* label) {
    // The casts give the braces a single element type; with mixed pointer types the loop would not
    // compile. These six controls are shown in GPIO mode, and TARVEL-A's combo and prefix, which
    // lie under GPIO-1's, get the opposite state.
    for (TControl* c : {static_cast<TControl*>(LabelGPIO), static_cast<TControl*>(ComboBoxGPIO_0),
                        static_cast<TControl*>(LabelPreGPIO_0), static_cast<TControl*>(EditGPIO_0),
                        static_cast<TControl*>(ComboBoxGPIO_1), static_cast<TControl*>(EditGPIO_1)})
        c->SetVisible(on);
    ComboBoxTarvel[0]->SetVisible(!on);
    EditTarvel[0]->SetVisible(!on);
    LabelTarvel[0]->SetCaption(label);
}

void TFormTindrel::ApplyDdr2() {
    // Switching DDR2 on drops TARVEL-B's card and prefix for good: switching it off only enables
    // the combo again, at entry 0.
    if (Ddr2()) {
        ComboBoxTarvel[1]->SetItemIndex(0);
        EditTarvel[1]->SetText("");
    }
    ComboBoxTarvel[1]->SetEnabled(!Ddr2());
}

void TFormTindrel::ConfigToControls(const TINDREL_CONFIG& config) {
    EditProjectName->SetText(FieldText(config.szProjectName));
    // A board type outside the list shows (and is stored back as) the first.
    SelectEntryOrFirst(ComboBoxBoard, TindrelVariant(config.nBoardType));
    // The boxes are set before the rest because Ddr2(), GpioMode() and the drawing calls at the
    // end depend on them.
    panelkit::RecordToFlags(*this, kFlags, config);
    const bool gpio = config.bGPIO != 0;
    ShowGpioMode(gpio, gpio ? "GPIO-1 Header" : "TARVEL-A");
    if (gpio) m_Gpio.FromRecord(config.nGpioDaughterId, config.szGpioPrefixName);
    for (int n = 0; n < 4; ++n) {
        // TARVEL-A's place belongs to GPIO-1 in GPIO mode, and TARVEL-B's to the memory module
        // with DDR2 on, so what the record holds for them is ignored.
        if ((n == 0 && gpio) || (n == 1 && config.bDDR2)) continue;
        const int entry = FindCardEntry(m_pSetting->m_CardIds, m_pSetting->m_nCardNum, config.nTarvelDaughterId[n]);
        // A card the list lacks leaves both the combo and the prefix as they were. Entry 0 is no
        // card and empties the prefix.
        if (entry < 0) continue;
        ComboBoxTarvel[n]->SetItemIndex(entry);
        EditTarvel[n]->SetText(entry > 0 ? FieldText(config.szTarvelPrefixName[n]) : "");
    }
    ApplyDdr2();
    // GPIO-0 decides: its 80-pin card ends on both headers, one on GPIO-1
    // alone is taken off.
    if (gpio) m_Gpio.PairShown();
    // Last, because the pictures and outlines are worked out from the selections made above,
    // including the changes by ApplyDdr2 and PairShown.
    ShowCardPictures();
    UpdateShapes();
}

void TFormTindrel::PairGpioHeaders(TControl* Sender) {
    if (!GpioMode()) return;
    // Any sender other than GPIO-1's combo counts as GPIO-0. CheckBoxClick relies on this and
    // passes ComboBoxGPIO_0, so that GPIO-0 leads when the mode is switched on.
    m_Gpio.Pair(Sender == ComboBoxGPIO_1 ? GPIO_1 : GPIO_0);
}

void TFormTindrel::ShowCardPictures() {
    // TARVEL-A's picture serves both modes: it shows GPIO-1's card in GPIO mode and TARVEL-A's
    // otherwise.
    if (GpioMode()) {
        ShowCard(ImageGPIO, GpioCard(GPIO_0));
        ShowCard(ImageTarvel[0], GpioCard(GPIO_1));
    } else {
        ShowCard(ImageTarvel[0], TarvelCard(0));
    }
    // DDR2 has no combo of its own, so the memory module's picture stands in for TARVEL-B's card,
    // whose combo ApplyDdr2 has put at entry 0.
    ShowCard(ImageTarvel[1], Ddr2() ? static_cast<uint8_t>(DAUGHTER_DDR2_SODIMM) : TarvelCard(1));
    ShowCard(ImageTarvel[2], TarvelCard(2));
    ShowCard(ImageTarvel[3], TarvelCard(3));
}

void TFormTindrel::UpdateShapes() {
    panelkit::ShowFlagShapes(*this, kFlags);
    const bool gpio = GpioMode();
    // An outline needs the mode and a chosen card; entry 0 is no card and gets none.
    ShapeGPIO_0->SetVisible(gpio && ComboBoxGPIO_0->ItemIndex() > 0);
    ShapeGPIO_1->SetVisible(gpio && ComboBoxGPIO_1->ItemIndex() > 0);
    for (int n = 0; n < 4; ++n) ShapeTarvel[n]->SetVisible(TarvelInUse(n) && ComboBoxTarvel[n]->ItemIndex() > 0);
}

void TFormTindrel::CheckBoxClick(TControl* Sender) {
    // The mode change comes first, then the pairing, which works on the headers now shown, and the
    // drawing last. Leaving GPIO mode pairs nothing, since PairGpioHeaders returns at once.
    if (Sender == CheckBoxGPIO) {
        ShowGpioMode(GpioMode(), GpioMode() ? "GPIO-1" : "TARVEL-A");
        PairGpioHeaders(ComboBoxGPIO_0);
    }
    if (Sender == CheckBoxDDR2) ApplyDdr2();
    ShowCardPictures();
    UpdateShapes();
}

void TFormTindrel::ComboBoxChange(TControl* Sender) {
    // Pairing may change the header that was not touched, so the pictures are drawn only
    // afterwards. The Tarvel combos have no partner.
    if (Sender == ComboBoxGPIO_0 || Sender == ComboBoxGPIO_1) PairGpioHeaders(Sender);
    ShowCardPictures();
    UpdateShapes();
}

bool TFormTindrel::CheckSetting() {
    // Each failing check replaces the message of the one before; the Tarvel
    // check runs only while nothing has failed.
    std::string message;
    if (EditProjectName->Text().empty()) message = "Project Name cannot be empty.";
    if (GpioMode()) {
        // A separate string, copied only on failure, keeps a passing GPIO check from wiping out
        // the project name message. If both fail, the GPIO message is the one shown.
        std::string gpio;
        if (!m_Gpio.CheckPrefixes(gpio)) message = gpio;
    }
    if (message.empty()) {
        uint8_t cards[4];
        std::string prefixes[4];
        // Collects four cards and prefixes for the comparison after the loop, with card 0 for a
        // connector not in use. Within the loop the first bad prefix wins: if TARVEL-A and
        // TARVEL-C both fail, only TARVEL-A is reported. The letter is 'A' + n, so n = 2 gives
        // TARVEL-C.
        for (int n = 0; n < 4; ++n) {
            cards[n] = TarvelInUse(n) ? TarvelCard(n) : 0;
            prefixes[n] = EditTarvel[n]->Text();
            if (cards[n] > 0 && message.empty())
                message = PrefixNameError(platform::Format("TARVEL-%c", 'A' + n), prefixes[n]);
        }
        // The prefixes are compared with each other only once each one in use has passed on its
        // own.
        if (message.empty()) CheckTarvelPrefixNames(4, cards, prefixes, message);
    }
    if (message.empty()) return true;
    forms::ErrorBox(message);
    return false;
}

std::string TFormTindrel::RecordCardsError(const TINDREL_CONFIG& record) {
    // GPIO cards count only with the flag set; ids left in the record without it do not make it
    // fail.
    if (record.bGPIO) {
        const std::string gpio = GpioHeaderCardsError(record.nGpioDaughterId);
        if (!gpio.empty()) return gpio;
    }
    for (int n = 0; n < 4; ++n) {
        const int8_t id = record.nTarvelDaughterId[n];
        // The same exclusions as in AttachCards, and the two must stay alike. With bGPIO set, an
        // id of 7 for TARVEL-A is neither checked here nor attached there.
        if (id <= 0 || (n == 0 && record.bGPIO) || (n == 1 && record.bDDR2)) continue;
        // Card 5, "Tarvel Default", is listed and has no pin map.
        if (!CardFits(static_cast<uint8_t>(id), {CONNECTOR_HSMC, CONNECTOR_TARVEL}))
            return NoPinMapMessage(platform::Format("TARVEL-%c", 'A' + n), static_cast<uint8_t>(id));
    }
    return {};
}

std::string TFormTindrel::AttachCards(TMainBoard* board, const TINDREL_CONFIG& record) {
    if (record.bGPIO) {
        const std::string prefixes[2] = {FieldText(record.szGpioPrefixName[GPIO_0]),
                                         FieldText(record.szGpioPrefixName[GPIO_1])};
        const std::string failure = AttachGpioHeaderCards(board, record.nGpioDaughterId, prefixes);
        // The first failure ends the work, and this code does not take back cards attached before
        // it, so a board that comes with a message may be partly filled.
        if (!failure.empty()) return failure;
    }
    for (int n = 0; n < 4; ++n) {
        const int8_t id = record.nTarvelDaughterId[n];
        if (id <= 0 || (n == 0 && record.bGPIO) || (n == 1 && record.bDDR2)) continue;
        const uint8_t card = static_cast<uint8_t>(id);
        // Adding n to MASTER_TARVEL_A requires the four Tarvel masters to have consecutive numbers
        // in the order A to D. The pointer from c_str() stays valid only until this call ends.
        if (!AttachHsmcOrTarvel(board, static_cast<uint8_t>(MASTER_TARVEL_A + n), card,
                                FieldText(record.szTarvelPrefixName[n]).c_str()))
            return NoPinMapMessage(platform::Format("TARVEL-%c", 'A' + n), card);
    }
    // The memory module takes the place of TARVEL-B, which the loop skipped, and uses the fixed
    // prefix "mem_" in place of one from the record.
    if (record.bDDR2) AttachDdr2Sodimm(board, MASTER_DDR2_SODIMM, "mem_", 1, LVTTL, LVTTL);
    return {};
}
