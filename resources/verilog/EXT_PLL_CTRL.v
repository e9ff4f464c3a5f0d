// ext_pll_ctrl
//
// Sends the settings of the board's three external PLL (clock generator)
// devices to the board controller, which drives the devices' control pins,
// and reads them back. Each device has a 4-bit setting code, the index of
// the PLL frequency list:
//   0 leave unchanged, 1 disable, 2 62.5 MHz, 3 75 MHz, 4 100 MHz,
//   5 125 MHz, 6 150 MHz, 7 156.25 MHz, 8 187.5 MHz, 9 200 MHz, 10 250 MHz,
//   11 312.5 MHz, 12 625 MHz; 13 to 15 are reserved (the board controller
//   leaves the device unchanged).
//
// Triggers: a rising edge of conf_wr sends clk1_set_wr, clk2_set_wr and
// clk3_set_wr as they are at that edge; a rising edge of conf_rd reads the
// settings back into clk1_set_rd, clk2_set_rd and clk3_set_rd. Only edges
// count, so conf_wr may stay high after its edge (one configuration per
// edge). Both are synchronised, so they may come from another clock domain.
// A request that arrives during a frame waits for its end; a pending write
// goes before a pending read. conf_ready is high while nothing is pending
// or under way.
//
// 2-wire protocol to the board controller (an I2C-style frame):
//   max_sclk is driven push-pull by this module and idles high; max_sdat is
//   open drain (the board's pull-up makes it idle high), pulled low by the
//   sender of a 0 and by the receiver to acknowledge.
//   Each bit takes four quarter periods: max_sdat changes while max_sclk is
//   low, max_sclk rises, max_sdat is sampled in the middle of the high time,
//   max_sclk falls. START = max_sdat falls while max_sclk is high; STOP =
//   max_sdat rises while max_sclk is high. Bytes go most significant bit
//   first, each followed by an acknowledge bit (0 = ACK).
//   Write frame: START, {BOARD_CTRL_ADDR, 0}, ACK,
//                {4'd1, clk1 code}, ACK, {4'd2, clk2 code}, ACK,
//                {4'd3, clk3 code}, ACK, STOP.
//     The board controller takes the codes over at the STOP, and only when
//     it has acknowledged all four bytes; a byte whose upper nibble is not
//     its device number is not acknowledged.
//   Read frame:  START, {BOARD_CTRL_ADDR, 1}, ACK, then the board controller
//                sends {4'd1, clk1}, {4'd2, clk2}, {4'd3, clk3}; this module
//                acknowledges the first two and not the third, then STOP.
//     The read values are taken over only when all three device numbers
//     are right.
//   A byte without acknowledge (or a read with wrong device numbers) ends
//   the frame with a STOP; the frame is tried again up to RETRIES times
//   after a pause of one bit, then given up.
//
// Assumptions: osc_50 is 50 MHz; QUARTER_BIT = 125 clocks per quarter bit
// gives 100 kHz on max_sclk. rstn is active low and may be tied high: every
// register also has a power-up value, so the module works from FPGA
// configuration on without a reset.

// The project file is named EXT_PLL_CTRL.v by the generator; the module name
// is the one the generated top-level instantiates.
/* verilator lint_off DECLFILENAME */
module ext_pll_ctrl #(
    parameter integer QUARTER_BIT     = 125,
    parameter [6:0]   BOARD_CTRL_ADDR = 7'h3A,
    parameter [1:0]   RETRIES         = 2'd3
) (
/* verilator lint_on DECLFILENAME */
    input  wire       osc_50,
    input  wire       rstn,
    input  wire [3:0] clk1_set_wr,
    output reg  [3:0] clk1_set_rd = 4'd0,
    input  wire [3:0] clk2_set_wr,
    output reg  [3:0] clk2_set_rd = 4'd0,
    input  wire [3:0] clk3_set_wr,
    output reg  [3:0] clk3_set_rd = 4'd0,
    input  wire       conf_wr,
    input  wire       conf_rd,
    output wire       conf_ready,
    output wire       max_sclk,
    inout  wire       max_sdat
);

