/*
 * Describes the Gorrivent's panel as data for the shared Si5340 panel template. kTable ties check
 * boxes and combos to fields of the record and names the functions the template calls for
 * defaults, building and reminders. The form class itself adds only the default values and the
 * reminder text, both as static functions that work on a record and not on controls.
 */
#include "boards/gorrivent/UI_GORRIVENT.h"

#include "boards/gorrivent/CONFIG_GORRIVENT.h"
#include "boards/kit/Reminders.h"
#include "boards/si5340/Si5340Blocks.h"

namespace {

// The dotted outlines keep the others' 2-pixel pen.
constexpr auto kSolid = panelkit::TOutlinePen::Solid;
constexpr auto kDotted = panelkit::TOutlinePen::Dotted;
using R = GORRIVENT_CONFIG;
using panelkit::FieldOf;

// Builds the frequency list for the four QSFP+ combos from the same lookup the board definition
// uses, so the shown and generated frequencies agree.
std::vector<double> OutputA() { return si5340::TableFrequencies(&TConfigGorrivent::Si5340AOutputMHz, 8); }

// This board attaches no daughter cards; the empty string reports no error.
std::string NoAttachment(TMainBoard*, const R&) { return {}; }

// Flags and combos point at record members, so a new field needs a row here to get a control. The
// four QSFP+ combos each pair element n of nSi5340AFreqSel with cage n, while the one QDRII+ combo
// lists all six port flags because they share its clock. That combo's four entries, 0 to 3, are
// the indexes Si5340BQdrMHz accepts.
const TSi5340PanelTable<TConfigGorrivent> kTable = {
    .variants = Si5340PanelVariants("Gorrivent"),
    .boardId = MAINBOARD_GORRIVENT,
    .formName = "FormGorrivent",
    .caption = "Gorrivent V1.0.0",
    .picture = "GORRIVENT_PANEL_BITMAP",
    .chipLogo = false,
    .boardTypes = {},
    .flags = Si5340Rows<R>({
        {
            {&R::bClock, "CLOCK ", "OSC", {"OSC"}, kDotted},
            {&R::bLed, "LED x  8", "LED", {"LED", "BracketLED"}},
            {&R::bKey, "Button x 4", "Button", {"Button"}},
            {&R::bSwitch, "DIP Switch x 2", "Switch", {"Switch"}},
            {&R::bTemp, "Temperature Sensor", "Temp", {"Temp"}, kDotted},
            {&R::bPowerMonitor, "Power Monitor", "Power", {"Power"}, kDotted},
        },
        Si5340QdrFlags<R>(&R::bQdrii, 6),
        Si5340QsfpFlags<R>(&R::bQsfp),
        {
            {&R::bPcie, "PCIe", "PCIe", {"PCIe"}, kSolid, false},
            {&R::bFan, "Fan Control", "Fan", {"Fan"}},
            {&R::bFlash, "Flash (256MB)", "Flash", {"Flash"}},
            {&R::bRs422, "RS422 Expansion ", "Rs422", {"Rs422"}, kSolid, false},
            {&R::bGpio, "2x4 GPIO", "GPIO", {"GPIO"}, kSolid, false},
        },
    }),
    .combos =
        {
            Si5340QsfpClock<R>("ComboBoxSi5340A_A", 0, OutputA(), &R::nSi5340AFreqSel, &R::bQsfp),
            Si5340QsfpClock<R>("ComboBoxSi5340A_B", 1, OutputA(), &R::nSi5340AFreqSel, &R::bQsfp),
            Si5340QsfpClock<R>("ComboBoxSi5340A_C", 2, OutputA(), &R::nSi5340AFreqSel, &R::bQsfp),
            Si5340QsfpClock<R>("ComboBoxSi5340A_D", 3, OutputA(), &R::nSi5340AFreqSel, &R::bQsfp),
            {.name = "ComboBoxSi5340B_QDRII",
             .caption = "QDRIIx_REFCLK_p/n:",
             .chip = 1,
             .frequenciesMHz = si5340::TableFrequencies(&TConfigGorrivent::Si5340BQdrMHz, 4),
             .field = FieldOf(&R::nSi5340BFreqSel),
             .interfaceFlags = {FieldOf(&R::bQdrii, 0), FieldOf(&R::bQdrii, 1), FieldOf(&R::bQdrii, 2),
                                FieldOf(&R::bQdrii, 3), FieldOf(&R::bQdrii, 4), FieldOf(&R::bQdrii, 5)},
             .warningName = "QDRII",
             .selectAll = 3},
        },
    .chipBNote = "x: A/B/C/D/E/F",
    .dottedChips = {},
    .defaults = &TFormGorrivent::Defaults,
    .build = &BuildGorriventBoard,
    .attach = &NoAttachment,
    .reminders = &TFormGorrivent::Reminders,
};

}  // namespace

TFormGorrivent::TFormGorrivent(forms::TForm* owner) : TSi5340Panel(owner, kTable) {}

TFormGorrivent::~TFormGorrivent() = default;

void TFormGorrivent::Defaults(GORRIVENT_CONFIG& config) { Si5340Defaults(kTable, config, "Gorrivent"); }

// The memory text comes first, then one transceiver text for PCIe and the cages together; with
// none of them ticked the result is empty. For example, bPcie and bQsfp[2] set, with no memory
// port, give a single reminder that names both PCIe and QSFP+.
std::string TFormGorrivent::Reminders(const GORRIVENT_CONFIG& c) {
    bool qdr = false, qsfp = false;
    for (uint8_t f : c.bQdrii) qdr = qdr || f;
    for (uint8_t f : c.bQsfp) qsfp = qsfp || f;
    std::string text;
    if (qdr) text += MemoryReminder("QDRII+ SRAM");
    if (c.bPcie || qsfp) text += TransceiverReminder(JoinNames({{c.bPcie != 0, "PCIe"}, {qsfp, "QSFP+"}}, "/"), false);
    return text;
}
