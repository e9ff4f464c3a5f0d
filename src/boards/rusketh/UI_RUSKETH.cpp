/*
 * Puts the Rusketh's settings on screen and attaches its HSMC card to the board model. Tables of
 * member pointers join each control to its record field, and the shared frame uses them to move
 * values between the two. The constructor creates the controls, hands over the tables and then
 * starts the panel. For a board, BuildRuskethBoard has to fill the model first, since
 * AttachRuskethCard looks up the connector it adds.
 */
#include "boards/rusketh/UI_RUSKETH.h"

#include <cstring>
#include <memory>

#include "boards/kit/MasterIndexes.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/panel/PanelKit.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

const TPanelVariants kRuskethVariants = {.boardFolder = "RUSKETH"};

// Used for both the board picture and its outlines, so the two stay matched.
constexpr const char* kPicture = "RUSKETH_PANEL_BITMAP";
constexpr const char* kConnector = "HSMC";

using FlagRow = panelkit::TFlagRow<TFormRusketh, RUSKETH_CONFIG>;
using F = TFormRusketh;
using R = RUSKETH_CONFIG;

// One row per check box: the control, its record flag, caption, name and the outlines that go with
// it. Flash and SSRAM share a flag, so that row has two outlines.
const FlagRow kFlags[] = {
    {&F::CheckBoxOSC, &R::bOSC, "CLOCK", "OSC", {&F::ShapeOSC}},
    {&F::CheckBoxLED, &R::bLED, "LED x 4", "LED", {&F::ShapeLED}},
    {&F::CheckBoxButton, &R::bButton, "Button x 4 + CPU_RESET_N", "Button", {&F::ShapeButton}},
    {&F::CheckBoxSDRAM, &R::bSDRAM, "DDR SDRAM", "SDRAM", {&F::ShapeDDR}},
    {&F::CheckBoxFlashSSRAM, &R::bFlashSSRAM, "Flash and SSRAM", "FlashSSRAM", {&F::ShapeFlash, &F::ShapeSSRAM}},
};

// The outlines over the board picture, in the picture panel's order.
const panelkit::TOutlineRow<F> kOutlines[] = {
    {&F::ShapeOSC, "OSC"},
    {&F::ShapeLED, "LED"},
    {&F::ShapeButton, "BUTTON", "ShapeButton"},
    {&F::ShapeDDR, "DDR"},
    {&F::ShapeFlash, "FLASH", "ShapeFlash"},
    {&F::ShapeSSRAM, "SSRAM"},
    {&F::ShapeHSMC, "HSMC"},
};

// Each box has a click handler of its own.
struct FlagHandler {
    // Member pointers let the table be constant and exist before any panel does.
    forms::TCheckBox* F::*box;
    void (F::*click)(forms::TControl*);
};
// Every box in kFlags needs a row here, because the boxes are created with an empty click event.
const FlagHandler kFlagHandlers[] = {
    {&F::CheckBoxOSC, &F::CheckBoxOSCClick},
    {&F::CheckBoxLED, &F::CheckBoxLEDClick},
    {&F::CheckBoxButton, &F::CheckBoxButtonClick},
    {&F::CheckBoxSDRAM, &F::CheckBoxSDRAMClick},
    {&F::CheckBoxFlashSSRAM, &F::CheckBoxFlashSSRAMClick},
};

const panelkit::TProjectRow kProject = {panelkit::FieldOf(&R::szProjectName), "RUSKETH"};

// Its fit is the HSMC rule; AttachRuskethCard attaches it.
const panelkit::TSlotRow<F> kSlots[] = {
    {&F::ComboBoxHSMC,
     &F::EditPrefixHSMC,
     &F::ImageHSMC,
     panelkit::HsmcSlot(panelkit::FieldOf(&R::nHSMCDaughterId), panelkit::FieldOf(&R::szHSMCPrefixName), kConnector,
                        panelkit::TAttachRule::Hsmc, MASTER_HSMC_A, 0, false),
     {&F::ShapeHSMC}},
};

// The attach step's invariants, reported under this unit's name with fixed
// texts and lines, the report a user quotes: it stays the same when this
// file is edited.
#define RUSKETH_ASSERT(cond, text, line) ((cond) ? (void)0 : ::platform::AssertFailed(text, "UI_RUSKETH", line))

}  // namespace

// The order matters: the rows name controls through members that CreateControls sets, and
// InitPanel comes after both.
TFormRusketh::TFormRusketh(TForm* owner) : TBoardPanel(owner, kRuskethVariants, MAINBOARD_RUSKETH) {
    CreateControls();
    UseRows(*this, kProject, kFlags, kSlots);
    InitPanel();
}

// Called from this destructor because the object is still a TFormRusketh here; once the base
// destructor runs, virtual calls no longer reach this class's overrides.
TFormRusketh::~TFormRusketh() { DestructorSavePoint(); }

