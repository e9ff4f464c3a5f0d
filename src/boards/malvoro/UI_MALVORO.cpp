/*
 * Builds the Malvoro's settings form and moves its values between the controls and the board
 * record. Static tables pair check boxes, card slots and outlines with form members and record
 * fields; the constructor creates the controls, registers the tables with TBoardPanel and then
 * calls InitPanel. The base class is called first in most overrides, which then add what is
 * special to this board: the clock chip combos held in m_Pll, the DDR3 socket and the rule that
 * ties two clock outputs together. A clock combo depends on both its record byte and its chip's
 * check box, so the boxes have to be set before the combos are refreshed.
 */
#include "boards/malvoro/UI_MALVORO.h"

#include <algorithm>
#include <vector>

#include "boards/kit/IoStandards.h"
#include "boards/kit/MasterIndexes.h"
#include "boards/kit/Reminders.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/panel/PanelKit.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace forms;
using platform::Format;

namespace {

// Change Main Board asks for the selector; no Select All; the layout calls
// its "Default Setting" button ButtonDefault.
const TPanelVariants kMalvoroVariants = [] {
    // Built in a lambda so that the button's name can be changed before the constant is complete.
    TPanelVariants v = SettingsClassPanelVariants("MALVORO", TButtonUse::Bound, TButtonUse::Absent);
    v.defaultSettingName = "ButtonDefault";
    return v;
}();

// One picture resource gives the board's size, the image and the places of the outlines, so they
// cannot drift apart.
constexpr const char* kPicture = "MALVORO_PANEL_BITMAP";

using F = TFormMalvoro;
using R = TFormMalvoro::MALVORO_CONFIG;
using FlagRow = panelkit::TFlagRow<F, R>;

// The same name that TConfigMalvoro::SetDefaults writes into the record.
const panelkit::TProjectRow kProject = {panelkit::FieldOf(&R::szProjectName), "MALVORO"};

// Each row ties a check box to its record byte, its texts and its outline. Rows without
// TFlagDefault::Off are the twelve flags that TConfigMalvoro::SetDefaults sets to 1. Row order is
// also the order in which the boxes are passed to the layout.
const FlagRow kFlags[] = {
    {&F::CheckBoxOSC, &R::bClock, "CLOCK ", "OSC", {&F::ShapeOSC}},
    {&F::CheckBoxLED, &R::bLed, "LED x  4", "LED", {&F::ShapeLED}},
    {&F::CheckBoxButton, &R::bKey, "Button x 4", "Button", {&F::ShapeButton}},
    {&F::CheckBoxSwitch, &R::bSwitch, "Switch x 4", "Switch", {&F::ShapeSwitch}},
    {&F::CheckBoxPower, &R::bPowerMonitor, "Power Monitor", "Power", {&F::ShapePower}},
    {&F::CheckBoxTemp, &R::bTemp, "Temperature Sensor", "Temp", {&F::ShapeTemp}},
    {&F::CheckBoxSSRAM, &R::bSsram, "SSRAM (2MB)", "SSRAM", {&F::ShapeSSRAM}},
    {&F::CheckBoxFan, &R::bFan, "Fan Control", "Fan", {&F::ShapeFan}},
    {&F::CheckBoxFlash, &R::bFlash, "Flash (128MB)", "Flash", {&F::ShapeFlash}},
    {&F::CheckBoxUart2Usb, &R::bUart2Usb, "UART to USB", "Uart2Usb", {&F::ShapeUart2Usb}},
    {&F::CheckBoxSdcard, &R::bSdCard, "MicroSD Socket", "Sdcard", {&F::ShapeSdcard}},
    {&F::CheckBoxSma, &R::bSma, "SMA", "Sma", {&F::ShapeSma}},
    {&F::CheckBoxDDR3, &R::bDdr3, "DDR3 SODIMM", "DDR3", {&F::ShapeDDR3}, panelkit::TFlagDefault::Off},
    {&F::CheckBoxSataHost, &R::bSataHost, "Sata Host", "SataHost", {&F::ShapeSataHost}, panelkit::TFlagDefault::Off},
    {&F::CheckBoxPCIe, &R::bPcie, "PCI Express", "PCIe", {&F::ShapePCIe}, panelkit::TFlagDefault::Off},
    {&F::CheckBoxSataDevice,
     &R::bSataDevice,
     "Sata Device",
     "SataDevice",
     {&F::ShapeSataDevice},
     panelkit::TFlagDefault::Off},
    {&F::CheckBoxExtCdcmPLL,
     &R::bCdcm6208,
     "CDCM6208 PLL",
     "ExtCdcmPLL",
     {&F::ShapeCDCM6208},
     panelkit::TFlagDefault::Off},
    {&F::CheckBoxExtLmkPLL,
     &R::bLmk04906,
     "LMK04096B PLL",
     "ExtLmkPLL",
     {&F::ShapeLMK04906},
     panelkit::TFlagDefault::Off},
};

// The outlines over the board picture, named Shape<part> where no name is
// given; the dotted ones (parts that are small or under others) are drawn
// with a thin pen.
const panelkit::TOutlineRow<F> kOutlines[] = {
    {&F::ShapeOSC, "OSC", nullptr, true},
    {&F::ShapeLED, "LED"},
    {&F::ShapeButton, "BUTTON", "ShapeButton"},
    {&F::ShapeSwitch, "SWITCH", "ShapeSwitch"},
    {&F::ShapePower, "POWER", "ShapePower", true},
    {&F::ShapeTemp, "TEMP", "ShapeTemp", true},
    {&F::ShapeSSRAM, "SSRAM", nullptr, true},
    {&F::ShapeFan, "FAN", "ShapeFan", false, TShapeType::Ellipse},
    {&F::ShapeFlash, "FLASH", "ShapeFlash", true},
    {&F::ShapeUart2Usb, "UART2USB", "ShapeUart2Usb"},
    {&F::ShapeSdcard, "SDCARD", "ShapeSdcard"},
    {&F::ShapeSma, "SMA", "ShapeSma"},
    {&F::ShapeDDR3, "DDR3"},
    {&F::ShapeSataHost, "SATA_HOST", "ShapeSataHost"},
    {&F::ShapePCIe, "PCIE", "ShapePCIe"},
    {&F::ShapeSataDevice, "SATA_DEVICE", "ShapeSataDevice"},
    {&F::ShapeCDCM6208, "CDCM6208"},
    {&F::ShapeLMK04906, "LMK04906", nullptr, true},
    {&F::ShapeGpio, "GPIO", "ShapeGpio"},
};

// The clock chips' output combos: name, caption and entries after "Disable".
struct PllCombo {
    const char* name;
    const char* caption;
    // An entry's position plus 1 is the setting kept in the record, since "Disable" is put in
    // front when the combo is filled.
    std::vector<const char*> entries;
};
// Rows follow nCdcm6208FreqSel, and entries follow the columns of kCdcm6208MHz in
// ConfigMalvoro.cpp. FMCA's "125.0" is combo entry 2, and the table holds 125 for setting 2.
// Reordering either side alone would show one frequency and generate another.
const PllCombo kCdcmCombos[TFormMalvoro::kCdcmOutputs] = {
    {"ComboBoxPLL_FMCA", "FMCA_REFCLK_0:", {"100.0", "125.0", "150.0"}},
    {"ComboBoxPLL_FMCD", "FMCD_REFCLK_0:", {"100.0", "125.0", "150.0"}},
    {"ComboBoxPLL_SATA_HOST", "SATA_HOST_REFCLK:", {"150.0"}},
    {"ComboBoxPLL_SATA_DEVICE", "SATA_DEVICE_REFCLK:", {"150.0"}},
    {"ComboBoxPLL_PCIE", "PCIE_OB_REFCLK:", {"100.0"}},
    {"ComboBoxPLL_DDR3", "DDR3_REFCLK:", {"133.333"}},
};
// Rows follow nLmk04906FreqSel, FMCA to FMCD. "644.53125" has to stay the second entry, because
// setting 2 is what raises the output's select bit in the generated Verilog.
const PllCombo kLmkCombos[TFormMalvoro::kLmkOutputs] = {
    {"ComboBoxPLL_FMCA_PLUS", "FMCA_REFCLK_1:", {"322.265625", "644.53125"}},
    {"ComboBoxPLL_FMCB_PLUS", "FMCB_REFCLK_0:", {"322.265625", "644.53125"}},
    {"ComboBoxPLL_FMCC_PLUS", "FMCC_REFCLK_0:", {"322.265625", "644.53125"}},
    {"ComboBoxPLL_FMCD_PLUS", "FMCD_REFCLK_1:", {"322.265625", "644.53125"}},
};

// The bold label of each FMC area.
const char* const kFmcCaptions[TFormMalvoro::kFmcPorts] = {"FMC-A HPC", "FMC-B LPC", "FMC-C LPC", "FMC-D HPC"};
// The names given to the slots, without the connector type that the visible captions carry.
const char* const kFmcNames[TFormMalvoro::kFmcPorts] = {"FMC-A", "FMC-B", "FMC-C", "FMC-D"};

// The GPIO header on the generic GPIO map at 2.5 V; a card its list lacks shows None.
panelkit::TSlotFacts GpioHeader() {
    panelkit::TSlotFacts f =
        panelkit::GpioHeaderSlot(panelkit::FieldOf(&R::nGpioDaughterId), panelkit::FieldOf(&R::szGpioPrefixName),
                                 panelkit::TAttachRule::Gpio40, iostd::V2_5);
    f.unlistedCard = panelkit::TUnlistedCard::ShowNone;
    return f;
}
// Holds the GPIO header alone: the FMC controls are elements of array members, which a pointer to
// member cannot name, so the constructor adds those ports one by one.
const panelkit::TSlotRow<F> kSlots[] = {{&F::ComboBoxGpio, &F::EditGpio, &F::ImageGpio, GpioHeader(), {&F::ShapeGpio}}};

// An FMC port on its card maps, over the cards of its connector type with
// transceivers; an HSMC Default card takes "MFC_" while its prefix is
// empty, and a card the port's list lacks leaves the port as shown.
panelkit::TSlotFacts FmcPort(int p) {
    // The connector type comes from IsHpcPort, and the captions in kFmcCaptions have to agree with
    // it: HPC for A and D, LPC for B and C.
    panelkit::TSlotFacts f =
        panelkit::FmcSlot(panelkit::FieldOf(&R::nFmcDaughterId, p), panelkit::FieldOf(&R::szFmcPrefixName, p),
                          kFmcNames[p], TFormMalvoro::IsHpcPort(p) ? CONNECTOR_FMC_HPC : CONNECTOR_FMC_LPC, true,
                          panelkit::TAttachRule::FmcCardMaps, MasterFmc(p));
    f.defaultPrefix = "MFC_";
    f.unlistedCard = panelkit::TUnlistedCard::KeepEntryAndPrefix;
    return f;
}

}  // namespace

