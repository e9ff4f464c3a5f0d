// si5340a_clk_frq_sel_gen
//
// A frequency code for si5340a_controller (one code per output) from a push button, for designs that let the
// user step through the frequencies: each press of the button on iCHANGE
// (active low; the debounced falling edge of edge_detector) moves
// oCLK_FEQ_SEL on by one, from 0 up to FREQ_NUM and then back to 0.
// oCHANGE_FREQ pulses for one clock with each new code; it can start the
// controller (iStart) so that the chip takes the code.
//
// Assumptions: iCLK is the 50 MHz system clock, iRST_n is active low and
// sets the code to 0.

`define WIDTH 3
`define FREQ_NUM 7

module si5340a_clk_frq_sel_gen (
    input  wire              iCLK,
    input  wire              iRST_n,
    input  wire              iCHANGE,
    output reg  [`WIDTH-1:0] oCLK_FEQ_SEL,
    output reg               oCHANGE_FREQ
);

localparam [`WIDTH-1:0] LAST = `FREQ_NUM;

wire press;
// Only the debounced press is used; the rest is there for a logic analyser.
/* verilator lint_off UNUSEDSIGNAL */
wire        change_fall;
wire        change_rise;
wire [15:0] change_debounce_cnt;
/* verilator lint_on UNUSEDSIGNAL */

edge_detector u_change_edge (
    .iCLK          (iCLK),
    .iRST_n        (iRST_n),
    .iIn           (iCHANGE),
    .oFallING_EDGE (change_fall),
    .oRISING_EDGE  (change_rise),
    .oDEBOUNCE_OUT (press),
    .rst_cnt       (change_debounce_cnt)
);

always @(posedge iCLK or negedge iRST_n)
    if (!iRST_n) begin
        oCLK_FEQ_SEL <= {`WIDTH{1'b0}};
        oCHANGE_FREQ <= 1'b0;
    end else begin
        oCHANGE_FREQ <= press;
        if (press)
            oCLK_FEQ_SEL <= (oCLK_FEQ_SEL == LAST) ? {`WIDTH{1'b0}} : oCLK_FEQ_SEL + 1'b1;
    end

endmodule

`undef WIDTH
`undef FREQ_NUM
