// Self-checking simulation of I2C_CDCM6208_Config against a model of the
// chip, with a fast divider (CLK_Freq/I2C_Freq/8 = 3: a control clock of
// eight input clocks, 32 per bit). For each case of a table of frequency
// selections and disable masks, from reset: the 23 register writes in order
// with their register numbers and values, the pauses before the first write,
// after the first two and after the last (and no pause elsewhere), the bit
// period, and I2C_DONE, which rises only after the last pause and stays low
// through every write. Then: a chip that acknowledges nothing at first
// (retries, no done), a write whose last byte is refused (written again), a
// reset in the middle of a write (bus released, table written again from its
// start), and a selection changed after done (nothing more written).
module tb_cdcm6208;

localparam integer CLK_FREQ = 48;
localparam integer I2C_FREQ = 2;
localparam integer CTRL     = 2 * 20 * (CLK_FREQ / I2C_FREQ / 8 + 1);   // ns per control clock
localparam integer WRITES   = 23;
localparam integer CASES    = 9;

reg        clk = 1'b0;
reg        rst_n = 1'b0;
reg  [1:0] sel = 2'd0;
reg  [5:0] dis = 6'd0;
wire       scl, sda, done;
integer    failures = 0;
integer    c, i, starts_then;
integer    retried = -1;       // the write that went out twice, if any
time       t0, done_at, scl_rise0, scl_rise1;

always #10 clk = ~clk;
pullup (scl);
pullup (sda);

I2C_CDCM6208_Config #(.CLK_Freq(CLK_FREQ), .I2C_Freq(I2C_FREQ)) dut (
    .iCLK(clk), .iRST_N(rst_n), .iFREQ_SELECT(sel), .iFREQ_DISABLE(dis),
    .I2C_SCLK(scl), .I2C_SDAT(sda), .I2C_DONE(done));
cdcm6208_model chip (.scl(scl), .sda(sda));

// The selection and disable mask of each case.
reg [1:0] case_sel [0:CASES-1];
reg [5:0] case_dis [0:CASES-1];
initial begin
    case_sel[0] = 2'd0; case_dis[0] = 6'b000000;
    case_sel[1] = 2'd1; case_dis[1] = 6'b000000;
    case_sel[2] = 2'd2; case_dis[2] = 6'b000000;
    case_sel[3] = 2'd3; case_dis[3] = 6'b000000;   // not a mode: mode 0
    case_sel[4] = 2'd0; case_dis[4] = 6'b111111;
    case_sel[5] = 2'd1; case_dis[5] = 6'b010101;
    case_sel[6] = 2'd2; case_dis[6] = 6'b101010;
    case_sel[7] = 2'd1; case_dis[7] = 6'b100001;
    case_sel[8] = 2'd2; case_dis[8] = 6'b011110;
end

