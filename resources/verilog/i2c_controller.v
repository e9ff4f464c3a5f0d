// i2c_controller
//
// The I2C master as one block: clock_divider makes the bit-phase clock from
// the 50 MHz system clock and i2c_bus_controller runs the transfers on it
// (about 98 kHz on SCL; see those two files for the bus timing). The
// transfer ports are those of i2c_bus_controller and follow its handshake:
// hold iStart until oSYSTEM_STATE rises, then wait for oCONFIG_DONE.
//
// Assumptions: iCLK is 50 MHz; iRST is active high (the other modules of
// the set take an active-low reset). I2C_CLK is driven push-pull, I2C_DATA is
// open drain with the board's pull-up.

module i2c_controller (
    input  wire       iCLK,
    input  wire       iRST,
    input  wire       iStart,
    input  wire [6:0] iSlave_addr,
    input  wire [7:0] iWord_addr,
    input  wire       iSequential_read,
    input  wire [7:0] iRead_length,
    input  wire [7:0] wr_data,
    input  wire       wr_cmd,
    output wire       I2C_CLK,
    inout  wire       I2C_DATA,
    output wire       oSYSTEM_STATE,
    output wire       oCONFIG_DONE,
    output wire [7:0] i2c_read_data,
    output wire       i2c_read_data_rdy,
    output wire       oACK_ERROR
);

wire rst_n = ~iRST;
wire bit_phase_clk;

clock_divider u_clock_divider (
    .iCLK     (iCLK),
    .iRST_n   (rst_n),
    .oCLK_OUT (bit_phase_clk)
);

i2c_bus_controller u_i2c_bus_controller (
    .iCLK              (bit_phase_clk),
    .iRST_n            (rst_n),
    .iStart            (iStart),
    .iSlave_addr       (iSlave_addr),
    .iWord_addr        (iWord_addr),
    .iSequential_read  (iSequential_read),
    .iRead_length      (iRead_length),
    .wr_data           (wr_data),
    .wr_cmd            (wr_cmd),
    .i2c_clk           (I2C_CLK),
    .i2c_data          (I2C_DATA),
    .oSYSTEM_STATE     (oSYSTEM_STATE),
    .oCONFIG_DONE      (oCONFIG_DONE),
    .i2c_read_data     (i2c_read_data),
    .i2c_read_data_rdy (i2c_read_data_rdy),
    .oACK_ERROR        (oACK_ERROR)
);

endmodule
