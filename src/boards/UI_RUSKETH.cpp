/*
 * Builds the Rusketh panel, keeps it in step with a RUSKETH_CONFIG record and attaches the chosen
 * HSMC card to a board model. The kFlags table links the check boxes with their record flags and
 * outlines, and the single card combo is read through the list that FillComboBoxes builds. A
 * choice travels from combo entry to card id, into the record through ControlsToConfig, and from
 * the record alone into RuskethCardError and AttachRuskethCard. Problems a user can cause come
 * back as text, while broken assumptions in the attach step go to an assert.
 */
#include "boards/UI_RUSKETH.h"

#include <cstring>
#include <memory>

#include "boards/MasterIndexes.h"
#include "boards/PanelKit.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

// Fields not named here keep the defaults of TPanelVariants. The destructor save point needs the
// matching call in the destructor below.
const TPanelVariants kRuskethVariants = {
    .boardFolder = "RUSKETH",
    .bOwnColour = false,
    .savePoint = TSavePoint::Destructor,
    .bLoadMessage = false,
    .bSuccessBox = false,
    .defaultSetting = TButtonUse::Absent,
    .changeMainBoard = TButtonUse::Bound,
};

constexpr const char* kPicture = "RUSKETH_PANEL_BITMAP";
// Names the connector in the messages for a bad prefix and for an unsuitable card, so that both
// use the same word.
constexpr const char* kConnector = "HSMC";

using FlagRow = panelkit::TFlagRow<TFormRusketh, RUSKETH_CONFIG>;
using F = TFormRusketh;
using R = RUSKETH_CONFIG;

// A row may govern several outlines: the last one shows or hides flash and SSRAM together under
// one flag. SetDefaults also walks this table, so a row added here is switched on by default, and
// its box still needs a place in the layout and a click handler.
const FlagRow kFlags[] = {
    {&F::CheckBoxOSC, &R::bOSC, "CLOCK", {&F::ShapeOSC}},
    {&F::CheckBoxLED, &R::bLED, "LED x 4", {&F::ShapeLED}},
    {&F::CheckBoxButton, &R::bButton, "Button x 4 + CPU_RESET_N", {&F::ShapeButton}},
    {&F::CheckBoxSDRAM, &R::bSDRAM, "DDR SDRAM", {&F::ShapeDDR}},
    {&F::CheckBoxFlashSSRAM, &R::bFlashSSRAM, "Flash and SSRAM", {&F::ShapeFlash, &F::ShapeSSRAM}},
};

// The attach step's invariants, reported under this unit with the texts and
// lines the program has always named for them.
#define RUSKETH_ASSERT(cond, text, line) ((cond) ? (void)0 : ::platform::AssertFailed(text, "UI_RUSKETH", line))

}  // namespace

TFormRusketh::TFormRusketh(TForm* owner) : TBoardPanel(owner, kRuskethVariants, MAINBOARD_RUSKETH) {
    // InitPanel comes second because the overrides of this class use the controls directly and
    // would meet unset pointers otherwise.
    CreateControls();
    InitPanel();
}

// Runs while the object is still a whole TFormRusketh, so virtual calls made from the save point
// reach its overrides; from a base destructor they no longer would.
TFormRusketh::~TFormRusketh() { DestructorSavePoint(); }

