/*
 * Builds the settings panel of a board with six HSMC ports, moves its settings to and from a
 * GALLOWYN_CONFIG record, and attaches the chosen cards to a board model. HSMC-C can carry two
 * GPIO headers instead; their cards and prefixes live in a separate dialog, and many methods
 * branch on that mode. Ports use one of two card lists, and an entry has a meaning only within its
 * port's list. FillComboBoxes creates the lists' contents and the dialog, so it must run before
 * settings are read or shown. Change handlers then refresh the pictures, outlines, GPIO summary
 * and voltage hint from the selections.
 */
#include "boards/UI_GALLOWYN.h"

#include <cstring>

#include "boards/PanelKit.h"
#include "boards/Reminders.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"
#include "settings/RecordText.h"

using namespace forms;
using platform::Format;

namespace {

// The save point is the close handler, which is why the destructor below does no saving. A save
// has to come before CloseCleanUp, since ControlsToConfig reads the GPIO dialog that CloseCleanUp
// destroys.
const TPanelVariants kGallowynVariants = {
    .boardFolder = "GALLOWYN",
    .bOwnColour = true,
    .savePoint = TSavePoint::CloseHandler,
    .bLoadMessage = true,
    .bSuccessBox = true,
    .defaultSetting = TButtonUse::Bound,
    .changeMainBoard = TButtonUse::Hidden,
};

const char* const kPortLabels[TFormGallowyn::kPorts] = {"HSMC-A (Transceiver x 8)", "HSMC-B", "HSMC-C/GPIO",
                                                        "HSMC-D", "HSMC-E (Transceiver x 8)", "HSMC-F"};

// The board picture; its outline table places the shapes.
constexpr const char* kPicture = "GALLOWYN_PANEL_BITMAP";

// The IO-voltage hint: a jumper's place per port, 8 pixels per voltage class.
constexpr int kJumperX[TFormGallowyn::kPorts] = {91, 63, 35, 91, 63, 35};
// Ports A to C form the lower row and D to F the upper one. A class is added as 8 pixels
// downwards, so HSMC-A at 3.0 V, class 3, has its jumper at (91, 72 + 24) = (91, 96).
constexpr int kJumperY[TFormGallowyn::kPorts] = {72, 72, 72, 30, 30, 30};


// The classes rise with the voltage, from 0 to 4, and DrawVoltageHint uses them both as a pixel
// offset and to choose the LEDs. An unlisted standard is shown as 2.5 V.
int VoltageClassOfStandard(uint8_t ioStandard) {
    switch (ioStandard) {
        case 0: return 0;   // 1.5 V
        case 3: return 1;   // 1.8 V
        case 8: return 4;   // 3.3 V
        case 39: return 3;  // 3.0 V
        default: return 2;  // 2.5 V
    }
}

// Expects a port from 0 to 5; port 2 gives "HSMC-C".
std::string PortName(int port) { return Format("HSMC-%c", 'A' + port); }

// The thirteen on-board groups: check box, record flag, caption and the
// outline shape(s) that follow the box.
using FlagRow = panelkit::TFlagRow<TFormGallowyn, GALLOWYN_CONFIG>;

// The table feeds the creation of the boxes, both record copies and the outlines. A new row also
// needs a layout cell and its shapes assigned in CreateControls, and SetDefaults names its flags
// by hand. The last row shows that one box can switch several outlines.
const FlagRow kFlags[] = {
    {&TFormGallowyn::CheckBoxOSC, &GALLOWYN_CONFIG::bOSC, "CLOCK ", {&TFormGallowyn::ShapeOSC}},
    {&TFormGallowyn::CheckBoxLED, &GALLOWYN_CONFIG::bLED, "LED x  4", {&TFormGallowyn::ShapeLED}},
    {&TFormGallowyn::CheckBoxButton, &GALLOWYN_CONFIG::bButton, "Button x 4", {&TFormGallowyn::ShapeButton}},
    {&TFormGallowyn::CheckBoxSwitch, &GALLOWYN_CONFIG::bSwitch, "Switch x 4", {&TFormGallowyn::ShapeSwitch}},
    {&TFormGallowyn::CheckBoxSma, &GALLOWYN_CONFIG::bSma, "SMA", {&TFormGallowyn::ShapeSma}},
    {&TFormGallowyn::CheckBoxTemp, &GALLOWYN_CONFIG::bTemp, "Temperature", {&TFormGallowyn::ShapeTemp}},
    {&TFormGallowyn::CheckBoxDDR3, &GALLOWYN_CONFIG::bDDR3, "DDR3 SODIMM", {&TFormGallowyn::ShapeDDR3}},
    {&TFormGallowyn::CheckBoxPCIe0, &GALLOWYN_CONFIG::bPCIe0, "PCIe 0", {&TFormGallowyn::ShapePCIe_0}},
    {&TFormGallowyn::CheckBoxPCIe1, &GALLOWYN_CONFIG::bPCIe1, "PCIe 1", {&TFormGallowyn::ShapePCIe_1}},
    {&TFormGallowyn::CheckBoxFan, &GALLOWYN_CONFIG::bFan, "Fan Control", {&TFormGallowyn::ShapeFan}},
    {&TFormGallowyn::CheckBoxSSRAM, &GALLOWYN_CONFIG::bSSRAM, "SSRAM (2MB)", {&TFormGallowyn::ShapeSSRAM}},
    {&TFormGallowyn::CheckBoxFlash, &GALLOWYN_CONFIG::bFlash, "Flash (64MB)", {&TFormGallowyn::ShapeFlash}},
    {&TFormGallowyn::CheckBoxExtPLL,
     &GALLOWYN_CONFIG::bExtPLL,
     "Programmable PLL",
     {&TFormGallowyn::ShapeExtPll_0, &TFormGallowyn::ShapeExtPll_1, &TFormGallowyn::ShapeExtPll_2}},
};

}  // namespace

