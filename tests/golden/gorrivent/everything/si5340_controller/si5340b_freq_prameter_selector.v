// si5340b_freq_prameter_selector
//
// The N dividers of the Si5340B for one code that sets the QDRII+ reference
// clocks on its three outputs (N0 to N2) to one frequency. The chip's VCO runs
// at 13600 MHz (see si5340b_i2c_reg_controller.v); an output is VCO / N / 2,
// with N over 2952790016 (0xB0000000):
//   code  QDRII+    N
//   4'h0  275 MHz   24.727272...
//   4'h1  250 MHz   27.2
//   4'h2  225 MHz   30.222222...
// Any other code gives 275 MHz.

module si5340b_freq_prameter_selector (
    input  wire [3:0]  iPLL_OUT_FREQ_SEL,
    output reg  [43:0] N0_NUM,
    output wire [43:0] N1_NUM,
    output wire [43:0] N2_NUM
);

assign N1_NUM = N0_NUM;
assign N2_NUM = N0_NUM;

always @(*)
    case (iPLL_OUT_FREQ_SEL)
    4'h1:    N0_NUM = 44'd80315888435;
    4'h2:    N0_NUM = 44'd89239876039;
    default: N0_NUM = 44'd73014444032;
    endcase

endmodule
