/*
 * Builds the Morvast panel and moves its state between the controls, a MORVAST_CONFIG record and
 * the board model. FillComboBoxes builds the card lists first, because PortCard later translates a
 * combo entry into a card id through them. ControlsToConfig and ConfigToControls are the two
 * directions of the record exchange, and the click and change handlers redraw pictures and
 * outlines from the controls. The static functions at the end work on a record without any
 * control: they fill in prefixes, check that cards fit, attach them to the model and write the
 * reminders.
 */
#include "boards/UI_MORVAST.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "boards/Reminders.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "platform/Text.h"
#include "settings/RecordText.h"

using namespace forms;
using platform::Format;

namespace {

const TPanelVariants kMorvastVariants = {
    .boardFolder = "MORVAST", .bOwnColour = true, .bLoadMessage = true, .defaultSetting = TButtonUse::Bound};

// Names both the board image and the source of the outline positions, so every part name passed to
// outline() in CreateControls has to belong to this picture.
constexpr const char* kPicture = "MORVAST_PANEL_BITMAP";
const char* const kPortLabels[TFormMorvast::kPorts] = {"HSMC-A (Transceiver x 4)", "HSMC-B (Transceiver x 8)"};
// The prefix an HSMC Default card takes on each port when its edit is empty.
const char* const kDefaultPrefixes[TFormMorvast::kPorts] = {"HSMA_", "HSMB_"};

// The 25 on-board groups: check box, record flag, caption and the outline
// shape(s) that follow the box, in the order of the layout.
using FlagRow = panelkit::TFlagRow<TFormMorvast, MORVAST_CONFIG>;
using P = TFormMorvast;
using R = MORVAST_CONFIG;

// These rows drive box creation, both record directions, the outlines and the defaults. A new row
// is therefore stored, shown and switched on by default without further code, but its box must
// still be placed by hand in the layout rows of CreateControls.
const FlagRow kFlags[] = {
    {&P::CheckBoxOSC, &R::bOSC, "CLOCK ", {&P::ShapeOSC}},
    {&P::CheckBoxLED, &R::bLED, "LED x  8", {&P::ShapeLED}},
    {&P::CheckBoxSeg7, &R::bSeg7, "7-Segment x 2", {&P::ShapeSeg7}},
    {&P::CheckBoxButton, &R::bButton, "Button x 4", {&P::ShapeButton}},
    {&P::CheckBoxSwitch, &R::bSwitch, "DIP Switch x 8", {&P::ShapeSwitch}},
    {&P::CheckBoxSlideSwitch, &R::bSlideSwitch, "Slide Switch x 4", {&P::ShapeSlideSwitch}},
    {&P::CheckBoxEthernet, &R::bEthernet, "Ethernet x 4", {&P::ShapeEthernet}},
    {&P::CheckBoxSDCARD, &R::bSDCARD, "SD CARD", {&P::ShapeSDCARD}},
    {&P::CheckBoxSma, &R::bSma, "SMA", {&P::ShapeSma}},
    {&P::CheckBoxUsbOTG, &R::bUSB, "USB OTG", {&P::ShapeUsbOTG}},
    {&P::CheckBoxCurrent, &R::bCurrent, "Power Measurement", {&P::ShapeCurrent}},
    {&P::CheckBoxTemp, &R::bTemp, "Temperature", {&P::ShapeTemp}},
    {&P::CheckBoxPCIe, &R::bPCIe, "PCIe", {&P::ShapePCIe}},
    {&P::CheckBoxFan, &R::bFan, "Fan Control", {&P::ShapeFan}},
    {&P::CheckBoxEEPROM, &R::bEEPROM, "EEPROM", {&P::ShapeEEPROM}},
    {&P::CheckBoxSSRAM, &R::bSSRAM, "SSRAM (2MB)", {&P::ShapeSSRAM}},
    {&P::CheckBoxFlash, &R::bFlash, "Flash (64MB)", {&P::ShapeFlash}},
    {&P::CheckBoxRs232, &R::bRS232, "RS-232", {&P::ShapeRs232}},
    {&P::CheckBoxExtPLL, &R::bExtPLL, "Programmable PLL", {&P::ShapeExtPLL0, &P::ShapeExtPLL1, &P::ShapeExtPLL2}},
};

// The flags kept in record arrays.
struct ArrayFlag {
    TCheckBox* TFormMorvast::*box;
    size_t offset;  // of the flag in the record
    const char* caption;
    TShape* TFormMorvast::*shape;
};
// A pointer to member cannot name a single array element, so these rows carry byte offsets
// instead. The SATA captions restart at the devices: "Sata Device 0" is bSATA[2], not bSATA[0].
// SetDefaults does not walk this table, so these six groups start switched off.
const ArrayFlag kArrayFlags[] = {
    {&P::CheckBoxSata_0, offsetof(R, bSATA) + 0, "Sata Host 0", &P::ShapeSata_0},
    {&P::CheckBoxSata_1, offsetof(R, bSATA) + 1, "Sata Host 1", &P::ShapeSata_1},
    {&P::CheckBoxSata_2, offsetof(R, bSATA) + 2, "Sata Device 0", &P::ShapeSata_2},
    {&P::CheckBoxSata_3, offsetof(R, bSATA) + 3, "Sata Device 1", &P::ShapeSata_3},
    {&P::CheckBoxDDR2_0, offsetof(R, bDDR2) + 0, "DDR2 SODIMM_1", &P::ShapeDDR2_0},
    {&P::CheckBoxDDR2_1, offsetof(R, bDDR2) + 1, "DDR2 SODIMM_2", &P::ShapeDDR2_1},
};

// Reaches one flag by its byte offset. This only suits flags one byte wide, and the offset must
// come from offsetof on the same record type.
uint8_t& FlagByte(MORVAST_CONFIG& config, size_t offset) { return reinterpret_cast<uint8_t*>(&config)[offset]; }
uint8_t FlagByte(const MORVAST_CONFIG& config, size_t offset) {
    return reinterpret_cast<const uint8_t*>(&config)[offset];
}

// Port 0 gives "HSMC-A" and port 1 "HSMC-B", the names used in error messages.
std::string PortName(int port) { return Format("HSMC-%c", 'A' + port); }

// Only these two cards receive a prefix from kDefaultPrefixes; with any other card an empty prefix
// stays empty.
bool IsDefaultCard(uint8_t cardId) { return cardId == DAUGHTER_HSMC_DEFAULT || cardId == DAUGHTER_HSMC_DEFAULT_XCVR; }

}  // namespace