// Two further config objects are made besides m_pSetting, used in this code for their card lists:
// one for transceiver ports, one for the GPIO headers. They must exist before FillComboBoxes
// builds those lists, and the controls before InitPanel.
TFormGallowyn::TFormGallowyn(TForm* owner) : TBoardPanel(owner, kGallowynVariants, MAINBOARD_GALLOWYN) {
    m_pXcvrCards = std::make_unique<TConfigBase<GALLOWYN_CONFIG>>(MAINBOARD_GALLOWYN);
    m_pGpioCards = std::make_unique<TConfigBase<GALLOWYN_CONFIG>>(MAINBOARD_GALLOWYN);
    CreateControls();
    InitPanel();
}

TFormGallowyn::~TFormGallowyn() = default;

// The right column is stacked by reading the finished height of the group above, so the system
// group, the PLL group and the buttons have to be laid out in that order.
void TFormGallowyn::CreateControls() {
    SetName("FormGallowyn");
    SetCaption("Velmora Gallowyn V1.1.0");
    SetBorderStyle(TBorderStyle::None);
    SetClientWidth(833);
    SetClientHeight(750);
    SetFont({"MS Sans Serif", 16, false, clBlack});
    CreateFrameControls();

    // Left: the logos and the board with its outlines and the voltage hint.
    const panelkit::TLogos logos = panelkit::CreateLogos(this, 10, 8, 38);
    ImageAltera = logos.chip;
    ImageVelmora = logos.maker;
    PanelBoard = Create<TPanel>();
    PanelBoard->SetBevelOuter(TBevelKind::None);
    PanelBoard->SetBounds(8, 56, 400, 410);
    ImageBoard = PanelBoard->Create<TImage>();
    ImageBoard->SetBounds(0, 0, 400, 410);
    ImageBoard->LoadPicture(kPicture);
    // The picture sits unstretched at (0, 0) and is as large as the panel, so an outline needs
    // just the panel and the picture's name.
    auto outline = [this](const char* part, TShapeType type = TShapeType::Rectangle) {
        return panelkit::PartOutline(PanelBoard, kPicture, part, type);
    };
    ShapeOSC = outline("OSC");
    ShapeLED = outline("LED");
    ShapeSwitch = outline("SWITCH");
    ShapeButton = outline("BUTTON");
    ShapeSma = outline("SMA");
    ShapeDDR3 = outline("DDR3");
    ShapeTemp = outline("TEMP");
    ShapeFan = outline("FAN", TShapeType::Ellipse);
    ShapeSSRAM = outline("SSRAM");
    ShapeFlash = outline("FLASH");
    ShapePCIe_0 = outline("PCIE0");
    ShapePCIe_1 = outline("PCIE1");
    ShapeExtPll_0 = outline("EXTPLL0");
    ShapeExtPll_1 = outline("EXTPLL1");
    ShapeExtPll_2 = outline("EXTPLL2");
    // Index 0 to 5 stands for HSMC-A to HSMC-F here and in the per-port arrays, including those in
    // the record.
    for (int p = 0; p < kPorts; ++p) {
        ShapeHSMC[p] = outline(Format("HSMC_%c", 'A' + p).c_str());
        ShapeHSMC[p]->SetName(Format("ShapeHSMC_%c", 'A' + p));
    }
    // In GPIO mode the two 40-pin headers sit on the two halves of HSMC-C.
    ShapeGpio0 = outline("GPIO0");
    ShapeGpio1 = outline("GPIO1");
    // The hint magnifies the board's voltage jumpers, which lie at the
    // paint box's left edge; its lines lead from them to the picture.
    PaintBoxHint = PanelBoard->Create<TPaintBox>();
    // The right edge, 254 + 24 = 278, is where ImageVol begins, so the hint's lines run straight
    // up to the magnified picture.
    PaintBoxHint->SetBounds(254, 150, 24, 108);
    PaintBoxHint->OnPaint = [this](TControl* s) { PaintBoxHintPaint(s); };
    ImageVol = PanelBoard->Create<TImage>();
    ImageVol->SetBounds(278, 148, 120, 111);

    // Right: System Configuration, Programmable PLL and the buttons.
    auto* groupSystem = Create<TGroupBox>();
    groupSystem->SetCaption("System Configuration");
    // The height is provisional until FitParent adjusts it to the check boxes.
    groupSystem->SetBounds(420, 4, 405, 10);
    auto label = [](TWinControl* parent, const char* caption) {
        auto* l = parent->Create<TLabel>();
        l->SetCaption(caption);
        return l;
    };
    auto* labelBoard = label(groupSystem, "Board Type:");
    ComboBoxBoard = groupSystem->Create<TComboBox>();
    ComboBoxBoard->SetCursor(TCursor::HandPoint);
    ComboBoxBoard->OnChange = [this](TControl* s) { ComboBoxBoardChange(s); };
    auto* labelProject = label(groupSystem, "Project Name:");
    EditProjectName = groupSystem->Create<TEdit>();
    auto check = [this, groupSystem](const char* caption) {
        auto* c = groupSystem->Create<TCheckBox>();
        c->SetCaption(caption);
        c->SetCursor(TCursor::HandPoint);
        c->OnClick = [this](TControl* s) { CheckBoxClick(s); };
        return c;
    };
    // The boxes have to be created before the layout below, which takes their pointers by value.
    for (const FlagRow& f : kFlags) this->*f.box = check(f.caption);
    CheckBoxDDR3->SetHint("Up to 4GB, 1066 data rate");
    {
        TLayout lay(groupSystem, 12, 26);
        lay.Columns({100, 130, 130}).RowHeight(24);
        lay.Row({labelBoard, ComboBoxBoard}).Row({labelProject, {EditProjectName, 0, 2}}).Skip(6);
        TLayout boxes(groupSystem, 12, lay.Bottom() + 6);
        boxes.Columns({122, 122, 130}, 4).RowHeight(22).RowGap(3);
        boxes.Row({CheckBoxOSC, CheckBoxLED, CheckBoxButton})
            .Row({CheckBoxSwitch, CheckBoxSma, CheckBoxTemp})
            .Row({CheckBoxFan, CheckBoxSSRAM, CheckBoxFlash})
            .Row({CheckBoxPCIe0, CheckBoxPCIe1, CheckBoxDDR3})
            .Row({{CheckBoxExtPLL, 0, 2}});
        boxes.FitParent(10);
    }

    auto* groupPll = Create<TGroupBox>();
    groupPll->SetCaption("Programmable PLL");
    // Reads the system group's height, so it must stay after FitParent; earlier it would still be
    // the provisional 10.
    groupPll->SetBounds(420, groupSystem->Top() + groupSystem->Height() + 6, 405, 10);
    m_Pll.Create(groupPll, {"HSMA_REFCLK:", "HSME_REFCLK:", "PGM_GXBCLK:"}, 110);
    // These named members are second pointers to the combos that m_Pll holds, in the order of the
    // captions passed to Create.
    ComboBoxPLL_HSMA = m_Pll.combo[0].Combo();
    ComboBoxPLL_HSME = m_Pll.combo[1].Combo();
    ComboBoxPLL_GXB = m_Pll.combo[2].Combo();

    {
        TLayout lay(this, 420, groupPll->Top() + groupPll->Height() + 12);
        lay.Columns({128, 128, 133}).RowHeight(30).RowGap(8);
        lay.Row({ButtonDefaultSetting, ButtonLoad, ButtonSave}).Row({ButtonMainBoardSelect, ButtonGen, ButtonExit});
    }

    // Bottom: HSMC Expansion, ports A to C above D to F.
    auto* groupHsmc = Create<TGroupBox>();
    groupHsmc->SetCaption("HSMC Expansion");
    groupHsmc->SetBounds(8, 474, 817, 270);
    for (int p = 0; p < kPorts; ++p) {
        // The remainder picks the column and the quotient the row: port 4, HSMC-E, lands at 12 +
        // 270 = 282 and 24 + 122 = 146. HSMC-C's header is narrowed to 110 to leave room for its
        // mode combo.
        const panelkit::TCardSlot slot =
            panelkit::CreateCardSlot(groupHsmc, 12 + (p % 3) * 270, 24 + (p / 3) * 122, kPortLabels[p],
                                     Format("HSMC_%c", 'A' + p), p == 2 ? 110 : 250);
        LabelHSMCPort[p] = slot.header;
        ImageHSMC[p] = slot.picture;
        ComboBoxHSMC[p] = slot.combo;
        LabelHSMCPrefix[p] = slot.prefixLabel;
        EditHSMC[p] = slot.prefix;
        ComboBoxHSMC[p]->OnChange = [this](TControl* s) { ComboBoxHSMCChange(s); };
    }
    ComboBoxHsmcGpio = groupHsmc->Create<TComboBox>();
    ComboBoxHsmcGpio->SetCursor(TCursor::HandPoint);
    // An offset of 116 puts the mode combo 6 pixels past HSMC-C's header, which is 110 wide.
    ComboBoxHsmcGpio->SetBounds(LabelHSMCPort[2]->Left() + 116, LabelHSMCPort[2]->Top() - 2, 80, 24);
    ComboBoxHsmcGpio->OnChange = [this](TControl* s) { ComboBoxHsmcGpioChange(s); };
    ButtonGpio = groupHsmc->Create<TButton>();
    ButtonGpio->SetCaption("GPIO Edit");
    ButtonGpio->SetCursor(TCursor::HandPoint);
    // Shares the place of HSMC-C's prefix box; ShowGpioSummary shows one and hides the other.
    ButtonGpio->SetBounds(EditHSMC[2]->Left(), EditHSMC[2]->Top() - 4, 110, 28);
    ButtonGpio->OnClick = [this](TControl* s) { ButtonGpioClick(s); };
    LabelGPIO = groupHsmc->Create<TLabel>();
    // The label gets its bounds in FillComboBoxes. It and the button start hidden, as the mode
    // combo starts at "HSMC".
    LabelGPIO->Hide();
    ButtonGpio->Hide();
}

