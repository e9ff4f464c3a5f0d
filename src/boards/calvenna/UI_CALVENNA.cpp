/*
 * Builds the Calvenna configuration window and ties its controls to the bytes of a CALVENNA_CONFIG
 * record. The tables at the top pair member pointers of the form with fields of the record, so the
 * shared base class can handle flags and card slots from data. The constructor creates the
 * controls, registers the rows and the six slots, then starts the panel; that order matters
 * because CreateControls sets the pointers being registered. Slots are numbered with the two HSMC
 * ports first and the four FMC ports after them, a numbering the card accessors and FillComboBoxes
 * share.
 */
#include "boards/calvenna/UI_CALVENNA.h"

#include <cstring>

#include "boards/kit/Reminders.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "model/DaughterBoard.h"
#include "platform/Text.h"
#include "settings/RecordText.h"

using namespace forms;
using platform::Format;

namespace {

const TPanelVariants kCalvennaVariants = {
    .boardFolder = "CALVENNA", .bOwnColour = true, .bLoadMessage = true, .defaultSetting = TButtonUse::Bound};

using FlagRow = panelkit::TFlagRow<TFormCalvenna, CALVENNA_CONFIG>;

// Each row serves twice: CreateFlagBoxes makes the check box from it, and UseRows ties that box to
// its record byte and outline. A new flag needs a row here and a place in the LayOutBoxes list in
// CreateControls, whose order differs: there Fan comes before DDR3. DDR3 is the one row that sets
// its own default, Off.
const FlagRow kFlags[] = {
    {&TFormCalvenna::CheckBoxOSC, &CALVENNA_CONFIG::bOSC, "CLOCK ", "OSC", {&TFormCalvenna::ShapeOSC}},
    {&TFormCalvenna::CheckBoxLED, &CALVENNA_CONFIG::bLED, "LED x  8", "LED", {&TFormCalvenna::ShapeLED}},
    {&TFormCalvenna::CheckBoxSeg7, &CALVENNA_CONFIG::bSeg7, "7-Segment x 4", "Seg7", {&TFormCalvenna::ShapeSeg7}},
    {&TFormCalvenna::CheckBoxButton, &CALVENNA_CONFIG::bButton, "Button x 4", "Button", {&TFormCalvenna::ShapeButton}},
    {&TFormCalvenna::CheckBoxSwitch,
     &CALVENNA_CONFIG::bSwitch,
     "Slide Switch x 8",
     "Switch",
     {&TFormCalvenna::ShapeSwitch}},
    {&TFormCalvenna::CheckBoxSma, &CALVENNA_CONFIG::bSma, "SMA", "Sma", {&TFormCalvenna::ShapeSma}},
    {&TFormCalvenna::CheckBoxTemp, &CALVENNA_CONFIG::bTemp, "Temperature", "Temp", {&TFormCalvenna::ShapeTemp}},
    {&TFormCalvenna::CheckBoxDDR3,
     &CALVENNA_CONFIG::bDDR3,
     "DDR3 SODIMM",
     "DDR3",
     {&TFormCalvenna::ShapeDDR3},
     panelkit::TFlagDefault::Off},
    {&TFormCalvenna::CheckBoxFan, &CALVENNA_CONFIG::bFan, "Fan Control", "Fan", {&TFormCalvenna::ShapeFan}},
    {&TFormCalvenna::CheckBoxSSRAM, &CALVENNA_CONFIG::bSSRAM, "SSRAM (2MB)", "SSRAM", {&TFormCalvenna::ShapeSSRAM}},
    {&TFormCalvenna::CheckBoxFlash, &CALVENNA_CONFIG::bFlash, "Flash (64MB)", "Flash", {&TFormCalvenna::ShapeFlash}},
};

// The board alone, under the logos.
constexpr const char* kPicture = "CALVENNA_PANEL_BITMAP";
const panelkit::TBoardSide kBoardSide = {
    .place = {8, 56, 400, 410}, .picture = kPicture, .bevel = TBevelKind::Lowered, .logoX = 10, .logoGap = 38};

// Without a third entry the shape is named by prefix and part, so OSC gives ShapeOSC. Where the
// part's spelling differs from the member's, the name is written out: SEG7 alone would give
// ShapeSEG7, not ShapeSeg7.
const panelkit::TOutlineRow<TFormCalvenna> kOutlines[] = {
    {&TFormCalvenna::ShapeOSC, "OSC"},
    {&TFormCalvenna::ShapeLED, "LED"},
    {&TFormCalvenna::ShapeSeg7, "SEG7", "ShapeSeg7"},
    {&TFormCalvenna::ShapeButton, "BUTTON", "ShapeButton"},
    {&TFormCalvenna::ShapeSwitch, "SWITCH", "ShapeSwitch"},
    {&TFormCalvenna::ShapeSma, "SMA", "ShapeSma"},
    {&TFormCalvenna::ShapeTemp, "TEMP", "ShapeTemp"},
    {&TFormCalvenna::ShapeFan, "FAN", "ShapeFan", false, TShapeType::Ellipse},
    {&TFormCalvenna::ShapeSSRAM, "SSRAM"},
    {&TFormCalvenna::ShapeFlash, "FLASH", "ShapeFlash"},
    {&TFormCalvenna::ShapeDDR3, "DDR3"},
};

// A port's outline, <kind>_<letter> on the picture, named Shape<kind>_<letter>.
// FMC-A beside the HSMC group, FMC-B to FMC-D in the row below.
const panelkit::TPlace kFmcPlaces[TFormCalvenna::kFmcPorts] = {
    {556, 474, 269, 128}, {8, 606, 268, 128}, {282, 606, 269, 128}, {556, 606, 269, 128}};

const char* const kHsmcDefaultPrefixes[TFormCalvenna::kHsmcPorts] = {"HSMA_", "HSMB_"};
const char* const kHsmcNames[TFormCalvenna::kHsmcPorts] = {"HSMC-A", "HSMC-B"};
const char* const kFmcNames[TFormCalvenna::kFmcPorts] = {"FMC-A", "FMC-B", "FMC-C", "FMC-D"};

const panelkit::TProjectRow kProject = {panelkit::FieldOf(&CALVENNA_CONFIG::szProjectName), "CALVENNA"};

// The HSMC Default card's map differs by port here; its prefix is filled in
// while the edit is empty.
panelkit::TSlotFacts HsmcPort(int p) {
    // For p = 1 this ties the slot to nHSMCDaughterId[1] and to the prefix text at byte 277 of the
    // record, under the name HSMC-B. The port number and the default prefix, here HSMB_, are then
    // set on the result.
    panelkit::TSlotFacts f = panelkit::HsmcSlot(panelkit::FieldOf(&CALVENNA_CONFIG::nHSMCDaughterId, p),
                                                panelkit::FieldOf(&CALVENNA_CONFIG::szHSMCPrefixName, p), kHsmcNames[p],
                                                panelkit::TAttachRule::HsmcKeepingFixedPins, MasterHsmc(p), iostd::V2_5,
                                                false, panelkit::TPrefixRule::HsmcClass);
    f.port = p;
    f.defaultPrefix = kHsmcDefaultPrefixes[p];
    return f;
}
panelkit::TSlotFacts FmcPort(int p) {
    return panelkit::FmcSlot(panelkit::FieldOf(&CALVENNA_CONFIG::nFMCDaughterId, p),
                             panelkit::FieldOf(&CALVENNA_CONFIG::szFMCPrefixName, p), kFmcNames[p], CONNECTOR_FMC_HPC,
                             false, panelkit::TAttachRule::FmcHpc, MasterFmc(p));
}

}  // namespace