// The order matters: FillComboBoxes dereferences m_pGpioCards, and the panel's roles work on the
// controls that CreateControls makes, so InitPanel comes last. Called from this constructor rather
// than the base's, it can reach the overrides of this class.
TFormMorvast::TFormMorvast(TForm* owner) : TBoardPanel(owner, kMorvastVariants, MAINBOARD_MORVAST) {
    m_pGpioCards = std::make_unique<TConfigBase<MORVAST_CONFIG>>(MAINBOARD_MORVAST);
    CreateControls();
    InitPanel();
}

// Called here and not left to the base destructor, because by then the members of this class are
// gone and virtual calls no longer reach its overrides.
TFormMorvast::~TFormMorvast() { DestructorSavePoint(); }

// Positions build on one another: the PLL group starts below the finished system group, and the
// two expansion groups start below everything above them. Moving a block up or down in this method
// therefore changes what later blocks measure.
void TFormMorvast::CreateControls() {
    SetName("FormMorvast");
    SetCaption("Velmora - Morvast Quorrel V 1.1.2");
    SetBorderStyle(TBorderStyle::None);
    SetClientWidth(828);
    SetClientHeight(721);
    SetFont({"MS Sans Serif", 16, false, clBlack});
    // Has to run before the button layout below, which places the frame's buttons without creating
    // them.
    CreateFrameControls();

    // Left: the logos, the board with its outlines, the buttons.
    const panelkit::TLogos logos = panelkit::CreateLogos(this, 10, 8, 38);
    ImageAltera = logos.chip;
    ImageVelmora = logos.maker;
    PanelBoard = Create<TPanel>();
    PanelBoard->SetBevelOuter(TBevelKind::None);
    PanelBoard->SetBounds(8, 56, 400, 300);
    ImageBoard = PanelBoard->Create<TImage>();
    ImageBoard->SetBounds(0, 0, 400, 300);
    ImageBoard->LoadPicture(kPicture);
    // Makes the outline of one picture part as a child of PanelBoard, so its coordinates are
    // relative to the board picture, and names it after the part, for example "ShapeOSC".
    auto outline = [this](const std::string& part, TShapeType type = TShapeType::Rectangle) {
        TShape* s = panelkit::PartOutline(PanelBoard, kPicture, part, type);
        s->SetName("Shape" + part);
        return s;
    };
    ShapeOSC = outline("OSC");
    ShapeLED = outline("LED");
    ShapeSeg7 = outline("SEG7");
    ShapeButton = outline("BUTTON");
    ShapeSwitch = outline("SWITCH");
    ShapeSlideSwitch = outline("SLIDE");
    ShapeSata_0 = outline("SATA0");
    ShapeSata_1 = outline("SATA1");
    ShapeSata_2 = outline("SATA2");
    ShapeSata_3 = outline("SATA3");
    ShapeEthernet = outline("ETHERNET");
    ShapeSDCARD = outline("SDCARD");
    ShapeSma = outline("SMA");
    ShapeUsbOTG = outline("USB");
    ShapeCurrent = outline("CURRENT");
    ShapeTemp = outline("TEMP");
    ShapeDDR2_0 = outline("DDR2_0");
    ShapeDDR2_1 = outline("DDR2_1");
    ShapePCIe = outline("PCIE");
    ShapeFan = outline("FAN", TShapeType::Ellipse);
    ShapeSSRAM = outline("SSRAM");
    ShapeFlash = outline("FLASH");
    ShapeEEPROM = outline("EEPROM");
    ShapeExtPLL0 = outline("EXTPLL0");
    ShapeExtPLL1 = outline("EXTPLL1");
    ShapeExtPLL2 = outline("EXTPLL2");
    ShapeRs232 = outline("RS232");
    ShapeHSMC[0] = outline("HSMC_A");
    ShapeHSMC[1] = outline("HSMC_B");
    ShapeGpio[0] = outline("GPIO0");
    ShapeGpio[1] = outline("GPIO1");
    {
        // The buttons start 10 pixels under the board: 56 + 300 + 10 = 366.
        TLayout lay(this, 8, PanelBoard->Top() + PanelBoard->Height() + 10);
        lay.Columns({128, 128, 128}).RowHeight(30).RowGap(6);
        lay.Row({ButtonDefaultSetting, ButtonLoad, ButtonSave}).Row({ButtonMainBoardSelect, ButtonGen, ButtonExit});
    }

    // Right: System Configuration and Programmable PLL.
    auto* groupSystem = Create<TGroupBox>();
    groupSystem->SetCaption("System Configuration");
    // The height of 10 is provisional. FitParent adjusts the group once the boxes are placed, and
    // the PLL group below reads the resulting height.
    groupSystem->SetBounds(416, 4, 404, 10);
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
    // All boxes share one click handler, which recomputes the whole display instead of looking at
    // which box was clicked.
    auto check = [this, groupSystem](const char* caption) {
        auto* c = groupSystem->Create<TCheckBox>();
        c->SetCaption(caption);
        c->SetCursor(TCursor::HandPoint);
        c->OnClick = [this](TControl* s) { CheckBoxClick(s); };
        return c;
    };
    // Fills the CheckBox members through the tables, so it has to come before the hints and layout
    // rows that use them.
    for (const FlagRow& f : kFlags) this->*f.box = check(f.caption);
    for (const ArrayFlag& f : kArrayFlags) this->*f.box = check(f.caption);
    // Of the three hints only the USB OTG box's is shown.
    CheckBoxUsbOTG->SetHint("High-Speed USB FIFO");
    CheckBoxUsbOTG->SetShowHint(true);
    for (TCheckBox* c : {CheckBoxDDR2_0, CheckBoxDDR2_1}) c->SetHint("Up to 4GB, 800 data rate");
    {
        TLayout lay(groupSystem, 12, 24);
        lay.Columns({100, 130, 130}).RowHeight(24).RowGap(4);
        lay.Row({labelBoard, ComboBoxBoard}).Row({labelProject, {EditProjectName, 0, 2}});
        TLayout boxes(groupSystem, 12, lay.Bottom() + 4);
        boxes.Columns({118, 118, 146}, 4).RowHeight(20).RowGap(2);
        boxes.Row({CheckBoxOSC, CheckBoxLED, CheckBoxSeg7})
            .Row({CheckBoxButton, CheckBoxSwitch, CheckBoxSlideSwitch})
            .Row({CheckBoxSata_0, CheckBoxSata_1, CheckBoxEthernet})
            .Row({CheckBoxSata_2, CheckBoxSata_3, CheckBoxSDCARD})
            .Row({CheckBoxSma, CheckBoxUsbOTG, CheckBoxCurrent})
            .Row({CheckBoxTemp, CheckBoxPCIe, CheckBoxDDR2_0})
            .Row({CheckBoxFan, CheckBoxEEPROM, CheckBoxDDR2_1})
            .Row({CheckBoxSSRAM, CheckBoxFlash, CheckBoxRs232})
            .Row({{CheckBoxExtPLL, 0, 2}});
        boxes.FitParent(8);
    }

    auto* groupPll = Create<TGroupBox>();
    groupPll->SetCaption("Programmable PLL");
    groupPll->SetBounds(416, groupSystem->Top() + groupSystem->Height() + 4, 404, 10);
    m_Pll.Create(groupPll, {"HSMA_REFCLK:", "HSMB_REFCLK:", "PLL_CLKIN/SATA_REFCLK:"}, 190);
    // These members are only second names for the combos inside m_Pll, which handles their filling
    // and their record values.
    ComboBoxPLL_HSMA = m_Pll.combo[0].Combo();
    ComboBoxPLL_HSMB = m_Pll.combo[1].Combo();
    ComboBoxPLL_SATA = m_Pll.combo[2].Combo();

    // Bottom: GPIO Expansion and HSMC Expansion side by side.
    const int top = std::max(groupPll->Top() + groupPll->Height(), ButtonExit->Top() + ButtonExit->Height()) + 6;
    auto* groupGpio = Create<TGroupBox>();
    groupGpio->SetCaption("GPIO Expansion");
    groupGpio->SetBounds(8, top, 400, 10);
    Gpio.Create(groupGpio, 12, 24);
    for (const panelkit::TCardSlot& s : Gpio.slot) s.combo->OnChange = [this](TControl* c) { ComboBoxGpioChange(c); };
    auto* groupHsmc = Create<TGroupBox>();
    groupHsmc->SetCaption("HSMC Expansion");
    groupHsmc->SetBounds(416, top, 404, 10);
    for (int p = 0; p < kPorts; ++p) {
        // The slots are 112 pixels apart: HSMC-A starts at 24 and HSMC-B at 24 + 112 = 136.
        const panelkit::TCardSlot slot =
            panelkit::CreateCardSlot(groupHsmc, 12, 24 + 112 * p, kPortLabels[p], Format("HSMC_%c", 'A' + p));
        panelkit::WidenToParent(slot);
        ComboBoxHSMC[p] = slot.combo;
        EditHSMC[p] = slot.prefix;
        ImageHSMC[p] = slot.picture;
        ComboBoxHSMC[p]->OnChange = [this](TControl* s) { ComboBoxHSMCChange(s); };
    }
    // Index 1 is the last port. The taller of its prefix edit and its picture sets the height,
    // which both groups take so that their bottoms line up.
    const int bottom = EditHSMC[1]->Top() + EditHSMC[1]->Height();
    const int height = std::max(bottom, ImageHSMC[1]->Top() + ImageHSMC[1]->Height()) + 10;
    groupGpio->SetHeight(height);
    groupHsmc->SetHeight(height);
}

