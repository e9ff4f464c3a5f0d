// CDCM6100x_Config
//
// Drives the control pins of a pin-strapped CDCM61004 (or CDCM61001) clock
// generator so that its outputs run at the frequency chosen by desired_freq,
// and resets the chip each time the setting changes so that it
// recalibrates its VCO for the new setting.
//
// The chip, with a 25 MHz crystal (the assumption of this file):
//   VCO = 25 MHz * prescaler * feedback, which must lie in 1750..2050 MHz;
//   output = 25 MHz * feedback / output divider.
//   CLK_PR (PR1 PR0): 00 prescaler 3, feedback 24 (VCO 1800 MHz)
//                     01 prescaler 5, feedback 15 (VCO 1875 MHz)
//                     10 prescaler 4, feedback 20 (VCO 2000 MHz)
//                     11 prescaler 3, feedback 25 (VCO 1875 MHz)
//   CLK_OD (OD2..OD0): 000 /1, 001 /2, 010 /3, 011 /4, 100 /6, 101 /8
//   CLK_OS (OS1 OS0):  11 HCSL outputs, as the FPGA's reference-clock inputs
//                      on these boards are set up (00 LVCMOS, 01 LVDS,
//                      10 LVPECL)
//   CLK_CE: 1 enables the chip; CLK_RST_n: low holds it in reset, and the
//   rising edge starts the VCO calibration with the pins as they are.
//
//   desired_freq  output      PR  OD
//   0             62.5 MHz    10  /8
//   1             75 MHz      00  /8
//   2             100 MHz     00  /6
//   3             125 MHz     10  /4
//   4             150 MHz     00  /4
//   5             156.25 MHz  11  /4
//   6             187.5 MHz   01  /2
//   7             200 MHz     00  /3
//   8             250 MHz     10  /2
//   9             312.5 MHz   11  /2
//   10            625 MHz     11  /1
//   11 to 15      not a frequency: CLK_CE low (outputs off), the other
//                 pins keep their last setting
//
// Sequence: CLK_RST_n goes low first; one clock later the new PR, OD, OS and
// CE values appear on the pins, so they never change while the chip runs;
// CLK_RST_n stays low for RESET_CYCLES clocks (10 ms at 50 MHz) and then
// rises. This happens at power-up, whenever desired_freq changes, and when
// recal_n (active low, e.g. the CPU reset button) is pressed: the chip is
// held in reset while recal_n is low and released RESET_CYCLES clocks after
// recal_n has gone high again, which also rides out contact bounce.
//
// Assumptions: clk_50m is 50 MHz; recal_n may be asynchronous (it is
// synchronised here); the registers have power-up values, so no other reset
// is needed.

module CDCM6100x_Config #(
    parameter integer RESET_CYCLES = 500000
) (
    input  wire       clk_50m,
    input  wire       recal_n,
    input  wire [3:0] desired_freq,
    output reg        CLK_CE    = 1'b0,
    output reg  [2:0] CLK_OD    = 3'b000,
    output reg  [1:0] CLK_OS    = 2'b11,
    output reg  [1:0] CLK_PR    = 2'b00,
    output reg        CLK_RST_n = 1'b0
);

localparam [1:0] PR_600 = 2'b00,   // frequency after the prescaler, MHz
                 PR_375 = 2'b01,
                 PR_500 = 2'b10,
                 PR_625 = 2'b11;

localparam [2:0] OD_1 = 3'b000,
                 OD_2 = 3'b001,
                 OD_3 = 3'b010,
                 OD_4 = 3'b011,
                 OD_6 = 3'b100,
                 OD_8 = 3'b101;

localparam [1:0] OS_HCSL = 2'b11;

localparam integer COUNT_LAST_INT = RESET_CYCLES - 1;
localparam [19:0]  COUNT_LAST     = COUNT_LAST_INT[19:0];

reg [1:0]  recal_sync = 2'b00;
reg [3:0]  freq_q     = 4'd0;
reg [3:0]  applied    = 4'd0;
reg        started    = 1'b0;
reg        load       = 1'b0;   // the pins take the new setting in this clock
reg [19:0] rst_cnt    = 20'd0;

// {valid, PR, OD}
reg [5:0] setting;
always @(*)
    case (applied)
    4'd0:    setting = {1'b1, PR_500, OD_8};
    4'd1:    setting = {1'b1, PR_600, OD_8};
    4'd2:    setting = {1'b1, PR_600, OD_6};
    4'd3:    setting = {1'b1, PR_500, OD_4};
    4'd4:    setting = {1'b1, PR_600, OD_4};
    4'd5:    setting = {1'b1, PR_625, OD_4};
    4'd6:    setting = {1'b1, PR_375, OD_2};
    4'd7:    setting = {1'b1, PR_600, OD_3};
    4'd8:    setting = {1'b1, PR_500, OD_2};
    4'd9:    setting = {1'b1, PR_625, OD_2};
    4'd10:   setting = {1'b1, PR_625, OD_1};
    default: setting = {1'b0, PR_600, OD_1};
    endcase

always @(posedge clk_50m) begin
    recal_sync <= {recal_sync[0], recal_n};
    freq_q     <= desired_freq;
    load       <= 1'b0;

    if (load) begin
        CLK_CE <= setting[5];
        CLK_OS <= OS_HCSL;
        if (setting[5]) begin
            CLK_PR <= setting[4:3];
            CLK_OD <= setting[2:0];
        end
    end

    if (!started || freq_q != applied || !recal_sync[1]) begin
        // Into reset first; the pins change only in the following clock.
        started   <= 1'b1;
        applied   <= freq_q;
        load      <= 1'b1;
        CLK_RST_n <= 1'b0;
        rst_cnt   <= 20'd0;
    end else if (!CLK_RST_n) begin
        if (rst_cnt == COUNT_LAST)
            CLK_RST_n <= 1'b1;
        else
            rst_cnt <= rst_cnt + 20'd1;
    end
end

endmodule
