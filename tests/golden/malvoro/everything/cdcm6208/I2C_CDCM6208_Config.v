// I2C_CDCM6208_Config
//
// Programs a CDCM6208 clock generator over I2C after reset: it walks a table
// of register writes and pauses and raises I2C_DONE once the last entry is
// done. Nothing is written again until the next reset.
//
// iFREQ_SELECT picks the frequency plan of the FMC-A and FMC-D reference
// clocks (the other outputs are the same in every plan):
//   0 (and 3)  FMC-A/D 100 MHz, PCIE 100, SATA host/device 150, DDR3 133.333
//   1          FMC-A/D 125 MHz, the others as above
//   2          FMC-A/D 150 MHz, the others as above
// iFREQ_DISABLE turns outputs off, one bit each (a set bit keeps the output's
// enable bit out of its register):
//   bit 0 FMC-A      register 5,  value bit 0x0002
//   bit 1 FMC-D      register 5,  value bit 0x0020
//   bit 2 PCIE       register 7,  value bit 0x0002
//   bit 3 SATA host  register 12, value bit 0x0002
//   bit 4 SATA dev.  register 9,  value bit 0x0002
//   bit 5 DDR3       register 15, value bit 0x0002
//
// Timing: a control clock of about four times the I2C bit rate is derived
// from iCLK (a counter runs from 0 to CLK_Freq/I2C_Freq/8 and the control
// clock toggles each time it wraps); the sequencer and the bus controller run
// on it. A table entry with FFFF in its upper half is a pause of more than
// its lower half in control-clock cycles; any other entry is one write of
// device address byte A8, the upper half as the 16-bit register number and
// the lower half as the 16-bit value. A write that any byte of was not
// acknowledged is made again, so I2C_DONE stays low while the chip does not
// answer.
//
// I2C_SCLK and I2C_SDAT are open drain: driven low or released.
// iRST_N (low = reset) may be asynchronous.

module I2C_CDCM6208_Config #(
    parameter integer CLK_Freq = 50000000,
    parameter integer I2C_Freq = 20000,
    parameter integer LUT_SIZE = 27
) (
    input  wire       iCLK,
    input  wire       iRST_N,
    input  wire [1:0] iFREQ_SELECT,
    input  wire [5:0] iFREQ_DISABLE,
    inout  wire       I2C_SCLK,
    inout  wire       I2C_SDAT,
    output reg        I2C_DONE
);

localparam integer DIV_LAST_INT = CLK_Freq / I2C_Freq / 8;
localparam [15:0]  DIV_LAST     = DIV_LAST_INT[15:0];
localparam [7:0]   DEVICE_WRITE = 8'hA8;
localparam [4:0]   LUT_LAST     = LUT_SIZE[4:0] - 5'd1;

//  Control clock
reg  [15:0] div_count;
reg         ctrl_clk;

always @(posedge iCLK or negedge iRST_N) begin
    if (!iRST_N) begin
        div_count <= 16'd0;
        ctrl_clk  <= 1'b0;
    end else if (div_count >= DIV_LAST) begin
        div_count <= 16'd0;
        ctrl_clk  <= ~ctrl_clk;
    end else
        div_count <= div_count + 16'd1;
end

