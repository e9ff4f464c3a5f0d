#include "boards/sorrevan/UI_SORREVAN.h"

#include "boards/sorrevan/CONFIG_SORREVAN.h"
#include "boards/kit/MasterIndexes.h"
#include "boards/kit/Reminders.h"
#include "boards/si5340/Si5340Blocks.h"

namespace {

constexpr auto kThinDotted = panelkit::TOutlinePen::ThinDotted;
using R = SORREVAN_CONFIG;


constexpr size_t kDdr3 = offsetof(R, bDdr3), kQdr = offsetof(R, bQdrii), kQsfp = offsetof(R, bQsfp);
const char* const kMemoryHint = "Up to 4GB, 800 data rate";

std::vector<double> Frequencies(double (*mhz)(uint8_t), int entries) { return si5340::TableFrequencies(mhz, entries); }

const TSi5340PanelTable<TConfigSorrevan> kTable = {
    Si5340PanelVariants("Sorrevan"),
    MAINBOARD_SORREVAN,
    "FormSorrevan",
    "Sorrevan V1.0.0",
    "SORREVAN_PANEL_BITMAP",
    true,
    {"I2 1150K: 10AX115N3F45I2SG", "E2 1150K: 10AX115N3F45E2SG", "E1 1150K: 10AX115N2F45E1SG",
     "I2  900K: 10AX090N3F45I2SG"},
    Si5340Rows<R>({
        {
            Si5340Flag<R>(offsetof(R, bClock), "OSC", "CLOCK ", {"OSC"}, "", kThinDotted),
            Si5340Flag<R>(offsetof(R, bLed), "LED", "LED x  8", {"LED", "BracketLED"}),
            Si5340Flag<R>(offsetof(R, bSeg7), "Seg7", "7-Segment x 2", {"Seg7"}),
            Si5340Flag<R>(offsetof(R, bKey), "Button", "Button x 4", {"Button"}),
            Si5340Flag<R>(offsetof(R, bSwitch), "Switch", "Switch x 2", {"Switch"}),
            Unticked(Si5340Flag<R>(offsetof(R, bSma), "Sma", "SMA", {"Sma"})),
            Si5340Flag<R>(offsetof(R, bTemp), "Temp", "Temperature Sensor", {"Temp"}, "", kThinDotted),
            Si5340Flag<R>(offsetof(R, bPowerMonitor), "Power", "Power Monitor", {"Power"}, "", kThinDotted),
            Unticked(Si5340Flag<R>(kDdr3 + 0, "DDR3_0", "DDR3 SODIMM_A", {"DDR3_0"}, kMemoryHint)),
            Unticked(Si5340Flag<R>(kDdr3 + 1, "DDR3_1", "DDR3 SODIMM_B", {"DDR3_1"}, kMemoryHint)),
        },
        Si5340QdrFlags<R>(kQdr, 4),
        Si5340QsfpFlags<R>(kQsfp),
        {
            Unticked(Si5340Flag<R>(offsetof(R, bPcie), "PCIe", "PCIe", {"PCIe"})),
            Si5340Flag<R>(offsetof(R, bFan), "Fan", "Fan Control", {"Fan"}),
            Si5340Flag<R>(offsetof(R, bFlash), "Flash", "Flash (256MB)", {"Flash"}),
            Unticked(Si5340Flag<R>(offsetof(R, bPcieRefClock), "PceiClk", "PCIe On-Board Clock", {})),
            Unticked(Si5340Flag<R>(offsetof(R, bRs422), "Rs422", "RS422 Expansion ", {"Rs422"})),
        },
    }),
    {
        {"ComboBoxDi5340A_A", "QSFPA_REFCLK_p/n:", 0, Frequencies(&TConfigSorrevan::Si5340AOutputMHz, 8),
         offsetof(R, nSi5340AFreqSel) + 0, {kQsfp + 0}, "QSFPA", 7},
        {"ComboBoxDi5340A_B", "QSFPB_REFCLK_p/n:", 0, Frequencies(&TConfigSorrevan::Si5340AOutputMHz, 8),
         offsetof(R, nSi5340AFreqSel) + 4, {kQsfp + 1}, "QSFPB", 7},
        {"ComboBoxDi5340A_C", "QSFPC_REFCLK_p/n:", 0, Frequencies(&TConfigSorrevan::Si5340AOutputMHz, 8),
         offsetof(R, nSi5340AFreqSel) + 8, {kQsfp + 2}, "QSFPC", 7},
        {"ComboBoxDi5340A_D", "QSFPD_REFCLK_p/n:", 0, Frequencies(&TConfigSorrevan::Si5340AOutputMHz, 8),
         offsetof(R, nSi5340AFreqSel) + 12, {kQsfp + 3}, "QSFPD", 7},
        {"ComboBoxDi5340B_DDR3", "DDR3_REFCLK_p/n:", 1, Frequencies(&TConfigSorrevan::Si5340BDdr3MHz, 4),
         offsetof(R, nSi5340BFreqSel) + 0, {kDdr3 + 0, kDdr3 + 1}, "DDR3", 3},
        {"ComboBoxDi5340B_QDRII", "QDRII_REFCLK_p/n:", 1, Frequencies(&TConfigSorrevan::Si5340BQdrMHz, 5),
         offsetof(R, nSi5340BFreqSel) + 4, {kQdr + 0, kQdr + 1, kQdr + 2, kQdr + 3}, "QDRII", 3},
        {"ComboBoxDi5340B_PCIE", "OB_PCIE_REFCLK_p/n:", 1, Frequencies(&TConfigSorrevan::Si5340BPcieMHz, 2),
         offsetof(R, nSi5340BFreqSel) + 8, {offsetof(R, bPcieRefClock)}, "On-Board PCIe ref clock", 1},
    },
    "",
    {"Si5340B"},
    &TFormSorrevan::Defaults,
    &BuildSorrevanBoard,
    &TFormSorrevan::AttachSockets,
    &TFormSorrevan::Reminders,
};

}  // namespace

