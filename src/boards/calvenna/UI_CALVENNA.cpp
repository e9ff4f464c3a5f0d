#include "boards/calvenna/UI_CALVENNA.h"

#include <cstring>

#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/Reminders.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "platform/Text.h"
#include "settings/RecordText.h"

using namespace forms;
using platform::Format;

namespace {

const TPanelVariants kCalvennaVariants = {
    .boardFolder = "CALVENNA", .bOwnColour = true, .bLoadMessage = true, .defaultSetting = TButtonUse::Bound};

constexpr const char* kPicture = "CALVENNA_PANEL_BITMAP";

using FlagRow = panelkit::TFlagRow<TFormCalvenna, CALVENNA_CONFIG>;

const FlagRow kFlags[] = {
    {&TFormCalvenna::CheckBoxOSC, &CALVENNA_CONFIG::bOSC, "CLOCK ", {&TFormCalvenna::ShapeOSC}},
    {&TFormCalvenna::CheckBoxLED, &CALVENNA_CONFIG::bLED, "LED x  8", {&TFormCalvenna::ShapeLED}},
    {&TFormCalvenna::CheckBoxSeg7, &CALVENNA_CONFIG::bSeg7, "7-Segment x 4", {&TFormCalvenna::ShapeSeg7}},
    {&TFormCalvenna::CheckBoxButton, &CALVENNA_CONFIG::bButton, "Button x 4", {&TFormCalvenna::ShapeButton}},
    {&TFormCalvenna::CheckBoxSwitch, &CALVENNA_CONFIG::bSwitch, "Slide Switch x 8", {&TFormCalvenna::ShapeSwitch}},
    {&TFormCalvenna::CheckBoxSma, &CALVENNA_CONFIG::bSma, "SMA", {&TFormCalvenna::ShapeSma}},
    {&TFormCalvenna::CheckBoxTemp, &CALVENNA_CONFIG::bTemp, "Temperature", {&TFormCalvenna::ShapeTemp}},
    {&TFormCalvenna::CheckBoxDDR3, &CALVENNA_CONFIG::bDDR3, "DDR3 SODIMM", {&TFormCalvenna::ShapeDDR3},
     panelkit::TFlagDefault::Off},
    {&TFormCalvenna::CheckBoxFan, &CALVENNA_CONFIG::bFan, "Fan Control", {&TFormCalvenna::ShapeFan}},
    {&TFormCalvenna::CheckBoxSSRAM, &CALVENNA_CONFIG::bSSRAM, "SSRAM (2MB)", {&TFormCalvenna::ShapeSSRAM}},
    {&TFormCalvenna::CheckBoxFlash, &CALVENNA_CONFIG::bFlash, "Flash (64MB)", {&TFormCalvenna::ShapeFlash}},
};


const char* const kHsmcDefaultPrefixes[TFormCalvenna::kHsmcPorts] = {"HSMA_", "HSMB_"};
const char* const kHsmcNames[TFormCalvenna::kHsmcPorts] = {"HSMC-A", "HSMC-B"};
const char* const kFmcNames[TFormCalvenna::kFmcPorts] = {"FMC-A", "FMC-B", "FMC-C", "FMC-D"};

const panelkit::TProjectRow kProject = {panelkit::FieldOf(&CALVENNA_CONFIG::szProjectName), "CALVENNA"};

// The HSMC Default card's map differs by port here; its prefix is filled in
// while the edit is empty.
panelkit::TSlotFacts HsmcPort(int p) {
    panelkit::TSlotFacts f = panelkit::HsmcSlot(
        panelkit::FieldOf(&CALVENNA_CONFIG::nHSMCDaughterId, p), panelkit::FieldOf(&CALVENNA_CONFIG::szHSMCPrefixName, p),
        kHsmcNames[p], panelkit::TAttachRule::HsmcKeepingFixedPins, MasterHsmc(p), iostd::V2_5, false,
        panelkit::TPrefixRule::HsmcClass);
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
    m_pFmcCards = std::make_unique<TConfigBase<CALVENNA_CONFIG>>(MAINBOARD_CALVENNA);
    CreateControls();
    UseRows(*this, kProject, kFlags);
    for (int p = 0; p < kHsmcPorts; ++p) UseSlot(ComboBoxHSMC[p], EditHSMC[p], ImageHSMC[p], {ShapeHSMC[p]}, HsmcPort(p));
    for (int p = 0; p < kFmcPorts; ++p) UseSlot(ComboBoxFMC[p], EditFMC[p], ImageFMC[p], {ShapeFMC[p]}, FmcPort(p));
    InitPanel();
}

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
    for (int p = 0; p < kHsmcPorts; ++p)
        ShapeHSMC[p] = outline(Format("HSMC_%c", 'A' + p).c_str(), Format("ShapeHSMC_%c", 'A' + p).c_str());
    for (int p = 0; p < kFmcPorts; ++p)
        ShapeFMC[p] = outline(Format("FMC_%c", 'A' + p).c_str(), Format("ShapeFMC_%c", 'A' + p).c_str());

    // Right: System Configuration and the buttons.
    const panelkit::TSystemGroup system = panelkit::CreateSystemGroup(this, {420, 4, 405, 10}, 260);
    TGroupBox* groupSystem = system.group;
    EditProjectName = system.project;
    panelkit::CreateFlagBoxes(groupSystem, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    CheckBoxDDR3->SetHint("Up to 4GB, 800 data rate");
    {
        TLayout boxes(groupSystem, 12, system.bottom + 10);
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
        const std::string name = kHsmcNames[p];
        const panelkit::TCardSlot slot =
            panelkit::CreateCardSlot(groupHsmc, 12 + p * 270, 18, name.c_str(), Format("HSMC_%c", 'A' + p));
        ImageHSMC[p] = slot.picture;
        ComboBoxHSMC[p] = slot.combo;
        EditHSMC[p] = slot.prefix;
        ComboBoxHSMC[p]->OnChange = [this](TControl* s) { ComboBoxHSMCChange(s); };
    }
    const int fmcLeft[kFmcPorts] = {556, 8, 282, 556};
    const int fmcTop[kFmcPorts] = {474, 606, 606, 606};
    for (int p = 0; p < kFmcPorts; ++p) {
        auto* group = Create<TGroupBox>();
        group->SetCaption(kFmcNames[p]);
        group->SetBounds(fmcLeft[p], fmcTop[p], p == 1 ? 268 : 269, 128);
        const panelkit::TCardSlot slot = panelkit::CreateCardSlot(group, 8, 0, "", Format("FMC_%c", 'A' + p));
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

void TFormCalvenna::FillComboBoxes() {
    TBoardPanel::FillComboBoxes();
    KeepCardList(*m_pFmcCards, kHsmcPorts);
}

void TFormCalvenna::CheckBoxClick(TControl*) { FlagClicked(); }
void TFormCalvenna::ComboBoxHSMCChange(TControl*) { SlotChosen(); }
void TFormCalvenna::ComboBoxFMCChange(TControl*) { SlotChosen(); }

std::string TFormCalvenna::ReminderText() { return CheckBoxDDR3->Checked() ? MemoryReminder("DDR3") : std::string(); }

std::string TFormCalvenna::AttachCards(TMainBoard* board, const CALVENNA_CONFIG& record) {
    const std::string failure = TBoardPanel::AttachCards(board, record);
    if (failure.empty() && record.bDDR3) AttachDdr3SodimmGallowyn(board, MASTER_DDR3_SODIMM, "mem_", 1, iostd::V1_5, iostd::V1_5);
    return failure;
}
