/*
 * Builds the board model from one settings record: each ticked feature adds its group of pins, and
 * each chosen daughter card adds the connector it sits on. BuildLavenrodBoard leaves the settings
 * object on the board, and LavenrodRecord later gets the record back from there for the timing
 * constraint blocks of LavenrodBlocks. Pins and clock constraints thus follow the same flags,
 * without a second copy of them. A board that was not given its settings yet reads as one with
 * nothing ticked.
 */
#include "boards/lavenrod/CONFIG_LAVENROD.h"

#include <cstddef>

#include "boards/kit/DefinitionKit.h"
#include "boards/kit/HpsPins.h"
#include "boards/kit/IoStandards.h"
#include "boards/kit/RecordField.h"
#include "boards/kit/TemplateSdcBlocks.h"
#include "boards/lavenrod/CONFIG_LAVENROD_LOCATIONS.h"
#include "platform/Assert.h"

namespace {

constexpr const char* kUnit = "CONFIG_LAVENROD";
using namespace iostd;

// The board comes with one device, so SetDevice below takes row 0 and no field of the record
// chooses it.
const kit::TDeviceRow kDevices[] = {{"Cyclone V", "5CSXFC6D6F31C6", "FBGA", 896, 0, "6"}};

// The hard processor system's pins: their places are the HPS's own, so
// they carry no location. The runs the SoC boards share, with this board's
// own members around them (its SPI master's select is an output).
void AddHps(TMainBoard* board) {
    using hps::Row;
    // Rows are gathered here first; nothing reaches the board until the Add at the end.
    kit::TGroup group("HPS");
    // Join makes one list of the four runs in the order written, so the shared DDR3 and Ethernet
    // rows land between this board's own. The DDR3 rows take their IO standard from the caller,
    // 1.5 V here.
    for (const kit::TPinRow& r : hps::Join({
             {Row("HPS_CONV_USB_N", IO)},
             hps::Ddr3Rows(V1_5),
             hps::EnetRows(),
             {Row("HPS_FLASH_DATA[0..3]", IO), Row("HPS_FLASH_DCLK", OUT),
              Row("HPS_FLASH_NCSO", OUT),      Row("HPS_GSENSOR_INT", IO),
              Row("HPS_I2C1_SCLK", IO),        Row("HPS_I2C1_SDAT", IO),
              Row("HPS_I2C2_SCLK", IO),        Row("HPS_I2C2_SDAT", IO),
              Row("HPS_I2C_CONTROL", IO),      Row("HPS_KEY", IO),
              Row("HPS_LCM_BK", IO),           Row("HPS_LCM_D_C", IO),
              Row("HPS_LCM_RST_N", IO),        Row("HPS_LCM_SPIM_CLK", IN),
              Row("HPS_LCM_SPIM_MISO", IN),    Row("HPS_LCM_SPIM_MOSI", OUT),
              Row("HPS_LCM_SPIM_SS", OUT),     Row("HPS_LED", IO),
              Row("HPS_LTC_GPIO", IO),         Row("HPS_RESET_N", IO),
              Row("HPS_SD_CLK", OUT),          Row("HPS_SD_CMD", IO),
              Row("HPS_SD_DATA[0..3]", IO),    Row("HPS_SPIM_CLK", OUT),
              Row("HPS_SPIM_MISO", IN),        Row("HPS_SPIM_MOSI", OUT),
              Row("HPS_SPIM_SS", OUT),         Row("HPS_UART_RX", IN),
              Row("HPS_UART_TX", OUT),         Row("HPS_USB_CLKOUT", IN),
              Row("HPS_USB_DATA[0..7]", IO),   Row("HPS_USB_DIR", IN),
              Row("HPS_USB_NXT", IN),          Row("HPS_USB_STP", OUT)},
         }))
        group.Row(r);
    group.Add(board);
}

// The record of this generation, which the definition hands to the model
// with its settings object; a model without one has no flag ticked.
const uint8_t* LavenrodRecord(const TMainBoard& board) {
    // Static, so the pointer handed out stays valid after the return, and as large as a real
    // record, so a flag read at any field's place finds 0.
    static const uint8_t kNothingTicked[sizeof(LAVENROD_CONFIG)] = {};
    // The cast gives null both for a board without settings and for one that holds another board's
    // settings type; either way the zero record is used. A real record is pointed to, not copied,
    // so the settings object must outlive the use of the result.
    const auto* settings = dynamic_cast<const TConfigLavenrod*>(board.m_pConfigBoard);
    return settings ? reinterpret_cast<const uint8_t*>(&settings->m_Config) : kNothingTicked;
}

// Each block is paired with the flag that also adds the pins it concerns in BuildLavenrodBoard. A
// flag changed in one place must be changed in the other, or a constraint could name a clock whose
// pins are not in the project.
const templatesdc::TClockBlock kClocks[] = {{panelkit::FieldOf(&LAVENROD_CONFIG::bVideoIn), templatesdc::kTvClock},
                                            {panelkit::FieldOf(&LAVENROD_CONFIG::bSdram), templatesdc::kSdramClock},
                                            {panelkit::FieldOf(&LAVENROD_CONFIG::bAudio), templatesdc::kAudioClocks},
                                            {panelkit::FieldOf(&LAVENROD_CONFIG::bVga), templatesdc::kVgaClock}};

}  // namespace