// Write w of the table for a mode (0..2) and mask: {register, value}.
function [31:0] expected(input integer w, input [1:0] m, input [5:0] d);
    reg [15:0] v;
    begin
        case (w)
        0:  expected = {16'd3, 16'h0000};
        1:  expected = {16'd3, 16'h0040};
        2:  expected = {16'd0, 16'h01B9};
        3:  expected = {16'd1, 16'h0000};
        4:  expected = {16'd2, m == 0 ? 16'h0017 : 16'h001D};
        5:  expected = {16'd3, m == 0 ? 16'h00F5 : 16'h00F4};
        6:  expected = {16'd4, 16'h30EB};
        7:  begin
                v = 16'h0001;
                if (!d[0]) v = v | 16'h0002;
                if (!d[1]) v = v | 16'h0020;
                expected = {16'd5, v};
            end
        8:  expected = {16'd6, m == 2 ? 16'h0004 : 16'h0005};
        9:  expected = {16'd7, d[2] ? 16'h0001 : 16'h0003};
        10: expected = {16'd8, 16'h0005};
        11: expected = {16'd9, d[4] ? 16'h0001 : 16'h0003};
        12: expected = {16'd10, m == 0 ? 16'h0030 : 16'h0040};
        13: expected = {16'd11, 16'h0000};
        14: expected = {16'd12, d[3] ? 16'h0001 : 16'h0003};
        15: expected = {16'd13, m == 0 ? 16'h0030 : 16'h0040};
        16: expected = {16'd14, 16'h0000};
        17: expected = {16'd15, d[5] ? 16'h0201 : 16'h0203};
        18: expected = {16'd16, 16'h0014};
        19: expected = {16'd17, 16'h0000};
        20: expected = {16'd18, m == 0 ? 16'h0001 : 16'h0201};
        21: expected = {16'd19, m == 0 ? 16'h0000 : 16'h0014};
        default: expected = {16'd20, 16'h0000};
        endcase
    end
endfunction

task check(input ok, input [8*64-1:0] what);
    if (!ok) begin
        $display("FAIL: %0s (case %0d, select %0d, disable %b)", what, c, sel, dis);
        failures = failures + 1;
    end
endtask

// Holds reset for a while, clears the chip's log and releases reset.
task restart;
    begin
        rst_n = 1'b0;
        repeat (20) @(posedge clk);
        chip.clear;
        #1 rst_n = 1'b1;
        t0 = $time;
    end
endtask

task wait_done(input integer limit_writes);
    integer guard;
    begin
        guard = 0;
        while (!done && guard < (2000 + 300 * limit_writes) * CTRL / 20) begin
            @(posedge clk);
            guard = guard + 1;
        end
        done_at = $time;
    end
endtask

// The log against the table, and the pauses between the writes.
task check_log(input [1:0] m);
    integer w;
    time gap;
    begin
        check(chip.errors == 0, "bus errors");
        if (chip.log_n != WRITES) $display("  %0d writes", chip.log_n);
        check(chip.log_n == WRITES, "number of writes");
        for (w = 0; w < WRITES && w < chip.log_n; w = w + 1) begin
            if ({chip.log_reg[w], chip.log_data[w]} !== expected(w, m, dis)) begin
                $display("  write %0d: register %0d value %h, expected %0d %h", w, chip.log_reg[w],
                         chip.log_data[w], expected(w, m, dis) >> 16, expected(w, m, dis) & 32'hFFFF);
                check(1'b0, "register write");
            end
            gap = w == 0 ? chip.log_start[0] - t0 : chip.log_start[w] - chip.log_stop[w - 1];
            if (w == 0)
                check(gap > 32'h320 * CTRL, "pause before the first write");
            else if (w <= 2)
                check(gap > 32'h7D * CTRL, "pause after the first writes");
            else if (w == retried)
                check(gap < 32'h7D * CTRL / 4 + 60 * 4 * CTRL, "a write made again at once");
            else
                check(gap < 32'h7D * CTRL / 4, "no pause between the writes");
        end
        check(done, "done");
        if (chip.log_n > 0)
            check(done_at - chip.log_stop[chip.log_n - 1] > 32'h7D * CTRL, "pause before done");
    end
endtask

// A run that hangs (a wait that is never met) fails instead.
initial begin
    #(400000 * CTRL);
    $display("FAIL: timeout (case %0d)", c);
    $finish;
end

// Done never shows while the table is being written.
always @(chip.log_n) if (rst_n && done) check(1'b0, "done during the writes");

initial begin
    for (c = 0; c < CASES; c = c + 1) begin
        sel = case_sel[c];
        dis = case_dis[c];
        restart;
        if (c == 0) begin
            // The bit period: four control clocks.
            @(posedge scl); @(posedge scl);
            scl_rise0 = $time;
            @(posedge scl);
            scl_rise1 = $time;
            check(scl_rise1 - scl_rise0 == 4 * CTRL, "bit period");
        end
        check(!done, "done from reset");
        wait_done(WRITES);
        check_log(sel == 2'd3 ? 2'd0 : sel);
    end

    // Nothing more after done, whatever the inputs do.
    c = CASES;
    sel = 2'd1;
    dis = 6'b000011;
    starts_then = chip.starts;
    repeat (2000 * CTRL / 20) @(posedge clk);
    check(chip.starts == starts_then && done, "quiet after done");

    // A chip that does not answer: the first write is tried again and again.
    c = CASES + 1;
    sel = 2'd2;
    dis = 6'b000000;
    chip.present = 1'b0;
    restart;
    wait (chip.starts == 4);
    check(!done && chip.log_n == 0, "no done while nothing is acknowledged");
    chip.present = 1'b1;
    // And one refused last byte: that write is made again.
    wait (chip.log_n == 9);
    chip.refuse_last = 1'b1;
    retried = 9;
    wait_done(WRITES + 4);
    check(chip.refused == 1, "a last byte refused");
    check_log(2'd2);
    retried = -1;

    // Reset in the middle of a write: the bus is released at once and the
    // whole table is written again.
    c = CASES + 2;
    sel = 2'd1;
    dis = 6'b110000;
    restart;
    wait (chip.log_n == 6);
    wait (chip.starts == 8);
    repeat (5 * 4 * CTRL / 20) @(posedge clk);
    rst_n = 1'b0;
    #1;
    check(scl === 1'b1 && sda === 1'b1, "bus released in reset");
    restart;
    wait_done(WRITES);
    check_log(2'd1);

    if (failures == 0)
        $display("PASS: %0d cases of I2C_CDCM6208_Config", CASES + 3);
    else
        $display("FAIL: %0d failures", failures);
    $finish;
end

endmodule
