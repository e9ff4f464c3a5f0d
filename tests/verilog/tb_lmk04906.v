// Self-checking simulation of SPI_LMK04906_Config for each of its 16
// selections, with a model of the chip's serial port in the testbench: a word
// is the bits DATAIN holds at the rising CLK edges while LE is low, taken as
// LE rises. Checked from reset: the 26 words in order against the register
// table, 32 clock pulses per word, DATAIN steady two clk50 cycles either side
// of each rising CLK edge, LE low 34 ticks, CLK low while LE is high, the
// 2 ms pauses before words 0, 1 and 2 and before done, none elsewhere, and
// SPI_DONE, low until the last pause has passed and steady afterwards, also
// when the selection changes.
module tb_lmk04906;

localparam integer TICK  = 80;           // one 12.5 MHz tick in clk50 periods of 20
localparam integer PAUSE = 32'h61A8 * TICK;
localparam integer WORDS = 26;

reg        clk = 1'b0;
reg        rst_n = 1'b0;
reg  [3:0] sel = 4'd0;
wire       sclk, sdata, le, done;
integer    failures = 0;
integer    k, w, n_words, n_bits, done_rises;
reg [31:0] shreg;
reg [31:0] words [0:63];
time       le_fall [0:63];
time       le_rise [0:63];
time       t0, done_at, data_at, rise_at;

always #10 clk = ~clk;

SPI_LMK04906_Config dut (
    .clk50(clk), .rst_n(rst_n), .iFREQ_SELECT(sel),
    .LMK04906_CLK(sclk), .LMK04906_DATAIN(sdata), .LMK04906_LE(le), .SPI_DONE(done));

task check(input ok, input [8*64-1:0] what);
    if (!ok) begin
        $display("FAIL: %0s (selection %b, word %0d)", what, sel, w);
        failures = failures + 1;
    end
endtask

// Word w of the table for selection s: bit 3 FMC-A, 2 FMC-D, 1 FMC-B, 0 FMC-C
// at 644.53125 MHz.
function [31:0] expected(input integer n, input [3:0] s);
    case (n)
    0:  expected = 32'h80160200;
    1:  expected = s[3] ? 32'h20140080 : 32'h20140100;
    2:  expected = s[2] ? 32'h10140081 : 32'h10140101;
    3:  expected = 32'hA0140082;
    4:  expected = s[1] ? 32'h00140083 : 32'h00140103;
    5:  expected = s[0] ? 32'h00140084 : 32'h00140104;
    6:  expected = 32'h80140C85;
    7:  expected = 32'h01140006;
    8:  expected = 32'h01110007;
    9:  expected = 32'h00010008;
    10: expected = 32'h55555549;
    11: expected = 32'h9002410A;
    12: expected = 32'h3401100B;
    13: expected = 32'h130C006C;
    14: expected = 32'h3B02820D;
    15: expected = 32'h0200000E;
    16: expected = 32'h8000800F;
    17: expected = 32'hC1550410;
    18: expected = 32'h000000D8;
    19: expected = 32'h02C9C419;
    20: expected = 32'h8FA8001A;
    21: expected = 32'h10000F3B;
    22: expected = 32'h0080031C;
    23: expected = (s == 4'd1 || s == 4'd2 || s == 4'd15) ? 32'h0800227D : 32'h0080227D;
    24: expected = 32'h0300227E;
    default: expected = 32'h001F001F;
    endcase
endfunction

// The chip's side of the port.
always @(negedge le) if (rst_n) begin
    n_bits = 0;
    if (n_words < 64) le_fall[n_words] = $time;
end
always @(posedge sclk) begin
    check(!le, "CLK pulse while LE is high");
    check($time - data_at >= 40, "DATAIN set up before CLK rises");
    shreg = {shreg[30:0], sdata};
    n_bits = n_bits + 1;
    rise_at = $time;
end
always @(sdata) if (rst_n) begin
    check($time - rise_at >= 40, "DATAIN held after CLK rises");
    data_at = $time;
end
always @(posedge le) if (rst_n) begin
    check(n_bits == 32, "32 clock pulses");
    if (n_words < 64) begin
        words[n_words] = shreg;
        le_rise[n_words] = $time;
    end
    n_words = n_words + 1;
end
always @(posedge done) done_rises = done_rises + 1;

// The 2 ms pauses are checked in full for selection 0; for the others they
// are cut to a few ticks, so that all 16 selections run in a second.
always @(posedge clk)
    if (k > 0 && dut.loaded && dut.entry[32] && dut.ticks < dut.entry[31:0] - 4)
        dut.ticks <= dut.entry[31:0] - 4;

initial begin
    rise_at = 0;
    data_at = 0;
    for (k = 0; k < 16; k = k + 1) begin
        sel = k;
        rst_n = 1'b0;
        w = -1;
        repeat (10) @(posedge clk);
        n_words = 0;
        n_bits = 0;
        done_rises = 0;
        #1 rst_n = 1'b1;
        t0 = $time;
        check(!done && le && !sclk, "idle from reset");
        wait (done);
        done_at = $time;
        check(n_words == WORDS, "number of words");
        for (w = 0; w < WORDS && w < n_words; w = w + 1) begin
            if (words[w] !== expected(w, sel)) begin
                $display("  word %0d: %h, expected %h", w, words[w], expected(w, sel));
                check(1'b0, "register word");
            end
            check(le_rise[w] - le_fall[w] == 34 * TICK, "LE low 34 ticks");
            if (w <= 2 && k == 0)
                check(le_fall[w] - (w == 0 ? t0 : le_rise[w - 1]) >= PAUSE, "pause before the word");
            else if (w <= 2)
                check(le_fall[w] - (w == 0 ? t0 : le_rise[w - 1]) >= 4 * TICK, "pause before the word");
            else
                check(le_fall[w] - le_rise[w - 1] < 8 * TICK, "no pause before the word");
        end
        w = -1;
        if (k == 0)
            check(done_at - le_rise[WORDS - 1] >= PAUSE, "pause before done");
        sel = ~sel;
        repeat (1000) @(posedge clk);
        check(n_words == WORDS && done && done_rises == 1, "quiet and done after done");
    end
    if (failures == 0)
        $display("PASS: 16 selections of SPI_LMK04906_Config");
    else
        $display("FAIL: %0d failures", failures);
    $finish;
end

endmodule