void TFormGallowyn::BeforeFillComboBoxes() {
    // The only panel of this build: the host takes its caption.
    if (TPanelHost* host = Host()) host->SetHostCaption(Caption());
}

// Code that turns a port's entry into a card id, or an id into an entry, has to use this list,
// because the same entry number can mean another card on another port.
const TConfigBase<GALLOWYN_CONFIG>& TFormGallowyn::CardList(int port) const {
    return IsTransceiverPort(port) ? *m_pXcvrCards : *m_pSetting;
}

// The leading :: reaches the free function; without it the member would call itself without end.
bool TFormGallowyn::IsHsmcDefaultCard(uint8_t cardId) { return ::IsHsmcDefaultCard(cardId); }

// Reads the selected entry through the port's own list. It does not look at the GPIO mode, so for
// HSMC-C it still gives the card behind the hidden combo.
uint8_t TFormGallowyn::PortCard(int port) const {
    const auto& list = CardList(port);
    return CardAtEntry(ComboBoxHSMC[port], list.m_CardIds, list.m_nCardNum);
}

// Fills the combos and creates the GPIO dialog. A later call replaces the dialog, and the entries
// chosen in the old one go with it.
void TFormGallowyn::FillComboBoxes() {
    ComboBoxBoard->ClearItems();
    ComboBoxBoard->AddItem("GALLOWYN_230");
    ComboBoxBoard->AddItem("GALLOWYN_530");
    ComboBoxBoard->SetItemIndex(0);

    // Continues at m_nCardNum, so BuildCardList has to run first. m_CardIds needs room for three
    // more ids in the plain list and six more in the transceiver list.
    auto append = [](TConfigBase<GALLOWYN_CONFIG>& list, std::initializer_list<uint8_t> ids) {
        for (uint8_t id : ids) list.m_CardIds[list.m_nCardNum++] = id;
    };
    m_pSetting->BuildCardList(CONNECTOR_HSMC, false, VOLTAGE_2V5);
    append(*m_pSetting, {DAUGHTER_HSMC_DEFAULT_1V5, DAUGHTER_HSMC_DEFAULT_1V8, DAUGHTER_HSMC_DEFAULT_3V0});
    m_pXcvrCards->BuildCardList(CONNECTOR_HSMC, true, VOLTAGE_2V5);
    // Transceiver ports are offered both kinds of default card, so the plain ones follow the
    // transceiver ones.
    append(*m_pXcvrCards, {DAUGHTER_HSMC_DEFAULT_1V5_XCVR, DAUGHTER_HSMC_DEFAULT_1V8_XCVR,
                           DAUGHTER_HSMC_DEFAULT_3V0_XCVR, DAUGHTER_HSMC_DEFAULT_1V5, DAUGHTER_HSMC_DEFAULT_1V8,
                           DAUGHTER_HSMC_DEFAULT_3V0});
    // Done after the appending, so that each combo shows the extra cards at the same positions as
    // in its list.
    for (int p = 0; p < kPorts; ++p) {
        const auto& list = CardList(p);
        FillCardCombo(ComboBoxHSMC[p], list.m_CardIds, list.m_nCardNum);
    }

    ComboBoxHsmcGpio->ClearItems();
    ComboBoxHsmcGpio->AddItem("HSMC");
    ComboBoxHsmcGpio->AddItem("GPIO");
    ComboBoxHsmcGpio->SetItemIndex(0);

    m_Pll.Fill();

    m_pGpioCards->BuildCardList(CONNECTOR_GPIO80, false, VOLTAGE_2V5);
    m_pFormGPIO = std::make_unique<TFormGPIO>(this);
    // The dialog is given a plain pointer, while m_pGpioCards keeps ownership of the list.
    m_pFormGPIO->SetCardList(m_pGpioCards.get());
    // Over HSMC-C's card combo, twice its height; it starts where the hidden
    // card picture was, so that the card names fit on their lines.
    LabelGPIO->SetBounds(ImageHSMC[2]->Left(), ComboBoxHSMC[2]->Top(),
                         ComboBoxHSMC[2]->Left() + ComboBoxHSMC[2]->Width() - ImageHSMC[2]->Left(),
                         ComboBoxHSMC[2]->Height() * 2);
    // Both combos follow m_pGpioCards, which lets ConfigToControls look up an entry in that list
    // and hand its index to the dialog.
    FillCardCombo(m_pFormGPIO->ComboBoxGpio0, m_pGpioCards->m_CardIds, m_pGpioCards->m_nCardNum);
    FillCardCombo(m_pFormGPIO->ComboBoxGpio1, m_pGpioCards->m_CardIds, m_pGpioCards->m_nCardNum);
}

