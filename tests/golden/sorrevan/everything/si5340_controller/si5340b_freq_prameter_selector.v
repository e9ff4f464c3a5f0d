// si5340b_freq_prameter_selector
//
// The N dividers of the Si5340B for one code that names the frequencies of
// the DDR3 (output 0) and the QDRII+ (output 2) reference clocks; the PCIe
// reference clock (output 1) is always 100 MHz. The chip's VCO runs at
// 13600 MHz (see si5340b_i2c_reg_controller.v); an output is VCO / N / 2,
// with N0 and N1 over 2^31 and N2 over 2952790016 (0xB0000000):
//   code  DDR3         QDRII+       code  DDR3         QDRII+
//   4'h0  266.667 MHz  275 MHz      4'h6  266.667 MHz  225 MHz
//   4'h1  233.333 MHz  275 MHz      4'h7  233.333 MHz  225 MHz
//   4'h2  200 MHz      275 MHz      4'h8  200 MHz      225 MHz
//   4'h3  266.667 MHz  250 MHz      4'h9  266.667 MHz  233.333 MHz
//   4'h4  233.333 MHz  250 MHz      4'hA  233.333 MHz  233.333 MHz
//   4'h5  200 MHz      250 MHz      4'hB  200 MHz      233.333 MHz
// Any other code gives the frequencies of 4'h0.

module si5340b_freq_prameter_selector (
    input  wire [3:0]  iPLL_OUT_FREQ_SEL,
    output reg  [43:0] N0_NUM,
    output wire [43:0] N1_NUM,
    output reg  [43:0] N2_NUM
);

localparam [43:0] DDR266 = 44'd54760833024,    // N0 25.5
                  DDR233 = 44'd62583809170,    // N0 29.142857...
                  DDR200 = 44'd73014444032,    // N0 34
                  QDR275 = 44'd73014444032,    // N2 24.727272...
                  QDR250 = 44'd80315888435,    // N2 27.2
                  QDR225 = 44'd89239876039,    // N2 30.222222...
                  QDR233 = 44'd86052737610;    // N2 29.142857...

assign N1_NUM = 44'd146028888064;              // 68: 100 MHz

always @(*)
    case (iPLL_OUT_FREQ_SEL)
    4'h1:    begin N0_NUM = DDR233; N2_NUM = QDR275; end
    4'h2:    begin N0_NUM = DDR200; N2_NUM = QDR275; end
    4'h3:    begin N0_NUM = DDR266; N2_NUM = QDR250; end
    4'h4:    begin N0_NUM = DDR233; N2_NUM = QDR250; end
    4'h5:    begin N0_NUM = DDR200; N2_NUM = QDR250; end
    4'h6:    begin N0_NUM = DDR266; N2_NUM = QDR225; end
    4'h7:    begin N0_NUM = DDR233; N2_NUM = QDR225; end
    4'h8:    begin N0_NUM = DDR200; N2_NUM = QDR225; end
    4'h9:    begin N0_NUM = DDR266; N2_NUM = QDR233; end
    4'hA:    begin N0_NUM = DDR233; N2_NUM = QDR233; end
    4'hB:    begin N0_NUM = DDR200; N2_NUM = QDR233; end
    default: begin N0_NUM = DDR266; N2_NUM = QDR275; end
    endcase

endmodule