TFormMalvoro::TFormMalvoro(TForm* owner)
    : TBoardPanel(owner, kMalvoroVariants),
      m_pFmcHpcList(std::make_unique<TConfigMalvoro>()),
      m_pFmcLpcList(std::make_unique<TConfigMalvoro>()) {
    // Comes before the registrations below, which take the control pointers by value in the FMC
    // loop and would otherwise pass on pointers not yet set.
    CreateControls();
    UseRows(*this, kProject, kFlags, kSlots);
    // `p` is the index for the controls, the outline, the record's card and prefix entries and the
    // port's master, so all of them run FMC-A to FMC-D.
    for (int p = 0; p < kFmcPorts; ++p)
        UseSlot(m_pComboFmc[p], m_pEditFmcPrefix[p], ImageFmc[p], {ShapeFmc[p]}, FmcPort(p));
    // The position in this list is the value of nBoardType: 0 for MALVORO_A7, 1 for MALVORO_AB.
    UseBoardTypes(ComboBoxBoard, &R::nBoardType, {"MALVORO_A7", "MALVORO_AB"});
    // Stays last, once the controls exist and all rows, slots and board types are registered.
    InitPanel();
}

TFormMalvoro::~TFormMalvoro() = default;

void TFormMalvoro::CreateControls() {
    // The board's picture sets the width of the left side; the FMC group
    // below both sides sets the height.
    const panelkit::TPlace board = panelkit::PartPlace(kPicture, "BOARD");
    // The left margin of 8, the board and a gap of 10 give the left edge of the right-hand side.
    const int right = 8 + board.w + 10;
    const int rightWidth = 570;
    // The height is passed as 0 because it is not known yet; CreateFmcGroup sets it once the
    // lowest group is in place.
    CreatePanelForm("FormMalvoro", "Velmora Malvoro V1.0.0", right + rightWidth + 8, 0);

    // Top left: the logos and Change Main Board; below, the board with its
    // outlines and the GPIO header.
    PanelBoard = CreateBoardSide({.place = {8, 56, board.w, board.h},
                                  .picture = kPicture,
                                  .logoX = 10,
                                  .logoGap = 8,
                                  .panelName = "PanelBoard"})
                     .panel;
    // Placed from the logo's right edge, so the logo needs its final position and width first.
    ButtonMainBoardSelect->SetBounds(ImageVelmora->Left() + ImageVelmora->Width() + 12, 14, 150, 28);
    panelkit::CreateOutlines(*this, ImageBoard, kPicture, kOutlines, {.namePrefix = "Shape"});
    for (const panelkit::TOutlineRow<F>& o : kOutlines)
        if (o.dotted) (this->*o.shape)->SetPenWidth(1);
    // The four FMC outlines sit in an array and are created by letter, apart from the single
    // members in kOutlines.
    panelkit::CreateOutlines(ShapeFmc, ImageBoard, kPicture, panelkit::LetteredParts("FMC_", kFmcPorts), {},
                             panelkit::LetteredParts("ShapeFmc_", kFmcPorts));

    auto* groupGpio = Create<TGroupBox>();
    groupGpio->SetName("GroupBox2");
    groupGpio->SetCaption("2x20 GPIO Expansion");
    // The height of 10 is a placeholder, replaced below once the slot's bottom edge is known.
    groupGpio->SetBounds(8, PanelBoard->Top() + board.h + 8, board.w, 10);
    const panelkit::TCardSlot gpio =
        panelkit::CreateCardSlot(groupGpio, 10, 0, "", "Gpio",
                                 {ComboBoxGpio, EditGpio, ImageGpio, [this](TControl* s) { ComboBoxGpioChange(s); }});
    // The group box already carries the title, and the slot was given an empty caption.
    gpio.header->Hide();
    panelkit::WidenToParent(gpio);
    groupGpio->SetHeight(gpio.Bottom() + 12);

    // Right, below Change Main Board: System Configuration, the two clock
    // chips and the buttons.
    const panelkit::TSystemGroup rows = panelkit::CreateSystemGroup(
        this, {.place = {right, ButtonMainBoardSelect->Top() + ButtonMainBoardSelect->Height() + 6, rightWidth, 10},
               .editWidth = 240,
               .name = "GroupBox1",
               .combos = {"Board Type:"},
               .top = 24,
               .labelWidth = 110,
               .comboWidth = 240});
    TGroupBox* system = rows.group;
    ComboBoxBoard = rows.BoardType();
    ComboBoxBoard->SetName("ComboBoxBoard");
    EditProjectName = rows.project;
    panelkit::CreateFlagBoxes(system, *this, kFlags, [this](TControl* s) { CheckBoxClick(s); });
    CheckBoxDDR3->SetHint("Up to 4GB, 1066 data rate");
    // The boxes start under the rows already in the group, and the group then grows to fit them,
    // so a further row in kFlags needs no new height here.
    system->SetHeight(
        panelkit::LayOutBoxes(system, rows.bottom + 6, {172, 172, 172}, 8, 3, panelkit::BoxesOf(*this, kFlags)) + 10);
    CreateClockChipGroups(right, system->Top() + system->Height() + 6, rightWidth);

    // The LMK04906 group is the lower of the two clock groups, so its bottom edge places the
    // buttons. CreateClockChipGroups has to run first, as it fills ComboBoxPLL_Lmk.
    const TControl* lmk = ComboBoxPLL_Lmk[0]->Parent();
    LayOutButtonRows(right, lmk->Top() + lmk->Height() + 10, {108, 108, 108, 108, 108}, 0,
                     {{ButtonDefaultSetting, ButtonLoad, ButtonSave, ButtonGen, ButtonExit}}, 7);
    ButtonExit->SetDefault(true);

    // The FMC group starts at x = 8, so this width ends it at right + rightWidth, level with the
    // right-hand side and 8 short of the form's edge.
    const int width = right + rightWidth - 8;
    // Starts below whichever side is taller, so neither the GPIO group nor the buttons are
    // covered.
    CreateFmcGroup(std::max(groupGpio->Top() + groupGpio->Height(), ButtonExit->Top() + ButtonExit->Height()) + 8,
                   width);
}