// Reads the card list built in FillComboBoxes, so the combo and m_CardIds must stay in the same
// order. A result of 0 means the port is empty.
uint8_t TFormMorvast::PortCard(int port) const {
    return CardAtEntry(ComboBoxHSMC[port], m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
}

// Each BuildCardList result stays in its settings object, and PortCard needs the HSMC list later.
// That is why the GPIO cards have an object of their own: building both lists in m_pSetting would
// replace the first.
void TFormMorvast::FillComboBoxes() {
    ComboBoxBoard->ClearItems();
    // The position of an entry is what nBoardType stores: 0 for MORVAST_230, 1 for MORVAST_530.
    // Reordering them would change the meaning of saved records.
    ComboBoxBoard->AddItem("MORVAST_230");
    ComboBoxBoard->AddItem("MORVAST_530");
    ComboBoxBoard->SetItemIndex(0);
    m_pSetting->BuildCardList(CONNECTOR_HSMC, true, VOLTAGE_2V5);
    for (TComboBox* c : ComboBoxHSMC) {
        FillCardCombo(c, m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
        c->SetDropDownCount(m_pSetting->m_nCardNum);
    }
    m_pGpioCards->BuildCardList(CONNECTOR_GPIO80, false, VOLTAGE_2V5);
    Gpio.Fill(m_pGpioCards->m_CardIds, m_pGpioCards->m_nCardNum);
    for (const panelkit::TCardSlot& s : Gpio.slot) s.combo->SetDropDownCount(m_pGpioCards->m_nCardNum);
    m_Pll.Fill();
}

// Clears the record first, then switches on the groups of kFlags except SMA and PCIe. SATA, DDR2
// and the card ids keep the 0 from the memset, so a default board has no memory module and no
// daughter card.
void TFormMorvast::SetDefaults(MORVAST_CONFIG& config) {
    std::memset(&config, 0, sizeof config);
    config.BoardId = MAINBOARD_MORVAST;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, "MORVAST");
    for (const FlagRow& f : kFlags) config.*f.flag = 1;
    config.bSma = config.bPCIe = 0;
    config.nPLLIndex[0] = config.nPLLIndex[1] = config.nPLLIndex[2] = 4;  // "100"
}

// Overwrites the fields that have controls and leaves BoardId and Size as they are, so the record
// must already have been initialised. It has no failing case; the prefixes are checked separately
// in PrefixChecks.
bool TFormMorvast::ControlsToConfig(MORVAST_CONFIG& config) {
    // A combo without a selection reports -1, which is stored as 0, the first board type.
    config.nBoardType = static_cast<uint8_t>(ComboBoxBoard->ItemIndex() > 0 ? ComboBoxBoard->ItemIndex() : 0);
    SetFieldText(config.szProjectName, EditProjectName->Text());
    panelkit::FlagsToRecord(*this, kFlags, config);
    for (const ArrayFlag& f : kArrayFlags) FlagByte(config, f.offset) = (this->*f.box)->Checked() ? 1 : 0;
    // No control sets it and the definition needs it 0: a file's other value goes.
    config.bMax2 = 0;
    // The entries the user chose, shown or waiting behind an unticked box.
    m_Pll.ToRecord(config.nPLLIndex);
    for (int p = 0; p < kPorts; ++p) {
        config.nHSMCDaughterId[p] = static_cast<int8_t>(PortCard(p));
        SetFieldText(config.szHSMCPrefixName[p], EditHSMC[p]->Text());
    }
    Gpio.ToRecord(config.nGpioDaughterId, config.szGpioPrefixName);
    return true;
}

// The PLL entries are loaded first and EnablePllComboBoxes runs last, when the Programmable PLL
// box already has the record's state. Pictures and outlines are also left to the end because they
// are computed from the controls, not from the record.
void TFormMorvast::ConfigToControls(const MORVAST_CONFIG& config) {
    m_Pll.FromRecord(config.nPLLIndex);
    SelectEntryOrFirst(ComboBoxBoard, config.nBoardType);
    EditProjectName->SetText(FieldText(config.szProjectName));
    panelkit::RecordToFlags(*this, kFlags, config);
    for (const ArrayFlag& f : kArrayFlags) (this->*f.box)->SetChecked(FlagByte(config, f.offset) != 0);
    for (int p = 0; p < kPorts; ++p) {
        ShowRecordCard(ComboBoxHSMC[p], EditHSMC[p], m_pSetting->m_CardIds, m_pSetting->m_nCardNum,
                       config.nHSMCDaughterId[p], FieldText(config.szHSMCPrefixName[p]));
    }
    Gpio.FromRecord(config.nGpioDaughterId, config.szGpioPrefixName);
    // An 80-pin card a file puts on one header ends on both, as choosing it would.
    Gpio.PairShownWhereHeld();
    ShowCardPictures();
    UpdateShapes();
    EnablePllComboBoxes();
}

void TFormMorvast::ShowCardPictures() {
    for (int p = 0; p < kPorts; ++p) ShowCard(ImageHSMC[p], PortCard(p));
    Gpio.ShowPictures(this);
}

// An outline shows what the controls say now, whether or not it has been written to the record.
// Entry 0 of an HSMC combo is the empty port, so both 0 and -1 hide the connector's outline.
void TFormMorvast::UpdateShapes() {
    panelkit::ShowFlagShapes(*this, kFlags);
    for (const ArrayFlag& f : kArrayFlags) (this->*f.shape)->SetVisible((this->*f.box)->Checked());
    for (int p = 0; p < kPorts; ++p) ShapeHSMC[p]->SetVisible(ComboBoxHSMC[p]->ItemIndex() > 0);
    Gpio.ShowOutlines(ShapeGpio);
}

// Sends all controls through the record and back, so the new board type is stored at once and the
// whole panel is shown again from the stored values.
void TFormMorvast::ComboBoxBoardChange(TControl*) {
    ControlsToConfig(Config());
    ConfigToControls(Config());
}

void TFormMorvast::CheckBoxClick(TControl*) {
    ShowCardPictures();
    UpdateShapes();
    EnablePllComboBoxes();
}

// Pairing goes first since it can change the other header's combo; outlines and pictures then show
// the final state of both headers.
void TFormMorvast::ComboBoxGpioChange(TControl* Sender) {
    PairGpioHeaders(Sender);
    UpdateShapes();
    ShowCardPictures();
}

// Unlike the GPIO headers, the two HSMC ports are independent, so no pairing step is needed here.
void TFormMorvast::ComboBoxHSMCChange(TControl*) {
    ShowCardPictures();
    UpdateShapes();
}

// Returns true only if the GPIO prefixes, each used HSMC prefix and the HSMC prefixes against each
// other all pass. Otherwise message holds the first problem found.
bool TFormMorvast::PrefixChecks(std::string& message) {
    if (!Gpio.CheckPrefixes(message)) return false;
    // Compared as Generate will use them: with the default prefix filled in.
    uint8_t classes[kPorts];
    std::string prefixes[kPorts];
    for (int p = 0; p < kPorts; ++p) {
        const uint8_t card = PortCard(p);
        prefixes[p] = EditHSMC[p]->Text();
        // With a default card on both ports and both edits empty, the names compared are "HSMA_"
        // and "HSMB_", so two empty edits do not count as a clash. Only the local copy changes;
        // the edits stay empty.
        if (card > 0 && prefixes[p].empty() && IsDefaultCard(card)) prefixes[p] = kDefaultPrefixes[p];
        if (card > 0 && message.empty()) message = PrefixNameError(PortName(p), prefixes[p]);
        classes[p] = HsmcPrefixCheckClass(card);
    }
    // The comparison between the ports is skipped once a single prefix has failed, which keeps
    // that earlier message from being replaced.
    return message.empty() && CheckHsmcPrefixNames(kPorts, classes, prefixes, message);
}

// Only warns: it returns true even after the message box, so the user can go on with the chosen
// cards.
bool TFormMorvast::BeforeProjectDialog() {
    const std::string warning = TransceiverWarning(PortCard(0), PortCard(1));
    if (!warning.empty()) WarningBox(warning);
    return true;
}

// Only an SFP or SATA card on HSMC-A leads to a warning. The advice to use HSMC-B is added only if
// that port does not already hold one of these two cards: SFP on A with B empty gives the lane
// text plus the advice, while SFP on A with SATA on B gives the lane text alone.
std::string TFormMorvast::TransceiverWarning(uint8_t cardA, uint8_t cardB) {
    const char* const lanes = "Both XCVR_TX4p and XCVR_RX4p pins are not connected to Morvast FPGA through HSMC-A Connector.";
    const bool bXcvrOnB = cardB == DAUGHTER_SFP || cardB == DAUGHTER_SATA;
    if (cardA == DAUGHTER_SFP)
        return bXcvrOnB ? lanes : std::string(lanes) + "\r\n" + "Suggest to plug your SFP board in the HSMC-B Connector.";
    if (cardA == DAUGHTER_SATA)
        return bXcvrOnB ? "4-lane SAS in SATA/SAS board are not connected to Morvast FPGA through HSMC-A Connector."
                        : std::string(lanes) + "\r\n" + "Suggest to plug your SATA/SAS board in the HSMC-B Connector.";
    return {};
}

// Changes the record and not the edits. A prefix the user typed is kept, because only a field
// whose first character is 0 counts as empty.
void TFormMorvast::DefaultPrefixes(MORVAST_CONFIG& config) {
    for (int p = 0; p < kPorts; ++p)
        if (config.szHSMCPrefixName[p][0] == 0 && IsDefaultCard(static_cast<uint8_t>(config.nHSMCDaughterId[p])))
            SetFieldText(config.szHSMCPrefixName[p], kDefaultPrefixes[p]);
}

// Checks a record without touching a board model, for example one whose card ids did not come from
// the combos. An id of 0 or below counts as an empty port. The HSMC ports are checked before the
// GPIO headers, and the first misfit is reported.
std::string TFormMorvast::MorvastCardsError(const MORVAST_CONFIG& config) {
    for (int p = 0; p < kPorts; ++p) {
        const int8_t id = config.nHSMCDaughterId[p];
        if (id > 0 && !CardFits(static_cast<uint8_t>(id), {CONNECTOR_HSMC}))
            return NoPinMapMessage(PortName(p), static_cast<uint8_t>(id));
    }
    return GpioHeaderCardsError(config.nGpioDaughterId);
}

// Attaches in the order HSMC ports, GPIO headers, DDR2 modules and stops at the first card that
// fails. Cards attached before that stay in the model, so after a non-empty result the model is
// only partly filled.
std::string TFormMorvast::AttachMorvastCards(TMainBoard* board, const MORVAST_CONFIG& config) {
    for (int p = 0; p < kPorts; ++p) {
        const int8_t id = config.nHSMCDaughterId[p];
        if (id <= 0) continue;
        const uint8_t card = static_cast<uint8_t>(id);
        if (!AttachHsmcKeepingFixedPins(board, MasterHsmc(p), card, FieldText(config.szHSMCPrefixName[p]), 6))
            return NoPinMapMessage(PortName(p), card);
    }
    // Copied out of the record by header index, so element 0 must belong to GPIO_0 and element 1
    // to GPIO_1, matching the order of nGpioDaughterId.
    const std::string prefixes[2] = {FieldText(config.szGpioPrefixName[GPIO_0]),
                                     FieldText(config.szGpioPrefixName[GPIO_1])};
    const std::string failure = AttachGpioHeaderCards(board, config.nGpioDaughterId, prefixes);
    if (!failure.empty()) return failure;
    // Differential DQS; the serial and SA pins at 1.8 V.
    if (config.bDDR2[0]) AttachDdr2Sodimm(board, MASTER_DDR2_SODIMM_A, "M1_DDR2_", 1, 3, 3);
    if (config.bDDR2[1]) AttachDdr2Sodimm(board, MASTER_DDR2_SODIMM_B, "M2_DDR2_", 1, 3, 3);
    return {};
}

// Several flags of one kind give one name: any of the four SATA flags adds "SATA", and a
// transceiver card on either port adds "HSMC". With bDDR2[1], bSATA[0] and bPCIe set, the memory
// reminder comes first, followed by one transceiver reminder covering SATA and PCIe.
std::string TFormMorvast::Reminders(const MORVAST_CONFIG& config) {
    std::string text;
    if (config.bDDR2[0] || config.bDDR2[1]) text += MemoryReminder("DDR2");
    const bool sata = config.bSATA[0] || config.bSATA[1] || config.bSATA[2] || config.bSATA[3];
    const bool hsmc = DaughterNeedsTransceiver(static_cast<uint8_t>(config.nHSMCDaughterId[0])) ||
                      DaughterNeedsTransceiver(static_cast<uint8_t>(config.nHSMCDaughterId[1]));
    const std::string names = JoinNames({{sata, "SATA"}, {config.bPCIe != 0, "PCIe"}, {hsmc, "HSMC"}}, "//");
    // No names means no transceiver group is in use, and the text is then left without that
    // reminder.
    if (!names.empty()) text += TransceiverReminder(names, false);
    return text;
}
