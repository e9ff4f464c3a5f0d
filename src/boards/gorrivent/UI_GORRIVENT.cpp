#include "boards/gorrivent/UI_GORRIVENT.h"

#include "boards/gorrivent/CONFIG_GORRIVENT.h"
#include "boards/kit/Reminders.h"
#include "boards/si5340/Si5340Blocks.h"

namespace {

// The dotted outlines keep the others' 2-pixel pen.
constexpr auto kDotted = panelkit::TOutlinePen::Dotted;
using R = GORRIVENT_CONFIG;


constexpr size_t kQdr = offsetof(R, bQdrii), kQsfp = offsetof(R, bQsfp), kSelA = offsetof(R, nSi5340AFreqSel);

std::vector<double> OutputA() { return si5340::TableFrequencies(&TConfigGorrivent::Si5340AOutputMHz, 8); }

std::string NoAttachment(TMainBoard*, const R&) { return {}; }

const TSi5340PanelTable<TConfigGorrivent> kTable = {
    Si5340PanelVariants("Gorrivent"),
    MAINBOARD_GORRIVENT,
    "FormGorrivent",
    "Gorrivent V1.0.0",
    "GORRIVENT_PANEL_BITMAP",
    false,
    {},
    Si5340Rows<R>({
        {
            Si5340Flag<R>(offsetof(R, bClock), "OSC", "CLOCK ", {"OSC"}, "", kDotted),
            Si5340Flag<R>(offsetof(R, bLed), "LED", "LED x  8", {"LED", "BracketLED"}),
            Si5340Flag<R>(offsetof(R, bKey), "Button", "Button x 4", {"Button"}),
            Si5340Flag<R>(offsetof(R, bSwitch), "Switch", "DIP Switch x 2", {"Switch"}),
            Si5340Flag<R>(offsetof(R, bTemp), "Temp", "Temperature Sensor", {"Temp"}, "", kDotted),
            Si5340Flag<R>(offsetof(R, bPowerMonitor), "Power", "Power Monitor", {"Power"}, "", kDotted),
        },
        Si5340QdrFlags<R>(kQdr, 6),
        Si5340QsfpFlags<R>(kQsfp),
        {
            Unticked(Si5340Flag<R>(offsetof(R, bPcie), "PCIe", "PCIe", {"PCIe"})),
            Si5340Flag<R>(offsetof(R, bFan), "Fan", "Fan Control", {"Fan"}),
            Si5340Flag<R>(offsetof(R, bFlash), "Flash", "Flash (256MB)", {"Flash"}),
            Unticked(Si5340Flag<R>(offsetof(R, bRs422), "Rs422", "RS422 Expansion ", {"Rs422"})),
            Unticked(Si5340Flag<R>(offsetof(R, bGpio), "GPIO", "2x4 GPIO", {"GPIO"})),
        },
    }),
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
    {},
    &TFormGorrivent::Defaults,
    &BuildGorriventBoard,
    &NoAttachment,
    &TFormGorrivent::Reminders,
};

}  // namespace

TFormGorrivent::TFormGorrivent(forms::TForm* owner) : TSi5340Panel(owner, kTable) {}

TFormGorrivent::~TFormGorrivent() = default;

void TFormGorrivent::Defaults(GORRIVENT_CONFIG& config) { Si5340Defaults(kTable, config, "Gorrivent"); }

std::string TFormGorrivent::Reminders(const GORRIVENT_CONFIG& c) {
    bool qdr = false, qsfp = false;
    for (uint8_t f : c.bQdrii) qdr = qdr || f;
    for (uint8_t f : c.bQsfp) qsfp = qsfp || f;
    std::string text;
    if (qdr) text += MemoryReminder("QDRII+ SRAM");
    if (c.bPcie || qsfp) text += TransceiverReminder(JoinNames({{c.bPcie != 0, "PCIe"}, {qsfp, "QSFP+"}}, "/"), false);
    return text;
}
