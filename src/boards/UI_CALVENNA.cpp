/*
 * Builds the Calvenna panel, keeps its controls in step with a CALVENNA_CONFIG record and puts the
 * chosen cards on the board model. One flag table drives the check boxes, the record's flags and
 * the outlines on the picture. The card ports need two lists, one for the HSMC combos and one for
 * the FMC combos, and a combo must be read against the list that filled it. Prefixes are checked
 * on the controls, while the card check and the attach steps work on a record alone.
 */
#include "boards/UI_CALVENNA.h"

#include <cstring>

#include "boards/Reminders.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "platform/Text.h"
#include "settings/RecordText.h"

using namespace forms;
using platform::Format;

namespace {

// savePoint goes together with the DestructorSavePoint call in the destructor, so change both or
// neither.
const TPanelVariants kCalvennaVariants = {
    .boardFolder = "CALVENNA",
    .bOwnColour = true,
    .savePoint = TSavePoint::Destructor,
    .bLoadMessage = true,
    .bSuccessBox = false,
    .defaultSetting = TButtonUse::Bound,
    .changeMainBoard = TButtonUse::Bound,
};

constexpr const char* kPicture = "CALVENNA_PANEL_BITMAP";

using FlagRow = panelkit::TFlagRow<TFormCalvenna, CALVENNA_CONFIG>;

// A row ties a check box to its record flag, its caption and the outlines it governs. Defaults,
// record transfer and outlines all walk this table, so a new on-board group needs a row here and a
// place in the layout. CreateControls sets the box members through the row's pointer, so nothing
// may read the boxes earlier.
const FlagRow kFlags[] = {
    {&TFormCalvenna::CheckBoxOSC, &CALVENNA_CONFIG::bOSC, "CLOCK ", {&TFormCalvenna::ShapeOSC}},
    {&TFormCalvenna::CheckBoxLED, &CALVENNA_CONFIG::bLED, "LED x  8", {&TFormCalvenna::ShapeLED}},
    {&TFormCalvenna::CheckBoxSeg7, &CALVENNA_CONFIG::bSeg7, "7-Segment x 4", {&TFormCalvenna::ShapeSeg7}},
    {&TFormCalvenna::CheckBoxButton, &CALVENNA_CONFIG::bButton, "Button x 4", {&TFormCalvenna::ShapeButton}},
    {&TFormCalvenna::CheckBoxSwitch, &CALVENNA_CONFIG::bSwitch, "Slide Switch x 8", {&TFormCalvenna::ShapeSwitch}},
    {&TFormCalvenna::CheckBoxSma, &CALVENNA_CONFIG::bSma, "SMA", {&TFormCalvenna::ShapeSma}},
    {&TFormCalvenna::CheckBoxTemp, &CALVENNA_CONFIG::bTemp, "Temperature", {&TFormCalvenna::ShapeTemp}},
    {&TFormCalvenna::CheckBoxDDR3, &CALVENNA_CONFIG::bDDR3, "DDR3 SODIMM", {&TFormCalvenna::ShapeDDR3}},
    {&TFormCalvenna::CheckBoxFan, &CALVENNA_CONFIG::bFan, "Fan Control", {&TFormCalvenna::ShapeFan}},
    {&TFormCalvenna::CheckBoxSSRAM, &CALVENNA_CONFIG::bSSRAM, "SSRAM (2MB)", {&TFormCalvenna::ShapeSSRAM}},
    {&TFormCalvenna::CheckBoxFlash, &CALVENNA_CONFIG::bFlash, "Flash (64MB)", {&TFormCalvenna::ShapeFlash}},
};

std::string HsmcName(int port) { return Format("HSMC-%c", 'A' + port); }
std::string FmcName(int port) { return Format("FMC-%c", 'A' + port); }

// Indexed by port. PrefixChecks and DefaultPrefixes both read it, so the name that is checked is
// also the one written to the record.
const char* const kHsmcDefaultPrefixes[TFormCalvenna::kHsmcPorts] = {"HSMA_", "HSMB_"};

}  // namespace

TFormCalvenna::TFormCalvenna(TForm* owner) : TBoardPanel(owner, kCalvennaVariants, MAINBOARD_CALVENNA) {
    // FillComboBoxes dereferences this second list, so it is made before the controls and
    // InitPanel. The FMC combos are read against it for as long as the panel lives.
    m_pFmcCards = std::make_unique<TConfigBase<CALVENNA_CONFIG>>(MAINBOARD_CALVENNA);
    CreateControls();
    InitPanel();
}