// The cleared record leaves SMA, DDR3, both PCIe groups and the programmable PLL off, the ports
// without cards and HSMC-C in HSMC mode. The PLL entries are set all the same, ready for when that
// box is ticked.
void TFormGallowyn::SetDefaults(GALLOWYN_CONFIG& config) {
    std::memset(&config, 0, sizeof config);
    config.BoardId = MAINBOARD_GALLOWYN;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, "GALLOWYN");
    config.bOSC = config.bLED = config.bButton = config.bSwitch = config.bTemp = config.bFan = 1;
    config.bSSRAM = config.bFlash = 1;
    config.nPLLIndex[0] = config.nPLLIndex[1] = config.nPLLIndex[2] = 4;  // "100"
}

// Leaves BoardId and Size alone, so the record must already carry them, as it does after
// SetDefaults. The GPIO dialog must exist, even in HSMC mode.
bool TFormGallowyn::ControlsToConfig(GALLOWYN_CONFIG& config) {
    // With nothing selected the index is -1, which is stored as 0, the first board type.
    config.nBoardType = static_cast<uint8_t>(ComboBoxBoard->ItemIndex() > 0 ? ComboBoxBoard->ItemIndex() : 0);
    SetFieldText(config.szProjectName, EditProjectName->Text());
    panelkit::FlagsToRecord(*this, kFlags, config);
    config.bHsmcCGpio = IsHsmcGpioMode() ? 1 : 0;
    // HSMC-C's card and prefix are stored in GPIO mode too, and the GPIO cards in HSMC mode, so
    // switching back loses nothing. Code that uses the record has to check bHsmcCGpio to know
    // which of them count.
    for (int p = 0; p < kPorts; ++p) {
        config.nHSMCDaughterId[p] = static_cast<int8_t>(PortCard(p));
        SetFieldText(config.szHSMCPrefixName[p], EditHSMC[p]->Text());
    }
    config.nGpioDaughterId[GPIO_0] = static_cast<int8_t>(m_pFormGPIO->Gpio0Card());
    config.nGpioDaughterId[GPIO_1] = static_cast<int8_t>(m_pFormGPIO->Gpio1Card());
    SetFieldText(config.szGpioPrefixName[GPIO_0], m_pFormGPIO->GetGpio0Prefix());
    SetFieldText(config.szGpioPrefixName[GPIO_1], m_pFormGPIO->GetGpio1Prefix());
    // The entries the user chose, shown or waiting behind an unticked box.
    m_Pll.ToRecord(config.nPLLIndex);
    return true;
}

