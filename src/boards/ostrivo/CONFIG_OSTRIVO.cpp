// The Ostrivo board: its definition (every location from the board's
// documentation), its clock chips' blocks and its panel's table.
#include "boards/ostrivo/CONFIG_OSTRIVO.h"
#include "boards/kit/RecordField.h"

#include <cstring>

#include "boards/stratix_v/EXTRA_S5.h"
#include "boards/stratix_v/StratixVGroups.h"
#include "platform/Assert.h"
#include "platform/Text.h"

using namespace s5;

namespace {

constexpr const char* kUnit = "CONFIG_OSTRIVO";
using C = OSTRIVO_CONFIG;
using panelkit::FieldOf;
constexpr auto kThinDotted = panelkit::TOutlinePen::ThinDotted;

// The whole device table is this one row, which is why SetDevice gets a count of 1 and index 0.
const kit::TDeviceRow kDevice = {"Stratix V", "5SGXEA7N2F45C2", "FBGA", 1932, 0, "2_H2"};

// The I/O standard follows the bank in the name: 2.5 V for B3, 1.5 V for B4, 1.8 V for B7 and B8.
// OSC_50_B3B must stay in the table because the clock controllers run on it.
const TOscillator kOscillators[8] = {
    {"OSC_50_B3B", "AW35", V2_5}, {"OSC_50_B3D", "BC28", V2_5}, {"OSC_50_B4A", "AP10", V1_5},
    {"OSC_50_B4D", "AY18", V1_5}, {"OSC_50_B7A", "M9", V1_8},   {"OSC_50_B7D", "J18", V1_8},
    {"OSC_50_B8A", "R36", V1_8},  {"OSC_50_B8D", "R25", V1_8},
};

// The reset pin is kept apart from the two buttons because a clock controller needs it even when
// the buttons are switched off.
const TButtonsAndReset kButtons = {"BUTTON x 2", {"BUTTON[0..1]", "A35 A34", IN, V2_5},          "CPU RESET", "BC37",
                                   V2_5,         "CPU_RESET_n for reset programmable oscillator"};

// In the order of s5::AddQdrPins: A[0..20], D[0..17], Q[0..17], BWS_n[0..1],
// K_p, K_n, CQ_p, CQ_n, DOFF_n, ODT, QVLD, RPS_n, WPS_n.
const char* const kQdrLocations[4] = {
    "R15 J13 U15 W14 V13 W16 G14 G13 H13 H15 H14 K13 K14 L15 J16 K16 F13 Y17 T15 Y16 W17 "
    "A11 A10 B11 C12 T13 U12 T14 U11 U14 E12 E11 D12 N13 D11 N14 P13 G11 C10 "
    "M11 N11 V9 V10 T11 U9 T9 R10 T10 L11 M12 L12 H10 J10 H11 H12 P12 R12 "
    "R13 P14 V12 V11 T12 K11 B10 F10 G10 K12 F11",
    "F22 A14 F23 E21 G23 C21 D20 A20 D21 E20 B20 A22 F21 A16 B16 D17 E17 B22 E24 C22 D24 "
    "N20 P20 B19 L20 E18 D18 H19 G19 F19 N19 T18 T19 V18 U18 T20 K19 B17 W18 "
    "V17 U17 T17 T16 R16 M14 M15 N16 P16 C13 J15 D14 A13 B13 D15 F14 E14 L14 "
    "J19 A19 C19 C18 K15 E15 B14 C15 C16 M20 A17",
    "J27 H28 A26 D27 C28 C27 D29 F26 F28 A29 B28 G28 H26 F29 G29 H29 H27 E29 B26 E27 A28 "
    "V19 F20 H20 R22 K20 H22 K22 J21 J22 R21 U21 V21 U20 V20 H21 G22 G20 T21 "
    "U24 P24 M23 U23 T23 T24 P23 R24 N23 J24 H24 F24 J25 H23 L24 F25 K24 K25 "
    "L21 P21 N22 M22 L23 K26 E26 G25 H25 K21 T22",
    "U26 T27 P26 V27 P28 T26 M28 P29 T25 N26 M27 R27 U27 L26 K27 L27 N28 V26 P27 V25 D26 "
    "H31 H30 H32 R31 T30 V31 W32 Y32 W31 M30 P31 N29 L30 L29 J30 G32 F32 T29 "
    "B29 E30 R28 W29 V29 Y30 Y29 U29 V30 C30 Y27 D30 Y28 W28 V28 B31 A31 A32 "
    "T31 R30 K30 K29 T28 C31 G31 D32 E32 U30 P30",
};

// One DDR3 memory's locations, by signal.
struct TDdr3Bank {
    // Each string lists locations separated by spaces, as many as the signal's range in AddDdr3:
    // 16 for a and dq, 3 for ba, 2 for dqs, dqsN and dm, and 1 for the other nine, 50 in all. The
    // rows below are filled by position and the fields share one type, so swapped entries compile
    // and silently move pins.
    const char *a, *ba, *dq, *dqs, *dqsN, *dm, *odt, *csN, *cke, *ck, *ckN, *casN, *rasN, *weN, *resetN;
};
// Row 0 is memory A and row 1 memory B. For example, DDR3A_CK and DDR3A_CK_n take AG16 and AF17,
// while DDR3B_CK and DDR3B_CK_n take BB20 and BB21.
const TDdr3Bank kDdr3[2] = {
    {"AU14 AK15 AJ14 AT15 AE18 AF16 AE16 AH15 AE17 AK18 BC14 AG14 AY15 AG15 AM16 BD16", "BC16 AP15 AV14",
     "AG9 AJ10 AL11 AJ11 AG11 AH10 AG10 AL12 AN12 AV10 AR13 AR12 AM13 AP12 AP13 AU9", "AG12 AU10", "AH12 AV11",
     "AJ12 AU11", "AY13", "BB15", "BD14", "AG16", "AF17", "BA13", "BC13", "BB14", "AE15"},
    {"AR22 AM20 AN22 AR21 AJ19 AR20 AG20 AM22 AG19 AK20 BD22 AJ21 AY22 AL20 AJ20 AT20", "AT21 AP21 AU21",
     "AN20 AL18 AN19 AP19 AW19 AM19 AL19 AU18 AM17 AJ16 AL17 AG18 AJ17 AG17 AK17 AJ15", "AP18 AH18", "AR19 AH19",
     "AV19 AJ18", "AV22", "AY21", "BC22", "BB20", "BB21", "AW20", "AW21", "AV20", "AH21"},
};

// Ten locations for each SFP+ port, in the order AddSfpPins takes them; reordering a string
// reassigns signals without an error.
const char* const kSfpLocations[2] = {"AY6 BB2 AY25 AV25 AW24 BA25 BA24 BB26 BC26 BD26",
                                      "AT6 AW4 AJ22 AH22 AJ23 AK23 AR25 AP24 AU25 AU24"};

// Bank must be 0 or 1, since it indexes kDdr3 unchecked. It also gives the letter that replaces %c
// in the signal names: bank 1 yields 'B', so the first row becomes DDR3B_A[0..15]. The strobes and
// the clock pair use the differential standard, and the other signals the single-ended one.
void AddDdr3(TMainBoard* board, int bank) {
    const TDdr3Bank& l = kDdr3[bank];
    kit::AddGroup(board, platform::Format("DDR3 SDRAM  %c", 'A' + bank),
                  {{"DDR3%c_A[0..15]", l.a, OUT, SSTL15},
                   {"DDR3%c_BA[0..2]", l.ba, OUT, SSTL15},
                   {"DDR3%c_DQ[0..15]", l.dq, IO, SSTL15},
                   {"DDR3%c_DQS[0..1]", l.dqs, IO, DIFF_SSTL15},
                   {"DDR3%c_DQS_n[0..1]", l.dqsN, IO, DIFF_SSTL15},
                   {"DDR3%c_DM[0..1]", l.dm, OUT, SSTL15},
                   {"DDR3%c_ODT[0..0]", l.odt, OUT, SSTL15},
                   {"DDR3%c_CS_n[0..0]", l.csN, OUT, SSTL15},
                   {"DDR3%c_CKE[0..0]", l.cke, OUT, SSTL15},
                   {"DDR3%c_CK", l.ck, OUT, DIFF_SSTL15},
                   {"DDR3%c_CK_n", l.ckN, OUT, DIFF_SSTL15},
                   {"DDR3%c_CAS_n", l.casN, OUT, SSTL15},
                   {"DDR3%c_RAS_n", l.rasN, OUT, SSTL15},
                   {"DDR3%c_WE_n", l.weN, OUT, SSTL15},
                   {"DDR3%c_RESET_n", l.resetN, OUT, SSTL15}},
                  static_cast<char>('A' + bank));
}

}  // namespace