// Called here because the members and overrides of this class are still alive; in a base
// destructor virtual calls would no longer reach them.
TFormCalvenna::~TFormCalvenna() { DestructorSavePoint(); }

void TFormCalvenna::CreateControls() {
    SetName("FormCalvenna");
    SetCaption("Velmora Calvenna V1.0.0");
    SetBorderStyle(TBorderStyle::None);
    SetClientWidth(831);
    SetClientHeight(736);
    SetFont({"MS Sans Serif", 16, false, clBlack});
    CreateFrameControls();

    // Left: the logos and the board with its outlines.
    const panelkit::TLogos logos = panelkit::CreateLogos(this, 10, 8, 38);
    ImageAltera = logos.chip;
    ImageVelmora = logos.maker;
    PanelBoard = Create<TPanel>();
    PanelBoard->SetBevelOuter(TBevelKind::Lowered);
    PanelBoard->SetBounds(8, 56, 400, 410);
    ImageBoard = PanelBoard->Create<TImage>();
    ImageBoard->SetBounds(0, 0, 400, 410);
    ImageBoard->LoadPicture(kPicture);
    auto outline = [this](const char* part, const char* name, TShapeType type = TShapeType::Rectangle) {
        TShape* s = panelkit::PartOutline(PanelBoard, kPicture, part, type);
        s->SetName(name);
        return s;
    };
    ShapeOSC = outline("OSC", "ShapeOSC");
    ShapeLED = outline("LED", "ShapeLED");
    ShapeSeg7 = outline("SEG7", "ShapeSeg7");
    ShapeButton = outline("BUTTON", "ShapeButton");
    ShapeSwitch = outline("SWITCH", "ShapeSwitch");
    ShapeSma = outline("SMA", "ShapeSma");
    ShapeTemp = outline("TEMP", "ShapeTemp");
    ShapeFan = outline("FAN", "ShapeFan", TShapeType::Ellipse);
    ShapeSSRAM = outline("SSRAM", "ShapeSSRAM");
    ShapeFlash = outline("FLASH", "ShapeFlash");
    ShapeDDR3 = outline("DDR3", "ShapeDDR3");
    // Port 1 gives the part "HSMC_B" and the control "ShapeHSMC_B". The temporary strings live
    // until the whole outline call is done.
    for (int p = 0; p < kHsmcPorts; ++p)
        ShapeHSMC[p] = outline(Format("HSMC_%c", 'A' + p).c_str(), Format("ShapeHSMC_%c", 'A' + p).c_str());
    for (int p = 0; p < kFmcPorts; ++p)
        ShapeFMC[p] = outline(Format("FMC_%c", 'A' + p).c_str(), Format("ShapeFMC_%c", 'A' + p).c_str());

    // Right: System Configuration and the buttons.
    auto* groupSystem = Create<TGroupBox>();
    groupSystem->SetCaption("System Configuration");
    // The height of 10 is provisional. FitParent adjusts it once the rows are placed, and the
    // buttons start 16 below the resulting edge, so the layouts must keep their order.
    groupSystem->SetBounds(420, 4, 405, 10);
    auto* labelProject = groupSystem->Create<TLabel>();
    labelProject->SetCaption("Project Name:");
    EditProjectName = groupSystem->Create<TEdit>();
    for (const FlagRow& f : kFlags) {
        auto* c = groupSystem->Create<TCheckBox>();
        c->SetCaption(f.caption);
        c->SetCursor(TCursor::HandPoint);
        c->OnClick = [this](TControl* s) { CheckBoxClick(s); };
        this->*f.box = c;
    }
    CheckBoxDDR3->SetHint("Up to 4GB, 800 data rate");
    {
        TLayout lay(groupSystem, 12, 26);
        lay.Columns({100, 260}).RowHeight(24);
        lay.Row({labelProject, EditProjectName});
        TLayout boxes(groupSystem, 12, lay.Bottom() + 10);
        boxes.Columns({122, 122, 130}, 4).RowHeight(22).RowGap(4);
        boxes.Row({CheckBoxOSC, CheckBoxLED, CheckBoxSeg7})
            .Row({CheckBoxButton, CheckBoxSwitch, CheckBoxSma})
            .Row({CheckBoxTemp, CheckBoxFan, CheckBoxDDR3})
            .Row({CheckBoxSSRAM, CheckBoxFlash});
        boxes.FitParent(10);
    }
    {
        TLayout lay(this, 420, groupSystem->Top() + groupSystem->Height() + 16);
        lay.Columns({128, 128, 133}).RowHeight(30).RowGap(10);
        lay.Row({ButtonDefaultSetting, ButtonLoad, ButtonSave}).Row({ButtonMainBoardSelect, ButtonGen, ButtonExit});
    }

    // Bottom: HSMC Expansion and FMC-A above FMC-B to FMC-D.
    auto* groupHsmc = Create<TGroupBox>();
    groupHsmc->SetCaption("HSMC Expansion");
    groupHsmc->SetBounds(8, 474, 540, 128);
    for (int p = 0; p < kHsmcPorts; ++p) {
        const std::string name = HsmcName(p);
        const panelkit::TCardSlot slot =
            panelkit::CreateCardSlot(groupHsmc, 12 + p * 270, 18, name.c_str(), Format("HSMC_%c", 'A' + p));
        ImageHSMC[p] = slot.picture;
        ComboBoxHSMC[p] = slot.combo;
        EditHSMC[p] = slot.prefix;
        ComboBoxHSMC[p]->OnChange = [this](TControl* s) { ComboBoxHSMCChange(s); };
    }
    // FMC-A stands right of the HSMC group, which ends at 8 + 540 = 548. The other three share the
    // row at 606, just under that group's end at 474 + 128 = 602. The last column ends at 556 +
    // 269 = 825, inside the client width of 831.
    const int fmcLeft[kFmcPorts] = {556, 8, 282, 556};
    const int fmcTop[kFmcPorts] = {474, 606, 606, 606};
    for (int p = 0; p < kFmcPorts; ++p) {
        auto* group = Create<TGroupBox>();
        group->SetCaption(FmcName(p));
        group->SetBounds(fmcLeft[p], fmcTop[p], p == 1 ? 268 : 269, 128);
        const panelkit::TCardSlot slot = panelkit::CreateCardSlot(group, 8, 0, "", Format("FMC_%c", 'A' + p));
        // The group's caption already names the port, so the slot's own header is hidden.
        slot.header->Hide();
        ImageFMC[p] = slot.picture;
        ComboBoxFMC[p] = slot.combo;
        EditFMC[p] = slot.prefix;
        if (p == 0)
            ComboBoxFMC[p]->OnChange = [this](TControl* s) { ComboBoxFMCChange(s); };
        else
            ComboBoxFMC[p]->OnChange = [this](TControl* s) { ComboBoxHSMCChange(s); };
    }
}

