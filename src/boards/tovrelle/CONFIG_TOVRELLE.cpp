// The Tovrelle board definition: a copy of the record for the .sdc, the
// device, the ticked on-board groups (the HPS's pins without locations) and
// the GPIO header.
#include "boards/tovrelle/CONFIG_TOVRELLE.h"
#include "boards/kit/RecordField.h"

#include <cstring>

#include "boards/kit/DefinitionKit.h"
#include "boards/kit/HpsPins.h"
#include "boards/kit/IoStandards.h"
#include "boards/kit/TemplateSdcBlocks.h"
#include "boards/tovrelle/CONFIG_TOVRELLE_LOCATIONS.h"
#include "platform/Assert.h"

namespace {

// Passed to each BOARD_ASSERT in this unit, so that both checks on the record name the same
// source.
constexpr const char* kUnit = "CONFIG_TOVRELLE";
// IO standards: "1.5 V", "3.3-V LVTTL", "Differential 1.5-V SSTL Class I", "SSTL-15 Class I".
using namespace iostd;

const kit::TDeviceRow kDevice[] = {{"Cyclone V", "5CSEMA6F31C6", "FBGA", 896, 0, "6"}};

// A 50 MHz clock input constrained by its 20 ns period; its note names its bank.
kit::TPinRow Clock(const char* name, const char* location, uint8_t ioStandard, const char* bank) {
    // The row is filled by position: 0.0f holds the place between the IO standard and the period,
    // nullptr the one between the period and the bank note. Dropping either would move the later
    // values into the wrong fields. The direction is fixed to IN, so this helper suits clock
    // inputs alone.
    return {name, location, IN, ioStandard, 0.0f, 20, nullptr, bank};
}

// The HPS members of this board around the runs it shares with the other
// SoC boards.
hps::TRows HpsRows() {
    using hps::Row;
    // Join strings the runs together in the order given: the USB line, DDR3, Ethernet, the board's
    // own flash-to-LTC pins, then SD card to USB. The board's own rows carry just a name and a
    // direction, and the DDR3 run is told its IO standard here. The list is built afresh on each
    // call.
    return hps::Join({
        {Row("HPS_CONV_USB_N", IO)},
        hps::Ddr3Rows(SSTL15),
        hps::EnetRows(),
        {Row("HPS_FLASH_DATA[0..3]", IO), Row("HPS_FLASH_DCLK", OUT), Row("HPS_FLASH_NCSO", OUT),
         Row("HPS_GSENSOR_INT", IO), Row("HPS_I2C1_SCLK", IO), Row("HPS_I2C1_SDAT", IO), Row("HPS_I2C2_SCLK", IO),
         Row("HPS_I2C2_SDAT", IO), Row("HPS_I2C_CONTROL", IO), Row("HPS_KEY", IO), Row("HPS_LCM_BK", IO),
         Row("HPS_LCM_D_C", IO), Row("HPS_LCM_RST_N", IO), Row("HPS_LCM_SPIM_CLK", OUT), Row("HPS_LCM_SPIM_MOSI", OUT),
         Row("HPS_LCM_SPIM_SS", OUT), Row("HPS_SPIM0_MISO", IN), Row("HPS_LED", IO), Row("HPS_LTC_GPIO", IO)},
        hps::SdToUsbRows(),
    });
}

// Serves a group whose rows are put together at run time, as HpsRows does; the other groups hand
// kit::AddGroup a braced list instead. The rows are gathered in a local group in list order, and
// the board receives them at the closing Add, so a row added after that call would be missed.
void AddRows(TMainBoard* board, const char* name, const std::vector<kit::TPinRow>& rows) {
    kit::TGroup group(name);
    for (const kit::TPinRow& r : rows) group.Row(r);
    group.Add(board);
}

// Gives the start of the record bytes held inside the board, not a new copy, so the pointer is
// good only as long as the board is. The fields named in kTovrelleClocks are looked up in these
// bytes, for example bVideoIn at offset 144 and bVga at 140.
const uint8_t* TovrelleRecord(const TMainBoard& board) { return board.m_TovrelleConfig.data(); }
const templatesdc::TClockBlock kTovrelleClocks[] = {
    {panelkit::FieldOf(&TOVRELLE_CONFIG::bVideoIn), templatesdc::kTvClock},
    {panelkit::FieldOf(&TOVRELLE_CONFIG::bAudio), templatesdc::kAudioClocks},
    {panelkit::FieldOf(&TOVRELLE_CONFIG::bVga), templatesdc::kVgaClock}};

}  // namespace