TFormCalvenna::TFormCalvenna(TForm* owner) : TBoardPanel(owner, kCalvennaVariants, MAINBOARD_CALVENNA) {
    // Made before anything that can lead to FillComboBoxes, which dereferences it.
    m_pFmcCards = std::make_unique<TConfigBase<CALVENNA_CONFIG>>(MAINBOARD_CALVENNA);
    CreateControls();
    UseRows(*this, kProject, kFlags);
    // HSMC slots go first: HsmcCard(port) reads slot port and FmcCard(port) reads slot 2 + port,
    // so FMC-D is slot 5. Swapping the two loops would make both return the card of a different
    // port.
    for (int p = 0; p < kHsmcPorts; ++p)
        UseSlot(ComboBoxHSMC[p], EditHSMC[p], ImageHSMC[p], {ShapeHSMC[p]}, HsmcPort(p));
    for (int p = 0; p < kFmcPorts; ++p) UseSlot(ComboBoxFMC[p], EditFMC[p], ImageFMC[p], {ShapeFMC[p]}, FmcPort(p));
    // Runs from this constructor's body, where virtual calls already reach this class's overrides;
    // from the base constructor they would not.
    InitPanel();
}

// Called here and not left to the base destructor, by which time this class's overrides and
// m_pFmcCards are gone.
TFormCalvenna::~TFormCalvenna() { DestructorSavePoint(); }