TFormSorrevan::TFormSorrevan(forms::TForm* owner) : TSi5340Panel(owner, kTable) {}

TFormSorrevan::~TFormSorrevan() = default;

void TFormSorrevan::Defaults(SORREVAN_CONFIG& config) { Si5340Defaults(kTable, config, "SORREVAN"); }

std::string TFormSorrevan::AttachSockets(TMainBoard* board, const SORREVAN_CONFIG& config) {
    // Differential DQS; the SO-DIMM's reset, event, SA and SPD pins at 1.5 V.
    if (config.bDdr3[0]) board->AttachSorrevanDdr3Sodimm(MASTER_DDR3_SODIMM_A, "DDR3A_", 1, 0, 0);
    if (config.bDdr3[1]) board->AttachSorrevanDdr3Sodimm(MASTER_DDR3_SODIMM_B, "DDR3B_", 1, 0, 0);
    return {};
}

std::string TFormSorrevan::Reminders(const SORREVAN_CONFIG& c) {
    const bool ddr3 = c.bDdr3[0] || c.bDdr3[1];
    const bool qdr = c.bQdrii[0] || c.bQdrii[1] || c.bQdrii[2] || c.bQdrii[3];
    const bool qsfp = c.bQsfp[0] || c.bQsfp[1] || c.bQsfp[2] || c.bQsfp[3];
    std::string text;
    if (ddr3 || qdr) text += MemoryReminder(JoinNames({{ddr3, "DDR3-SDRAM"}, {qdr, "QDRII+ SRAM"}}, "/"));
    if (c.bPcie || qsfp) text += TransceiverReminder(JoinNames({{c.bPcie != 0, "PCIe"}, {qsfp, "QSFP+"}}, "/"), false);
    return text;
}