const TBoardBlocks& TovrelleBlocks() {
    // Built on the first call and shared by every later one. It is given the function
    // TovrelleRecord rather than a record, so it holds no board's settings and one object can
    // serve any Tovrelle board.
    static const TSdcBlocks blocks(&TovrelleRecord, kTovrelleClocks, true);
    return blocks;
}

// Neither pointer may be null: both are used at once. The 408 bytes of the record are copied into
// the board, the device is set, and then each flag is tested on its own; any nonzero value adds
// its group. No group depends on another being present, except that the I2C pins follow two flags.
void BuildTovrelleBoard(TMainBoard* board, const TOVRELLE_CONFIG* pConfig) {
    const TOVRELLE_CONFIG& Config = *pConfig;
    // Taken before the checks: the .sdc reads its flags from this copy.
    std::memcpy(board->m_TovrelleConfig.data(), &Config, sizeof Config);
    board->m_BoardId = Config.BoardId;
    // The record is a plain byte layout, so its first fields are what tell it apart from another
    // board's: BoardId must be this board's, and the stored Size must equal the 408 bytes of the
    // structure.
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_TOVRELLE);
    BOARD_ASSERT(kUnit, Config.Size == sizeof(TOVRELLE_CONFIG));
    // Has to come before the AddMaster call at the end, which gives the board its GPIO header;
    // clearing later would take that header away again.
    board->ClearConnectors();
    kit::SetDevice(board, kDevice, 0);

    // The IO standard goes with the bank: the clocks in banks 3B and 4A are 1.5 V inputs, those in
    // 5B and 8A 3.3-V LVTTL. Moving a clock to another bank means changing both.
    if (Config.bClock)
        kit::AddGroup(board, "CLOCK",
                      {Clock("CLOCK_50", "AF14", V1_5, "BANK 3B"), Clock("CLOCK2_50", "AA16", V1_5, "BANK 4A"),
                       Clock("CLOCK3_50", "Y26", LVTTL, "BANK 5B"), Clock("CLOCK4_50", "K14", LVTTL, "BANK 8A")});
    // Directions are seen from the FPGA: ADC_DOUT is the converter's output and so an input here,
    // while ADC_DIN is driven by the FPGA.
    if (Config.bAdc)
        kit::AddGroup(board, "ADC",
                      {{"ADC_CONVST", "AH2", OUT, LVTTL},
                       {"ADC_DIN", "AJ2", OUT, LVTTL},
                       {"ADC_DOUT", "AG1", IN, LVTTL},
                       {"ADC_SCLK", "AJ1", OUT, LVTTL}});
    // The bit clock and the two left/right clocks are bidirectional, so either the codec or the
    // FPGA can drive them; the data lines and AUD_XCK have a fixed direction.
    if (Config.bAudio)
        kit::AddGroup(board, "Audio",
                      {{"AUD_ADCDAT", "K7", IN, LVTTL},
                       {"AUD_ADCLRCK", "K8", IO, LVTTL},
                       {"AUD_BCLK", "H7", IO, LVTTL},
                       {"AUD_DACDAT", "J7", OUT, LVTTL},
                       {"AUD_DACLRCK", "H8", IO, LVTTL},
                       {"AUD_XCK", "G7", OUT, LVTTL}});
    // The audio codec and the video decoder share one I2C bus. Testing both flags in one condition
    // adds the pins once when both are ticked; putting them in each group would declare
    // FPGA_I2C_SCLK and FPGA_I2C_SDAT twice.
    if (Config.bAudio || Config.bVideoIn)
        kit::AddGroup(board, "I2C for Audio and Video-In",
                      {{"FPGA_I2C_SCLK", "J12", OUT, LVTTL}, {"FPGA_I2C_SDAT", "K12", IO, LVTTL}});
    if (Config.bHdmiTx)
        kit::AddGroup(board, "HDMI",
                      {{"HDMI_I2S0", "W22", OUT, LVTTL},
                       {"HDMI_LRCLK", "W21", OUT, LVTTL},
                       {"HDMI_MCLK", "G8", OUT, LVTTL},
                       {"HDMI_SCLK", "W20", OUT, LVTTL},
                       {"HDMI_TX_CLK", "A10", OUT, LVTTL},
                       {"HDMI_TX_D[0..23]", "C7 B7 E9 B8 A8 C9 A9 D9 D10 F9 D7 E8 F8 E7 E6 E4 E3 D5 D4 D6 C3 C4 C5 B5",
                        OUT, LVTTL},
                       {"HDMI_TX_DE", "A6", OUT, LVTTL},
                       {"HDMI_TX_HS", "B6", OUT, LVTTL},
                       {"HDMI_TX_INT", "A4", IN, LVTTL},
                       {"HDMI_TX_VS", "C8", OUT, LVTTL}});
    // A row has a single IO standard, so HEX0 is split: segment 0 is at 1.5 V, segments 1 to 6 are
    // LVTTL. HEX1 to HEX3 are wholly 1.5 V, HEX4 and HEX5 wholly LVTTL.
    if (Config.bSeg7)
        kit::AddGroup(board, "SEG7",
                      {{"HEX0[0]", "AK28", OUT, V1_5},
                       {"HEX0[1..6]", "AH28 AG28 AJ29 AH29 AH30 AG30", OUT, LVTTL},
                       {"HEX1[0..6]", "AD21 AC22 AC23 AE24 AD24 AF25 AH27", OUT, V1_5},
                       {"HEX2[0..6]", "AB17 AD17 AC18 Y19 AJ19 AA20 AD20", OUT, V1_5},
                       {"HEX3[0..6]", "AE13 AF15 AE14 AD14 AC14 AG13 AF13", OUT, V1_5},
                       {"HEX4[0..6]", "AG8 AF8 AE7 AD7 AF9 AF10 AE9", OUT, LVTTL},
                       {"HEX5[0..6]", "AF4 AH5 AF5 AG5 AF6 AG6 AG7", OUT, LVTTL}});
    // The data locations are two joined literals of 16 each; the space ending the first keeps AH24
    // and AE19 apart. The 32 data bits have four masks and four strobe pairs, one per byte. The
    // clock and the strobes use the differential standard, the rest SSTL-15.
    if (Config.bDdr3)
        kit::AddGroup(board, "DDR3",
                      {{"FPGA_DDR3_ADDR[0..14]",
                        "AJ14 AK14 AH12 AJ12 AG15 AH15 AK12 AK13 AH13 AH14 AJ9 AK9 AK7 AK8 AG12", OUT, SSTL15},
                       {"FPGA_DDR3_BA[0..2]", "AH10 AJ11 AK11", OUT, SSTL15},
                       {"FPGA_DDR3_CAS_N", "AH7", OUT, SSTL15},
                       {"FPGA_DDR3_CKE", "AJ21", OUT, SSTL15},
                       {"FPGA_DDR3_CK_N", "AA15", OUT, DIFF_SSTL15},
                       {"FPGA_DDR3_CK_P", "AA14", OUT, DIFF_SSTL15},
                       {"FPGA_DDR3_CS_N", "AB15", OUT, SSTL15},
                       {"FPGA_DDR3_DM[0..3]", "AH17 AG23 AK23 AJ27", OUT, SSTL15},
                       {"FPGA_DDR3_DQ[0..31]",
                        "AF18 AE17 AG16 AF16 AH20 AG21 AJ16 AH18 AK18 AJ17 AG18 AK19 AG20 AF19 AJ20 AH24 "
                        "AE19 AE18 AG22 AK22 AF21 AF20 AH23 AK24 AF24 AF23 AJ24 AK26 AE23 AE22 AG25 AK27",
                        IO, SSTL15},
                       {"FPGA_DDR3_DQS_N[0..3]", "W16 W17 AA18 AD19", IO, DIFF_SSTL15},
                       {"FPGA_DDR3_DQS_P[0..3]", "V16 V17 Y17 AC20", IO, DIFF_SSTL15},
                       {"FPGA_DDR3_ODT", "AE16", OUT, SSTL15},
                       {"FPGA_DDR3_RAS_N", "AH8", OUT, SSTL15},
                       {"FPGA_DDR3_RESET_N", "AK21", OUT, SSTL15},
                       {"FPGA_DDR3_RZQ", "AG17", IN, SSTL15},
                       {"FPGA_DDR3_WE_N", "AJ6", OUT, SSTL15}});
    // Independent of bDdr3: that flag adds the FPGA's own memory pins, while the HPS's memory
    // comes with this group.
    if (Config.bHps) AddRows(board, "HPS", HpsRows());
    if (Config.bIr) kit::AddGroup(board, "IR", {{"IRDA_RXD", "AA30", IN, LVTTL}, {"IRDA_TXD", "AB30", OUT, LVTTL}});
    if (Config.bKey) kit::AddGroup(board, "KEY", {{"KEY[0..3]", "AA13 AB13 W15 Y16", IN, V1_5}});
    if (Config.bLed)
        kit::AddGroup(board, "LED", {{"LEDR[0..9]", "AA12 AB12 AC12 AD12 AE12 AD11 AE11 AD10 AC9 AD9", OUT, LVTTL}});
    // Clock and data are bidirectional because in PS/2 both the host and the device pull these
    // lines low.
    if (Config.bPs2)
        kit::AddGroup(board, "PS2",
                      {{"PS2_CLK", "AG2", IO, LVTTL},
                       {"PS2_CLK2", "AG3", IO, LVTTL},
                       {"PS2_DAT", "AH3", IO, LVTTL},
                       {"PS2_DAT2", "AH4", IO, LVTTL}});
    if (Config.bSwitch)
        kit::AddGroup(board, "SW", {{"SW[0..9]", "AG11 AG10 AF11 AH9 AK6 AJ5 AJ4 AK4 AK3 AK2", IN, V1_5}});
    // TD_RESET_N is the one output of the group; the decoder's I2C pins are in the shared group
    // above.
    if (Config.bVideoIn)
        kit::AddGroup(board, "Video-In",
                      {{"TD_CLK27", "H15", IN, LVTTL},
                       {"TD_DATA[0..7]", "D2 B1 E2 B2 D1 E1 C2 B3", IN, LVTTL},
                       {"TD_HS", "A5", IN, LVTTL},
                       {"TD_RESET_N", "F6", OUT, LVTTL},
                       {"TD_VS", "A3", IN, LVTTL}});
    if (Config.bVga)
        kit::AddGroup(board, "VGA",
                      {{"VGA_B[0..7]", "B13 G13 H13 F14 H14 F15 G15 J14", OUT, LVTTL},
                       {"VGA_BLANK_N", "F10", OUT, LVTTL},
                       {"VGA_CLK", "A11", OUT, LVTTL},
                       {"VGA_G[0..7]", "J9 J10 H12 G10 G11 G12 F11 E11", OUT, LVTTL},
                       {"VGA_HS", "B11", OUT, LVTTL},
                       {"VGA_R[0..7]", "A13 C13 E13 B12 C12 D12 E12 F13", OUT, LVTTL},
                       {"VGA_SYNC_N", "C10", OUT, LVTTL},
                       {"VGA_VS", "D11", OUT, LVTTL}});

    // Zero means no card, and then the header is left out altogether. The id is stored as a signed
    // byte, so the cast restores ids above 127: 200 is held as -56 and becomes 200 again.
    if (Config.nGpioDaughterId != 0)
        kit::AddMaster(board, {"GPIO", CONNECTOR_GPIO40, MASTER_GPIO_0, GPIO_PIN_NUM},
                       kit::ConnectorDescription("GPIO", static_cast<uint8_t>(Config.nGpioDaughterId)),
                       kit::ExpandLocations(tovrelle::kGpioLocations, GPIO_PIN_NUM));
}
