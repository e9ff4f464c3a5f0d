// si5340a_freq_prameter_selector
//
// The N divider and output enable of one Si5340A output for a frequency code.
// The chip's VCO runs at 48 MHz * 634388480000 / 2^31 = 14179.6875 MHz (see
// si5340a_i2c_reg_controller.v); an output is VCO / N / 2, with N =
// NX_NUM / NX_DEN:
//   code  output            N
//   3'h0  off               (numerator 0, OUTX_OE low)
//   3'h1  644.53125 MHz     11
//   3'h2  322.265625 MHz    22
//   3'h3  312.5 MHz         22.6875
//   3'h4  250 MHz           28.359375
//   3'h5  156.25 MHz        45.375
//   3'h6  125 MHz           56.71875
//   3'h7  100 MHz           70.8984375
// A code with unknown bits gives 100 MHz.

module si5340a_freq_prameter_selector (
    input  wire [2:0]  iPLL_OUT_FREQ_SEL,
    output reg         OUTX_OE,
    output reg  [43:0] NX_NUM,
    output wire [31:0] NX_DEN
);

assign NX_DEN = 32'd2147483648;

always @(*)
    case (iPLL_OUT_FREQ_SEL)
    3'h0:    begin OUTX_OE = 1'b0; NX_NUM = 44'd0;            end
    3'h1:    begin OUTX_OE = 1'b1; NX_NUM = 44'd23622320128;  end
    3'h2:    begin OUTX_OE = 1'b1; NX_NUM = 44'd47244640256;  end
    3'h3:    begin OUTX_OE = 1'b1; NX_NUM = 44'd48721035264;  end
    3'h4:    begin OUTX_OE = 1'b1; NX_NUM = 44'd60901294080;  end
    3'h5:    begin OUTX_OE = 1'b1; NX_NUM = 44'd97442070528;  end
    3'h6:    begin OUTX_OE = 1'b1; NX_NUM = 44'd121802588160; end
    default: begin OUTX_OE = 1'b1; NX_NUM = 44'd152253235200; end
    endcase

endmodule