// Lays the panel out in two columns, each part placed from the bottom of the one before, so a
// change in height moves what lies below it.
void TFormRusketh::CreateControls() {
    CreatePanelForm("FormRusketh", "Velmora Rusketh", 803, 468);
    CaptionButtonsWithoutDots();

    // Left: the logos, the board with its name and outlines, Change Main Board.
    const panelkit::TBoardPicture board = CreateBoardSide({.place = {8, 56, 400, 310},
                                                           .picture = kPicture,
                                                           .name = "Rusketh",
                                                           .nameAt = {16, 8, 368, 34},
                                                           .imageAt = {10, 50, 380, 250},
                                                           .stretch = false,
                                                           .logoGap = 24});
    PanelBoard = board.panel;
    LabelBoardName = board.name;
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kOutlines, {.penWidth = 3, .namePrefix = "Shape"});
    // Sits 12 below the board's panel; with the panel at 56 and 310 high, that is 378.
    ButtonMainBoardSelect->SetBounds(8, PanelBoard->Top() + PanelBoard->Height() + 12, 180, 30);

    // Right: System Configuration, then the buttons.
    const panelkit::TSystemGroup system =
        panelkit::CreateSystemGroup(this, {.place = {420, 8, 375, 10}, .editWidth = 240});
    TGroupBox* group = system.group;
    EditProjectName = system.project;
    panelkit::CreateFlagBoxes(group, *this, kFlags, TNotifyEvent{});
    // The handler row is captured by value, so the event does not depend on the loop variable
    // after the loop has ended.
    for (const FlagHandler& h : kFlagHandlers)
        (this->*h.box)->OnClick = [this, h](TControl* s) { (this->*h.click)(s); };
    const int boxesBottom =
        panelkit::LayOutBoxes(group, system.bottom + 10, {130, 212}, 8, 4,
                              {CheckBoxOSC, CheckBoxLED, {CheckBoxButton, 0, 2}, CheckBoxSDRAM, CheckBoxFlashSSRAM});
    // Creates the combo, prefix box and card image in one go and stores them in this panel's
    // members, which kSlots refers to.
    const panelkit::TCardSlot slot = panelkit::CreateCardSlot(
        group, 12, boxesBottom + 14, "HSMC Connector", "HSMC",
        {ComboBoxHSMC, EditPrefixHSMC, ImageHSMC, [this](TControl* s) { ComboBoxHSMCChange(s); }});
    EditPrefixHSMC->SetName("EditPrefixHSMC");
    panelkit::WidenToParent(slot);
    // The group was created with a placeholder height of 10; its real height is known only once
    // the card slot is in place.
    group->SetHeight(slot.Bottom() + 14);

    // Uses the group's final height, so it has to come after SetHeight.
    LayOutButtonRows(420, group->Top() + group->Height() + 16, {183, 184}, 10,
                     {{ButtonSave, ButtonLoad}, {ButtonGen, ButtonExit}});
}

void TFormRusketh::CheckBoxOSCClick(TControl*) { FlagClicked(); }
void TFormRusketh::CheckBoxLEDClick(TControl*) { FlagClicked(); }
void TFormRusketh::CheckBoxButtonClick(TControl*) { FlagClicked(); }
void TFormRusketh::CheckBoxFlashSSRAMClick(TControl*) { FlagClicked(); }
void TFormRusketh::CheckBoxSDRAMClick(TControl*) { FlagClicked(); }
void TFormRusketh::ComboBoxHSMCChange(TControl*) { SlotChosen(); }

// Static and without controls: it judges the record's card by the same slot facts the panel uses.
std::string TFormRusketh::RuskethCardError(const RUSKETH_CONFIG& config) {
    return panelkit::SlotCardError(kSlots[0].facts, config.nHSMCDaughterId);
}

// Builds the chosen card and joins it to the board's HSMC connector. Having no card is a success
// and leaves the board as it is; a card without a pin map gives a message and also leaves the
// connector untouched.
std::string TFormRusketh::AttachRuskethCard(TMainBoard* board, const RUSKETH_CONFIG& Config) {
    if (Config.nHSMCDaughterId <= 0) return {};
    // The value is above 0 here, so the cast keeps it: 1 to 127.
    const auto card = static_cast<uint8_t>(Config.nHSMCDaughterId);
    const uint8_t Type = DaughterConnectorType(card);
    RUSKETH_ASSERT(Type == CONNECTOR_HSMC, "Type == CONNECTOR_HSMC", 304);
    // BuildRuskethBoard adds this connector under the same condition, a card id above 0, so the
    // model must come from the same record.
    TConnector* pMasterConn = board->FindMasterConnector(MASTER_HSMC_A);
    RUSKETH_ASSERT(pMasterConn, "pMasterConn", 308);
    // Owned here and freed on every return, so whatever the board needs from the card has to be
    // taken over before then.
    auto pDaughter = std::make_unique<TDaughterBoard>();
    // Board id 0: the cards' plain maps, no board's variant; the adaptor
    // cards' header pins at 3.3-V LVTTL.
    if (!pDaughter->BuildCard(card, 0, 0, iostd::LVTTL, "")) return NoPinMapMessage(kConnector, card);
    // The prefix is read within its field, whoever filled the record.
    const std::string prefix = FieldText(Config.szHSMCPrefixName);
    // The call inside the check is the attach step itself. The macro evaluates its condition in
    // every build, exactly once, so the work is not lost where checks are otherwise switched off.
    RUSKETH_ASSERT(pDaughter->UpdateMasterConnector(pMasterConn, prefix.c_str()),
                   "pDaughter->UpdateMasterConnector(pMasterConn, Config.szHSMCPrefixName)", 313);
    return {};
}