void TFormRusketh::CreateControls() {
    SetName("FormRusketh");
    SetCaption("Velmora Rusketh");
    SetBorderStyle(TBorderStyle::None);
    SetClientWidth(803);
    SetClientHeight(468);
    SetFont({"MS Sans Serif", 16, false, clBlack});
    CreateFrameControls();
    ButtonSave->SetCaption("Save Setting");
    ButtonLoad->SetCaption("Load Setting");
    ButtonGen->SetCaption("Generate");

    // Left: the logos, the board with its name and outlines, Change Main Board.
    const panelkit::TLogos logos = panelkit::CreateLogos(this, 8, 8, 24);
    ImageAltera = logos.chip;
    ImageVelmora = logos.maker;
    ImageAltera->SetName("ImageAltera");
    ImageVelmora->SetName("ImageVelmora");
    PanelBoard = Create<TPanel>();
    PanelBoard->SetBevelOuter(TBevelKind::Lowered);
    PanelBoard->SetBounds(8, 56, 400, 310);
    LabelBoardName = PanelBoard->Create<TLabel>();
    LabelBoardName->SetCaption("Rusketh");
    LabelBoardName->SetFont({"", 24, true, clBlack});
    LabelBoardName->SetBounds(16, 8, 368, 34);
    ImageBoard = PanelBoard->Create<TImage>();
    ImageBoard->SetBounds(10, 50, 380, 250);
    ImageBoard->LoadPicture(kPicture);
    // The part name selects the area within the picture, and the second argument becomes the
    // control's name.
    auto outline = [this](const char* part, const char* name) {
        TShape* s = panelkit::PartOutlineOver(PanelBoard, ImageBoard, kPicture, part, 3);
        s->SetName(name);
        return s;
    };
    ShapeOSC = outline("OSC", "ShapeOSC");
    ShapeLED = outline("LED", "ShapeLED");
    ShapeButton = outline("BUTTON", "ShapeButton");
    ShapeDDR = outline("DDR", "ShapeDDR");
    ShapeFlash = outline("FLASH", "ShapeFlash");
    ShapeSSRAM = outline("SSRAM", "ShapeSSRAM");
    ShapeHSMC = outline("HSMC", "ShapeHSMC");
    // The panel ends at 56 + 310 = 366, which puts this button at 378.
    ButtonMainBoardSelect->SetBounds(8, PanelBoard->Top() + PanelBoard->Height() + 12, 180, 30);

    // Right: System Configuration, then the buttons.
    auto* group = Create<TGroupBox>();
    group->SetCaption("System Configuration");
    group->SetBounds(420, 8, 375, 10);
    auto* labelProject = group->Create<TLabel>();
    labelProject->SetCaption("Project Name:");
    EditProjectName = group->Create<TEdit>();
    // This loop fills the box members through the table, so it has to come before the OnClick
    // assignments, which dereference them.
    for (const FlagRow& f : kFlags) {
        auto* c = group->Create<TCheckBox>();
        c->SetCaption(f.caption);
        c->SetCursor(TCursor::HandPoint);
        this->*f.box = c;
    }
    CheckBoxOSC->OnClick = [this](TControl* s) { CheckBoxOSCClick(s); };
    CheckBoxLED->OnClick = [this](TControl* s) { CheckBoxLEDClick(s); };
    CheckBoxButton->OnClick = [this](TControl* s) { CheckBoxButtonClick(s); };
    CheckBoxSDRAM->OnClick = [this](TControl* s) { CheckBoxSDRAMClick(s); };
    CheckBoxFlashSSRAM->OnClick = [this](TControl* s) { CheckBoxFlashSSRAMClick(s); };
    TLayout lay(group, 12, 26);
    lay.Columns({100, 240}).RowHeight(24);
    lay.Row({labelProject, EditProjectName});
    TLayout boxes(group, 12, lay.Bottom() + 10);
    boxes.Columns({130, 212}, 8).RowHeight(22).RowGap(4);
    boxes.Row({CheckBoxOSC, CheckBoxLED})
        .Row({{CheckBoxButton, 0, 2}})
        .Row({CheckBoxSDRAM, CheckBoxFlashSSRAM});
    const panelkit::TCardSlot slot =
        panelkit::CreateCardSlot(group, 12, boxes.Bottom() + 14, "HSMC Connector", "HSMC");
    ComboBoxHSMC = slot.combo;
    EditPrefixHSMC = slot.prefix;
    ImageHSMC = slot.picture;
    EditPrefixHSMC->SetName("EditPrefixHSMC");
    // Card names are long: the combo and the edit take the group's width.
    for (TControl* c : {static_cast<TControl*>(ComboBoxHSMC), static_cast<TControl*>(EditPrefixHSMC)})
        c->SetWidth(group->Width() - c->Left() - 12);
    ComboBoxHSMC->OnChange = [this](TControl* s) { ComboBoxHSMCChange(s); };
    // The group was created with a height of only 10. The real height must be set before the
    // buttons below are laid out, as their top is computed from it.
    group->SetHeight(ImageHSMC->Top() + ImageHSMC->Height() + 14);

    TLayout buttons(this, 420, group->Top() + group->Height() + 16);
    buttons.Columns({183, 184}).RowHeight(30).RowGap(10);
    buttons.Row({ButtonSave, ButtonLoad}).Row({ButtonGen, ButtonExit});
}

// Valid only while the combo still shows the list it was filled from, because the entry is
// translated through m_CardIds.
uint8_t TFormRusketh::HsmcCard() const {
    return CardAtEntry(ComboBoxHSMC, m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
}

void TFormRusketh::FillComboBoxes() {
    m_pSetting->BuildCardList(CONNECTOR_HSMC, false, VOLTAGE_2V5);
    FillCardCombo(ComboBoxHSMC, m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
}

// Clearing first leaves card id 0, meaning no card, and an empty prefix. Every flag in the table
// is then set, so the default board has all its listed parts.
void TFormRusketh::SetDefaults(RUSKETH_CONFIG& config) {
    std::memset(&config, 0, sizeof config);
    config.BoardId = MAINBOARD_RUSKETH;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, "RUSKETH");
    for (const FlagRow& f : kFlags) config.*f.flag = 1;
}

bool TFormRusketh::ControlsToConfig(RUSKETH_CONFIG& config) {
    config.BoardId = MAINBOARD_RUSKETH;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, EditProjectName->Text());
    panelkit::FlagsToRecord(*this, kFlags, config);
    // The cast makes the id signed, and the readers below count only values above 0 as a card, so
    // 0 passes through as no card.
    config.nHSMCDaughterId = static_cast<int8_t>(HsmcCard());
    SetFieldText(config.szHSMCPrefixName, EditPrefixHSMC->Text());
    return true;
}

