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
constexpr auto kOff = panelkit::TFlagDefault::Off;

// The twelve boxes; GPIO Header has no outline of its own.
const panelkit::TFlagRow<F, R> kFlags[] = {
    {&F::CheckBoxOSC, &R::bOSC, "CLOCK", {&F::ShapeOSC}},
    {&F::CheckBoxLED, &R::bLED, "LED x 24", {&F::ShapeLED}},
    {&F::CheckBoxSeg7, &R::bSeg7, "7-Segment x 2", {&F::ShapeSeg7}},
    {&F::CheckBoxButton, &R::bButton, "Button x 4", {&F::ShapeButton}},
    {&F::CheckBoxSwitch, &R::bSwitch, "Switch x 18", {&F::ShapeSwitch}},
    {&F::CheckBoxDIP, &R::bDIP, "DIP Switch x 8", {&F::ShapeDIP}},
    {&F::CheckBoxSDCARD, &R::bSDCARD, "SDCARD", {&F::ShapeSDCARD}},
    {&F::CheckBoxSma, &R::bSma, "SMA", {&F::ShapeSma}},
    {&F::CheckBoxUSB, &R::bUSB, "USB", {&F::ShapeUSB}},
    {&F::CheckBoxTemp, &R::bTemp, "Temperature", {&F::ShapeTemp}},
    {&F::CheckBoxGPIO, &R::bGPIO, "GPIO Header", {}, kOff},
    {&F::CheckBoxDDR2, &R::bDDR2, "DDR2 SODIMM", {&F::ShapeDDR2}, kOff},
};

const panelkit::TProjectRow kProject = {panelkit::FieldOf(&R::szProjectName), "TINDREL"};
const std::vector<const char*> kBoardTypes = {"TINDREL 150", "TINDREL 260", "TINDREL 340C2", "TINDREL 340C3",
                                              "TINDREL 150ES"};

// The four Tarvel connectors over one list, their cards compared; a card a
// record names outside the list leaves a connector's controls as they are.
// GPIO mode gives TARVEL-A up, the DDR2 socket TARVEL-B.
const panelkit::TDdr2Socket kDdr2 = {MASTER_DDR2_SODIMM, "mem_", 1, iostd::LVTTL, iostd::LVTTL};
panelkit::TSlotFacts Tarvel(int n, panelkit::TRecordField takenBy = {},
                            const panelkit::TDdr2Socket* socket = nullptr) {
    static const char* const names[4] = {"TARVEL-A", "TARVEL-B", "TARVEL-C", "TARVEL-D"};
    panelkit::TSlotFacts f =
        panelkit::TarvelSlot(panelkit::FieldOf(&R::nTarvelDaughterId, n), panelkit::FieldOf(&R::szTarvelPrefixName, n),
                             names[n], names[n], static_cast<uint8_t>(MASTER_TARVEL_A + n),
                             panelkit::TPrefixRule::TarvelClass);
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
    CreateControls();
    UseRows(*this, kProject, kFlags);
    UseBoardTypes(ComboBoxBoard, &R::nBoardType, kBoardTypes);
    for (int n = 0; n < 4; ++n)
        UseSlot(ComboBoxTarvel[n], EditTarvel[n], ImageTarvel[n], {ShapeTarvel[n]}, kTarvels[n]);
    InitPanel();
}

TFormTindrel::~TFormTindrel() { DestructorSavePoint(); }