// Creates both chips' groups with one loop, the second below the first, and enters each combo in
// m_Pll with its chip and its record byte.
void TFormMalvoro::CreateClockChipGroups(int x, int y, int width) {
    // The CDCM6208's six outputs in two columns, the LMK04906's four in two.
    struct Chip {
        const char* name;
        const char* caption;
        const PllCombo* combos;
        TComboBox** controls;
        int count;
        // Widths of label, combo and unit for the left half, then for the right. The LMK04906's
        // add up to 536 before gaps and margins in a group 570 wide, so there is little space to
        // widen them.
        std::vector<int> columns;
    } chips[] = {
        {"GroupBox4",
         "CDCM6208 Programmable PLL",
         kCdcmCombos,
         ComboBoxPLL_Cdcm,
         kCdcmOutputs,
         {132, 80, 32, 166, 80, 32}},
        {"GroupBox5", "LMK04096B PLL", kLmkCombos, ComboBoxPLL_Lmk, kLmkOutputs, {132, 104, 32, 132, 104, 32}},
    };
    for (int chip = 0; chip < 2; ++chip) {
        const Chip& c = chips[chip];
        auto* group = Create<TGroupBox>();
        group->SetName(c.name);
        group->SetCaption(c.caption);
        group->SetBounds(x, y, width, 10);
        TLayout lay(group, 12, 24);
        lay.Columns(c.columns, 4).RowHeight(24).RowGap(6);
        // Column-wise: the first half of the outputs on the left.
        const int rows = (c.count + 1) / 2;
        // Each output adds three cells in the order label, combo, unit. The CDCM6208's six outputs
        // make 3 rows: outputs 0 to 2 go left and 3 to 5 go right.
        std::vector<TControl*> cells[2];
        for (int i = 0; i < c.count; ++i) {
            auto* label = group->Create<TLabel>();
            label->SetCaption(c.combos[i].caption);
            auto* combo = group->Create<TComboBox>();
            combo->SetName(c.combos[i].name);
            combo->SetCursor(TCursor::HandPoint);
            auto* unit = group->Create<TLabel>();
            unit->SetCaption("MHZ");
            c.controls[i] = combo;
            const panelkit::TRecordField entry =
                chip == 0 ? panelkit::FieldOf(&R::nCdcm6208FreqSel, i) : panelkit::FieldOf(&R::nLmk04906FreqSel, i);
            // `chip` is 0 for the CDCM6208 and 1 for the LMK04906; EnablePllComboBoxes passes the
            // two check box states in the same order.
            m_Pll.Add(combo, chip, entry);
            for (TControl* t :
                 {static_cast<TControl*>(label), static_cast<TControl*>(combo), static_cast<TControl*>(unit)})
                cells[i < rows ? 0 : 1].push_back(t);
        }
        for (int r = 0; r < rows; ++r) {
            auto cell = [&](int side, int k) -> TControl* {
                // Row 1 and k = 1 give cell 4, the second output's combo on that side. A side that
                // runs out of outputs gives a null cell, as the right one would with an odd count.
                const size_t at = static_cast<size_t>(r * 3 + k);
                return at < cells[side].size() ? cells[side][at] : nullptr;
            };
            lay.Row({cell(0, 0), cell(0, 1), cell(0, 2), cell(1, 0), cell(1, 1), cell(1, 2)});
        }
        lay.FitParent(8);
        // Moves down past the finished group, so the next chip's group starts 6 below it.
        y = group->Top() + group->Height() + 6;
    }
    // Named aliases for the combos CheckSetting reads; the indexes are the rows of kCdcmCombos and
    // have to follow any reordering there.
    ComboBoxPLL_FMCA = ComboBoxPLL_Cdcm[0];
    ComboBoxPLL_FMCD = ComboBoxPLL_Cdcm[1];
    ComboBoxPLL_DDR3 = ComboBoxPLL_Cdcm[5];
}