// Sets the selections, the mode and the dialog's values first. The refresh calls at the end read
// them, and running those sooner would draw the previous state.
void TFormGallowyn::ConfigToControls(const GALLOWYN_CONFIG& config) {
    m_Pll.FromRecord(config.nPLLIndex);
    SelectEntryOrFirst(ComboBoxBoard, config.nBoardType);
    EditProjectName->SetText(FieldText(config.szProjectName));
    panelkit::RecordToFlags(*this, kFlags, config);
    ComboBoxHsmcGpio->SetItemIndex(config.bHsmcCGpio ? 1 : 0);
    for (int p = 0; p < kPorts; ++p) {
        const auto& list = CardList(p);
        ShowRecordCard(ComboBoxHSMC[p], EditHSMC[p], list.m_CardIds, list.m_nCardNum, config.nHSMCDaughterId[p],
                       FieldText(config.szHSMCPrefixName[p]));
    }
    const auto& gpio = *m_pGpioCards;
    // A negative entry means the card is not in the list; the dialog then keeps its present card
    // and prefix for that header.
    const int entry0 = FindCardEntry(gpio.m_CardIds, gpio.m_nCardNum, config.nGpioDaughterId[GPIO_0]);
    if (entry0 >= 0) {
        m_pFormGPIO->SetGpio0Index(entry0);
        // Passes on at most 127 characters; a shorter prefix goes through whole.
        m_pFormGPIO->SetGpio0Prefix(FieldText(config.szGpioPrefixName[GPIO_0]).substr(0, 127));
    }
    const int entry1 = FindCardEntry(gpio.m_CardIds, gpio.m_nCardNum, config.nGpioDaughterId[GPIO_1]);
    if (entry1 >= 0) {
        m_pFormGPIO->SetGpio1Index(entry1);
        m_pFormGPIO->SetGpio1Prefix(FieldText(config.szGpioPrefixName[GPIO_1]).substr(0, 127));
    }
    // Pairing waits until both headers have their values, because it concerns the two together.
    m_pFormGPIO->PairKeptValues();
    ShowCardPictures();
    UpdateShapes();
    EnablePllComboBoxes();
    DrawVoltageHint();
    ShowGpioSummary();
}

