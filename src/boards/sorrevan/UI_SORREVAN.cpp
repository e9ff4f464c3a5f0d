/*
 * Describes the Sorrevan panel as one constant table and supplies the functions that table points
 * to. Each table row ties a check box or a clock combo to a field of SORREVAN_CONFIG, and the
 * constructor hands the table to the shared Si5340 panel class. Defaults reads the same table back
 * to fill a fresh record. AttachSockets and Reminders take their answers from the record they are
 * given, not from the controls.
 */
#include "boards/sorrevan/UI_SORREVAN.h"

#include "boards/kit/MasterIndexes.h"
#include "boards/kit/Reminders.h"
#include "boards/si5340/Si5340Blocks.h"
#include "boards/sorrevan/CONFIG_SORREVAN.h"

namespace {

constexpr auto kSolid = panelkit::TOutlinePen::Solid;
constexpr auto kThinDotted = panelkit::TOutlinePen::ThinDotted;
using R = SORREVAN_CONFIG;
using panelkit::FieldOf;

const char* const kMemoryHint = "Up to 4GB, 800 data rate";

// Turns one of the index-to-MHz functions of TConfigSorrevan into the list for one combo. The
// count has to suit the function passed: the Si5340B's DDR3, QDRII+ and PCIe lists ask for 4, 5
// and 2 entries.
std::vector<double> Frequencies(double (*mhz)(uint8_t), int entries) { return si5340::TableFrequencies(mhz, entries); }
// The four QSFP+ combos share this list, so they differ in name and port index alone.
std::vector<double> OutputA() { return Frequencies(&TConfigSorrevan::Si5340AOutputMHz, 8); }

// A pair such as {&R::bDdr3, 1} picks one element of an array field, here socket B. Combo field
// indexes follow the record's order: nSi5340BFreqSel[0] is DDR3, [1] QDRII+ and [2] the on-board
// PCIe clock. One Si5340B combo can serve several interfaces, which is why the QDRII+ combo lists
// all four port flags. Designated initialisers must keep the order in which the struct declares
// its members, so a new member cannot simply go at the end.
const TSi5340PanelTable<TConfigSorrevan> kTable = {
    .variants = Si5340PanelVariants("Sorrevan"),
    .boardId = MAINBOARD_SORREVAN,
    .formName = "FormSorrevan",
    .caption = "Sorrevan V1.0.0",
    .picture = "SORREVAN_PANEL_BITMAP",
    .chipLogo = true,
    .boardTypes = {"I2 1150K: 10AX115N3F45I2SG", "E2 1150K: 10AX115N3F45E2SG", "E1 1150K: 10AX115N2F45E1SG",
                   "I2  900K: 10AX090N3F45I2SG"},
    .flags = Si5340Rows<R>({
        {
            {&R::bClock, "CLOCK ", "OSC", {"OSC"}, kThinDotted},
            {&R::bLed, "LED x  8", "LED", {"LED", "BracketLED"}},
            {&R::bSeg7, "7-Segment x 2", "Seg7", {"Seg7"}},
            {&R::bKey, "Button x 4", "Button", {"Button"}},
            {&R::bSwitch, "Switch x 2", "Switch", {"Switch"}},
            {&R::bSma, "SMA", "Sma", {"Sma"}, kSolid, false},
            {&R::bTemp, "Temperature Sensor", "Temp", {"Temp"}, kThinDotted},
            {&R::bPowerMonitor, "Power Monitor", "Power", {"Power"}, kThinDotted},
            {{&R::bDdr3, 0}, "DDR3 SODIMM_A", "DDR3_0", {"DDR3_0"}, kSolid, false, kMemoryHint},
            {{&R::bDdr3, 1}, "DDR3 SODIMM_B", "DDR3_1", {"DDR3_1"}, kSolid, false, kMemoryHint},
        },
        Si5340QdrFlags<R>(&R::bQdrii, 4),
        Si5340QsfpFlags<R>(&R::bQsfp),
        {
            {&R::bPcie, "PCIe", "PCIe", {"PCIe"}, kSolid, false},
            {&R::bFan, "Fan Control", "Fan", {"Fan"}},
            {&R::bFlash, "Flash (256MB)", "Flash", {"Flash"}},
            {&R::bPcieRefClock, "PCIe On-Board Clock", "PceiClk", {}, kSolid, false},
            {&R::bRs422, "RS422 Expansion ", "Rs422", {"Rs422"}, kSolid, false},
        },
    }),
    .combos =
        {
            Si5340QsfpClock<R>("ComboBoxDi5340A_A", 0, OutputA(), &R::nSi5340AFreqSel, &R::bQsfp),
            Si5340QsfpClock<R>("ComboBoxDi5340A_B", 1, OutputA(), &R::nSi5340AFreqSel, &R::bQsfp),
            Si5340QsfpClock<R>("ComboBoxDi5340A_C", 2, OutputA(), &R::nSi5340AFreqSel, &R::bQsfp),
            Si5340QsfpClock<R>("ComboBoxDi5340A_D", 3, OutputA(), &R::nSi5340AFreqSel, &R::bQsfp),
            {.name = "ComboBoxDi5340B_DDR3",
             .caption = "DDR3_REFCLK_p/n:",
             .chip = 1,
             .frequenciesMHz = Frequencies(&TConfigSorrevan::Si5340BDdr3MHz, 4),
             .field = FieldOf(&R::nSi5340BFreqSel, 0),
             .interfaceFlags = {FieldOf(&R::bDdr3, 0), FieldOf(&R::bDdr3, 1)},
             .warningName = "DDR3",
             .selectAll = 3},
            {.name = "ComboBoxDi5340B_QDRII",
             .caption = "QDRII_REFCLK_p/n:",
             .chip = 1,
             .frequenciesMHz = Frequencies(&TConfigSorrevan::Si5340BQdrMHz, 5),
             .field = FieldOf(&R::nSi5340BFreqSel, 1),
             .interfaceFlags = {FieldOf(&R::bQdrii, 0), FieldOf(&R::bQdrii, 1), FieldOf(&R::bQdrii, 2),
                                FieldOf(&R::bQdrii, 3)},
             .warningName = "QDRII",
             .selectAll = 3},
            {.name = "ComboBoxDi5340B_PCIE",
             .caption = "OB_PCIE_REFCLK_p/n:",
             .chip = 1,
             .frequenciesMHz = Frequencies(&TConfigSorrevan::Si5340BPcieMHz, 2),
             .field = FieldOf(&R::nSi5340BFreqSel, 2),
             .interfaceFlags = {FieldOf(&R::bPcieRefClock)},
             .warningName = "On-Board PCIe ref clock",
             .selectAll = 1},
        },
    .chipBNote = "",
    .dottedChips = {"Si5340B"},
    .defaults = &TFormSorrevan::Defaults,
    .build = &BuildSorrevanBoard,
    .attach = &TFormSorrevan::AttachSockets,
    .reminders = &TFormSorrevan::Reminders,
};

}  // namespace