// Fills the board from the record in a fixed sequence: identity and device, general peripherals,
// memories, serial links, and last the SFP+ reference clocks. The record must be complete, with
// its id and size set, because both are asserted before any group is added.
void BuildOstrivoBoard(TMainBoard* board, const OSTRIVO_CONFIG* pConfig) {
    const C& Config = *pConfig;
    // The board keeps its own byte copy of the record, so it does not depend on pConfig staying
    // alive. A raw copy requires the record to remain trivially copyable and m_OstrivoConfig to be
    // at least sizeof(C) bytes long.
    std::memcpy(board->m_OstrivoConfig.data(), &Config, sizeof(C));
    board->m_BoardId = Config.BoardId;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_OSTRIVO);
    // A record whose stored size differs from this struct was laid out differently, so its flags
    // could not be read at these offsets.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(OSTRIVO_CONFIG));
    board->ClearConnectors();
    kit::SetDevice(board, &kDevice, 1, 0);

    // Index 0 is the "Disable" entry of the panel's lists; another value selects a frequency.
    // Either controller brings in its clock and reset: with bOSC and bButton both 0 and
    // nSi570Index at 2, the two calls below are still told that a controller needs them.
    const bool si570 = Config.nSi570Index != 0, cdcm = Config.nCdcm61004Index != 0;
    // Both controllers run on OSC_50_B3B and restart with CPU_RESET_n.
    AddClockGroup(board, kOscillators, Config.bOSC, si570 || cdcm);
    if (Config.bLED)
        kit::AddGroup(
            board, "LED x 8",
            {{"LED[0..3]", "C33 B32 C34 B34", OUT, V2_5}, {"LED_BRACKET[0..3]", "BC29 BD29 BA28 BB29", OUT, V2_5}});
    AddButtonsAndReset(board, kButtons, Config.bButton, si570 || cdcm);
    if (Config.bSwitch) kit::AddGroup(board, "DIP SWITCH x 4", {{"SW[0..1]", "E33 D33", IN, V2_5}});
    if (Config.bTemp) AddTemperature(board, "F35 E35 G34 H35");
    if (Config.bFan) AddFan(board, "F34");
    if (Config.bRs422) AddRs422(board, "AU23 AR24 AV23 AL24 AL23");
    if (Config.bPCIe)
        AddPcieGroup(board, "BB43 BA41 AW41 AY43 AT43 AP43 AM43 AK43", "AY39 AV39 AT39 AU41 AN41 AL41 AJ41 AG41",
                     "AK38", "AU33 AY37 AW37 AV37");
    // One flag adds both parts: the bus, with 32 and 27 locations in its two strings, and the nine
    // control pins. The bus title says it is shared with the MAX device, so its pins are not the
    // flash's alone.
    if (Config.bFlash) {
        AddFlashBus(board, "Flash/MAX Address/Data Share Bus",
                    "AF28 AG30 AG25 AK29 BA29 AG26 AG27 AE28 AG29 AK30 AG28 AF29 AJ29 AE27 AP28 BD31 BC31 BB32 BB30 "
                    "BA31 AW30 BA30 AL29 AR29 BC32 AM29 BD32 AY30 AY31 AN28 AL30 AL31",
                    "AG33 AN31 AP31 AH33 AG32 AF32 AV34 AM31 AP33 AF34 AR31 AE34 AW33 AN33 AJ32 AR32 AE30 AE29 AK32 "
                    "AJ33 AE32 AE31 AK33 AD32 AD33 AM32 AF31");
        AddFlashControl(board, "AT29 AJ31 AW32 AU31 AU30 AJ30 AV32 AV31 AH30");
    }
    bool memory = false;
    // Six flags are folded into one, so the RZQ pins appear once however many memories are chosen.
    for (uint8_t f : {Config.bDDR3[0], Config.bDDR3[1], Config.bQdr[0], Config.bQdr[1], Config.bQdr[2], Config.bQdr[3]})
        memory = memory || f;
    // The RZQ pins connect to the reference resistors used to calibrate on-chip termination. All
    // four are added together: ticking just QDRII+ C still brings RZQ_0, RZQ_1, RZQ_4 and RZQ_5.
    if (memory)
        kit::AddGroup(board, "RZQ",
                      {{"RZQ_0", "BA36", IN, V2_5},
                       {"RZQ_1", "AR8", IN, V1_5},
                       {"RZQ_4", "H9", IN, V1_8},
                       {"RZQ_5", "P35", IN, V1_8}});
    // The index selects the flag, the letter and the location string together: i = 2 gives "QDRII+
    // SRAM C" and kQdrLocations[2]. Each string holds 68 locations, being 21 address, 18 D, 18 Q,
    // 2 byte-write and 9 single signals.
    for (int i = 0; i < 4; ++i) {
        if (!Config.bQdr[i]) continue;
        kit::TGroup g(platform::Format("QDRII+ SRAM %c", 'A' + i));
        AddQdrPins(g, static_cast<char>('A' + i), kQdrLocations[i]);
        // The group is a local object that gathers pins; without this call it would vanish at the
        // end of the iteration and the board would never see it.
        g.Add(board);
    }
    for (int i = 0; i < 2; ++i)
        if (Config.bDDR3[i]) AddDdr3(board, i);
    if (Config.bSATA)
        kit::AddGroup(board, "SATA",
                      {{"SATA_HOST_RX_p", "AP2", IN, PCML1_5},
                       {"SATA_HOST_TX_p", "AL4", OUT, PCML1_5},
                       {"SATA_REFCLK_p", "AF7", IN, HCSL}});
    // The ports are independent, so B can be present without A and still keeps its own letter and
    // locations.
    for (int i = 0; i < 2; ++i) {
        if (!Config.bSfp[i]) continue;
        kit::TGroup g(platform::Format("SFP+ %c", 'A' + i));
        AddSfpPins(g, static_cast<char>('A' + i), kSfpLocations[i]);
        g.Add(board);
    }
    // Everything after this return is a reference clock for the SFP+ ports. A group that does not
    // depend on them has to be added above this line, or it disappears when both ports are off.
    if (!Config.bSfp[0] && !Config.bSfp[1]) return;
    // The two clock sources are tested separately, so a record with both indexes set gets both
    // groups, each with its own reference pin: AK7 here and AH6 for the CDCM61004.
    if (si570) {
        kit::TGroup g("SFP+ 10G Referece Clock which is generated by Si570");
        // The index is turned into a frequency, shown here with five decimals and with two for the
        // other chip: a value of 100 would read 100.00000 MHz here and 100.00 MHz there.
        AddReferenceClock(g, "SFP_REFCLK_p", "AK7", Si570FrequencyMHz(static_cast<int8_t>(Config.nSi570Index)),
                          "%.5f MHz");
        // The Si570 is programmed over I2C. The FPGA drives the clock line, while the data line is
        // bidirectional because the chip acknowledges and answers on it.
        g.Rows({{"CLOCK_SCL", "B35", OUT, V2_5}, {"CLOCK_SDA", "C36", IO, V2_5}});
        g.Add(board);
    }
    if (cdcm) {
        kit::TGroup g("SFP+ 1G Referece Clock which is generated by CDCM61004");
        AddReferenceClock(g, "SFP1G_REFCLK_p", "AH6", CdcmFrequencyMHz(static_cast<int8_t>(Config.nCdcm61004Index)),
                          "%.2f MHz");
        // The CDCM61004 has no serial bus; its dividers and output type are set by the levels on
        // its pins. That takes nine outputs: enable, reset, three OD, two OS and two PR.
        g.Rows({{"CLK_CE", "AT23", OUT, V2_5},
                {"CLK_RST_n", "AY24", OUT, V2_5},
                {"CLK_OD[0..2]", "BB23 BB24 BC23", OUT, V2_5},
                {"CLK_OS[0..1]", "AW23 AR23", OUT, V2_5},
                {"CLK_PR[0..1]", "BC25 BD25", OUT, V2_5}});
        g.Add(board);
    }
}