void TFormGallowyn::ShowCardPictures() {
    for (int p = 0; p < kPorts; ++p) {
        // HSMC-C's picture stays hidden while the port carries the GPIO headers.
        if (p == 2 && IsHsmcGpioMode()) continue;
        ShowCard(ImageHSMC[p], PortCard(p));
    }
}

// HSMC-C's own outline and the two GPIO outlines exclude each other by mode. Within a mode an
// outline still needs an entry above 0, so the first entry shows nothing.
void TFormGallowyn::UpdateShapes() {
    panelkit::ShowFlagShapes(*this, kFlags);
    const bool gpio = IsHsmcGpioMode();
    for (int p = 0; p < kPorts; ++p)
        ShapeHSMC[p]->SetVisible(ComboBoxHSMC[p]->ItemIndex() > 0 && !(p == 2 && gpio));
    ShapeGpio0->SetVisible(gpio && m_pFormGPIO->GetGpio0Index() > 0);
    ShapeGpio1->SetVisible(gpio && m_pFormGPIO->GetGpio1Index() > 0);
}

// Applies the box's state to the PLL combos; the chosen entries are read separately by ToRecord.
void TFormGallowyn::EnablePllComboBoxes() {
    m_Pll.Apply(CheckBoxExtPLL->Checked());
}

// Swaps HSMC-C's controls between the two modes. It also settles that port's picture, which
// ShowCardPictures skips in GPIO mode and so would leave on screen after a switch.
void TFormGallowyn::ShowGpioSummary() {
    const bool gpio = IsHsmcGpioMode();
    ComboBoxHSMC[2]->SetVisible(!gpio);
    EditHSMC[2]->SetVisible(!gpio);
    LabelHSMCPrefix[2]->SetVisible(!gpio);
    LabelGPIO->SetVisible(gpio);
    ButtonGpio->SetVisible(gpio);
    if (gpio) {
        ImageHSMC[2]->Hide();
        // The line break puts one header on each line, which is why the label is twice as high as
        // the combo.
        LabelGPIO->SetCaption(Format("GPIO 0:%s\r\nGPIO 1:%s", BoardName(m_pFormGPIO->Gpio0Card()).c_str(),
                                     BoardName(m_pFormGPIO->Gpio1Card()).c_str()));
    } else {
        // Shown as its card asks: a port at "None" has no picture.
        ShowCard(ImageHSMC[2], PortCard(2));
    }
}

// Loading the picture again wipes the jumpers and LEDs drawn last time; without it they would pile
// up with each change.
void TFormGallowyn::DrawVoltageHint() {
    ImageVol->LoadPicture("GALLOWYN_VOL");
    TCanvas& canvas = ImageVol->Canvas();
    for (int p = 0; p < kPorts; ++p) {
        // A port without a card is shown at class 2, 2.5 V, and HSMC-C in GPIO mode at class 3,
        // 3.0 V. Otherwise the card's I/O standard decides.
        int c = 2;
        if (p == 2 && IsHsmcGpioMode())
            c = 3;
        else if (ComboBoxHSMC[p]->ItemIndex() > 0)
            c = VoltageClassOfStandard(HsmcDaughterIOStandard(PortCard(p)));
        canvas.Draw(kJumperX[p], kJumperY[p] + 8 * c, "GALLOWYN_VOL_JUMPER");
        // LEDs are 7.61 pixels apart, two to a port, running leftwards, and the cast drops the
        // fraction. Port 0 gets 87 and 79; port 1 gets 71 (from 71.78) and 63 (from 63.39).
        const int x1 = static_cast<int>(87 - 2 * 7.61 * p);
        const int x2 = static_cast<int>(x1 - 7.61);
        // The two LEDs show the low two bits of the class: 1 lights the right one, 2 the left one
        // and 3 both. Classes 0 and 4 light neither and differ only in the jumper's place.
        if (c == 1 || c == 3) canvas.Draw(x1, 6, "GALLOWYN_VOL_LED_ON");
        if (c == 2 || c == 3) canvas.Draw(x2, 6, "GALLOWYN_VOL_LED_ON");
    }
}