void TFormRusketh::ConfigToControls(const RUSKETH_CONFIG& config) {
    EditProjectName->SetText(FieldText(config.szProjectName));
    panelkit::RecordToFlags(*this, kFlags, config);
    ShowRecordCard(ComboBoxHSMC, EditPrefixHSMC, m_pSetting->m_CardIds, m_pSetting->m_nCardNum,
                   config.nHSMCDaughterId, FieldText(config.szHSMCPrefixName));
    // Both calls read the combo that ShowRecordCard has just set, so they cannot move above it.
    ShowCardPictures();
    UpdateShapes();
}

void TFormRusketh::ShowCardPictures() { ShowCard(ImageHSMC, HsmcCard()); }

// An index of 0 or below hides the HSMC outline, which unlike the others follows the combo and not
// a flag.
void TFormRusketh::UpdateShapes() {
    panelkit::ShowFlagShapes(*this, kFlags);
    ShapeHSMC->SetVisible(ComboBoxHSMC->ItemIndex() > 0);
}

void TFormRusketh::CheckBoxOSCClick(TControl*) { UpdateShapes(); }
void TFormRusketh::CheckBoxLEDClick(TControl*) { UpdateShapes(); }
void TFormRusketh::CheckBoxButtonClick(TControl*) { UpdateShapes(); }
void TFormRusketh::CheckBoxFlashSSRAMClick(TControl*) { UpdateShapes(); }
void TFormRusketh::CheckBoxSDRAMClick(TControl*) { UpdateShapes(); }

void TFormRusketh::ComboBoxHSMCChange(TControl*) {
    ShowCardPictures();
    UpdateShapes();
}

// One connector: no prefix to compare, but a prefix in use starts port names.
bool TFormRusketh::PrefixChecks(std::string& message) {
    // With no card chosen, message is left as it came in, and the result is taken from message
    // itself. The caller therefore has to pass it in empty for that case to succeed.
    if (HsmcCard() > 0) message = PrefixNameError(kConnector, EditPrefixHSMC->Text());
    return message.empty();
}

// Ids of 0 and below mean that no card is in use and yield no error, the same rule by which
// AttachRuskethCard returns early.
std::string TFormRusketh::RuskethCardError(const RUSKETH_CONFIG& config) {
    const int8_t id = config.nHSMCDaughterId;
    if (id > 0 && !CardFits(static_cast<uint8_t>(id), {CONNECTOR_HSMC}))
        return NoPinMapMessage(kConnector, static_cast<uint8_t>(id));
    return {};
}

std::string TFormRusketh::AttachRuskethCard(TMainBoard* board, const RUSKETH_CONFIG& Config) {
    if (Config.nHSMCDaughterId <= 0) return {};
    const auto card = static_cast<uint8_t>(Config.nHSMCDaughterId);
    // RuskethCardError reports a card for another connector as text; at this point such a card
    // trips the assert instead, so the check belongs before the attach.
    const uint8_t Type = DaughterConnectorType(card);
    RUSKETH_ASSERT(Type == CONNECTOR_HSMC, "Type == CONNECTOR_HSMC", 304);
    TConnector* pMasterConn = board->FindMasterConnector(MASTER_HSMC_A);
    RUSKETH_ASSERT(pMasterConn, "pMasterConn", 308);
    // The daughter board is freed when this function returns. What lasts is the change
    // UpdateMasterConnector makes, and a card that cannot be built returns before that call.
    auto pDaughter = std::make_unique<TDaughterBoard>();
    // Board id 0: the cards' plain maps, no board's variant; the adaptor
    // cards' header pins at 3.3-V LVTTL (index 8).
    if (!pDaughter->BuildCard(card, 0, 0, 8, "")) return NoPinMapMessage(kConnector, card);
    // The prefix is read within its field, whoever filled the record.
    const std::string prefix = FieldText(Config.szHSMCPrefixName);
    // The attaching happens inside the condition, so it must be evaluated in every build.
    // RUSKETH_ASSERT does that, whereas the standard assert would drop the call under NDEBUG.
    RUSKETH_ASSERT(pDaughter->UpdateMasterConnector(pMasterConn, prefix.c_str()),
                   "pDaughter->UpdateMasterConnector(pMasterConn, Config.szHSMCPrefixName)", 313);
    return {};
}
