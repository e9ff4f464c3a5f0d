/*
 * Turns a Gorrivent settings record into pin groups on the board model, where a set flag adds a
 * named group of signals with their locations, directions and I/O standards. BuildGorriventBoard
 * stores the device identity, then goes through the flags in a fixed order. The memory ports and
 * the cages repeat one pattern, so their locations sit in two tables, and AddQdrPort and
 * AddQsfpPort form the signal names from a port letter. The clock-chip selections count twice:
 * they set the reference clock frequencies, and they bring in the chips' own pins with the clocks
 * and buttons their controllers need.
 */
#include "boards/gorrivent/CONFIG_GORRIVENT.h"

#include <string>

#include "boards/kit/ClockChipBlocks.h"
#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"
#include "boards/si5340/Si5340Blocks.h"
#include "platform/Assert.h"
#include "platform/Text.h"

using platform::Format;

namespace {

constexpr const char* kUnit = "CONFIG_GORRIVENT";

using namespace iostd;

// One QDRII+ port's locations, by column of the board's table.
struct QdrPort {
    // A single location, used for the positive leg QDRIIx_REFCLK_p.
    const char* refclk;
    const char* a;        // A[0..21]
    const char* k;        // K_p, K_n
    const char* d;        // D[0..17]
    const char* bwsCq;    // BWS_n[0..1], CQ_p, CQ_n
    const char* q;        // Q[0..17]
    const char* control;  // QVLD, WPS_n, RPS_n, DOFF_n, ODT
};
// Row n is the port with letter 'A' + n and belongs to bQdrii[n], so the rows cannot be reordered
// on their own. Within a string the words follow the bit order: in row 0, A[0] is V12 and A[21] is
// J6. Dropping a word from the middle would move each later bit to its neighbour's pin.
const QdrPort kQdr[6] = {
    {"L9", "V12 V13 N10 M10 P11 N11 M9 M8 N7 N8 P10 P9 N6 M7 L10 L7 K7 K8 J9 L6 K6 J6", "F12 E12",
     "D13 C10 B10 A10 C11 C12 A11 B12 A12 D11 D10 C8 D9 D8 E13 E9 E11 E8", "B13 C13 J13 H13",
     "P13 R13 N13 M14 M12 K13 K12 K14 J14 H12 H11 G10 L14 L12 M13 N12 R14 T14", "R12 U8 U9 R9 T10"},
    {"N18", "L16 L15 E14 D14 G14 F14 D15 C15 F15 F16 H15 G15 E16 D16 E17 G17 G18 L17 K17 H17 H18 K18", "K21 J21",
     "N20 M19 L19 J19 J20 F19 B19 F20 G20 C20 B20 D19 E19 C18 G19 K19 L20 M20", "H20 L21 D23 C23",
     "L22 K22 K23 J23 H21 H22 H23 F22 E23 B23 A22 B22 C22 C21 E22 A21 F21 G23", "G22 K16 J16 H16 M17"},
    {"G24", "D25 D26 A26 A27 A29 A30 B27 B28 C27 C28 B29 B30 C30 C31 L25 K24 J24 G25 F25 J25 H25 J26", "AF34 AF35",
     "AE36 AF36 AD35 AC35 AB35 AB34 AA35 AA34 Y34 AF32 AE32 AE31 AE33 AE34 AD33 AC33 AB33 AD34", "W34 AF31 AD36 AC36",
     "Y36 U34 T34 T35 P35 P36 N35 N37 N38 M35 M37 N36 M38 M39 R36 T36 U35 V35", "W35 F26 E26 D24 B25"},
    {"M34", "Y32 W33 P34 P33 L32 K32 R34 R33 T32 R32 N32 M32 T31 R31 K38 L37 K36 N33 M33 L39 K39 L35", "F32 E32",
     "D36 F34 D34 D35 E34 E33 D33 F31 E31 F39 E37 G39 F36 E36 H30 F30 G30 G29", "C37 F37 G35 F35",
     "N28 N31 M28 M30 K29 J30 K31 G33 G34 H33 J31 L31 L30 J29 L29 M29 N30 P28", "P31 V32 V33 W31 Y33"},
    {"AP14",
     "BB9 BB8 AW15 AW14 AW13 AY13 AY14 BA14 BA12 BB12 AU13 AV13 AY11 BA11 AK14 AM13 AN13 AL14 AM14 AT14 AU14 AP13",
     "AP18 AR18", "BD18 BC18 AM20 BC17 AM18 BD15 BB15 AV18 AU18 AT19 AU19 AR19 BD13 BD14 BC15 AP19 BC16 BD16",
     "AM17 AM19 AV16 AV17", "AN17 AT17 AU17 BA16 AT16 AT15 AP16 AP15 AN15 AM15 AN16 AR16 AU15 AV15 BA15 AW16 AY16 AY17",
     "AR17 BC10 BD10 BD11 BB13"},
    {"AT7", "AG14 AF14 AJ13 AK13 AH13 AG13 AG12 AH12 AM12 AN12 AE12 AF12 AK12 AL12 AT9 AV7 AV6 AU9 AV8 AU8 AU7 AP10",
     "AE9 AD9", "AJ9 AJ10 AH10 AG10 AG9 AF10 AD10 AD11 AC10 AA9 AA10 Y9 AE11 AF9 AF11 AK9 AK11 AL11",
     "AB10 AB9 AM8 AM7", "AP6 AR6 AM10 AA12 AA11 Y11 Y12 W13 W14 W11 V10 W10 W9 Y13 Y14 AL10 AM9 AN6",
     "AL9 AB14 AB13 AB12 AE14"},
};

// One QSFP+ cage's locations, by column of the board's table.
struct QsfpPort {
    const char* refclk;
    const char* tx;       // TX_p[0..3]
    const char* rx;       // RX_p[0..3]
    const char* control;  // INTERRUPT_n, LP_MODE, MOD_PRS_n, MOD_SEL_n, RST_n, SCL, SDA
};
// Row n serves bQsfp[n] and nSi5340AFreqSel[n]. The transceiver strings hold positive legs only,
// lane 0 first: for cage B, TX_p[0] is AP1 and TX_p[3] is AH1.
const QsfpPort kQsfp[4] = {
    {"AH5", "BD5 BC3 BB1 AY1", "BB5 AY5 BA3 AW3", "BA30 BD31 BB30 AP30 AU30 BA32 BC31"},
    {"AD5", "AP1 AM1 AK1 AH1", "AN3 AL3 AJ3 AG3", "BA27 BB28 BC27 AY29 BA29 BB29 AY28"},
    {"Y5", "AB1 Y1 V1 T1", "AA3 W3 U3 R3", "AT29 AT30 AR28 BB27 BA26 AU29 AU28"},
    {"T5", "K1 H1 F1 D1", "J3 G3 E3 D5", "AM29 AN28 AM28 AR27 AP29 AP28 AN30"},
};

// Picks one location from a space-separated list, counting from 0: for port A's k string, W(p.k,
// 1) is E12, the pin of K_n.
std::string W(const char* list, int n) { return si5340::Word(list, n); }

// `port` must be 0 to 5, since it indexes the table directly and also gives the letter: port 2
// yields QDRIIC_ names. The pins are collected in a local group and reach the board only through
// the Add at the end. refclkMHz is passed on as it comes, and it is 0 when the Si5340B is set to
// "Not Use".
void AddQdrPort(TMainBoard* board, int port, double refclkMHz) {
    const QdrPort& p = kQdr[port];
    const char x = static_cast<char>('A' + port);
    kit::TGroup g(Format("QDRII%c", x));
    kit::AddLvdsReferenceClock(g, Format("QDRII%c_REFCLK_p", x), p.refclk, refclkMHz);
    g.Rows({{"QDRII%c_A[0..21]", p.a, OUT, HSTL18}}, x);
    g.Pin(Format("QDRII%c_K_p", x), W(p.k, 0), OUT, DIFF_HSTL18);
    g.Pin(Format("QDRII%c_K_n", x), W(p.k, 1), OUT, DIFF_HSTL18);
    g.Rows({{"QDRII%c_D[0..17]", p.d, OUT, HSTL18}}, x);
    const char* bwsCq[] = {"QDRII%c_BWS_n[0]", "QDRII%c_BWS_n[1]", "QDRII%c_CQ_p", "QDRII%c_CQ_n"};
    // The string mixes two directions: words 0 and 1 are the byte write selects driven by the
    // FPGA, words 2 and 3 the echo clock that the memory returns. So k = 2 on port A makes
    // QDRIIA_CQ_p an input at J13.
    for (int k = 0; k < 4; ++k) g.Pin(Format(bwsCq[k], x), W(p.bwsCq, k), k < 2 ? OUT : IN, HSTL18);
    g.Rows({{"QDRII%c_Q[0..17]", p.q, IN, HSTL18}}, x);
    const char* control[] = {"QDRII%c_QVLD", "QDRII%c_WPS_n", "QDRII%c_RPS_n", "QDRII%c_DOFF_n", "QDRII%c_ODT"};
    // Only QVLD, the first word, comes from the memory; the other four are driven to it.
    for (int k = 0; k < 5; ++k) g.Pin(Format(control[k], x), W(p.control, k), k == 0 ? IN : OUT, HSTL18);
    g.Add(board);
}

// Works like AddQdrPort for a `port` of 0 to 3, except that the caller passes a frequency chosen
// for this cage alone.
void AddQsfpPort(TMainBoard* board, int port, double refclkMHz) {
    const QsfpPort& p = kQsfp[port];
    const char x = static_cast<char>('A' + port);
    kit::TGroup g(Format("QSFP%c", x));
    kit::AddLvdsReferenceClock(g, Format("QSFP%c_REFCLK_p", x), p.refclk, refclkMHz);
    g.Rows({{"QSFP%c_TX_p[0..3]", p.tx, OUT, HSSI}, {"QSFP%c_RX_p[0..3]", p.rx, IN, HSSI}}, x);
    // These names, the directions below and the words of the control string are matched by
    // position, so a change to one needs the same change in the other two. For cage B, k = 2 gives
    // QSFPB_MOD_PRS_n, an input at BC27.
    const char* names[] = {"QSFP%c_INTERRUPT_n", "QSFP%c_LP_MODE", "QSFP%c_MOD_PRS_n", "QSFP%c_MOD_SEL_n",
                           "QSFP%c_RST_n",       "QSFP%c_SCL",     "QSFP%c_SDA"};
    const uint8_t dirs[] = {IN, OUT, IN, OUT, OUT, OUT, IO};
    for (int k = 0; k < 7; ++k) g.Pin(Format(names[k], x), W(p.control, k), dirs[k], V1_8);
    g.Add(board);
}

}  // namespace