void TFormMalvoro::CreateFmcGroup(int y, int width) {
    auto* group = Create<TGroupBox>();
    group->SetName("GroupBox3");
    group->SetCaption("FMC Expansion");
    group->SetBounds(8, y, width, 10);
    const int gap = 6;
    // Takes off a margin of 8 on each side and three gaps, then divides by four. A width of 1000
    // gives 966 / 4 = 241, with areas at 8, 255, 502 and 749; the remainder stays unused at the
    // right.
    const int areaWidth = (width - 2 * 8 - 3 * gap) / kFmcPorts;
    int bottom = 0;
    const auto change = [this](TControl* s) { ComboBoxFmcChange(s); };
    for (int p = 0; p < kFmcPorts; ++p) {
        auto* area = group->Create<TPanel>();
        area->SetBevelOuter(TBevelKind::Lowered);
        area->SetBounds(8 + p * (areaWidth + gap), 22, areaWidth, 10);
        // Port 2 gives "Fmc_C", which keeps the control names of the four slots apart.
        const std::string suffix = Format("Fmc_%c", 'A' + p);
        // Card names are long: the combo takes the area's width, the
        // picture and the prefix share the row under it.
        const panelkit::TCardSlot slot =
            panelkit::CreateCardSlot(area, 6, 4, kFmcCaptions[p], suffix,
                                     {m_pComboFmc[p], m_pEditFmcPrefix[p], ImageFmc[p], change}, areaWidth - 12);
        // Combo and prefix end at the same x: with an area of 241, inner is 227, the combo spans 6
        // to 233, and the prefix starts at 94 with width 139, also ending at 233.
        const int inner = areaWidth - 14;
        slot.combo->SetBounds(6, 28, inner, 24);
        slot.picture->SetTop(58);
        slot.prefixLabel->SetBounds(94, 66, inner - 88, 20);
        slot.prefix->SetBounds(94, 92, inner - 88, 24);
        area->SetHeight(slot.picture->Top() + slot.picture->Height() + 8);
        // The areas share one top edge and one arrangement, so the last area's bottom serves for
        // the whole row.
        bottom = area->Top() + area->Height();
    }
    group->SetHeight(bottom + 10);
    // Closes the form under its lowest group, which is why this group is created last.
    SetClientHeight(group->Top() + group->Height() + 8);
}