// Turns the combo's selected entry into a card id through the list that filled it. Reading it
// against the FMC list could give a different card. Callers treat 0 as no card.
uint8_t TFormCalvenna::HsmcCard(int port) const {
    return CardAtEntry(ComboBoxHSMC[port], m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
}

uint8_t TFormCalvenna::FmcCard(int port) const {
    return CardAtEntry(ComboBoxFMC[port], m_pFmcCards->m_CardIds, m_pFmcCards->m_nCardNum);
}

// Each list is rebuilt before its combos are filled, because CardAtEntry later matches the entries
// to the ids of that same list.
void TFormCalvenna::FillComboBoxes() {
    m_pSetting->BuildCardList(CONNECTOR_HSMC, false, VOLTAGE_2V5);
    for (TComboBox* c : ComboBoxHSMC) FillCardCombo(c, m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
    m_pFmcCards->BuildCardList(CONNECTOR_FMC_HPC, false, VOLTAGE_2V5);
    for (TComboBox* c : ComboBoxFMC) FillCardCombo(c, m_pFmcCards->m_CardIds, m_pFmcCards->m_nCardNum);
}

void TFormCalvenna::SetDefaults(CALVENNA_CONFIG& config) {
    // Clears the whole record, so each port starts with card id 0 and an empty prefix.
    std::memset(&config, 0, sizeof config);
    config.BoardId = MAINBOARD_CALVENNA;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, "CALVENNA");
    for (const FlagRow& f : kFlags) config.*f.flag = 1;
    // Must follow the loop, which has just set it. With DDR3 off, a default design attaches no
    // SODIMM and ReminderText returns an empty text.
    config.bDDR3 = 0;
}

// Leaves BoardId and Size as they are, so the record must already carry them, as it does after
// SetDefaults. Prefixes are stored as typed; PrefixChecks judges them.
bool TFormCalvenna::ControlsToConfig(CALVENNA_CONFIG& config) {
    SetFieldText(config.szProjectName, EditProjectName->Text());
    panelkit::FlagsToRecord(*this, kFlags, config);
    for (int p = 0; p < kHsmcPorts; ++p) {
        // The record keeps ids signed, and its readers take 0 and below as no card. Ids 1 to 127
        // survive the round trip; 200 would be stored as -56 and skipped by AttachCalvennaCards.
        config.nHSMCDaughterId[p] = static_cast<int8_t>(HsmcCard(p));
        SetFieldText(config.szHSMCPrefixName[p], EditHSMC[p]->Text());
    }
    for (int p = 0; p < kFmcPorts; ++p) {
        config.nFMCDaughterId[p] = static_cast<int8_t>(FmcCard(p));
        SetFieldText(config.szFMCPrefixName[p], EditFMC[p]->Text());
    }
    return true;
}

namespace {
// The port's combo on the first entry holding the record's card (a card id
// the list lacks leaves the combo as it was), its prefix the record's while
// the entry is not "None".
void ShowPort(TComboBox* combo, TEdit* edit, const TConfigBase<CALVENNA_CONFIG>& list, int8_t cardId,
              const char (&prefix)[128]) {
    ShowRecordCard(combo, edit, list.m_CardIds, list.m_nCardNum, cardId, FieldText(prefix));
}
}  // namespace

void TFormCalvenna::ConfigToControls(const CALVENNA_CONFIG& config) {
    EditProjectName->SetText(FieldText(config.szProjectName));
    panelkit::RecordToFlags(*this, kFlags, config);
    for (int p = 0; p < kHsmcPorts; ++p)
        ShowPort(ComboBoxHSMC[p], EditHSMC[p], *m_pSetting, config.nHSMCDaughterId[p], config.szHSMCPrefixName[p]);
    for (int p = 0; p < kFmcPorts; ++p)
        ShowPort(ComboBoxFMC[p], EditFMC[p], *m_pFmcCards, config.nFMCDaughterId[p], config.szFMCPrefixName[p]);
    // Pictures and outlines are worked out from the combos and boxes, so they are refreshed only
    // after the record has been put into those.
    ShowCardPictures();
    UpdateShapes();
}

void TFormCalvenna::ShowCardPictures() {
    for (int p = 0; p < kHsmcPorts; ++p) ShowCard(ImageHSMC[p], HsmcCard(p));
    for (int p = 0; p < kFmcPorts; ++p) ShowCard(ImageFMC[p], FmcCard(p));
}

void TFormCalvenna::UpdateShapes() {
    panelkit::ShowFlagShapes(*this, kFlags);
    // The first entry is "None", so only a higher index means a card and shows the outline.
    for (int p = 0; p < kHsmcPorts; ++p) ShapeHSMC[p]->SetVisible(ComboBoxHSMC[p]->ItemIndex() > 0);
    for (int p = 0; p < kFmcPorts; ++p) ShapeFMC[p]->SetVisible(ComboBoxFMC[p]->ItemIndex() > 0);
}

void TFormCalvenna::CheckBoxClick(TControl*) {
    ShowCardPictures();
    UpdateShapes();
}

void TFormCalvenna::ComboBoxHSMCChange(TControl*) {
    ShowCardPictures();
    UpdateShapes();
}

void TFormCalvenna::ComboBoxFMCChange(TControl*) {
    ShowCardPictures();
    UpdateShapes();
}

// Returns false with the text in message when a prefix cannot be used. message must come in empty,
// because the two name loops stop as soon as it holds text. The user therefore sees the first
// faulty port, in the order HSMC-A, HSMC-B, then FMC-A to FMC-D.
bool TFormCalvenna::PrefixChecks(std::string& message) {
    uint8_t hsmcCards[kHsmcPorts], fmcCards[kFmcPorts];
    std::string hsmcPrefixes[kHsmcPorts], fmcPrefixes[kFmcPorts];
    for (int p = 0; p < kHsmcPorts; ++p) {
        hsmcCards[p] = HsmcCard(p);
        hsmcPrefixes[p] = EditHSMC[p]->Text();
        // Compared as Generate will use them: with the default prefix filled in.
        if (hsmcPrefixes[p].empty() && IsHsmcDefaultCard(hsmcCards[p])) hsmcPrefixes[p] = kHsmcDefaultPrefixes[p];
    }
    for (int p = 0; p < kFmcPorts; ++p) {
        fmcCards[p] = FmcCard(p);
        fmcPrefixes[p] = EditFMC[p]->Text();
    }

    // Only prefixes that will start port names are looked at.
    for (int p = 0; p < kHsmcPorts && message.empty(); ++p)
        if (hsmcCards[p] > 0) message = PrefixNameError(HsmcName(p), hsmcPrefixes[p]);
    for (int p = 0; p < kFmcPorts && message.empty(); ++p)
        if (fmcCards[p] > 0) message = PrefixNameError(FmcName(p), fmcPrefixes[p]);
    if (!message.empty()) return false;

    // Sized for the FMC ports and used twice; the HSMC pass fills and reads just the first
    // kHsmcPorts entries. Names are compared within one connector type at a time.
    uint8_t classes[kFmcPorts];
    for (int p = 0; p < kHsmcPorts; ++p) classes[p] = HsmcPrefixCheckClass(hsmcCards[p]);
    if (!CheckHsmcPrefixNames(kHsmcPorts, classes, hsmcPrefixes, message)) return false;
    for (int p = 0; p < kFmcPorts; ++p) classes[p] = FmcPrefixCheckClass(fmcCards[p]);
    return CheckFmcPrefixNames(kFmcPorts, classes, fmcPrefixes, message);
}

std::string TFormCalvenna::ReminderText() { return CheckBoxDDR3->Checked() ? MemoryReminder("DDR3") : std::string(); }

// Changes the record, not the edits. A typed prefix is kept; an empty one on HSMC-B with a default
// card becomes "HSMB_". The condition must match the one in PrefixChecks, or checked and generated
// names would differ.
void TFormCalvenna::DefaultPrefixes(CALVENNA_CONFIG& config) {
    for (int p = 0; p < kHsmcPorts; ++p)
        if (config.szHSMCPrefixName[p][0] == 0 && IsHsmcDefaultCard(static_cast<uint8_t>(config.nHSMCDaughterId[p])))
            SetFieldText(config.szHSMCPrefixName[p], kHsmcDefaultPrefixes[p]);
}

// Returns the message for the first card that does not fit its port, or an empty string. An FMC
// port accepts either FMC connector type, HPC or LPC. Ids of 0 and below count as empty ports.
std::string TFormCalvenna::CalvennaCardsError(const CALVENNA_CONFIG& config) {
    for (int p = 0; p < kHsmcPorts; ++p) {
        const int8_t id = config.nHSMCDaughterId[p];
        if (id > 0 && !CardFits(static_cast<uint8_t>(id), {CONNECTOR_HSMC}))
            return NoPinMapMessage(HsmcName(p), static_cast<uint8_t>(id));
    }
    for (int p = 0; p < kFmcPorts; ++p) {
        const int8_t id = config.nFMCDaughterId[p];
        if (id > 0 && !CardFits(static_cast<uint8_t>(id), {CONNECTOR_FMC_HPC, CONNECTOR_FMC_LPC}))
            return NoPinMapMessage(FmcName(p), static_cast<uint8_t>(id));
    }
    return {};
}

// Adds the cards first and the DDR3 socket last. A failing card returns at once, so the model then
// holds the cards before it but neither the later ones nor the memory.
std::string TFormCalvenna::AttachCalvennaCards(TMainBoard* board, const CALVENNA_CONFIG& config) {
    for (int p = 0; p < kHsmcPorts; ++p) {
        const int8_t id = config.nHSMCDaughterId[p];
        if (id <= 0) continue;
        const uint8_t card = static_cast<uint8_t>(id);
        // The Default card's map differs by port here.
        if (!AttachHsmcKeepingFixedPins(board, MasterHsmc(p), card, FieldText(config.szHSMCPrefixName[p]), 6, p))
            return NoPinMapMessage(HsmcName(p), card);
    }
    for (int p = 0; p < kFmcPorts; ++p) {
        const int8_t id = config.nFMCDaughterId[p];
        if (id <= 0) continue;
        const uint8_t card = static_cast<uint8_t>(id);
        if (!AttachFmcHpc(board, MasterFmc(p), card, FieldText(config.szFMCPrefixName[p]).c_str()))
            return NoPinMapMessage(FmcName(p), card);
    }
    if (config.bDDR3) AttachDdr3SodimmGallowyn(board, MASTER_DDR3_SODIMM, "mem_", 1, 0, 0);
    return {};
}
