/*
 * Turns a settings record into the pin model of an Arria 10 board. The FPGA locations are fixed in
 * the tables and literals here; the record's flags decide which groups are added, and its clock
 * selections decide the frequencies attached to the reference clocks. BuildSorrevanBoard resets
 * the board, sets the device data, then adds the groups one after another, calling the port and
 * socket helpers for the repeated memory and QSFP+ interfaces. Using a clock chip also brings in
 * the pins its controller needs, even when the user left those groups out.
 */
#include "boards/sorrevan/CONFIG_SORREVAN.h"

#include <string>

#include "boards/kit/ClockChipBlocks.h"
#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"
#include "boards/si5340/Si5340Blocks.h"
#include "boards/sorrevan/CONFIG_SORREVAN_LOCATIONS.h"
#include "platform/Assert.h"
#include "platform/Text.h"

using platform::Format;

namespace {

constexpr const char* kUnit = "CONFIG_SORREVAN";

using namespace iostd;

// The fourth variant's part number carries no leading TAB here: a TAB in the
// DEVICE line is not a device Quartus knows.
const char* const kDevices[] = {"10AX115N3F45I2SG", "10AX115N3F45E2SG", "10AX115N2F45E1SG", "10AX090N3F45I2SG"};

// One QDRII+ port's locations, by column of the board's table.
struct QdrPort {
    const char* a;              // A[0..21]
    const char* bwsCq;          // BWS_n[0..1], CQ_n, CQ_p
    const char* d;              // D[0..17]
    const char* doffKOdt;       // DOFF_n, K_n, K_p, ODT
    const char* q;              // Q[0..17]
    const char* qvldRefRpsWps;  // QVLD, REFCLK_p, RPS_n, WPS_n
};
// Indexed by port, 0 to 3 for QDRII A to D. Words are matched to signals by position, so their
// order and number must follow the column notes in QdrPort: the first row's "R9 E12 F12 T10" puts
// DOFF_n on R9, K_n on E12, K_p on F12 and ODT on T10.
const QdrPort kQdr[4] = {
    {"V12 V13 N10 M10 P11 N11 M9 M8 N7 N8 P10 P9 N6 M7 L10 L7 K7 K8 J9 L6 K6 J6", "C11 B13 H13 J13",
     "E8 E9 D8 E11 D9 C8 D10 C10 D11 C13 C12 B12 A12 D13 A11 A10 E13 B10", "R9 E12 F12 T10",
     "R12 R14 N12 M13 M12 M14 L12 K12 G10 H12 H11 J14 K14 K13 L14 N13 P13 R13", "T14 L9 U9 U8"},
    {"L16 L15 E14 D14 G14 F14 D15 C15 F15 F16 H15 G15 E16 D16 E17 G17 G18 L17 K17 H17 H18 K18", "G20 H20 C23 D23",
     "G19 F19 E19 D19 C18 B19 B20 C20 F20 L20 J20 N20 L19 L21 K19 J19 M20 M19", "H16 J21 K21 M17",
     "L22 K23 J23 H23 H21 H22 G23 F21 E23 A22 B22 C22 B23 A21 C21 E22 F22 G22", "K22 N18 J16 K16"},
    {"D25 D26 A26 A27 A29 A30 B27 B28 C27 C28 B29 B30 C30 C31 L25 K24 J24 G25 F25 J25 H25 J26", "AB35 AD35 AC36 AD36",
     "AD33 AC33 AB33 AB34 AA34 Y34 W34 AC35 AA35 AF36 AE36 AD34 AE34 AE33 AE32 AE31 AF32 AF31", "D24 AF35 AF34 B25",
     "T36 R36 P35 N36 N37 M38 M39 N38 P36 Y36 M37 M35 T34 N35 T35 U35 V35 W35", "U34 G24 E26 F26"},
    {"Y32 W33 P34 P33 L32 K32 R34 R33 T32 R32 N32 M32 T31 R31 K38 L37 K36 N33 M33 L39 K39 L35", "F30 E31 F35 G35",
     "E36 F34 F39 F36 D33 F31 G30 H30 G29 E33 G39 E37 F37 E34 D36 C37 D35 D34", "W31 E32 F32 Y33",
     "L29 N30 K29 J29 M30 J30 N31 P31 H33 G34 G33 L31 J31 K31 L30 M29 M28 N28", "P28 M34 V33 V32"},
};

// One QSFP+ port's locations, by column of the board's table.
struct QsfpPort {
    const char* control;  // INTERRUPT_n, LP_MODE, MOD_PRS_n, MOD_SEL_n
    const char* refclk;
    const char* rst;
    const char* rx;  // RX_p[0..3]
    const char* sclSda;
    const char* tx;  // TX_p[0..3]
};
// Indexed by port, 0 to 3 for QSFP A to D, with the same matching by position. In the first row
// LP_MODE is the second control word, AB10, and TX_p[3] is the last transmit word, AY1.
const QsfpPort kQsfp[4] = {
    {"AB9 AB10 AG10 AC10", "AH5", "AA9", "BB5 AY5 BA3 AW3", "AA10 Y9", "BD5 BC3 BB1 AY1"},
    {"AK9 AM10 AL10 AP6", "AD5", "AR6", "AN3 AL3 AJ3 AG3", "AM7 AM8", "AP1 AM1 AK1 AH1"},
    {"AD11 AH10 AD10 AL9", "Y5", "AJ9", "AA3 W3 U3 R3", "AL11 AK11", "AB1 Y1 V1 T1"},
    {"W13 AA12 Y12 AA11", "T5", "Y11", "J3 G3 E3 D5", "W9 W10", "K1 H1 F1 D1"},
};

// Picks one location out of a space-separated list, counting from 0: word 1 of "AA10 Y9" is Y9,
// the SDA pin of QSFP A.
std::string W(const char* list, int n) { return si5340::Word(list, n); }

// Builds the whole group for one port and adds it to the board at the end. The port must be 0 to
// 3, since it indexes kQdr unchecked and also gives the letter: port 2 becomes 'C', so the
// patterns expand to names such as QDRIIC_A[0..21].
void AddQdrPort(TMainBoard* board, int port, double refclkMHz) {
    const QdrPort& p = kQdr[port];
    const char x = static_cast<char>('A' + port);
    kit::TGroup g(Format("QDRII%c", x));
    g.Rows({{"QDRII%c_A[0..21]", p.a, OUT, HSTL18}}, x);
    for (int k = 0; k < 4; ++k) {
        const char* names[] = {"QDRII%c_BWS_n[0]", "QDRII%c_BWS_n[1]", "QDRII%c_CQ_n", "QDRII%c_CQ_p"};
        // The first two words are the byte write selects, driven by the FPGA; the last two are the
        // echo clock pair coming back from the memory, hence the change of direction at k = 2.
        g.Pin(Format(names[k], x), W(p.bwsCq, k), k < 2 ? OUT : IN, HSTL18);
    }
    g.Rows({{"QDRII%c_D[0..17]", p.d, OUT, HSTL18}}, x);
    g.Pin(Format("QDRII%c_DOFF_n", x), W(p.doffKOdt, 0), OUT, HSTL18);
    // Both halves of the K clock are listed as pins of their own, and both need the differential
    // standard, unlike the single-ended signals around them.
    g.Pin(Format("QDRII%c_K_n", x), W(p.doffKOdt, 1), OUT, DIFF_HSTL18);
    g.Pin(Format("QDRII%c_K_p", x), W(p.doffKOdt, 2), OUT, DIFF_HSTL18);
    g.Pin(Format("QDRII%c_ODT", x), W(p.doffKOdt, 3), OUT, HSTL18);
    g.Rows({{"QDRII%c_Q[0..17]", p.q, IN, HSTL18}}, x);
    g.Pin(Format("QDRII%c_QVLD", x), W(p.qvldRefRpsWps, 0), IN, HSTL18);
    // Only the reference clock carries a frequency. The caller passes the same value for each
    // QDRII+ port, because one clock chip selection serves them all.
    kit::AddLvdsReferenceClock(g, Format("QDRII%c_REFCLK_p", x), W(p.qvldRefRpsWps, 1), refclkMHz);
    g.Pin(Format("QDRII%c_RPS_n", x), W(p.qvldRefRpsWps, 2), OUT, HSTL18);
    g.Pin(Format("QDRII%c_WPS_n", x), W(p.qvldRefRpsWps, 3), OUT, HSTL18);
    g.Add(board);
}

// Works like AddQdrPort, with the port again limited to 0 to 3. Here the reference frequency
// belongs to this port alone, as each QSFP+ port has its own selection in the record.
void AddQsfpPort(TMainBoard* board, int port, double refclkMHz) {
    const QsfpPort& p = kQsfp[port];
    const char x = static_cast<char>('A' + port);
    kit::TGroup g(Format("QSFP%c", x));
    const char* control[] = {"QSFP%c_INTERRUPT_n", "QSFP%c_LP_MODE", "QSFP%c_MOD_PRS_n", "QSFP%c_MOD_SEL_n"};
    // The direction follows from the order of the names: the even entries, INTERRUPT_n and
    // MOD_PRS_n, are status from the module, and the odd ones, LP_MODE and MOD_SEL_n, are driven
    // to it. Reordering the names without the location words and this test would swap directions.
    for (int k = 0; k < 4; ++k) g.Pin(Format(control[k], x), W(p.control, k), k % 2 ? OUT : IN, V1_8);
    kit::AddLvdsReferenceClock(g, Format("QSFP%c_REFCLK_p", x), p.refclk, refclkMHz);
    g.Pin(Format("QSFP%c_RST_n", x), p.rst, OUT, V1_8);
    // The transceiver lanes list only their positive legs, four locations for four lanes.
    g.Rows({{"QSFP%c_RX_p[0..3]", p.rx, IN, HSSI}}, x);
    g.Pin(Format("QSFP%c_SCL", x), W(p.sclSda, 0), OUT, V1_8);
    g.Pin(Format("QSFP%c_SDA", x), W(p.sclSda, 1), IO, V1_8);
    g.Rows({{"QSFP%c_TX_p[0..3]", p.tx, OUT, HSSI}}, x);
    g.Add(board);
}

// Socket 0 is DDR3 SODIMM_A; another value gives B. The location list is expanded to the
// connector's 204 positions, and the reference clock is then appended as an extra pin, so it has
// to come after AddMaster has created the connector.
void AddSocket(TMainBoard* board, int socket, double refclkMHz) {
    const bool a = socket == 0;
    TConnector* c = kit::AddMaster(
        board, {"DDR3 SODIMM", CONNECTOR_DDR3_SODIMM, a ? MASTER_DDR3_SODIMM_A : MASTER_DDR3_SODIMM_B, 204},
        a ? "DDR3 SODIMM_A" : "DDR3 SODIMM_B", kit::ExpandLocations(a ? kSorrevanSodimmA : kSorrevanSodimmB, 204));
    // The 205th entry: beyond the card map's positions, so it keeps its name.
    c->AddPin(kit::LvdsReferenceClockPin(a ? "DDR3A_REFCLK_p" : "DDR3B_REFCLK_p", a ? "AV33" : "AP14", refclkMHz));
}

}  // namespace