localparam [2:0] ST_IDLE   = 3'd0,
                 ST_START  = 3'd1,
                 ST_TX     = 3'd2,
                 ST_TX_ACK = 3'd3,
                 ST_RX     = 3'd4,
                 ST_RX_ACK = 3'd5,
                 ST_STOP   = 3'd6,
                 ST_PAUSE  = 3'd7;   // bus free before a retry

// ---- quarter-bit tick --------------------------------------------------
localparam integer TICK_LAST_INT = QUARTER_BIT - 1;
localparam [15:0]  TICK_LAST     = TICK_LAST_INT[15:0];

reg [15:0] tick_cnt = 16'd0;
wire       tick = (tick_cnt == TICK_LAST);

always @(posedge osc_50 or negedge rstn)
    if (!rstn)
        tick_cnt <= 16'd0;
    else
        tick_cnt <= tick ? 16'd0 : tick_cnt + 16'd1;

// ---- triggers ----------------------------------------------------------
reg [2:0]  wr_sync = 3'b000;    // [2] previous, [1] current, [0] first stage
reg [2:0]  rd_sync = 3'b000;
reg        pend_wr = 1'b0;
reg        pend_rd = 1'b0;
reg [11:0] codes   = 12'd0;     // {clk1, clk2, clk3} of the pending write

wire wr_rise = wr_sync[1] & ~wr_sync[2];
wire rd_rise = rd_sync[1] & ~rd_sync[2];

// ---- frame engine ------------------------------------------------------
reg [2:0]  state     = ST_IDLE;
reg [1:0]  phase     = 2'd0;
reg        frame_rd  = 1'b0;    // the frame under way is a read
reg [11:0] frame_set = 12'd0;   // codes being sent
reg [1:0]  byte_cnt  = 2'd0;    // 0 address, 1 to 3 device bytes
reg [2:0]  bit_cnt   = 3'd0;
reg [7:0]  shifter   = 8'd0;
reg [11:0] rx_set    = 12'd0;
reg        failed    = 1'b0;
reg [1:0]  tries     = 2'd0;
reg        scl       = 1'b1;
reg        sda_low   = 1'b0;
reg        ready     = 1'b1;

assign max_sclk   = scl;
assign max_sdat   = sda_low ? 1'b0 : 1'bz;
assign conf_ready = ready;