//  Register table
wire [5:0] en = ~iFREQ_DISABLE;
wire [1:0] mode = (iFREQ_SELECT == 2'd3) ? 2'd0 : iFREQ_SELECT;

function [31:0] lut(input [4:0] index, input [1:0] m, input [5:0] e);
    begin
        case (index)
        5'd0:    lut = 32'hFFFF_0320;
        5'd1:    lut = 32'h0003_0000;
        5'd2:    lut = 32'hFFFF_007D;
        5'd3:    lut = 32'h0003_0040;
        5'd4:    lut = 32'hFFFF_007D;
        5'd5:    lut = 32'h0000_01B9;
        5'd6:    lut = 32'h0001_0000;
        5'd7:    lut = (m == 2'd0) ? 32'h0002_0017 : 32'h0002_001D;
        5'd8:    lut = (m == 2'd0) ? 32'h0003_00F5 : 32'h0003_00F4;
        5'd9:    lut = 32'h0004_30EB;
        5'd10:   lut = 32'h0005_0001 | {26'd0, e[1], 3'b000, e[0], 1'b0};
        5'd11:   lut = (m == 2'd2) ? 32'h0006_0004 : 32'h0006_0005;
        5'd12:   lut = 32'h0007_0001 | {30'd0, e[2], 1'b0};
        5'd13:   lut = 32'h0008_0005;
        5'd14:   lut = 32'h0009_0001 | {30'd0, e[4], 1'b0};
        5'd15:   lut = (m == 2'd0) ? 32'h000A_0030 : 32'h000A_0040;
        5'd16:   lut = 32'h000B_0000;
        5'd17:   lut = 32'h000C_0001 | {30'd0, e[3], 1'b0};
        5'd18:   lut = (m == 2'd0) ? 32'h000D_0030 : 32'h000D_0040;
        5'd19:   lut = 32'h000E_0000;
        5'd20:   lut = 32'h000F_0201 | {30'd0, e[5], 1'b0};
        5'd21:   lut = 32'h0010_0014;
        5'd22:   lut = 32'h0011_0000;
        5'd23:   lut = (m == 2'd0) ? 32'h0012_0001 : 32'h0012_0201;
        5'd24:   lut = (m == 2'd0) ? 32'h0013_0000 : 32'h0013_0014;
        5'd25:   lut = 32'h0014_0000;
        default: lut = 32'hFFFF_007D;
        endcase
    end
endfunction

//  Sequencer
localparam [2:0] S_FETCH = 3'd0,
                 S_PAUSE = 3'd1,
                 S_START = 3'd2,
                 S_WRITE = 3'd3,
                 S_CHECK = 3'd4,
                 S_DONE  = 3'd5;

reg  [2:0]  state;
reg  [4:0]  index;
reg  [31:0] entry;
reg  [15:0] wait_count;
reg         go;
reg         failed;
wire        ctrl_end;
wire        ctrl_ack;
wire        sclk;
/* verilator lint_off UNUSEDSIGNAL */
wire [5:0]  ctrl_step;   // the controller's test outputs
wire        ctrl_sdo;
/* verilator lint_on UNUSEDSIGNAL */
wire [31:0] table_entry = lut(index, mode, en);

always @(posedge ctrl_clk or negedge iRST_N) begin
    if (!iRST_N) begin
        state      <= S_FETCH;
        index      <= 5'd0;
        entry      <= 32'd0;
        wait_count <= 16'd0;
        go         <= 1'b0;
        failed     <= 1'b0;
        I2C_DONE   <= 1'b0;
    end else begin
        case (state)
        S_FETCH: begin
            entry      <= table_entry;
            wait_count <= 16'd0;
            state      <= (table_entry[31:16] == 16'hFFFF) ? S_PAUSE : S_START;
        end
        S_PAUSE:
            if (wait_count > entry[15:0])
                state <= S_CHECK;
            else
                wait_count <= wait_count + 16'd1;
        S_START: begin
            // The controller's END of a former write needs a few cycles to
            // fall once GO has been low.
            go <= 1'b1;
            if (wait_count > 16'd10)
                state <= S_WRITE;
            else
                wait_count <= wait_count + 16'd1;
        end
        S_WRITE:
            if (ctrl_end) begin
                go     <= 1'b0;
                failed <= ctrl_ack;
                state  <= S_CHECK;
            end
        S_CHECK: begin
            if (failed)
                failed <= 1'b0;               // the same entry again
            else if (index == LUT_LAST)
                I2C_DONE <= 1'b1;
            else
                index <= index + 5'd1;
            state <= (!failed && index == LUT_LAST) ? S_DONE : S_FETCH;
        end
        default:
            state <= S_DONE;
        endcase
    end
end

I2C_CDCM6208_Controller u_controller (
    .CLOCK(ctrl_clk),
    .I2C_SCLK(sclk),
    .I2C_SDAT(I2C_SDAT),
    .I2C_DATA({DEVICE_WRITE, entry}),
    .GO(go),
    .END(ctrl_end),
    .ACK(ctrl_ack),
    .RST_n(iRST_N),
    .SD_COUNTER(ctrl_step),
    .SDO(ctrl_sdo)
);

assign I2C_SCLK = sclk ? 1'bz : 1'b0;

endmodule
