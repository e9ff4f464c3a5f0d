// Self-checking simulation of the push-button frequency steppers of the two
// Si5340 controller sets: each press moves the code on by one and wraps after
// FREQ_NUM (7 for the 3-bit Si5340A code, 8 for the 4-bit Si5340B one), with
// one oCHANGE_FREQ pulse per press; a bouncing press counts once, and a
// release counts not at all. Compile with a small DEBOUNCE_VALUE.
module tb_si5340_sel_gen;

reg        clk = 1'b0;
reg        rst_n = 1'b0;
reg        button = 1'b1;     // active low
wire [2:0] sel_a;
wire [3:0] sel_b;
wire       change_a, change_b;
integer    failures = 0;
integer    pulses_a = 0, pulses_b = 0;
integer    p;

always #10 clk = ~clk;

si5340a_clk_frq_sel_gen gen_a (
    .iCLK(clk), .iRST_n(rst_n), .iCHANGE(button), .oCLK_FEQ_SEL(sel_a), .oCHANGE_FREQ(change_a));
si5340b_clk_frq_sel_gen gen_b (
    .iCLK(clk), .iRST_n(rst_n), .iCHANGE(button), .oCLK_FEQ_SEL(sel_b), .oCHANGE_FREQ(change_b));

always @(posedge clk) begin
    if (change_a) pulses_a = pulses_a + 1;
    if (change_b) pulses_b = pulses_b + 1;
end

task check(input ok, input [8*48-1:0] what);
    if (!ok) begin
        $display("FAIL: %0s (press %0d: %0d, %0d)", what, p, sel_a, sel_b);
        failures = failures + 1;
    end
endtask

// A press that bounces three times on the way down, held, then released.
task press;
    integer b;
    begin
        for (b = 0; b < 3; b = b + 1) begin
            button = 1'b0; repeat (3) @(posedge clk);
            button = 1'b1; repeat (2) @(posedge clk);
        end
        button = 1'b0; repeat (100) @(posedge clk);
        button = 1'b1; repeat (100) @(posedge clk);
    end
endtask

initial begin
    p = 0;
    repeat (3) @(posedge clk);
    rst_n = 1'b1;
    repeat (10) @(posedge clk);
    check(sel_a == 3'd0 && sel_b == 4'd0 && pulses_a == 0 && pulses_b == 0, "code 0 after reset, no change");
    for (p = 1; p <= 20; p = p + 1) begin
        press;
        check(sel_a == p % 8, "Si5340A code steps 0 to 7 and wraps");
        check(sel_b == p % 9, "Si5340B code steps 0 to 8 and wraps");
        check(pulses_a == p && pulses_b == p, "one change pulse per press");
    end
    if (failures == 0) $display("PASS: tb_si5340_sel_gen");
    else $fatal(1, "FAIL: tb_si5340_sel_gen, %0d check(s) failed", failures);
    $finish;
end

endmodule