// The byte that follows the one just acknowledged: a device number and its code.
reg [7:0] next_byte;
always @(*)
    case (byte_cnt)
    2'd0:    next_byte = {4'd1, frame_set[11:8]};
    2'd1:    next_byte = {4'd2, frame_set[7:4]};
    default: next_byte = {4'd3, frame_set[3:0]};
    endcase

reg [11:0] rx_tags = 12'd0;     // device numbers of the bytes read
wire rx_tags_ok = (rx_tags == {4'd1, 4'd2, 4'd3});

always @(posedge osc_50 or negedge rstn)
    if (!rstn) begin
        wr_sync     <= 3'b000;
        rd_sync     <= 3'b000;
        pend_wr     <= 1'b0;
        pend_rd     <= 1'b0;
        codes       <= 12'd0;
        state       <= ST_IDLE;
        phase       <= 2'd0;
        frame_rd    <= 1'b0;
        frame_set   <= 12'd0;
        byte_cnt    <= 2'd0;
        bit_cnt     <= 3'd0;
        shifter     <= 8'd0;
        rx_set      <= 12'd0;
        rx_tags     <= 12'd0;
        failed      <= 1'b0;
        tries       <= 2'd0;
        scl         <= 1'b1;
        sda_low     <= 1'b0;
        ready       <= 1'b1;
        clk1_set_rd <= 4'd0;
        clk2_set_rd <= 4'd0;
        clk3_set_rd <= 4'd0;
    end else begin
        wr_sync <= {wr_sync[1:0], conf_wr};
        rd_sync <= {rd_sync[1:0], conf_rd};
        if (wr_rise) begin
            pend_wr <= 1'b1;
            codes   <= {clk1_set_wr, clk2_set_wr, clk3_set_wr};
        end
        if (rd_rise)
            pend_rd <= 1'b1;
        // Registered, so that it never glitches while a pending request
        // turns into a frame. It follows a trigger one clock late.
        ready <= (state == ST_IDLE) && !pend_wr && !pend_rd;

        if (tick) begin
            if (state != ST_IDLE)
                phase <= phase + 2'd1;

            case (state)
            ST_IDLE: begin
                scl     <= 1'b1;
                sda_low <= 1'b0;
                phase   <= 2'd0;
                tries   <= RETRIES;
                if (pend_wr) begin
                    pend_wr   <= wr_rise;   // a new edge in this clock stays pending
                    frame_rd  <= 1'b0;
                    frame_set <= codes;
                    state     <= ST_START;
                end else if (pend_rd) begin
                    pend_rd  <= rd_rise;
                    frame_rd <= 1'b1;
                    state    <= ST_START;
                end
            end

            ST_START:
                case (phase)
                2'd0: sda_low <= 1'b0;
                2'd1: scl     <= 1'b1;
                2'd2: sda_low <= 1'b1;
                default: begin
                    scl      <= 1'b0;
                    failed   <= 1'b0;
                    byte_cnt <= 2'd0;
                    bit_cnt  <= 3'd7;
                    shifter  <= {BOARD_CTRL_ADDR, frame_rd};
                    state    <= ST_TX;
                end
                endcase

            ST_TX:
                case (phase)
                2'd0: sda_low <= ~shifter[7];
                2'd1: scl     <= 1'b1;
                2'd2: ;
                default: begin
                    scl     <= 1'b0;
                    shifter <= {shifter[6:0], 1'b0};
                    bit_cnt <= bit_cnt - 3'd1;
                    if (bit_cnt == 3'd0)
                        state <= ST_TX_ACK;
                end
                endcase

            ST_TX_ACK:
                case (phase)
                2'd0: sda_low <= 1'b0;
                2'd1: scl     <= 1'b1;
                2'd2: if (max_sdat != 1'b0) failed <= 1'b1;
                default: begin
                    scl      <= 1'b0;
                    bit_cnt  <= 3'd7;
                    byte_cnt <= byte_cnt + 2'd1;
                    if (failed || byte_cnt == 2'd3)
                        state <= ST_STOP;
                    else if (frame_rd)
                        state <= ST_RX;
                    else begin
                        shifter <= next_byte;
                        state   <= ST_TX;
                    end
                end
                endcase

            ST_RX:
                case (phase)
                2'd0: sda_low <= 1'b0;
                2'd1: scl     <= 1'b1;
                2'd2: shifter <= {shifter[6:0], max_sdat == 1'b1};
                default: begin
                    scl     <= 1'b0;
                    bit_cnt <= bit_cnt - 3'd1;
                    if (bit_cnt == 3'd0) begin
                        rx_tags <= {rx_tags[7:0], shifter[7:4]};
                        rx_set  <= {rx_set[7:0], shifter[3:0]};
                        state   <= ST_RX_ACK;
                    end
                end
                endcase

            ST_RX_ACK:
                case (phase)
                2'd0: sda_low <= (byte_cnt != 2'd3);   // no ACK after the last byte
                2'd1: scl     <= 1'b1;
                2'd2: ;
                default: begin
                    scl      <= 1'b0;
                    bit_cnt  <= 3'd7;
                    if (byte_cnt == 2'd3)
                        state <= ST_STOP;
                    else begin
                        byte_cnt <= byte_cnt + 2'd1;
                        state    <= ST_RX;
                    end
                end
                endcase

            ST_STOP:
                case (phase)
                2'd0: sda_low <= 1'b1;
                2'd1: scl     <= 1'b1;
                2'd2: sda_low <= 1'b0;
                default:
                    if (failed || (frame_rd && !rx_tags_ok)) begin
                        if (tries != 2'd0) begin
                            tries <= tries - 2'd1;
                            state <= ST_PAUSE;
                        end else
                            state <= ST_IDLE;
                    end else begin
                        if (frame_rd) begin
                            clk1_set_rd <= rx_set[11:8];
                            clk2_set_rd <= rx_set[7:4];
                            clk3_set_rd <= rx_set[3:0];
                        end
                        state <= ST_IDLE;
                    end
                endcase

            default:    // ST_PAUSE: one bit with the bus free, then START again
                if (phase == 2'd3)
                    state <= ST_START;
            endcase
        end
    end

endmodule
