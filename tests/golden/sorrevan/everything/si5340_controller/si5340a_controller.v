// si5340a_controller
//
// Programs the Si5340A clock chip over I2C: each of its four outputs to the
// frequency of its code (iPLL_OUTn_FREQ_SEL; codes in
// si5340a_freq_prameter_selector.v, 3'h0 switches the output off). The
// register list is in si5340a_i2c_reg_controller.v.
//
// It starts by itself once, about 42 ms after reset (initial_config), and
// again on every rising edge of iStart (edge_detector). Starts that come while
// a sequence runs are ignored. The codes are taken when a sequence starts.
//
// oPLL_REG_CONFIG_DONE is high while no sequence runs and the last one wrote
// every register; it is low from reset until the first sequence has ended.
// oPLL_I2C_ID_READ_ERROR goes high when the chip did not acknowledge a write
// of the sequence (no chip at the address, chip held in reset); such a
// sequence does not count as done. Both hold until the next start.
//
// Bus: I2C address 0x77, about 98 kHz (clock_divider + i2c_bus_controller).
// I2C_CLK is driven push-pull; I2C_DATA is open drain and needs the board's
// pull-up.
//
// Assumptions, to be checked on hardware: iCLK is 50 MHz, iRST_n is active
// low; the chip leaves its own reset with iRST_n and answers on the bus
// within 42 ms of it.

module si5340a_controller (
    input  wire       iCLK,
    input  wire       iRST_n,
    input  wire       iStart,
    input  wire [2:0] iPLL_OUT0_FREQ_SEL,
    input  wire [2:0] iPLL_OUT1_FREQ_SEL,
    input  wire [2:0] iPLL_OUT2_FREQ_SEL,
    input  wire [2:0] iPLL_OUT3_FREQ_SEL,
    output wire       I2C_CLK,
    inout  wire       I2C_DATA,
    output reg        oPLL_I2C_ID_READ_ERROR,
    output wire       oPLL_REG_CONFIG_DONE
);

wire        initial_start;
wire        start_rise;
wire        ready;
wire        start = (initial_start | start_rise) & ready;

wire        bit_phase_clk;
wire [6:0]  slave_addr;
wire [7:0]  byte_addr;
wire [7:0]  byte_data;
wire        wr_cmd;
wire        bus_start;
wire        bus_busy;
wire        bus_done;
wire        bus_ack_error;
wire [7:0]  read_data;
wire        read_data_rdy;
wire        sequence_done;

// The bus's acknowledge flag holds until its next transfer starts, so it is
// taken where a transfer ends (the rising edge of bus_done).
reg  [1:0]  ack_error_sync;
reg  [2:0]  bus_done_sync;
reg         configured;
wire        write_failed = bus_done_sync[1] & ~bus_done_sync[2] & ack_error_sync[1];

// Only the rising edge of iStart starts a sequence; the other edge outputs
// are there for a logic analyser.
/* verilator lint_off UNUSEDSIGNAL */
wire        start_fall;
wire        start_debounced;
wire [15:0] start_debounce_cnt;
/* verilator lint_on UNUSEDSIGNAL */

assign oPLL_REG_CONFIG_DONE = configured & ready;

always @(posedge iCLK or negedge iRST_n)
    if (!iRST_n) begin
        ack_error_sync <= 2'b00;
        bus_done_sync  <= 3'b000;
    end else begin
        ack_error_sync <= {ack_error_sync[0], bus_ack_error};
        bus_done_sync  <= {bus_done_sync[1:0], bus_done};
    end

always @(posedge iCLK or negedge iRST_n)
    if (!iRST_n) begin
        configured             <= 1'b0;
        oPLL_I2C_ID_READ_ERROR <= 1'b0;
    end else if (start) begin
        configured             <= 1'b0;
        oPLL_I2C_ID_READ_ERROR <= 1'b0;
    end else begin
        if (write_failed)
            oPLL_I2C_ID_READ_ERROR <= 1'b1;
        if (sequence_done && !oPLL_I2C_ID_READ_ERROR)
            configured <= 1'b1;
    end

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

si5340a_i2c_reg_controller u_reg_controller (
    .iCLK                        (iCLK),
    .iRST_n                      (iRST_n),
    .iENABLE                     (start),
    .iPLL_OUT0_FREQ_SEL          (iPLL_OUT0_FREQ_SEL),
    .iPLL_OUT1_FREQ_SEL          (iPLL_OUT1_FREQ_SEL),
    .iPLL_OUT2_FREQ_SEL          (iPLL_OUT2_FREQ_SEL),
    .iPLL_OUT3_FREQ_SEL          (iPLL_OUT3_FREQ_SEL),
    .iI2C_CONTROLLER_STATE       (bus_busy),
    .iI2C_CONTROLLER_CONFIG_DONE (bus_done),
    .iI2C_READ_DATA_RDY          (read_data_rdy),
    .iI2C_READ_DATA              (read_data),
    .oSLAVE_ADDR                 (slave_addr),
    .oBYTE_ADDR                  (byte_addr),
    .oBYTE_DATA                  (byte_data),
    .oWR_CMD                     (wr_cmd),
    .oStart                      (bus_start),
    .oONE_CLK_CONFIG_DONE        (sequence_done),
    .oController_Ready           (ready)
);

clock_divider u_clock_divider (
    .iCLK     (iCLK),
    .iRST_n   (iRST_n),
    .oCLK_OUT (bit_phase_clk)
);

i2c_bus_controller u_i2c_bus_controller (
    .iCLK              (bit_phase_clk),
    .iRST_n            (iRST_n),
    .iStart            (bus_start),
    .iSlave_addr       (slave_addr),
    .iWord_addr        (byte_addr),
    .iSequential_read  (1'b0),
    .iRead_length      (8'd1),
    .wr_data           (byte_data),
    .wr_cmd            (wr_cmd),
    .i2c_clk           (I2C_CLK),
    .i2c_data          (I2C_DATA),
    .oSYSTEM_STATE     (bus_busy),
    .oCONFIG_DONE      (bus_done),
    .i2c_read_data     (read_data),
    .i2c_read_data_rdy (read_data_rdy),
    .oACK_ERROR        (bus_ack_error)
);

endmodule
