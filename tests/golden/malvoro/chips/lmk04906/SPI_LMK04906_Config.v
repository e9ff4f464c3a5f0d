// SPI_LMK04906_Config
//
// Programs an LMK04906 clock chip over its three-wire serial interface after
// reset: it walks a table of 32-bit register words and pauses and raises
// SPI_DONE once the last entry is done. Nothing is written again until the
// next reset.
//
// iFREQ_SELECT sets the four FMC reference clocks, one bit each: a set bit
// gives 644.53125 MHz, a clear bit 322.265625 MHz.
//   bit 3 FMC-A  (register word 3)
//   bit 2 FMC-D  (register word 5)
//   bit 1 FMC-B  (register word 7)
//   bit 0 FMC-C  (register word 8)
//
// Timing: everything runs on clk50 with a tick every fourth cycle
// (12.5 MHz). A table entry with bit 32 set is a pause of its lower 32 bits
// in ticks. Any other entry's lower 32 bits are sent most significant bit
// first, ticks counted from the word's start:
//   tick 1 to 34    LMK04906_LE low (the chip latches the word as LE rises)
//   tick 2 to 33    one bit each: LMK04906_DATAIN is set at the start of
//                   the tick and LMK04906_CLK, which the chip samples on,
//                   rises two clk50 cycles later and falls two after that
//   after tick 37   the next entry
// Between words LE is high, CLK low and DATAIN low.
// rst_n (low = reset) may be asynchronous.

module SPI_LMK04906_Config (
    input  wire       clk50,
    input  wire       rst_n,
    input  wire [3:0] iFREQ_SELECT,
    output reg        LMK04906_CLK,
    output reg        LMK04906_DATAIN,
    output reg        LMK04906_LE,
    output reg        SPI_DONE
);

localparam integer LUT_SIZE = 30;
localparam [5:0] tLE_START   = 6'd1,
                 tCLK_START  = 6'd2,
                 tCLK_END    = 6'd33,
                 tLE_END     = 6'd34,
                 tCONFIG_END = 6'd37;
localparam [4:0] LUT_LAST = LUT_SIZE[4:0] - 5'd1;
localparam [32:0] PAUSE_2MS = {1'b1, 32'h0000_61A8};

// The table; the bits of k pick the 644.53125 MHz words.
function [32:0] lut(input [4:0] index, input [3:0] k);
    begin
        case (index)
        5'd0:    lut = PAUSE_2MS;
        5'd1:    lut = {1'b0, 32'h8016_0200};
        5'd2:    lut = PAUSE_2MS;
        5'd3:    lut = {1'b0, k[3] ? 32'h2014_0080 : 32'h2014_0100};
        5'd4:    lut = PAUSE_2MS;
        5'd5:    lut = {1'b0, k[2] ? 32'h1014_0081 : 32'h1014_0101};
        5'd6:    lut = {1'b0, 32'hA014_0082};
        5'd7:    lut = {1'b0, k[1] ? 32'h0014_0083 : 32'h0014_0103};
        5'd8:    lut = {1'b0, k[0] ? 32'h0014_0084 : 32'h0014_0104};
        5'd9:    lut = {1'b0, 32'h8014_0C85};
        5'd10:   lut = {1'b0, 32'h0114_0006};
        5'd11:   lut = {1'b0, 32'h0111_0007};
        5'd12:   lut = {1'b0, 32'h0001_0008};
        5'd13:   lut = {1'b0, 32'h5555_5549};
        5'd14:   lut = {1'b0, 32'h9002_410A};
        5'd15:   lut = {1'b0, 32'h3401_100B};
        5'd16:   lut = {1'b0, 32'h130C_006C};
        5'd17:   lut = {1'b0, 32'h3B02_820D};
        5'd18:   lut = {1'b0, 32'h0200_000E};
        5'd19:   lut = {1'b0, 32'h8000_800F};
        5'd20:   lut = {1'b0, 32'hC155_0410};
        5'd21:   lut = {1'b0, 32'h0000_00D8};
        5'd22:   lut = {1'b0, 32'h02C9_C419};
        5'd23:   lut = {1'b0, 32'h8FA8_001A};
        5'd24:   lut = {1'b0, 32'h1000_0F3B};
        5'd25:   lut = {1'b0, 32'h0080_031C};
        5'd26:   lut = {1'b0, (k == 4'd1 || k == 4'd2 || k == 4'd15) ? 32'h0800_227D : 32'h0080_227D};
        5'd27:   lut = {1'b0, 32'h0300_227E};
        5'd28:   lut = {1'b0, 32'h001F_001F};
        default: lut = PAUSE_2MS;
        endcase
    end
endfunction

reg  [1:0]  phase;       // clk50 cycle within the tick
reg  [4:0]  index;
reg  [32:0] entry;
reg  [31:0] ticks;       // ticks into the entry
reg         loaded;      // entry holds the table entry at index
wire        tick_end = phase == 2'd3;
wire [32:0] table_entry = lut(index, iFREQ_SELECT);
wire [5:0]  word_tick = ticks[5:0];
wire [4:0]  bit_pos = 5'd31 - (word_tick[4:0] - tCLK_START[4:0]);

always @(posedge clk50 or negedge rst_n) begin
    if (!rst_n) begin
        phase           <= 2'd0;
        index           <= 5'd0;
        entry           <= 33'd0;
        ticks           <= 32'd0;
        loaded          <= 1'b0;
        LMK04906_CLK    <= 1'b0;
        LMK04906_DATAIN <= 1'b0;
        LMK04906_LE     <= 1'b1;
        SPI_DONE        <= 1'b0;
    end else if (!SPI_DONE) begin
        phase <= phase + 2'd1;
        if (!loaded) begin
            // A whole tick for the look-up, so that every entry starts at
            // phase 0.
            if (tick_end) begin
                entry  <= table_entry;
                ticks  <= 32'd0;
                loaded <= 1'b1;
            end
        end else if (entry[32]) begin
            if (tick_end) begin
                if (ticks + 32'd1 >= entry[31:0]) begin
                    loaded <= 1'b0;
                    if (index == LUT_LAST)
                        SPI_DONE <= 1'b1;
                    else
                        index <= index + 5'd1;
                end else
                    ticks <= ticks + 32'd1;
            end
        end else begin
            if (phase == 2'd0) begin
                LMK04906_LE <= !(word_tick >= tLE_START && word_tick <= tLE_END);
                if (word_tick >= tCLK_START && word_tick <= tCLK_END)
                    LMK04906_DATAIN <= entry[{1'b0, bit_pos}];
                else
                    LMK04906_DATAIN <= 1'b0;
            end
            // High in the last two cycles of a clock tick: DATAIN has been
            // steady two cycles before the rise and stays two after it.
            LMK04906_CLK <= word_tick >= tCLK_START && word_tick <= tCLK_END && phase[1];
            if (tick_end) begin
                if (word_tick == tCONFIG_END) begin
                    loaded <= 1'b0;
                    if (index == LUT_LAST)
                        SPI_DONE <= 1'b1;
                    else
                        index <= index + 5'd1;
                end else
                    ticks <= ticks + 32'd1;
            end
        end
    end
end

endmodule