// Draws two lines that open from 50 pixels high at the left to the full 108 at the right, joining
// the small jumpers to the enlarged picture.
void TFormGallowyn::PaintBoxHintPaint(TControl*) {
    TCanvas& canvas = PaintBoxHint->Canvas();
    canvas.Pen = {clBlack, 1, TPenStyle::Solid};
    canvas.MoveTo(0, 0);
    canvas.LineTo(PaintBoxHint->Width(), 0);
    canvas.MoveTo(0, 50);
    canvas.LineTo(PaintBoxHint->Width(), PaintBoxHint->Height());
}

// Sends the controls through the record and back, which refreshes the whole panel. Saving first
// matters: otherwise the second call would put older values over the user's edits.
void TFormGallowyn::ComboBoxBoardChange(TControl*) {
    ControlsToConfig(Config());
    ConfigToControls(Config());
}

// Shared by the thirteen on-board boxes, so the PLL combos are updated whichever box was clicked.
void TFormGallowyn::CheckBoxClick(TControl*) {
    ShowCardPictures();
    UpdateShapes();
    EnablePllComboBoxes();
}

// The mode cannot change here, so the GPIO summary needs no refresh, but the voltage hint does,
// since it depends on the card.
void TFormGallowyn::ComboBoxHSMCChange(TControl*) {
    ShowCardPictures();
    UpdateShapes();
    DrawVoltageHint();
}

// ShowGpioSummary follows ShowCardPictures because it has the last word on HSMC-C: entering GPIO
// mode it hides the picture that the earlier call skipped.
void TFormGallowyn::ComboBoxHsmcGpioChange(TControl*) {
    ShowCardPictures();
    UpdateShapes();
    ShowGpioSummary();
    DrawVoltageHint();
}

// A result other than mrOk leaves the panel as it is. After mrOk the outlines and the summary pick
// up the dialog's new cards.
void TFormGallowyn::ButtonGpioClick(TControl*) {
    if (m_pFormGPIO->ShowModal() != mrOk) return;
    ShowCardPictures();
    UpdateShapes();
    ShowGpioSummary();
    DrawVoltageHint();
}

// After this, methods that read the GPIO dialog, such as ControlsToConfig and PrefixChecks, must
// not run until FillComboBoxes has made a new one.
void TFormGallowyn::CloseCleanUp() { m_pFormGPIO.reset(); }

// Works in two stages: single prefixes are checked for form, then prefixes are compared with one
// another. The message has to come in empty, since text already in it skips the first stage and
// returns false.
bool TFormGallowyn::PrefixChecks(std::string& message) {
    const bool gpio = IsHsmcGpioMode();
    const uint8_t gpioCards[2] = {m_pFormGPIO->Gpio0Card(), m_pFormGPIO->Gpio1Card()};
    const std::string gpioPrefixes[2] = {m_pFormGPIO->GetGpio0Prefix(), m_pFormGPIO->GetGpio1Prefix()};
    uint8_t hsmcCards[kPorts];
    std::string hsmcPrefixes[kPorts];
    for (int p = 0; p < kPorts; ++p) {
        // HSMC-C in GPIO mode is entered as card 0 with an empty prefix, so the checks below pass
        // over its hidden values.
        const bool used = !(p == 2 && gpio);
        hsmcCards[p] = used ? PortCard(p) : 0;
        hsmcPrefixes[p] = used ? EditHSMC[p]->Text() : "";
    }

    // Only prefixes that will start port names are looked at.
    for (int j = 0; j < 2 && gpio && message.empty(); ++j)
        if (gpioCards[j] > 0) message = PrefixNameError(Format("GPIO-%d", j), gpioPrefixes[j]);
    // Stops at the first error, so the message names one port, and a GPIO error found above takes
    // precedence.
    for (int p = 0; p < kPorts && message.empty(); ++p)
        if (hsmcCards[p] > 0) message = PrefixNameError(PortName(p), hsmcPrefixes[p]);
    if (!message.empty()) return false;

    if (gpio && !CheckGpioPrefixNames(2, gpioCards, gpioPrefixes, message)) return false;

    // Compared as Generate will use them: with the default prefix filled in.
    uint8_t classes[kPorts];
    // An empty prefix on a default card counts as "HSM_", the same text DefaultPrefixes writes
    // into the record; the two have to change together.
    for (int p = 0; p < kPorts; ++p) {
        classes[p] = HsmcPrefixCheckClass(hsmcCards[p]);
        if (hsmcPrefixes[p].empty() && IsHsmcDefaultCard(hsmcCards[p])) hsmcPrefixes[p] = "HSM_";
    }
    return CheckHsmcPrefixNames(kPorts, classes, hsmcPrefixes, message);
}

// Typed prefixes and empty ones on other cards stay as they are. The mode is not looked at, so
// HSMC-C's field may be filled in GPIO mode too, where AttachGallowynCards skips the port.
void TFormGallowyn::DefaultPrefixes(GALLOWYN_CONFIG& config) {
    for (int p = 0; p < kPorts; ++p)
        if (config.szHSMCPrefixName[p][0] == 0 && IsHsmcDefaultCard(static_cast<uint8_t>(config.nHSMCDaughterId[p])))
            SetFieldText(config.szHSMCPrefixName[p], "HSM_");
}