void TFormCalvenna::CreateControls() {
    CreatePanelForm("FormCalvenna", "Velmora Calvenna V1.0.0", 831, 736);

    // Left: the logos and the board with its outlines.
    PanelBoard = CreateBoardSide(kBoardSide).panel;
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kOutlines, {.namePrefix = "Shape"});
    constexpr panelkit::TOutlineLook kNamed = {.namePrefix = "Shape"};
    panelkit::CreateOutlines(ShapeHSMC, ImageBoard, kPicture, panelkit::LetteredParts("HSMC_", kHsmcPorts), kNamed);
    panelkit::CreateOutlines(ShapeFMC, ImageBoard, kPicture, panelkit::LetteredParts("FMC_", kFmcPorts), kNamed);

    // Right: System Configuration and the buttons.
    const panelkit::TSystemGroup system =
        panelkit::CreateSystemGroup(this, {.place = {420, 4, 405, 10}, .editWidth = 260});
    TGroupBox* groupSystem = system.group;
    EditProjectName = system.project;
    panelkit::CreateFlagBoxes(groupSystem, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    CheckBoxDDR3->SetHint("Up to 4GB, 800 data rate");
    const int boxesBottom =
        panelkit::LayOutBoxes(groupSystem, system.bottom + 10, {122, 122, 130}, 4, 4,
                              {CheckBoxOSC, CheckBoxLED, CheckBoxSeg7, CheckBoxButton, CheckBoxSwitch, CheckBoxSma,
                               CheckBoxTemp, CheckBoxFan, CheckBoxDDR3, CheckBoxSSRAM, CheckBoxFlash});
    // The buttons are placed from the group's height, so it has to be final before LayOutButtons
    // is called.
    groupSystem->SetHeight(boxesBottom + 10);
    LayOutButtons(420, groupSystem->Top() + groupSystem->Height() + 16, {128, 128, 133}, 10);

    // Bottom: HSMC Expansion and FMC-A above FMC-B to FMC-D.
    auto* groupHsmc = Create<TGroupBox>();
    groupHsmc->SetCaption("HSMC Expansion");
    groupHsmc->SetBounds(8, 474, 540, 128);
    const auto hsmcChange = [this](TControl* s) { ComboBoxHSMCChange(s); };
    for (int p = 0; p < kHsmcPorts; ++p)
        panelkit::CreateCardSlot(groupHsmc, 12 + p * 270, 18, kHsmcNames[p], Format("HSMC_%c", 'A' + p),
                                 {ComboBoxHSMC[p], EditHSMC[p], ImageHSMC[p], hsmcChange});
    // Each FMC port is a group of its own, captioned with the port's name.
    for (int p = 0; p < kFmcPorts; ++p) {
        auto* group = Create<TGroupBox>();
        group->SetCaption(kFmcNames[p]);
        group->SetBounds(kFmcPlaces[p].x, kFmcPlaces[p].y, kFmcPlaces[p].w, kFmcPlaces[p].h);
        const TNotifyEvent change = p == 0 ? TNotifyEvent([this](TControl* s) { ComboBoxFMCChange(s); }) : hsmcChange;
        // The group's caption already shows the port's name, so the slot's own header is left
        // empty and hidden.
        panelkit::CreateCardSlot(group, 8, 0, "", Format("FMC_%c", 'A' + p),
                                 {ComboBoxFMC[p], EditFMC[p], ImageFMC[p], change})
            .header->Hide();
    }
}

void TFormCalvenna::FillComboBoxes() {
    TBoardPanel::FillComboBoxes();
    // The base call has to come first, since the list kept here is the one it fills for slot 2,
    // which is FMC-A.
    KeepCardList(*m_pFmcCards, kHsmcPorts);
}

void TFormCalvenna::CheckBoxClick(TControl*) { FlagClicked(); }
void TFormCalvenna::ComboBoxHSMCChange(TControl*) { SlotChosen(); }
void TFormCalvenna::ComboBoxFMCChange(TControl*) { SlotChosen(); }

std::string TFormCalvenna::ReminderText() { return CheckBoxDDR3->Checked() ? MemoryReminder("DDR3") : std::string(); }

std::string TFormCalvenna::AttachCards(TMainBoard* board, const CALVENNA_CONFIG& record) {
    // The DDR3 module is attached only when the ports' cards went in without a failure text and
    // bDDR3 is set; otherwise the text, empty or not, is passed on unchanged.
    const std::string failure = TBoardPanel::AttachCards(board, record);
    if (failure.empty() && record.bDDR3)
        AttachDdr3SodimmGallowyn(board, MASTER_DDR3_SODIMM, "mem_", 1, iostd::V1_5, iostd::V1_5);
    return failure;
}
