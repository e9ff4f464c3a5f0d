// si570_controller
//
// Programs a Si570 programmable oscillator over I2C to one of eight output
// frequencies (iFREQ_MODE; table and register sequence in
// i2c_reg_controller.v): 0 100 MHz, 1 125 MHz, 2 156.25 MHz, 3 250 MHz,
// 4 312.5 MHz, 5 322.265625 MHz, 6 644.53125 MHz, 7 100 MHz.
//
// It starts by itself once, about 42 ms after reset (initial_config), and
// again on every rising edge of iStart (edge_detector), which may be left
// unconnected. Starts that come while a sequence runs are ignored.
// oController_Ready is high while no sequence runs; oSI570_ONE_CLK_CONFIG_DONE
// pulses for one clock when the new frequency has been set; oREAD_Data shows
// the byte last read from the chip.
//
// Bus: I2C address 0x55, about 98 kHz (clock_divider + i2c_bus_controller
// through i2c_controller). I2C_CLK is driven push-pull; I2C_DATA is open
// drain and needs the board's pull-up.
//
// Assumptions: iCLK is 50 MHz, iRST_n is active low; the chip starts at a
// factory frequency of 100 MHz (FACTORY_FREQ, in units of 15.625 kHz; it
// calibrates out the crystal's tolerance, see i2c_reg_controller.v); the
// 644.53125 MHz mode needs a part of a speed grade that reaches it.

module si570_controller #(
    parameter [16:0] FACTORY_FREQ = 17'd6400
) (
    input  wire       iCLK,
    input  wire       iRST_n,
    input  wire       iStart,
    output wire       I2C_CLK,
    inout  wire       I2C_DATA,
    output wire       oSI570_ONE_CLK_CONFIG_DONE,
    output wire [7:0] oREAD_Data,
    input  wire [2:0] iFREQ_MODE,
    output wire       oController_Ready
);

wire        initial_start;
wire        start_rise;
wire        enable = initial_start | start_rise;

wire [6:0]  slave_addr;
wire [7:0]  byte_addr;
wire [7:0]  byte_data;
wire        wr_cmd;
wire        bus_start;
wire        bus_busy;
wire        bus_done;
wire [7:0]  read_data;
wire        read_data_rdy;

// Only the rising edge starts a sequence; the other edge outputs, the
// computed register fields and the bus's acknowledge flag are there for a
// logic analyser and the simulations.
/* verilator lint_off UNUSEDSIGNAL */
wire        start_fall;
wire        start_debounced;
wire [15:0] start_debounce_cnt;
wire [2:0]  hs_div_field;
wire [6:0]  n1_field;
wire [37:0] rfreq_field;
wire        ack_error;
/* verilator lint_on UNUSEDSIGNAL */

assign oREAD_Data = read_data;

initial_config u_initial_config (
    .iCLK            (iCLK),
    .iRST_n          (iRST_n),
    .oINITIAL_START  (initial_start),
    .iINITIAL_ENABLE (1'b1)
);

edge_detector u_start_edge (
    .iCLK          (iCLK),
    .iRST_n        (iRST_n),
    .iIn           (iStart),
    .oFallING_EDGE (start_fall),
    .oRISING_EDGE  (start_rise),
    .oDEBOUNCE_OUT (start_debounced),
    .rst_cnt       (start_debounce_cnt)
);

i2c_reg_controller #(
    .FACTORY_FREQ (FACTORY_FREQ)
) u_i2c_reg_controller (
    .iCLK                        (iCLK),
    .iRST_n                      (iRST_n),
    .iENABLE                     (enable),
    .iI2C_CONTROLLER_STATE       (bus_busy),
    .iI2C_CONTROLLER_CONFIG_DONE (bus_done),
    .iFREQ_MODE                  (iFREQ_MODE),
    .oSLAVE_ADDR                 (slave_addr),
    .oBYTE_ADDR                  (byte_addr),
    .oBYTE_DATA                  (byte_data),
    .oWR_CMD                     (wr_cmd),
    .oStart                      (bus_start),
    .oSI570_ONE_CLK_CONFIG_DONE  (oSI570_ONE_CLK_CONFIG_DONE),
    .HS_DIV_reg                  (hs_div_field),
    .N1_reg                      (n1_field),
    .RFREG_reg                   (rfreq_field),
    .oController_Ready           (oController_Ready),
    .i2c_read_data               (read_data),
    .i2c_read_data_rdy           (read_data_rdy)
);

i2c_controller u_i2c_controller (
    .iCLK              (iCLK),
    .iRST              (~iRST_n),
    .iStart            (bus_start),
    .iSlave_addr       (slave_addr),
    .iWord_addr        (byte_addr),
    .iSequential_read  (1'b0),
    .iRead_length      (8'd1),
    .wr_data           (byte_data),
    .wr_cmd            (wr_cmd),
    .I2C_CLK           (I2C_CLK),
    .I2C_DATA          (I2C_DATA),
    .oSYSTEM_STATE     (bus_busy),
    .oCONFIG_DONE      (bus_done),
    .i2c_read_data     (read_data),
    .i2c_read_data_rdy (read_data_rdy),
    .oACK_ERROR        (ack_error)
);

endmodule