// n counts the HSMC cards attached so far and is not the port number. The card must already be on
// the board, because the pin is looked up there by position before it gets its name and direction.
void TFormGallowyn::SetHsmcOutPinName(TMainBoard* board, int n, uint8_t direction, const char* pinName,
                                      const std::string& prefix, int position) {
    TPin* p = board->GetHsmcPinName(n, position);
    BOARD_ASSERT("UI_GALLOWYN", p);
    p->SetName(prefix + pinName);
    p->SetDirection(direction);
}

// Reports the first card that does not fit, in port order, or an empty string when there is none.
// HSMC-C is checked as an HSMC port or through its GPIO headers, depending on the mode.
std::string TFormGallowyn::GallowynCardsError(const GALLOWYN_CONFIG& config) {
    for (int p = 0; p < kPorts; ++p) {
        const int8_t id = config.nHSMCDaughterId[p];
        if (id > 0 && !(p == 2 && config.bHsmcCGpio) && !CardFits(static_cast<uint8_t>(id), {CONNECTOR_HSMC}))
            return NoPinMapMessage(PortName(p), static_cast<uint8_t>(id));
    }
    return config.bHsmcCGpio ? GpioHeaderCardsError(config.nGpioDaughterId) : std::string();
}

// Returns an empty string on success. A failure ends the work at once, and cards attached before
// it stay on the board.
std::string TFormGallowyn::AttachGallowynCards(TMainBoard* board, const GALLOWYN_CONFIG& config) {
    int n = 0;
    for (int p = 0; p < kPorts; ++p) {
        const int8_t id = config.nHSMCDaughterId[p];
        // A skipped port does not raise n: with cards on HSMC-A and HSMC-D alone, D is port 3 but
        // its n is 1.
        if (id <= 0 || (p == 2 && config.bHsmcCGpio)) continue;
        const uint8_t card = static_cast<uint8_t>(id);
        const std::string prefix = FieldText(config.szHSMCPrefixName[p]);
        if (!AttachHsmcKeepingFixedPins(board, MasterHsmc(p), card, prefix, 6)) return NoPinMapMessage(PortName(p), card);
        if (IsHsmcDefaultCard(card)) {
            // The extra pins differ by port. A default card gets OUT0; ports other than HSMC-F
            // also get OUT_p2 and OUT_n2, and HSMC-B gets OUT_p1 and OUT_n1 on top of those.
            SetHsmcOutPinName(board, n, DIRECTION_INOUT, "OUT0", prefix, 39);
            if (p != 5) {
                SetHsmcOutPinName(board, n, DIRECTION_INOUT, "OUT_p2", prefix, 155);
                SetHsmcOutPinName(board, n, DIRECTION_INOUT, "OUT_n2", prefix, 157);
            }
            if (p == 1) {
                SetHsmcOutPinName(board, n, DIRECTION_INOUT, "OUT_p1", prefix, 95);
                SetHsmcOutPinName(board, n, DIRECTION_INOUT, "OUT_n1", prefix, 97);
            }
        }
        // Raised only after the pins are named, so that n still points to the card just attached
        // while SetHsmcOutPinName uses it.
        ++n;
    }

    if (config.bHsmcCGpio) {
        const std::string prefixes[2] = {FieldText(config.szGpioPrefixName[GPIO_0]),
                                         FieldText(config.szGpioPrefixName[GPIO_1])};
        const std::string failure = AttachGpioHeaderCards(board, config.nGpioDaughterId, prefixes);
        if (!failure.empty()) return failure;
    }

    if (config.bDDR3) AttachDdr3SodimmGallowyn(board, MASTER_DDR3_SODIMM, "mem_", 1, 0, 0);
    return {};
}

// Adds up the notes that apply and gives an empty string when none does. It reads the record, so
// it describes the settings being generated, whatever the controls show by then.
std::string TFormGallowyn::Reminders(const GALLOWYN_CONFIG& config) {
    std::string text;
    if (config.bDDR3) text += MemoryReminder("DDR3");
    // With neither flag set the joined text is empty and the PCI Express note is left out; with
    // both, a single note covers the two.
    const std::string pcie = JoinNames({{config.bPCIe0 != 0, "PCIe0"}, {config.bPCIe1 != 0, "PCIe1"}}, "//");
    if (!pcie.empty()) text += TransceiverReminder(pcie, true, "PCI Express");
    // Indexes 0 and 4 are HSMC-A and HSMC-E, the ports labelled with transceivers. One note is
    // added even if both cards need them.
    if (DaughterNeedsTransceiver(static_cast<uint8_t>(config.nHSMCDaughterId[0])) ||
        DaughterNeedsTransceiver(static_cast<uint8_t>(config.nHSMCDaughterId[4])))
        text += TransceiverReminder("HSMC", true);
    return text;
}
