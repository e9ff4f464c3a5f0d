// clock_divider
//
// Makes the bit-phase clock of the I2C bus controller from the 50 MHz system
// clock. A free-running counter of DIV_WITDH bits counts iCLK; its top bit is
// the output, a square wave at iCLK / 2^DIV_WITDH (50 MHz / 128 = 390.625 kHz).
// The bus controller spends four of these periods on each bit, so SCL runs at
// about 98 kHz, inside the 100 kHz standard mode of every I2C target.
//
// Assumptions: iCLK is 50 MHz; iRST_n is active low and clears the counter,
// so the output starts low and rises 2^(DIV_WITDH-1) clocks after reset.
// Define DIV_WITDH before this file to change the ratio (the simulations use
// a small value to run fast).

`ifndef DIV_WITDH
`define DIV_WITDH 7
`endif

module clock_divider (
    input  wire iCLK,
    input  wire iRST_n,
    output wire oCLK_OUT
);

reg [`DIV_WITDH-1:0] div_cnt;

always @(posedge iCLK or negedge iRST_n)
    if (!iRST_n)
        div_cnt <= {`DIV_WITDH{1'b0}};
    else
        div_cnt <= div_cnt + 1'b1;

assign oCLK_OUT = div_cnt[`DIV_WITDH-1];

endmodule
