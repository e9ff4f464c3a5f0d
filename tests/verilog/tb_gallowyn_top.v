// Runs a generated Gallowyn top-level module with its external-PLL block
// and the real ext_pll_ctrl against the board controller's model. C1 to C3
// are the codes the generator put in the block (set with -P).
module tb_gallowyn_top;

parameter C1 = 0, C2 = 0, C3 = 0;

reg  clk = 1'b0;
wire scl, sda;

always #10 clk = ~clk;
pullup (sda);

gallowyn_top dut (.OSC_50_BANK1(clk), .MAX2_I2C_SCL(scl), .MAX2_I2C_SDA(sda));
board_ctrl_model model (.scl(scl), .sda(sda));

// rstn is tied high in this block, so the counter relies on the FPGA's
// power-up value of its registers.
initial begin
    dut.auto_set_counter = 8'd0;
    dut.conf_wr = 1'b0;
end

initial begin
    wait (model.writes_taken == 1);
    repeat (50000) @(posedge clk);
    if (model.writes_taken == 1 && model.errors == 0 && model.starts == 1 &&
        model.dev1 == C1 && model.dev2 == C2 && model.dev3 == C3 && dut.conf_ready === 1'b1)
        $display("PASS: tb_gallowyn_top");
    else
        $fatal(1, "FAIL: tb_gallowyn_top: frames %0d, starts %0d, errors %0d, codes %0d %0d %0d, ready %b",
               model.writes_taken, model.starts, model.errors, model.dev1, model.dev2, model.dev3,
               dut.conf_ready);
    $finish;
end

initial begin
    #5000000;
    $fatal(1, "FAIL: tb_gallowyn_top: no frame arrived");
end

endmodule