void TFormTindrel::CreateControls() {
    SetName("FormTindrel");
    SetCaption("TINDREL");
    SetBorderStyle(TBorderStyle::None);
    SetClientWidth(791);
    SetClientHeight(727);
    SetFont({"MS Sans Serif", 16, false, clBlack});
    CreateFrameControls();

    // Left: logos, the board with its outlines, Change Main Board and the buttons.
    const panelkit::TLogos logos = panelkit::CreateLogos(this, 8, 8, 12);
    ImageAltera = logos.chip;
    ImageVelmora = logos.maker;
    const panelkit::TBoardPicture board = panelkit::CreateBoardPicture(
        this, {8, 56, 386, 540}, "Tindrel FPGA Board", {18, 12, 350, 34}, {18, 56, 350, 440}, kPicture);
    Panel1 = board.panel;
    LabelTitle = board.name;
    ImageBoard = board.image;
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
        TLayout lay(this, 8, Panel1->Top() + Panel1->Height() + 14);
        lay.Columns({122, 122, 126}).RowHeight(30).RowGap(8);
        lay.Row({ButtonSave, ButtonLoad, ButtonGen}).Row({ButtonExit, {ButtonMainBoardSelect, 0, 2}});
    }
    CaptionButtonsWithoutDots();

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
    panelkit::CreateFlagBoxes(group, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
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
    auto slotAt = [&](const char* header, const char* suffix) {
        const panelkit::TCardSlot slot = panelkit::CreateCardSlot(group, 12, y, header, suffix);
        panelkit::WidenToParent(slot);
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
    ComboBoxGPIO_1->SetBounds(ComboBoxTarvel[0]->Left(), ComboBoxTarvel[0]->Top(), ComboBoxTarvel[0]->Width(),
                              ComboBoxTarvel[0]->Height());
    EditGPIO_1->SetBounds(EditTarvel[0]->Left(), EditTarvel[0]->Top(), EditTarvel[0]->Width(), EditTarvel[0]->Height());
    ComboBoxGPIO_1->SetVisible(false);
    EditGPIO_1->SetVisible(false);

    m_Gpio.slot[GPIO_0] = gpio0;
    m_Gpio.slot[GPIO_1] = {LabelTarvel[0], ImageTarvel[0], ComboBoxGPIO_1, nullptr, EditGPIO_1};
}

void TFormTindrel::FillComboBoxes() {
    TBoardPanel::FillComboBoxes();
    // The GPIO list offers the 40-pin and the 80-pin cards.
    m_pGpioSetting->BuildCardList(CONNECTOR_GPIO80, false, VOLTAGE_2V5);
    m_Gpio.Fill(m_pGpioSetting->m_CardIds, m_pGpioSetting->m_nCardNum);
}

bool TFormTindrel::ControlsToConfig(TINDREL_CONFIG& config) {
    TBoardPanel::ControlsToConfig(config);
    if (GpioMode()) {
        m_Gpio.ToRecord(config.nGpioDaughterId, config.szGpioPrefixName);
        return true;
    }
    for (int j = 0; j < 2; ++j) {
        config.nGpioDaughterId[j] = 0;
        SetFieldText(config.szGpioPrefixName[j], "");
    }
    return true;
}

void TFormTindrel::ShowGpioMode(bool on, const char* label) {
    for (TControl* c : std::initializer_list<TControl*>{LabelGPIO, ComboBoxGPIO_0, LabelPreGPIO_0, EditGPIO_0,
                                                        ComboBoxGPIO_1, EditGPIO_1})
        c->SetVisible(on);
    ComboBoxTarvel[0]->SetVisible(!on);
    EditTarvel[0]->SetVisible(!on);
    LabelTarvel[0]->SetCaption(label);
}

void TFormTindrel::ConfigToControls(const TINDREL_CONFIG& config) {
    TBoardPanel::ConfigToControls(config);
    const bool gpio = config.bGPIO != 0;
    ShowGpioMode(gpio, gpio ? "GPIO-1 Header" : "TARVEL-A");
    if (gpio) {
        m_Gpio.FromRecord(config.nGpioDaughterId, config.szGpioPrefixName);
        // GPIO-0 decides: its 80-pin card ends on both headers, one on
        // GPIO-1 alone is taken off.
        m_Gpio.PairShown();
    }
    SlotChosen();
}

void TFormTindrel::PairGpioHeaders(TControl* Sender) {
    if (!GpioMode()) return;
    m_Gpio.Pair(Sender == ComboBoxGPIO_1 ? GPIO_1 : GPIO_0);
}

// In GPIO mode GPIO-1's card shows in TARVEL-A's slot.
void TFormTindrel::ShowCardPictures() {
    TBoardPanel::ShowCardPictures();
    if (!GpioMode()) return;
    ShowCard(ImageGPIO, m_Gpio.Card(GPIO_0));
    ShowCard(ImageTarvel[0], m_Gpio.Card(GPIO_1));
}

void TFormTindrel::UpdateShapes() {
    TBoardPanel::UpdateShapes();
    ShapeGPIO_0->SetVisible(GpioMode() && ComboBoxGPIO_0->ItemIndex() > 0);
    ShapeGPIO_1->SetVisible(GpioMode() && ComboBoxGPIO_1->ItemIndex() > 0);
}

void TFormTindrel::CheckBoxClick(TControl* Sender) {
    if (Sender == CheckBoxGPIO) {
        ShowGpioMode(GpioMode(), GpioMode() ? "GPIO-1" : "TARVEL-A");
        PairGpioHeaders(ComboBoxGPIO_0);
    }
    FlagClicked(Sender);
}

void TFormTindrel::ComboBoxChange(TControl* Sender) {
    if (Sender == ComboBoxGPIO_0 || Sender == ComboBoxGPIO_1) PairGpioHeaders(Sender);
    SlotChosen();
}

bool TFormTindrel::PrefixChecks(std::string& message) {
    if (GpioMode() && !m_Gpio.CheckPrefixes(message)) return false;
    // The frame reports an empty project name; the first failing Tarvel check ends them.
    return EditProjectName->Text().empty() || panelkit::SlotPrefixChecks(Slots(), false, message);
}

std::string TFormTindrel::RecordCardsError(const TINDREL_CONFIG& record) {
    if (record.bGPIO) {
        const std::string gpio = GpioHeaderCardsError(record.nGpioDaughterId);
        if (!gpio.empty()) return gpio;
    }
    return TBoardPanel::RecordCardsError(record);
}

std::string TFormTindrel::AttachCards(TMainBoard* board, const TINDREL_CONFIG& record) {
    if (record.bGPIO) {
        const std::string prefixes[2] = {FieldText(record.szGpioPrefixName[GPIO_0]),
                                         FieldText(record.szGpioPrefixName[GPIO_1])};
        const std::string failure = AttachGpioHeaderCards(board, record.nGpioDaughterId, prefixes);
        if (!failure.empty()) return failure;
    }
    return TBoardPanel::AttachCards(board, record);
}
