// Self-checking simulation of ext_pll_ctrl against the board controller
// model: every setting code on every device, the edge trigger, read-back,
// retries after a missing acknowledge and giving up.
module tb_ext_pll_ctrl;

reg        clk = 1'b0;
reg        rstn = 1'b0;
reg  [3:0] c1 = 4'd0, c2 = 4'd0, c3 = 4'd0;
reg        conf_wr = 1'b0, conf_rd = 1'b0;
wire [3:0] r1, r2, r3;
wire       ready, scl, sda;
integer    failures = 0;
integer    i, w0, s0;

pullup (sda);
always #10 clk = ~clk;

ext_pll_ctrl #(.QUARTER_BIT(3), .RETRIES(2'd2)) dut (
    .osc_50(clk), .rstn(rstn),
    .clk1_set_wr(c1), .clk1_set_rd(r1),
    .clk2_set_wr(c2), .clk2_set_rd(r2),
    .clk3_set_wr(c3), .clk3_set_rd(r3),
    .conf_wr(conf_wr), .conf_rd(conf_rd), .conf_ready(ready),
    .max_sclk(scl), .max_sdat(sda));

board_ctrl_model model (.scl(scl), .sda(sda));

task check(input ok, input [8*64-1:0] what);
    if (!ok) begin
        $display("FAIL: %0s", what);
        failures = failures + 1;
    end
endtask

task wait_ready;
    begin
        repeat (8) @(posedge clk);
        wait (ready === 1'b1);
        repeat (4) @(posedge clk);
    end
endtask

// The write trigger as the generated top-level drives it: it rises and stays.
task write_codes(input [3:0] a, input [3:0] b, input [3:0] c);
    begin
        c1 = a; c2 = b; c3 = c;
        conf_wr = 1'b0;
        repeat (3) @(posedge clk);
        conf_wr = 1'b1;
        wait_ready;
    end
endtask

task read_back;
    begin
        conf_rd = 1'b1;
        @(posedge clk);
        conf_rd = 1'b0;
        wait_ready;
    end
endtask

initial begin
    repeat (3) @(posedge clk);
    check(ready === 1'b1 && scl === 1'b1 && sda === 1'b1, "idle after power-up: ready, both lines high");
    rstn = 1'b1;

    // Every code on every device, in three rotations.
    for (i = 0; i < 13; i = i + 1) begin
        write_codes(i, (i + 5) % 13, 12 - i);
        check(model.dev1 == i && model.dev2 == (i + 5) % 13 && model.dev3 == 12 - i,
              "board controller took over the three codes");
        read_back;
        check(r1 == i && r2 == (i + 5) % 13 && r3 == 12 - i, "read-back gives the codes");
    end
    check(model.writes_taken == 13 && model.reads_served == 13, "one frame per trigger edge");

    // A held trigger sends once: nothing more while conf_wr stays high.
    w0 = model.writes_taken;
    c1 = 4'd9;
    repeat (2000) @(posedge clk);
    check(model.writes_taken == w0 && model.dev1 == 4'd12, "a held conf_wr sends no second frame");

    // conf_ready drops as soon as a trigger is seen and stays low to the end.
    conf_wr = 1'b0;
    repeat (3) @(posedge clk);
    c1 = 4'd3; c2 = 4'd4; c3 = 4'd5;
    conf_wr = 1'b1;
    repeat (5) @(posedge clk);
    check(ready === 1'b0, "conf_ready low while a frame is under way");
    wait_ready;
    check(model.dev1 == 4'd3 && model.dev2 == 4'd4 && model.dev3 == 4'd5, "codes at the trigger edge are sent");

    // One refused address: the frame is tried again and gets through.
    model.nack_addr = 1;
    s0 = model.starts;
    write_codes(4'd2, 4'd1, 4'd0);
    check(model.starts == s0 + 2 && model.dev1 == 4'd2 && model.dev2 == 4'd1 && model.dev3 == 4'd0,
          "retry after a missing acknowledge");

    // Always refused: RETRIES + 1 attempts, then ready again with nothing taken.
    model.nack_addr = 100;
    s0 = model.starts;
    w0 = model.writes_taken;
    write_codes(4'd12, 4'd12, 4'd12);
    check(model.starts == s0 + 3 && model.writes_taken == w0, "gives up after the retries");
    check(ready === 1'b1 && scl === 1'b1 && sda === 1'b1, "bus released after giving up");
    model.nack_addr = 0;

    // A read with wrong device numbers is not taken over.
    read_back;
    check(r1 == 4'd2 && r2 == 4'd1 && r3 == 4'd0, "read-back after the retried write");
    model.bad_tags = 1'b1;
    read_back;
    check(r1 == 4'd2 && r2 == 4'd1 && r3 == 4'd0, "a read with wrong device numbers keeps the old values");
    model.bad_tags = 1'b0;

    // A write and a read requested together: the write goes first.
    c1 = 4'd7; c2 = 4'd8; c3 = 4'd6;
    conf_wr = 1'b0;
    repeat (3) @(posedge clk);
    conf_wr = 1'b1; conf_rd = 1'b1;
    @(posedge clk);
    conf_rd = 1'b0;
    wait_ready;
    check(r1 == 4'd7 && r2 == 4'd8 && r3 == 4'd6, "a pending read follows the pending write");

    // Reset in the middle of a frame frees the bus.
    conf_wr = 1'b0;
    repeat (3) @(posedge clk);
    conf_wr = 1'b1;
    repeat (60) @(posedge clk);
    rstn = 1'b0;
    #1;
    check(scl === 1'b1 && ready === 1'b1, "reset frees the bus");
    rstn = 1'b1;

    check(model.errors == 0, "no protocol fault seen by the board controller");
    if (failures == 0) $display("PASS: tb_ext_pll_ctrl");
    else $fatal(1, "FAIL: tb_ext_pll_ctrl, %0d check(s) failed", failures);
    $finish;
end

initial begin
    #20000000;
    $fatal(1, "FAIL: tb_ext_pll_ctrl timed out");
end

endmodule
