// edge_detector
//
// Turns a slow or asynchronous level (a push button, a start strobe from
// another clock domain) into one-clock pulses on its rising and falling
// edges. The input first passes a synchronising flip-flop, then a two-stage
// shift register whose pattern 01 marks a rising and 10 a falling edge.
//
// oDEBOUNCE_OUT is the falling-edge pulse of a bouncing contact taken once:
// every falling edge (re)starts rst_cnt, which counts up to DEBOUNCE_VALUE
// and then returns to 0 (idle), and oDEBOUNCE_OUT pulses only for a falling
// edge seen while rst_cnt is idle. With 16'hf00f at 50 MHz the dead time is
// about 1.2 ms.
//
// Assumptions: iRST_n is active low; after reset the register holds 00, so
// an input that is already high gives one rising-edge pulse.

`ifndef DEBOUNCE_VALUE
`define DEBOUNCE_VALUE 16'hf00f
`endif

module edge_detector (
    input  wire        iCLK,
    input  wire        iRST_n,
    input  wire        iIn,
    output wire        oFallING_EDGE,
    output wire        oRISING_EDGE,
    output wire        oDEBOUNCE_OUT,
    output reg  [15:0] rst_cnt
);

reg       in_meta;
reg [1:0] in_sr;    // [1] older sample, [0] newer sample

always @(posedge iCLK or negedge iRST_n)
    if (!iRST_n) begin
        in_meta <= 1'b0;
        in_sr   <= 2'b00;
    end else begin
        in_meta <= iIn;
        in_sr   <= {in_sr[0], in_meta};
    end

assign oRISING_EDGE  = (in_sr == 2'b01);
assign oFallING_EDGE = (in_sr == 2'b10);
assign oDEBOUNCE_OUT = oFallING_EDGE && (rst_cnt == 16'd0);

always @(posedge iCLK or negedge iRST_n)
    if (!iRST_n)
        rst_cnt <= 16'd0;
    else if (oFallING_EDGE)
        rst_cnt <= 16'd1;
    else if (rst_cnt == `DEBOUNCE_VALUE)
        rst_cnt <= 16'd0;
    else if (rst_cnt != 16'd0)
        rst_cnt <= rst_cnt + 16'd1;

endmodule