// Connectors are cleared before any group is added, and the groups are added in the order of the
// code below. The board keeps the settings pointer itself, not a copy of the record.
void BuildGorriventBoard(TMainBoard* board, TConfigGorrivent* settings) {
    const GORRIVENT_CONFIG& Config = settings->m_Config;
    board->m_pConfigBoard = settings;
    board->m_BoardId = Config.BoardId;
    // The record must carry this board's id and its own size, 180 bytes; a record of another board
    // would have its flags at other offsets.
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_GORRIVENT);
    BOARD_ASSERT(kUnit, Config.Size == sizeof(TConfigGorrivent::GORRIVENT_CONFIG));
    board->ClearConnectors();
    board->m_Family = "Arria 10";
    board->m_Device = "10AX115N2F45E1SG";
    board->m_nDeviceFilterPinCount = 1932;
    board->m_Package = "FBGA";

    // The controllers run on CLK_50_B2F and restart on BUTTON[0].
    const bool chip = settings->IsSi5340AUsed() || settings->IsSi5340BUsed();
    // The record keeps selections as 32-bit integers while the frequency lookup takes a byte, so
    // only the low byte counts: -1 becomes 255, which is outside the QDRII+ table and gives 0 MHz.
    const auto low = [](int32_t v) { return static_cast<uint8_t>(v); };
    // The whole group goes in, not just the controllers' clock, so a used chip brings all eight
    // clocks even when bClock is 0. The last value of a row is the frequency in MHz.
    if (Config.bClock || chip)
        kit::AddGroup(board, "CLOCK",
                      {{"CLK_100_B3D", "AJ11", IN, V1_8, 100},
                       {"CLK_50_B2F", "AY31", IN, V1_8, 50},
                       {"CLK_50_B2G", "AW35", IN, V1_8, 50},
                       {"CLK_50_B2H", "AP34", IN, V1_8, 50},
                       {"CLK_50_B3D", "AN7", IN, V1_8, 50},
                       {"CLK_50_B3F", "G12", IN, V1_8, 50},
                       {"CLK_50_B3H", "D21", IN, V1_8, 50},
                       {"CLKUSR_100", "AV26", IN, V1_8, 100}});
    // With a chip in use the group is added even if bKey is 0, because the controllers' restart
    // button is in it.
    if (Config.bKey || chip)
        kit::AddGroup(board, "KEY",
                      {{"BUTTON[0..3]", "AC11 AC12 BA10 AP8", IN, V1_8}, {"CPU_RESET_n", "AP24", IN, V1_8}});
    if (Config.bSwitch) kit::AddGroup(board, "SW", {{"SW[0..1]", "BD28 AM27", IN, V1_8}});
    if (Config.bLed)
        kit::AddGroup(
            board, "LED",
            {{"LED_BRACKET[0..3]", "BB32 AW30 AV30 AM30", OUT, V1_8}, {"LED[0..3]", "T11 R11 N15 M15", OUT, V1_8}});
    if (Config.bFan)
        kit::AddGroup(
            board, "FAN",
            {{"FAN_I2C_SCL", "AJ33", OUT, V1_8}, {"FAN_I2C_SDA", "AK33", IO, V1_8}, {"FAN_ALERT_n", "AL32", IN, V1_8}});
    // The address bus starts at bit 1, so the first word, U12, is FLASH_A[1] and the 26th, J11, is
    // FLASH_A[26].
    if (Config.bFlash)
        kit::AddGroup(
            board, "FLASH",
            {{"FLASH_CLK", "T9", OUT, V1_8},
             {"FLASH_A[1..26]",
              "U12 T12 H6 B14 A16 F6 B15 G7 H8 B18 A17 B17 G8 P15 D18 E18 F7 J10 L36 J18 H26 K11 A14 A15 G9 J11", OUT,
              V1_8},
             {"FLASH_D[0..31]",
              "AA31 E24 Y31 C26 C25 C32 C33 C35 B24 H35 J33 J38 H38 C36 J39 H37 AB32 J34 K33 B35 A34 A31 A32 "
              "J36 H36 B32 A35 B33 AA32 K34 J35 B34",
              IO, V1_8},
             {"FLASH_CE_n[0..1]", "J8 N16", OUT, V1_8},
             {"FLASH_WE_n", "C16", OUT, V1_8},
             {"FLASH_OE_n", "C17", IO, V1_8},
             {"FLASH_ADV_n", "U10", OUT, V1_8},
             {"FLASH_RESET_n", "H7", OUT, V1_8},
             {"FLASH_RDY_BSY_n[0..1]", "H10 N17", IN, V1_8}});
    bool anyQdr = false;
    // One selection clocks all the memory ports, so the frequency is looked up once before the
    // loop: entry 2 gives 250 MHz for each port that is ticked.
    const double qdrMHz = TConfigGorrivent::Si5340BQdrMHz(low(Config.nSi5340BFreqSel));
    for (int p = 0; p < 6; ++p)
        if (Config.bQdrii[p]) {
            AddQdrPort(board, p, qdrMHz);
            anyQdr = true;
        }
    // The calibration resistor pins form one group outside the ports. One ticked port is enough to
    // add all six, so a project with only port C also gets the pins named for A, B, D, E and F.
    if (anyQdr)
        kit::AddGroup(board, "RZQ",
                      {{"RZQ_QDRII_A", "L11", IN, V1_8},
                       {"RZQ_QDRII_B", "F17", IN, V1_8},
                       {"RZQ_QDRII_C", "L24", IN, V1_8},
                       {"RZQ_QDRII_D", "K37", IN, V1_8},
                       {"RZQ_QDRII_E", "AJ14", IN, V1_8},
                       {"RZQ_QDRII_F", "AR9", IN, V1_8}});
    if (settings->IsSi5340AUsed())
        kit::AddGroup(board, "SI5340A",
                      {{"SI5340A_I2C_SCL", "AU27", OUT, V1_8},
                       {"SI5340A_I2C_SDA", "AT27", IO, V1_8},
                       {"SI5340A_INTR", "AW29", IN, V1_8},
                       {"SI5340A_OE_n", "AV28", OUT, V1_8},
                       {"SI5340A_RST_n", "AW28", OUT, V1_8}});
    // This depends on the frequency selection alone, not on the port flags. A ticked port with
    // selection 0 therefore gets its pins and a 0 MHz reference clock, but no SI5340B group.
    if (settings->IsSi5340BUsed())
        kit::AddGroup(board, "SI5340B",
                      {{"SI5340B_I2C_SCL", "G37", OUT, V1_8},
                       {"SI5340B_I2C_SDA", "H31", IO, V1_8},
                       {"SI5340B_INTR", "G32", IN, V1_8},
                       {"SI5340B_OE_n", "AL31", OUT, V1_8},
                       {"SI5340B_RST_n", "G38", OUT, V1_8}});
    if (Config.bRs422)
        kit::AddGroup(board, "RS422",
                      {{"RS422_DOUT", "BD29", OUT, V1_8},
                       {"RS422_DIN", "BC28", IN, V1_8},
                       {"RS422_DE", "BD30", OUT, V1_8},
                       {"RS422_RE_n", "BC30", OUT, V1_8},
                       {"RJ45_LED_L", "AN27", OUT, V1_8},
                       {"RJ45_LED_R", "AR29", OUT, V1_8}});
    if (Config.bTemp)
        kit::AddGroup(board, "Temperature", {{"TEMP_I2C_SCL", "AU12", OUT, V1_8}, {"TEMP_I2C_SDA", "AV12", IO, V1_8}});
    if (Config.bPowerMonitor)
        kit::AddGroup(board, "POWER Monitor",
                      {{"POWER_MONITOR_I2C_SCL", "AT26", OUT, V1_8},
                       {"POWER_MONITOR_I2C_SDA", "AP25", IO, V1_8},
                       {"POWER_MONITOR_ALERT_n", "BD23", IN, V1_8}});
    // As with the cages, the lanes and the reference clock are listed by their positive legs only.
    if (Config.bPcie)
        kit::AddGroup(board, "PCIE",
                      {{"PCIE_SMBCLK", "AM25", IN, V1_8},
                       {"PCIE_SMBDAT", "AR24", IO, V1_8},
                       {"PCIE_REFCLK_p", "AH40", IN, HCSL},
                       {"PCIE_TX_p[0..7]", "AV44 AT44 AP44 AM44 AK44 AH44 AF44 AD44", OUT, HSSI},
                       {"PCIE_RX_p[0..7]", "AU42 AR42 AN42 AL42 AJ42 AG42 AE42 AC42", IN, HSSI},
                       {"PCIE_PERST_n", "AT25", IN, V1_8},
                       {"PCIE_WAKE_n", "AN26", OUT, V1_8}});
    // Unlike the memory ports, each cage has its own selection, so cages A and D can run at
    // different reference frequencies in one project.
    for (int p = 0; p < 4; ++p)
        if (Config.bQsfp[p]) AddQsfpPort(board, p, TConfigGorrivent::Si5340AOutputMHz(low(Config.nSi5340AFreqSel[p])));
    if (Config.bLtm4677)
        kit::AddGroup(board, "LTM4677",
                      {{"LTM4677_ALERT_n", "V36", IN, V1_8},
                       {"LTM4677_SCL", "A24", OUT, V1_8},
                       {"LTM4677_SDA", "A25", IO, V1_8}});
    if (Config.bGpio)
        kit::AddGroup(board, "GPIO Expansion Header", {{"GPIO[0..6]", "AT36 AT35 AU35 AU34 AV35 AU32 AV32", IO, V1_8}});
}
