// I2C_CDCM6208_Config with its own parameters on a 50 MHz clock: the first
// START comes after the 800-cycle start-up pause of the 626-clock control
// clock (about 10 ms), and the bits run at 50 MHz / 2504 (about 20 kHz).
module tb_cdcm6208_rate;

reg  clk = 1'b0;
reg  rst_n = 1'b0;
wire scl, sda, done;
time t0, start_at, rise0, rise1;

always #10 clk = ~clk;
pullup (scl);
pullup (sda);

I2C_CDCM6208_Config dut (
    .iCLK(clk), .iRST_N(rst_n), .iFREQ_SELECT(2'd0), .iFREQ_DISABLE(6'd0),
    .I2C_SCLK(scl), .I2C_SDAT(sda), .I2C_DONE(done));
cdcm6208_model chip (.scl(scl), .sda(sda));

initial begin
    repeat (5) @(posedge clk);
    #1 rst_n = 1'b1;
    t0 = $time;
    @(negedge sda);
    start_at = $time;
    @(posedge scl); @(posedge scl);
    rise0 = $time;
    @(posedge scl);
    rise1 = $time;
    if (start_at - t0 > 800 * 626 * 20 && start_at - t0 < 840 * 626 * 20 && rise1 - rise0 == 2504 * 20)
        $display("PASS: start-up pause %0d ns, bit period %0d ns", start_at - t0, rise1 - rise0);
    else
        $display("FAIL: start-up pause %0d ns, bit period %0d ns", start_at - t0, rise1 - rise0);
    $finish;
end

endmodule
