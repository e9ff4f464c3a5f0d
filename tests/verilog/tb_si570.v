// Self-checking simulation of si570_controller against the Si570 model, for
// every frequency mode: the I2C address, the order of the register transfers,
// the values written, and the output frequency that the written HS_DIV, N1
// and RFREQ give with the model's crystal. Also: a chip that does not answer,
// a start while busy, and a controller whose iStart is left unconnected.
// Compile with small DIV_WITDH and REG_SIZE so that it runs in seconds.
module tb_si570;

localparam real XTAL_MHZ   = 114.285 * (1.0 + 350.0e-6);   // off nominal on purpose
localparam real TWO_28     = 268435456.0;
localparam integer FACT_HS_CODE = 5;    // HS_DIV 9
localparam integer FACT_N1      = 6;    // DCO 5400 MHz at 100 MHz

reg        clk = 1'b0;
reg        rst_n = 1'b0;
reg        start = 1'b0;
reg  [2:0] mode = 3'd0;
wire       scl, sda, scl2, sda2, scl3, sda3;
wire       done, ready, done2, ready2, done3, ready3;
wire [7:0] read_data, read_data2, read_data3;
integer    failures = 0;
integer    done_count = 0, done3_count = 0;
integer    m, k, first, busy_reads;
reg [37:0] fact_rfreq;
reg [47:0] s;
real       x, fout, dco;

always #10 clk = ~clk;
pullup (sda);
pullup (sda2);
pullup (sda3);

si570_controller dut (
    .iCLK(clk), .iRST_n(rst_n), .iStart(start),
    .I2C_CLK(scl), .I2C_DATA(sda),
    .oSI570_ONE_CLK_CONFIG_DONE(done), .oREAD_Data(read_data),
    .iFREQ_MODE(mode), .oController_Ready(ready));
si570_model #(.RECALL_BUSY_READS(2)) chip (.scl(scl), .sda(sda));