// The range test keeps a bad value from reading past the table: type 3 gives 10AX090N3F45I2SG,
// while type 7 falls back to entry 0, 10AX115N3F45I2SG.
const char* SorrevanDevice(uint8_t boardType) { return kDevices[boardType < 4 ? boardType : 0]; }

// Expects a record that already carries this board's id and size, which the two assertions check.
// The groups are added in a fixed sequence, each behind its own flag or clock chip test, so a
// record with no flags and no clock selections adds none of them.
void BuildSorrevanBoard(TMainBoard* board, TConfigSorrevan* settings) {
    const SORREVAN_CONFIG& Config = settings->m_Config;
    board->m_pConfigBoard = settings;
    board->m_BoardId = Config.BoardId;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_SORREVAN);
    // The record states its own size, so a mismatch shows that it was laid out for a different
    // structure.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(TConfigSorrevan::SORREVAN_CONFIG));
    // Has to come before the first group, because everything below adds to the board.
    board->ClearConnectors();
    board->m_Family = "Arria 10";
    board->m_nDeviceFilterPinCount = 1932;
    board->m_Package = "FBGA";
    board->m_Device = SorrevanDevice(Config.nBoardType);

    // The chips have no flag of their own in the tests here; whether one is used comes from the
    // settings object. Either chip is enough to require the controller pins below.
    const bool chipA = settings->IsSi5340AUsed();
    const bool chip = chipA || settings->IsSi5340BUsed();
    const auto low = [](int32_t v) { return static_cast<uint8_t>(v); };
    // The record stores indices, not frequencies. Selection 2 gives 233.333 MHz for both DDR3
    // sockets, and selection 3 on the next line gives 250 MHz for the QDRII+ ports. Index 0 gives
    // 0.
    const double ddrMHz = TConfigSorrevan::Si5340BDdr3MHz(low(Config.nSi5340BFreqSel[0]));
    const double qdrMHz = TConfigSorrevan::Si5340BQdrMHz(low(Config.nSi5340BFreqSel[1]));

    // The controllers run on CLK_50_B2J and restart on BUTTON[0].
    if (Config.bKey || chip) {
        // With a clock chip in use but bKey clear, the group still appears, holding only BUTTON[0]
        // and CPU_RESET_n.
        kit::TGroup g("KEY");
        g.Row({"BUTTON[0]", "AJ13", IN, V1_5});
        // The remaining buttons serve the user's design alone, so they depend on the flag and not
        // on the chips.
        if (Config.bKey) g.Row({"BUTTON[1..3]", "AE13 AV16 AR9", IN, V1_5});
        g.Row({"CPU_RESET_n", "AP24", IN, V1_8});
        g.Add(board);
    }
    if (Config.bClock || chip) {
        kit::TGroup g("CLOCK");
        // The controller's clock is added on either condition, while the other oscillators need
        // bClock. Its name must stay equal to kClock in ConfigSorrevan.cpp, which the generated
        // controller code refers to.
        g.Row({"CLK_50_B2J", "W36", IN, V1_8, 50});
        if (Config.bClock)
            g.Rows({{"CLK_50_B2L", "H32", IN, V1_8, 50},
                    {"CLK_50_B3D", "AN7", IN, V1_8, 50},
                    {"CLK_50_B3F", "G12", IN, V1_8, 50},
                    {"CLK_50_B3H", "D21", IN, V1_8, 50},
                    {"CLK_100_B3D", "AH11", IN, V1_8, 100},
                    {"CLKUSR_100", "AV26", IN, V1_8, 100}});
        g.Add(board);
    }
    if (Config.bSwitch) kit::AddGroup(board, "SW", {{"SW[0..1]", "AY28 AM27", IN, V1_5}});
    if (Config.bLed) {
        kit::AddGroup(board, "LED", {{"LED[0..3]", "T11 R11 N15 M15", OUT, V1_8}});
        kit::AddGroup(board, "LED_BRACKET", {{"LED_BRACKET[0..3]", "AF10 AF9 Y13 W11", OUT, V1_8}});
    }
    // Each digit has its decimal point as a separate pin, outside the seven-bit segment range.
    if (Config.bSeg7)
        kit::AddGroup(board, "SEG7",
                      {{"HEX0_D[0..6]", "AV10 AV11 AW8 AY8 AY9 BA9 AW10", OUT, V1_5},
                       {"HEX0_DP", "AW9", OUT, V1_5},
                       {"HEX1_D[0..6]", "AM33 AN33 AM32 AN32 AN31 AP31 AK32", OUT, V1_5},
                       {"HEX1_DP", "AK31", OUT, V1_5}});
    for (int s = 0; s < 2; ++s)
        if (Config.bDdr3[s]) AddSocket(board, s, ddrMHz);
    if (Config.bFan)
        kit::AddGroup(
            board, "FAN",
            {{"FAN_ALERT_n", "AL32", IN, V1_5}, {"FAN_I2C_SCL", "AJ33", IO, V1_5}, {"FAN_I2C_SDA", "AK33", IO, V1_5}});
    // The address range starts at 1, not 0, so the first of its 26 locations, H26, belongs to
    // FLASH_A[1]. The 32 data locations start at bit 0 as usual.
    if (Config.bFlash)
        kit::AddGroup(
            board, "FLASH",
            {{"FLASH_A[1..26]",
              "H26 J18 N17 P15 B18 E18 D18 J10 B17 J11 H8 A17 G8 G9 A16 K11 B15 G7 F6 A15 A14 H6 T12 U12 F7 B14", OUT,
              V1_8},
             {"FLASH_ADV_n", "H7", OUT, V1_8},
             {"FLASH_CE_n[0..1]", "H10 N16", OUT, V1_8},
             {"FLASH_CLK", "T9", OUT, V1_8},
             {"FLASH_D[0..31]",
              "B35 A35 C35 C33 C32 A32 C26 B24 C36 B34 A34 B33 B32 A31 E24 C25 K33 J39 AA32 J35 H36 AB32 J34 "
              "AA31 J36 J38 K34 H38 H37 Y31 H35 J33",
              IO, V1_8},
             {"FLASH_OE_n", "C16", IO, V1_8},
             {"FLASH_RDY_BSY_n[0..1]", "J8 L36", IN, V1_8},
             {"FLASH_RESET_n", "C17", OUT, V1_8},
             {"FLASH_WE_n", "U10", OUT, V1_8}});
    // This clock comes from the third selection of chip B. At selection 0 its table frequency is
    // 0, so the flag alone does not add the pin.
    if (Config.bPcieRefClock && Config.nSi5340BFreqSel[2] != 0)
        kit::AddGroup(board, "PCIe On-Board Ref Clock", {{"OB_PCIE_REFCLK_p", "AK40", IN, LVDS}});
    if (Config.bPcie)
        kit::AddGroup(board, "PCIE",
                      {{"PCIE_PERST_n", "AT25", IN, V1_8},
                       {"PCIE_REFCLK_p", "AH40", IN, HCSL},
                       {"PCIE_RX_p[0..7]", "AU42 AR42 AN42 AL42 AJ42 AG42 AE42 AC42", IN, HSSI},
                       {"PCIE_SMBCLK", "AM25", IN, V1_8},
                       {"PCIE_SMBDAT", "AR24", IO, V1_8},
                       {"PCIE_TX_p[0..7]", "AV44 AT44 AP44 AM44 AK44 AH44 AF44 AD44", OUT, HSSI},
                       {"PCIE_WAKE_n", "AN26", OUT, V1_8}});
    if (Config.bPowerMonitor)
        kit::AddGroup(board, "POWER Monitor",
                      {{"POWER_MONITOR_ALERT", "BD23", IN, V1_8},
                       {"POWER_MONITOR_I2C_SCL", "AT26", IO, V1_8},
                       {"POWER_MONITOR_I2C_SDA", "AP25", IO, V1_8}});
    for (int p = 0; p < 4; ++p)
        if (Config.bQdrii[p]) AddQdrPort(board, p, qdrMHz);
    // Port p reads selection p of chip A, so the four ports may run at different reference
    // frequencies.
    for (int p = 0; p < 4; ++p)
        if (Config.bQsfp[p]) AddQsfpPort(board, p, TConfigSorrevan::Si5340AOutputMHz(low(Config.nSi5340AFreqSel[p])));
    if (Config.bRs422)
        kit::AddGroup(board, "RS422",
                      {{"RS422_DE", "Y14", OUT, V1_8},
                       {"RS422_DIN", "AM9", IN, V1_8},
                       {"RS422_DOUT", "W14", OUT, V1_8},
                       {"RS422_RE_n", "AD9", OUT, V1_8},
                       {"RJ45_LED_L", "AE11", OUT, V1_8},
                       {"RJ45_LED_R", "AF11", OUT, V1_8}});
    // Any one memory interface brings in all six calibration pins: selecting QDRII+ port C alone
    // also adds the DDR3 entries and those of the other three ports.
    const bool anyQdr = Config.bQdrii[0] || Config.bQdrii[1] || Config.bQdrii[2] || Config.bQdrii[3];
    if (Config.bDdr3[0] || Config.bDdr3[1] || anyQdr)
        kit::AddGroup(board, "RZQ",
                      {{"RZQ_DDR3_A", "AU28", IN, V1_5},
                       {"RZQ_DDR3_B", "BB15", IN, V1_5},
                       {"RZQ_QDRII_A", "L11", IN, V1_8},
                       {"RZQ_QDRII_B", "F17", IN, V1_8},
                       {"RZQ_QDRII_C", "L24", IN, V1_8},
                       {"RZQ_QDRII_D", "K37", IN, V1_8}});
    // Tested per chip, unlike the shared button and clock pins: a design that uses only chip A
    // gets no SI5340B pins.
    if (chipA)
        kit::AddGroup(board, "SI5340A",
                      {{"SI5340A_I2C_SCL", "AJ11", IO, V1_8},
                       {"SI5340A_I2C_SDA", "AN8", IO, V1_8},
                       {"SI5340A_INTR", "AM6", IN, V1_8},
                       {"SI5340A_OE_n", "AJ10", OUT, V1_8},
                       {"SI5340A_RST_n", "AN6", OUT, V1_8}});
    // The output enable of this chip is a 1.5 V pin while its other four are 1.8 V, so the
    // standards cannot be made uniform with the SI5340A group.
    if (settings->IsSi5340BUsed())
        kit::AddGroup(board, "SI5340B",
                      {{"SI5340B_I2C_SCL", "G37", IO, V1_8},
                       {"SI5340B_I2C_SDA", "H31", IO, V1_8},
                       {"SI5340B_INTR", "G32", IN, V1_8},
                       {"SI5340B_OE_n", "AL31", OUT, V1_5},
                       {"SI5340B_RST_n", "G38", OUT, V1_8}});
    if (Config.bSma) kit::AddGroup(board, "SMA", {{"SMA_CLKIN", "AC32", IN, V1_8}, {"SMA_CLKOUT", "AA36", OUT, V1_8}});
    if (Config.bTemp)
        kit::AddGroup(board, "Temperature",
                      {{"TEMP_I2C_SCL", "AU12", IO, V1_5},
                       {"TEMP_I2C_SDA", "AV12", IO, V1_5},
                       {"TEMP_INT_n", "AY12", IN, V1_5},
                       {"TEMP_OVERT_n", "AW11", IN, V1_5}});
}
