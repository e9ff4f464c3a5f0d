// initial_config
//
// Starts a clock-chip configuration once after reset. A REG_SIZE-bit counter
// runs from reset until it reaches all ones and stays there; when it passes
// all-ones minus one, oINITIAL_START is high for that one clock, provided
// iINITIAL_ENABLE is high. With REG_SIZE 21 at 50 MHz the pulse comes about
// 42 ms after reset, long after the clock chips on the board have finished
// their own power-up (the Si570 needs 10 ms).
//
// Assumptions: iCLK is the 50 MHz system clock, iRST_n is active low. Define
// REG_SIZE before this file for another delay (the simulations shorten it).

`ifndef REG_SIZE
`define REG_SIZE 21
`endif

module initial_config (
    input  wire iCLK,
    input  wire iRST_n,
    output wire oINITIAL_START,
    input  wire iINITIAL_ENABLE
);

localparam [`REG_SIZE-1:0] LAST = {`REG_SIZE{1'b1}};

reg [`REG_SIZE-1:0] cnt;

always @(posedge iCLK or negedge iRST_n)
    if (!iRST_n)
        cnt <= {`REG_SIZE{1'b0}};
    else if (cnt != LAST)
        cnt <= cnt + 1'b1;

assign oINITIAL_START = iINITIAL_ENABLE && (cnt == LAST - 1'b1);

endmodule