// As the generated top-level instantiates it: no iStart.
si570_controller dut2 (
    .iCLK(clk), .iRST_n(rst_n),
    .I2C_CLK(scl2), .I2C_DATA(sda2),
    .oSI570_ONE_CLK_CONFIG_DONE(done2), .oREAD_Data(read_data2),
    .iFREQ_MODE(3'b101), .oController_Ready(ready2));
si570_model #(.RECALL_BUSY_READS(0)) chip2 (.scl(scl2), .sda(sda2));

// A board whose chip answers at another address.
si570_controller dut3 (
    .iCLK(clk), .iRST_n(rst_n), .iStart(start),
    .I2C_CLK(scl3), .I2C_DATA(sda3),
    .oSI570_ONE_CLK_CONFIG_DONE(done3), .oREAD_Data(read_data3),
    .iFREQ_MODE(mode), .oController_Ready(ready3));
si570_model #(.ADDR(7'h56)) chip3 (.scl(scl3), .sda(sda3));

always @(posedge clk) begin
    if (done) done_count = done_count + 1;
    if (done3) done3_count = done3_count + 1;
end

task check(input ok, input [8*72-1:0] what);
    if (!ok) begin
        $display("FAIL: %0s (mode %0d)", what, m);
        failures = failures + 1;
    end
endtask

function real target_mhz(input integer md);
    case (md)
    1:       target_mhz = 125.0;
    2:       target_mhz = 156.25;
    3:       target_mhz = 250.0;
    4:       target_mhz = 312.5;
    5:       target_mhz = 322.265625;
    6:       target_mhz = 644.53125;
    default: target_mhz = 100.0;
    endcase
endfunction

function integer hs_div(input [2:0] code);
    case (code)
    3'd0: hs_div = 4;  3'd1: hs_div = 5;  3'd2: hs_div = 6;  3'd3: hs_div = 7;
    3'd5: hs_div = 9;  3'd7: hs_div = 11; default: hs_div = 0;
    endcase
endfunction

task load_factory(input integer which);
    integer n1m1, rf_int, rf_frac;
    reg [47:0] f;
    begin
        x = FACT_HS_CODE == 5 ? 9.0 * FACT_N1 * 100.0 / XTAL_MHZ : 0.0;
        rf_int  = $rtoi(x);
        rf_frac = $rtoi((x - rf_int) * TWO_28 + 0.5);
        fact_rfreq = {rf_int[9:0], rf_frac[27:0]};
        n1m1 = FACT_N1 - 1;
        f = {FACT_HS_CODE[2:0], n1m1[6:0], fact_rfreq};
        for (k = 0; k < 6; k = k + 1) begin
            case (which)
            1:       chip.nvm[7 + k]  = f[47 - 8*k -: 8];
            2:       chip2.nvm[7 + k] = f[47 - 8*k -: 8];
            default: chip3.nvm[7 + k] = f[47 - 8*k -: 8];
            endcase
        end
    end
endtask

task expect_log(input integer at, input [1:0] kind, input [7:0] r, input [7:0] d, input [8*40-1:0] what);
    check(chip.log_kind[at] == kind && chip.log_reg[at] == r && chip.log_data[at] == d, what);
endtask

// The whole transfer log of one run and the frequency it set.
task check_run(input integer md, input integer busy);
    begin
        check(chip.log_n == 18 + busy, "number of register transfers");
        expect_log(0, 2'd1, 8'd135, 8'h01, "RECALL first");
        for (k = 1; k <= busy; k = k + 1)
            expect_log(k, 2'd2, 8'd135, 8'h01, "polls 135 while RECALL is set");
        first = 1 + busy;
        expect_log(first, 2'd2, 8'd135, 8'h00, "polls 135 until RECALL clears");
        for (k = 0; k < 6; k = k + 1)
            expect_log(first + 1 + k, 2'd2, 7 + k, chip.nvm[7 + k], "reads the factory registers 7 to 12");
        expect_log(first + 7, 2'd2, 8'd137, 8'h08, "reads 137");
        expect_log(first + 8, 2'd1, 8'd137, 8'h18, "freezes the DCO, other bits kept");
        for (k = 0; k < 6; k = k + 1)
            check(chip.log_kind[first + 9 + k] == 2'd1 && chip.log_reg[first + 9 + k] == 7 + k,
                  "writes registers 7 to 12 in order");
        expect_log(first + 15, 2'd1, 8'd137, 8'h08, "unfreezes the DCO");
        expect_log(first + 16, 2'd1, 8'd135, 8'h40, "NewFreq last");

        s = chip.active_setting;
        check(hs_div(s[47:45]) != 0, "valid HS_DIV code");
        check(s[44:38] == 7'd0 || s[38] == 1'b1, "N1 is 1 or even");
        dco  = XTAL_MHZ * (s[37:0] / TWO_28);
        fout = dco / (hs_div(s[47:45]) * (s[44:38] + 1));
        check(dco >= 4850.0 && dco <= 5670.0, "DCO inside 4.85 to 5.67 GHz");
        x = (fout - target_mhz(md)) / target_mhz(md);
        if (x < 0) x = -x;
        if (x > 1.0e-8) $display("mode %0d: %f MHz, wanted %f", md, fout, target_mhz(md));
        check(x <= 1.0e-8, "output frequency within 0.01 ppm of the mode's frequency");
        check(chip.errors == 0, "no fault seen by the chip model");
    end
endtask

task wait_done;
    integer t;
    begin
        t = 0;
        while (!done && t < 5000000) begin
            @(posedge clk);
            t = t + 1;
        end
        check(done === 1'b1, "sequence finished");
        @(posedge clk);
        check(done === 1'b0, "done is a one-clock pulse");
    end
endtask

initial begin
    load_factory(1);
    load_factory(2);
    load_factory(3);
    m = 0;
    repeat (5) @(posedge clk);
    rst_n = 1'b1;

    // Mode 0 starts by itself after reset.
    wait_done;
    check(ready === 1'b1, "ready after the sequence");
    check_run(0, 2);

    // The other modes through iStart; a second start while busy is ignored.
    for (m = 1; m < 8; m = m + 1) begin
        chip.log_n = 0;
        chip.recall_busy = 0;
        mode = m;
        start = 1'b1;
        repeat (4) @(posedge clk);
        start = 1'b0;
        repeat (4) @(posedge clk);
        check(ready === 1'b0, "busy after iStart");
        if (m == 3) begin
            repeat (2000) @(posedge clk);
            start = 1'b1;
            repeat (4) @(posedge clk);
            start = 1'b0;
        end
        wait_done;
        repeat (50) @(posedge clk);
        check_run(m, 2);
    end
    check(done_count == 8 && chip.newfreq_count == 8, "one sequence per start");

    // Left unconnected, iStart never starts anything: one run, mode 5.
    m = 5;
    check(chip2.newfreq_count == 1 && chip2.errors == 0 && ready2 === 1'b1, "runs once with iStart unconnected");
    s = chip2.active_setting;
    fout = XTAL_MHZ * (s[37:0] / TWO_28) / (hs_div(s[47:45]) * (s[44:38] + 1));
    check(fout > 322.2656 && fout < 322.2657, "unconnected-iStart controller set 322.265625 MHz");

    // Nobody answers at 0x55: the sequence stops, nothing is written.
    check(ready3 === 1'b1 && done3_count == 0, "a silent chip ends the sequence without done");
    check(chip3.log_n == 0 && chip3.errors == 0, "nothing written to a device at another address");

    if (failures == 0) $display("PASS: tb_si570");
    else $fatal(1, "FAIL: tb_si570, %0d check(s) failed", failures);
    $finish;
end

initial begin
    #2000000000;
    $fatal(1, "FAIL: tb_si570 timed out");
end

endmodule