// Made on the first call and shared by later ones, so it must hold nothing of a single board: it
// is given the function that finds a board's record, not a record.
const TBoardBlocks& LavenrodBlocks() {
    static const TSdcBlocks blocks(&LavenrodRecord, kClocks, true);
    return blocks;
}

// `pConfig` must not be null, and the board keeps the pointer, so it must live as long as the
// board uses it.
void BuildLavenrodBoard(TMainBoard* board, TConfigLavenrod* pConfig) {
    const TConfigLavenrod::LAVENROD_CONFIG& Config = pConfig->m_Config;
    board->m_pConfigBoard = pConfig;
    board->m_BoardId = Config.BoardId;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_LAVENROD);
    // The size tells a record of another layout, whose flags would be read from the wrong places.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(TConfigLavenrod::LAVENROD_CONFIG));
    board->ClearConnectors();
    kit::SetDevice(board, kDevices, 0);

    if (Config.bClock)
        kit::AddGroup(board, "CLOCK",
                      {{"CLOCK_50", "AF14", IN, LVTTL, 50.0f},
                       {"CLOCK2_50", "AA16", IN, LVTTL, 50.0f},
                       {"CLOCK3_50", "Y26", IN, V2_5, 50.0f},
                       {"CLOCK4_50", "K14", IN, LVTTL, 50.0f}});
    // A bus row gives one location for each index of its range: four here for KEY[0..3].
    if (Config.bKey) kit::AddGroup(board, "KEY", {{"KEY[0..3]", "AJ4 AK4 AA14 AA15", IN, LVTTL}});
    if (Config.bSwitch)
        kit::AddGroup(board, "SW", {{"SW[0..9]", "AB30 Y27 AB28 AC30 W25 V25 AC28 AD30 AC29 AA30", IN, V2_5}});
    if (Config.bLed)
        kit::AddGroup(board, "LED", {{"LEDR[0..9]", "AA24 AB23 AC23 AD24 AG25 AF25 AE24 AF24 AB22 AC22", OUT, LVTTL}});
    if (Config.bSeg7)
        kit::AddGroup(board, "Seg7",
                      {{"HEX0[0..6]", "W17 V18 AG17 AG16 AH17 AG18 AH18", OUT, LVTTL},
                       {"HEX1[0..6]", "AF16 V16 AE16 AD17 AE18 AE17 V17", OUT, LVTTL},
                       {"HEX2[0..6]", "AA21 AB17 AA18 Y17 Y18 AF18 W16", OUT, LVTTL},
                       {"HEX3[0..6]", "Y19 W19 AD19 AA20 AC20 AA19 AD20", OUT, LVTTL},
                       {"HEX4[0..6]", "AD21 AG22 AE22 AE23 AG23 AF23 AH22", OUT, LVTTL},
                       {"HEX5[0..6]", "AF21 AG21 AF20 AG20 AE19 AF19 AB21", OUT, LVTTL}});
    if (Config.bSdram)
        kit::AddGroup(
            board, "SDRAM",
            {{"DRAM_CLK", "AH12", OUT, LVTTL},
             {"DRAM_CKE", "AK13", OUT, LVTTL},
             {"DRAM_ADDR[0..12]", "AK14 AH14 AG15 AE14 AB15 AC14 AD14 AF15 AH15 AG13 AG12 AH13 AJ14", OUT, LVTTL},
             {"DRAM_BA[0..1]", "AF13 AJ12", OUT, LVTTL},
             {"DRAM_DQ[0..15]", "AK6 AJ7 AK7 AK8 AK9 AG10 AK11 AJ11 AH10 AJ10 AJ9 AH9 AH8 AH7 AJ6 AJ5", IO, LVTTL},
             {"DRAM_LDQM", "AB13", OUT, LVTTL},
             {"DRAM_UDQM", "AK12", OUT, LVTTL},
             {"DRAM_CS_N", "AG11", OUT, LVTTL},
             {"DRAM_WE_N", "AA13", OUT, LVTTL},
             {"DRAM_CAS_N", "AF11", OUT, LVTTL},
             {"DRAM_RAS_N", "AE13", OUT, LVTTL}});
    if (Config.bVideoIn)
        kit::AddGroup(board, "Video-In",
                      {{"TD_CLK27", "AC18", IN, LVTTL},
                       {"TD_HS", "AH28", IN, LVTTL},
                       {"TD_VS", "AG28", IN, LVTTL},
                       {"TD_DATA[0..7]", "AG27 AF28 AE28 AE27 AE26 AD27 AD26 AD25", IN, LVTTL},
                       {"TD_RESET_N", "AC27", OUT, LVTTL}});
    if (Config.bVga)
        kit::AddGroup(board, "VGA",
                      {{"VGA_CLK", "AK21", OUT, LVTTL},
                       {"VGA_HS", "AK19", OUT, LVTTL},
                       {"VGA_VS", "AK18", OUT, LVTTL},
                       {"VGA_R[0..7]", "AK29 AK28 AK27 AJ27 AH27 AF26 AG26 AJ26", OUT, LVTTL},
                       {"VGA_G[0..7]", "AK26 AJ25 AH25 AK24 AJ24 AH24 AK23 AH23", OUT, LVTTL},
                       {"VGA_B[0..7]", "AJ21 AJ20 AH20 AJ19 AH19 AJ17 AJ16 AK16", OUT, LVTTL},
                       {"VGA_BLANK_N", "AK22", OUT, LVTTL},
                       {"VGA_SYNC_N", "AJ22", OUT, LVTTL}});
    // The codec's control bus is not in this group: it is added further down, once, even when
    // video-in is ticked too.
    if (Config.bAudio)
        kit::AddGroup(board, "Audio",
                      {{"AUD_BCLK", "AF30", IO, LVTTL},
                       {"AUD_XCK", "AH30", OUT, LVTTL},
                       {"AUD_ADCLRCK", "AH29", IO, LVTTL},
                       {"AUD_ADCDAT", "AJ29", IN, LVTTL},
                       {"AUD_DACLRCK", "AG30", IO, LVTTL},
                       {"AUD_DACDAT", "AF29", OUT, LVTTL}});
    if (Config.bPs2)
        kit::AddGroup(board, "PS2",
                      {{"PS2_CLK", "AB25", IO, LVTTL},
                       {"PS2_CLK2", "AC25", IO, LVTTL},
                       {"PS2_DAT", "AA25", IO, LVTTL},
                       {"PS2_DAT2", "AB26", IO, LVTTL}});
    // Directions are the FPGA's: the converter's DOUT is an input here and its DIN an output.
    if (Config.bAdc)
        kit::AddGroup(board, "ADC",
                      {{"ADC_SCLK", "W24", OUT, LVTTL},
                       {"ADC_DOUT", "V23", IN, LVTTL},
                       {"ADC_DIN", "W22", OUT, LVTTL},
                       {"ADC_CONVST", "Y21", OUT, LVTTL}});
    // The audio codec and the video decoder share one I2C bus.
    if (Config.bAudio || Config.bVideoIn)
        kit::AddGroup(board, "I2C for Audio and Video-In",
                      {{"FPGA_I2C_SCLK", "Y24", OUT, LVTTL}, {"FPGA_I2C_SDAT", "Y23", IO, LVTTL}});
    if (Config.bHps) AddHps(board);
    if (Config.bIr) kit::AddGroup(board, "IR", {{"IRDA_TXD", "W21", OUT, LVTTL}, {"IRDA_RXD", "W20", IN, LVTTL}});
    // A card id with the top bit set (a file's byte) is no card.
    if (Config.nGpioDaughterId > 0)
        kit::AddMaster(board, {"GPIO", CONNECTOR_GPIO40, MASTER_GPIO_0, GPIO_PIN_NUM},
                       kit::ConnectorDescription("GPIO", static_cast<uint8_t>(Config.nGpioDaughterId)),
                       kit::ExpandLocations(lavenrod::kGpioLocations, GPIO_PIN_NUM));
    // The test comes before the cast: a byte such as 0x83 reads as -125 and is skipped, where the
    // cast alone would make it card 131. The pin count stands twice, for the connector and for its
    // locations, and both must agree.
    if (Config.nHsmcDaughterId > 0)
        kit::AddMaster(board, {"HSMC", CONNECTOR_HSMC, MASTER_HSMC_A, 160},
                       kit::ConnectorDescription("HSMC", static_cast<uint8_t>(Config.nHsmcDaughterId)),
                       kit::ExpandLocations(lavenrod::kHsmcLocations, 160));
}