const TBoardBlocks& OstrivoBlocks() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The three function pointers supply the board's extra Verilog, its Verilog file list and the
    // files of the two clock controllers.
    static const TStratixVBlocks blocks(&MakeOstrivoExtraVerilog, &OstrivoVerilogFiles, &Si570AndCdcmControllerFiles);
    return blocks;
}

const TStratixVBoard<OSTRIVO_CONFIG>& OstrivoBoard() {
    // The outer values are matched by position, so an entry added or dropped in the middle shifts
    // those after it. Array fields are given as a member and an index, such as {&C::bQdr, 2} for
    // QDRII+ C. Ten of the eighteen flags are explicitly unticked: the memories, SFP+, SATA and
    // PCIe. The roles link rows to the rest of the table: both clock lists name S5_SFP in
    // enabledBy, the role carried by the SFP+ A and B flags.
    static const TStratixVBoard<C> board = {
        MAINBOARD_OSTRIVO,
        &BuildOstrivoBoard,
        "OSTRIVO",
        "OSTRIVO",
        "FormOstrivo",
        "Velmora - Ostrivo V1.1.0",
        "OSTRIVO_PANEL_BITMAP",
        834,
        452,
        {
            S5Flag<C>(&C::bOSC, "CLOCK ", "OSC", {"OSC"}),
            S5Flag<C>(&C::bLED, "LED x  4", "LED", {"LED"}),
            S5Flag<C>(&C::bButton, "Button x 2", "Button", {"Button"}),
            S5Flag<C>(&C::bSwitch, "DIP Switch x 4", "Switch", {"Switch"}),
            S5Flag<C>(&C::bTemp, "Temperature", "Temp", {"Temp"}, {.pen = kThinDotted}),
            S5Flag<C>({&C::bDDR3, 0}, "DDR3 A (1GB)", "DDR3_0", {"DDR3_0"}, {.role = S5_DDR3, .ticked = false}),
            S5Flag<C>({&C::bDDR3, 1}, "DDR3 B (1GB)", "DDR3_1", {"DDR3_1"}, {.role = S5_DDR3, .ticked = false}),
            S5Flag<C>({&C::bQdr, 0}, "QDRII+ A (72Mb)", "QdrA", {"QDRII_A"}, {.role = S5_QDR, .ticked = false}),
            S5Flag<C>({&C::bQdr, 1}, "QDRII+ B (72Mb)", "QdrB", {"QDRII_B"},
                      {.role = S5_QDR, .pen = kThinDotted, .ticked = false}),
            S5Flag<C>({&C::bQdr, 2}, "QDRII+ C (72Mb)", "QdrC", {"QDRII_C"}, {.role = S5_QDR, .ticked = false}),
            S5Flag<C>({&C::bQdr, 3}, "QDRII+ D (72Mb)", "QdrD", {"QDRII_D"},
                      {.role = S5_QDR, .pen = kThinDotted, .ticked = false}),
            S5Flag<C>({&C::bSfp, 0}, "SFP+ A", "SfpA", {"Sfp_A"}, {.role = S5_SFP, .ticked = false}),
            S5Flag<C>({&C::bSfp, 1}, "SFP+ B", "SfpB", {"Sfp_B"}, {.role = S5_SFP, .ticked = false}),
            S5Flag<C>(&C::bSATA, "SATA Host", "Sata", {"Sata"}, {.role = S5_SATA, .ticked = false}),
            S5Flag<C>(&C::bPCIe, "PCIe x 8 ", "PCIe", {"PCIe"}, {.role = S5_PCIE, .ticked = false}),
            S5Flag<C>(&C::bFan, "Fan Control", "Fan", {"Fan"}),
            S5Flag<C>(&C::bFlash, "Flash (256MB)", "Flash", {"Flash"}),
            S5Flag<C>(&C::bRs422, "1394 to RS-422", "Rs422", {"Rs422"}),
        },
        {
            {.title = "Si570",
             .control = "Si570",
             .field = FieldOf(&C::nSi570Index),
             .list = TS5List::Si570,
             .offText = "Disable",
             .labels = {"SFP_REFCLK_p/n:"},
             .enabledBy = S5_SFP,
             .dotted = true},
            {.title = "CDCM61004",
             .control = "Cdcm61004",
             .field = FieldOf(&C::nCdcm61004Index),
             .list = TS5List::Cdcm,
             .offText = "Disable",
             .labels = {"SFP1G_REFCLK_p/n:"},
             .enabledBy = S5_SFP},
        },
        "QSP interface is enabled, but the associated programmable oscillator SI570 or CDCM61004 is not "
        "enalbed.\r\n",
        1,
        -1,
        true,
        true,
        {{S5_PCIE, "PCIe"}, {S5_SFP, "SFP+"}, {S5_SATA, "SATA"}},
        {},
        {},
        nullptr,
        nullptr,
        nullptr,
        false,
    };
    return board;
}