void TFormMalvoro::FillComboBoxes() {
    TBoardPanel::FillComboBoxes();
    KeepCardList(*m_pFmcHpcList, 1);
    KeepCardList(*m_pFmcLpcList, 2);
    auto fill = [](TComboBox* combo, const PllCombo& row, int dropDown) {
        // "Disable" goes in front as entry 0, so the combo's index equals the record's setting and
        // no translation is needed.
        std::vector<std::string> entries{"Disable"};
        entries.insert(entries.end(), row.entries.begin(), row.entries.end());
        panelkit::TClockChipCombos::Fill(combo, entries, dropDown);
    };
    for (int i = 0; i < kLmkOutputs; ++i) fill(ComboBoxPLL_Lmk[i], kLmkCombos[i], 3);
    for (int i = 0; i < kCdcmOutputs; ++i) fill(ComboBoxPLL_Cdcm[i], kCdcmCombos[i], 15);
}

void TFormMalvoro::SetDefaults(MALVORO_CONFIG& config) {
    // The base runs first and the clock settings are written over its result. Both chips' flags
    // default to off, so these settings are held in the record while the combos show "Disable".
    TBoardPanel::SetDefaults(config);
    TConfigMalvoro::ClockChipDefaults(config);
}

bool TFormMalvoro::ControlsToConfig(MALVORO_CONFIG& config) {
    TBoardPanel::ControlsToConfig(config);
    // What the user sees: the combos of a chip that is not ticked store "Disable".
    m_Pll.ToRecord(&config);
    return true;
}

