/*
 * Builds the pin rows of the hardware that two MAX 10 boards have in common, with the signal names
 * and directions fixed here and the balls passed in. The row functions only return vectors and
 * touch no board; AddRows is the step that puts such a vector on a board as a named group. A
 * caller can therefore extend or change the rows before adding them.
 */
#include "boards/max10/Max10Boards.h"

#include "platform/Assert.h"

namespace max10 {

const kit::TDeviceRow kDevice[1] = {{"MAX 10 FPGA", "10M50DAF484C6GES", "FBGA", 484, 0, "6"}};

// The direction is fixed to input, and the frequency goes through as text in the row's last field.
kit::TPinRow Clock(const char* name, const char* location, uint8_t ioStandard, const char* frequency) {
    return {name, location, IN, ioStandard, 0.0f, 0, frequency};
}

// The rows keep the order of the vector, and the group goes to the board once, after its last row.
void AddRows(TMainBoard* board, const char* group, const std::vector<kit::TPinRow>& rows) {
    kit::TGroup g(group);
    for (const kit::TPinRow& r : rows) g.Row(r);
    g.Add(board);
}

// The balls are matched by position alone, so two swapped entries give wrong pins without any
// error. Entries 0 to 4 are bidirectional, 5 to 9 outputs, 10 and 11 inputs.
std::vector<kit::TPinRow> AudioRows(const char* const (&b)[12], uint8_t s) {
    return {{"AUDIO_BCLK", b[0], IO, s},        {"AUDIO_GPIO_MFP5", b[1], IO, s},  {"AUDIO_RESET_n", b[2], IO, s},
            {"AUDIO_SDA_MOSI", b[3], IO, s},    {"AUDIO_WCLK", b[4], IO, s},       {"AUDIO_DIN_MFP1", b[5], OUT, s},
            {"AUDIO_MCLK", b[6], OUT, s},       {"AUDIO_SCLK_MFP3", b[7], OUT, s}, {"AUDIO_SCL_SS_n", b[8], OUT, s},
            {"AUDIO_SPI_SELECT", b[9], OUT, s}, {"AUDIO_DOUT_MFP2", b[10], IN, s}, {"AUDIO_MISO_MFP4", b[11], IN, s}};
}

std::vector<kit::TPinRow> FlashRows(const char* data, const char* dclk, const char* ncso, const char* reset) {
    return {{"FLASH_DATA[0..3]", data, IO, LVTTL},
            {"FLASH_DCLK", dclk, OUT, LVTTL},
            {"FLASH_NCSO", ncso, OUT, LVTTL},
            {"FLASH_RESET_n", reset, OUT, LVTTL}};
}

std::vector<kit::TPinRow> HumidityRows(const char* drdy, const char* scl, const char* sda) {
    return {
        {"RH_TEMP_DRDY_n", drdy, IN, LVTTL}, {"RH_TEMP_I2C_SCL", scl, OUT, LVTTL}, {"RH_TEMP_I2C_SDA", sda, IO, LVTTL}};
}

std::vector<kit::TPinRow> Ddr3Rows(const TDdr3Balls& b) {
    // The lane count picks the name set below as lanes - 2, so 2 gives entry 0 and 3 gives entry
    // 1; another value would read outside the array.
    BOARD_ASSERT("Max10Boards", b.lanes == 2 || b.lanes == 3);
    struct LaneNames {
        const char *dm, *dq, *dqsN, *dqsP;
    };
    // The ranges in the names follow the lanes at eight data bits each: three lanes give
    // DQ[0..23].
    static const LaneNames kNames[2] = {{"DDR3_DM[0..1]", "DDR3_DQ[0..15]", "DDR3_DQS_n[0..1]", "DDR3_DQS_p[0..1]"},
                                        {"DDR3_DM[0..2]", "DDR3_DQ[0..23]", "DDR3_DQS_n[0..2]", "DDR3_DQS_p[0..2]"}};
    const LaneNames& n = kNames[b.lanes - 2];
    std::vector<kit::TPinRow> rows = {{"DDR3_A[0..14]", b.address, OUT, SSTL15},
                                      {"DDR3_BA[0..2]", b.bank, OUT, SSTL15},
                                      {"DDR3_CAS_n", b.cas, OUT, SSTL15},
                                      {"DDR3_CKE", b.cke, OUT, SSTL15},
                                      {"DDR3_CK_n", b.ckN, IO, DIFF_SSTL15},
                                      {"DDR3_CK_p", b.ckP, IO, DIFF_SSTL15},
                                      {"DDR3_CS_n", b.cs, OUT, SSTL15},
                                      {n.dm, b.dm, OUT, SSTL15},
                                      {n.dq, b.dq, IO, SSTL15},
                                      {n.dqsN, nullptr, IO, DIFF_SSTL15},
                                      {n.dqsP, b.dqsP, IO, DIFF_SSTL15},
                                      {"DDR3_ODT", b.odt, OUT, SSTL15},
                                      {"DDR3_RAS_n", b.ras, OUT, SSTL15},
                                      {"DDR3_RESET_n", b.reset, OUT, SSTL15},
                                      {"DDR3_WE_n", b.we, OUT, SSTL15}};
    // The memory's own clock input stands between the clock pair and CS_n.
    if (b.clk50) rows.insert(rows.begin() + 6, kit::TPinRow{"DDR3_CLK_50", b.clk50, IN, V1_5});
    // Without clk50 there are fifteen rows and CS_n is at index 6; with it there are sixteen and
    // CS_n moves to 7. Adding a row before CS_n means changing the insert position too.
    return rows;
}

}  // namespace max10
