/*
 * Describes the Gorrivent panel as data and hands it to the shared TSi5340Panel, which this class
 * derives from. kTable ties each check box to a byte offset in the record, a caption and its
 * outline shapes, and each clock combo to its frequency list, its selector's offset and the flags
 * it belongs to. Two static functions complete the table: Defaults fills a fresh record and
 * Reminders turns a record's flags into text. Neither reads any control, so both work from the
 * record alone.
 */
#include "boards/UI_GORRIVENT.h"

#include <cstring>

#include "boards/CONFIG_GORRIVENT.h"
#include "boards/Reminders.h"
#include "boards/Si5340Blocks.h"

namespace {

using R = GORRIVENT_CONFIG;


// Offsets of the first element of three record arrays; the rows below add to them to reach the
// others. The flags are one byte each, so kQdr + 5 is the sixth QDRII+ flag. The clock selectors
// advance by 4 bytes, so kSelA + 12 is the fourth.
constexpr size_t kQdr = offsetof(R, bQdrii), kQsfp = offsetof(R, bQsfp), kSelA = offsetof(R, nSi5340AFreqSel);

// The four QSFP clock rows share this eight-entry list.
std::vector<double> OutputA() { return si5340::TableFrequencies(&TConfigGorrivent::Si5340AOutputMHz, 8); }

// Fills the table's function slot between the board builder and the reminders. It attaches nothing
// and returns an empty text.
std::string NoAttachment(TMainBoard*, const R&) { return {}; }

// The vectors in the rows are built during static initialisation, so no panel may be constructed
// from another file's static initialiser.
const TSi5340PanelTable<TConfigGorrivent> kTable = {
    Si5340PanelVariants("Gorrivent"),
    MAINBOARD_GORRIVENT,
    "FormGorrivent",
    "Gorrivent V1.0.0",
    "GORRIVENT_PANEL_BITMAP",
    false,
    {},
    {
        {offsetof(R, bClock), "CheckBoxOSC", "CLOCK ", {"OSC"}},
        {offsetof(R, bLed), "CheckBoxLED", "LED x  8", {"LED", "BracketLED"}},
        {offsetof(R, bKey), "CheckBoxButton", "Button x 4", {"Button"}},
        {offsetof(R, bSwitch), "CheckBoxSwitch", "DIP Switch x 2", {"Switch"}},
        {offsetof(R, bTemp), "CheckBoxTemp", "Temperature Sensor", {"Temp"}},
        {offsetof(R, bPowerMonitor), "CheckBoxPower", "Power Monitor", {"Power"}},
        {kQdr + 0, "CheckBoxQdrA", "QDRII+ SRAM A", {"QDRII_A"}},
        {kQdr + 1, "CheckBoxQdrB", "QDRII+ SRAM B", {"QDRII_B"}},
        {kQdr + 2, "CheckBoxQdrC", "QDRII+ SRAM C", {"QDRII_C"}},
        {kQdr + 3, "CheckBoxQdrD", "QDRII+ SRAM D", {"QDRII_D"}},
        {kQdr + 4, "CheckBoxQdrE", "QDRII+ SRAM E", {"QDRII_E"}},
        {kQdr + 5, "CheckBoxQdrF", "QDRII+ SRAM F", {"QDRII_F"}},
        {kQsfp + 0, "CheckBoxQsfpA", "QSFP+ A", {"Qsfp_A"}},
        {kQsfp + 1, "CheckBoxQsfpB", "QSFP+ B", {"Qsfp_B"}},
        {kQsfp + 2, "CheckBoxQsfpC", "QSFP+ C", {"Qsfp_C"}},
        {kQsfp + 3, "CheckBoxQsfpD", "QSFP+ D", {"Qsfp_D"}},
        {offsetof(R, bPcie), "CheckBoxPCIe", "PCIe", {"PCIe"}},
        {offsetof(R, bFan), "CheckBoxFan", "Fan Control", {"Fan"}},
        {offsetof(R, bFlash), "CheckBoxFlash", "Flash (256MB)", {"Flash"}},
        {offsetof(R, bRs422), "CheckBoxRs422", "RS422 Expansion ", {"Rs422"}},
        {offsetof(R, bGpio), "CheckBoxGPIO", "2x4 GPIO", {"GPIO"}},
    },
    {
        {"ComboBoxSi5340A_A", "QSFPA_REFCLK_p/n:", 0, OutputA(), kSelA + 0, {kQsfp + 0}, "QSFPA", 7},
        {"ComboBoxSi5340A_B", "QSFPB_REFCLK_p/n:", 0, OutputA(), kSelA + 4, {kQsfp + 1}, "QSFPB", 7},
        {"ComboBoxSi5340A_C", "QSFPC_REFCLK_p/n:", 0, OutputA(), kSelA + 8, {kQsfp + 2}, "QSFPC", 7},
        {"ComboBoxSi5340A_D", "QSFPD_REFCLK_p/n:", 0, OutputA(), kSelA + 12, {kQsfp + 3}, "QSFPD", 7},
        {"ComboBoxSi5340B_QDRII", "QDRIIx_REFCLK_p/n:", 1,
         si5340::TableFrequencies(&TConfigGorrivent::Si5340BQdrMHz, 4), offsetof(R, nSi5340BFreqSel),
         {kQdr + 0, kQdr + 1, kQdr + 2, kQdr + 3, kQdr + 4, kQdr + 5}, "QDRII", 3},
    },
    "x: A/B/C/D/E/F",
    {"OSC", "Temp", "Power"},
    &TFormGorrivent::Defaults,
    &BuildGorriventBoard,
    &NoAttachment,
    &TFormGorrivent::Reminders,
};

}  // namespace

TFormGorrivent::TFormGorrivent(forms::TForm* owner) : TSi5340Panel(owner, kTable) {}

TFormGorrivent::~TFormGorrivent() = default;

// The memset comes first because it would wipe the id and size. Whatever is not set afterwards
// stays 0: the QDRII+, QSFP+, PCIe, RS422 and GPIO flags and the clock selectors.
void TFormGorrivent::Defaults(GORRIVENT_CONFIG& config) {
    std::memset(&config, 0, sizeof config);
    config.BoardId = MAINBOARD_GORRIVENT;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, "Gorrivent");
    config.bClock = config.bLed = config.bKey = config.bSwitch = config.bTemp = config.bPowerMonitor = 1;
    config.bFan = config.bFlash = 1;
}

// Each array folds into one bool, so two ticked QSFP+ ports are still named once. With bQdrii[1]
// and bPcie set, the memory text comes first, then a transceiver text for PCIe. With none of these
// groups in use the result is empty.
std::string TFormGorrivent::Reminders(const GORRIVENT_CONFIG& c) {
    bool qdr = false, qsfp = false;
    for (uint8_t f : c.bQdrii) qdr = qdr || f;
    for (uint8_t f : c.bQsfp) qsfp = qsfp || f;
    std::string text;
    if (qdr) text += MemoryReminder("QDRII+ SRAM");
    if (c.bPcie || qsfp) text += TransceiverReminder(JoinNames({{c.bPcie != 0, "PCIe"}, {qsfp, "QSFP+"}}, "/"), false);
    return text;
}