void TFormMalvoro::ConfigToControls(const MALVORO_CONFIG& config) {
    // The base sets the chips' check boxes, FromRecord then loads the entries, and only after both
    // can EnablePllComboBoxes decide what each combo shows.
    TBoardPanel::ConfigToControls(config);
    m_Pll.FromRecord(&config);
    EnablePllComboBoxes();
}

void TFormMalvoro::EnablePllComboBoxes() {
    // Each combo shows the entry the user last chose (or the record's) while
    // its chip is ticked, "Disable" while it is not.
    m_Pll.EnableChips({CheckBoxExtCdcmPLL->Checked(), CheckBoxExtLmkPLL->Checked()});
}

// Shared by all flag boxes, so the clock combos are refreshed on each click, not just on those of
// the two chips.
void TFormMalvoro::CheckBoxClick(TControl*) {
    FlagClicked();
    EnablePllComboBoxes();
}

void TFormMalvoro::ComboBoxFmcChange(TControl*) { SlotChosen(); }
void TFormMalvoro::ComboBoxGpioChange(TControl*) { SlotChosen(); }

bool TFormMalvoro::CheckSetting() {
    if (!TBoardPanelBase::CheckSetting()) return false;
    // An index of 0 is "Disable" and -1 is no selection; either one counts as no DDR3 clock. This
    // is a question the user may answer with Yes, unlike the FMC rule below.
    if (CheckBoxDDR3->Checked() && (!CheckBoxExtCdcmPLL->Checked() || ComboBoxPLL_DDR3->ItemIndex() <= 0)) {
        const platform::MsgResult answer = platform::ShowMessage(
            platform::MsgType::Warning,
            "DDR3 is enabled but the associated referece clock is not configured.\r\n"
            "Please check the CDCM PLL and enable DDR3 reference clcok before you proceed to the next step.\r\n"
            "Do you want to continue?",
            platform::MsgButtons::YesNo);
        if (answer == platform::MsgResult::No) return false;
    }
    // FMC-A at 125.0 with FMC-D at 150.0, entries 2 and 3, is refused. FMC-A on "Disable" passes
    // with any FMC-D entry, as the mode define is then taken from FMC-D. An unticked chip shows
    // "Disable" in both combos and so passes without a test of its box.
    if (ComboBoxPLL_FMCA->ItemIndex() != ComboBoxPLL_FMCD->ItemIndex() && ComboBoxPLL_FMCA->ItemIndex() != 0) {
        WarningBox(
            "Due to the limitation of CDCM6208,\r\n"
            "the clock frequency of FMCA_REFCLK_0 and FMCD_REFCLK_0 must be the same..\r\n");
        return false;
    }
    return true;
}