TFormSorrevan::TFormSorrevan(forms::TForm* owner) : TSi5340Panel(owner, kTable) {}

TFormSorrevan::~TFormSorrevan() = default;

// The table holds this function's address and the function reads the table, so row changes need no
// second edit here.
void TFormSorrevan::Defaults(SORREVAN_CONFIG& config) { Si5340Defaults(kTable, config, "SORREVAN"); }

// Adds pins for the ticked sockets only; with neither ticked the board is left as it was. The
// returned text is empty on every path.
std::string TFormSorrevan::AttachSockets(TMainBoard* board, const SORREVAN_CONFIG& config) {
    // Differential DQS; the SO-DIMM's reset, event, SA and SPD pins at 1.5 V.
    if (config.bDdr3[0]) board->AttachSorrevanDdr3Sodimm(MASTER_DDR3_SODIMM_A, "DDR3A_", 1, 0, 0);
    // Same map and options as socket A. The prefix must differ, or the two sockets would produce
    // the same port names when both are ticked.
    if (config.bDdr3[1]) board->AttachSorrevanDdr3Sodimm(MASTER_DDR3_SODIMM_B, "DDR3B_", 1, 0, 0);
    return {};
}

// Builds up to two reminders, memory first and transceivers second. With bDdr3[1], bQdrii[0] and
// bPcie set, the first names DDR3-SDRAM and QDRII+ SRAM and the second names PCIe. bPcieRefClock
// adds nothing by itself.
std::string TFormSorrevan::Reminders(const SORREVAN_CONFIG& c) {
    // The sockets or ports of a kind collapse into one flag, so a kind is named once however many
    // are ticked.
    const bool ddr3 = c.bDdr3[0] || c.bDdr3[1];
    const bool qdr = c.bQdrii[0] || c.bQdrii[1] || c.bQdrii[2] || c.bQdrii[3];
    const bool qsfp = c.bQsfp[0] || c.bQsfp[1] || c.bQsfp[2] || c.bQsfp[3];
    std::string text;
    // The test keeps a reminder without any name out of the text.
    if (ddr3 || qdr) text += MemoryReminder(JoinNames({{ddr3, "DDR3-SDRAM"}, {qdr, "QDRII+ SRAM"}}, "/"));
    if (c.bPcie || qsfp) text += TransceiverReminder(JoinNames({{c.bPcie != 0, "PCIe"}, {qsfp, "QSFP+"}}, "/"), false);
    return text;
}