void TFormMalvoro::DefaultPrefixes(MALVORO_CONFIG& config) {
    // Uses the same FmcPort facts as the constructor, so the form and this step agree on each
    // port's default prefix.
    for (int p = 0; p < kFmcPorts; ++p) panelkit::ApplyDefaultPrefix(&config, FmcPort(p));
}

std::string TFormMalvoro::AttachCards(TMainBoard* board, const MALVORO_CONFIG& record) {
    const std::string failure = TBoardPanel::AttachCards(board, record);
    // An empty string means success. The DDR3 socket is driven by a flag and is not a card slot,
    // so it is attached here, and only after the base has attached the cards without a failure.
    if (failure.empty() && record.bDdr3)
        board->AttachDdr3Sodimm(MASTER_DDR3_SODIMM_A, "DDR3_", 0, iostd::V1_5, iostd::HSTL15);
    return failure;
}

std::string TFormMalvoro::ReminderText() {
    const MALVORO_CONFIG& c = Config();
    std::string text;
    if (c.bDdr3) text += MemoryReminder("DDR3");
    const std::string xcvr =
        JoinNames({{c.bPcie != 0, "PCIe"}, {c.bSataHost != 0, "Sata-Host"}, {c.bSataDevice != 0, "Sata-Device"}}, "/");
    if (!xcvr.empty()) text += TransceiverReminder(xcvr, true);
    return text;
}
