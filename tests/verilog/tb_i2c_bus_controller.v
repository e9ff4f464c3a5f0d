// Self-checking simulation of i2c_bus_controller on its own, for what the
// Si570 sequence does not use: a sequential read of several bytes (master
// ACK after each but the last), and a target that does not answer.
module tb_i2c_bus_controller;

reg        clk = 1'b0;
reg        rst_n = 1'b0;
reg        start = 1'b0;
reg  [6:0] slave = 7'h55;
reg  [7:0] word = 8'd7, wdata = 8'h00, len = 8'd6;
reg        wr = 1'b0, seq = 1'b1;
wire       scl, sda, busy, done, rdy, ack_err;
wire [7:0] rdata;
integer    failures = 0, rdy_count = 0, k;
reg  [7:0] got [0:15];

always #10 clk = ~clk;
pullup (sda);

i2c_bus_controller dut (
    .iCLK(clk), .iRST_n(rst_n), .iStart(start),
    .iSlave_addr(slave), .iWord_addr(word), .iSequential_read(seq), .iRead_length(len),
    .wr_data(wdata), .wr_cmd(wr), .i2c_clk(scl), .i2c_data(sda),
    .oSYSTEM_STATE(busy), .oCONFIG_DONE(done),
    .i2c_read_data(rdata), .i2c_read_data_rdy(rdy), .oACK_ERROR(ack_err));
si570_model chip (.scl(scl), .sda(sda));

always @(posedge clk) if (rdy) begin
    got[rdy_count] = rdata;
    rdy_count = rdy_count + 1;
end

task check(input ok, input [8*64-1:0] what);
    if (!ok) begin
        $display("FAIL: %0s", what);
        failures = failures + 1;
    end
endtask

task transfer;
    begin
        start = 1'b1;
        wait (busy === 1'b1);
        start = 1'b0;
        wait (done === 1'b1);
        @(posedge clk);
        #1;
        check(busy === 1'b0 && done === 1'b0, "done is one clock at the end");
        repeat (4) @(posedge clk);
    end
endtask

initial begin
    for (k = 0; k < 6; k = k + 1) chip.regs[7 + k] = 8'hA0 + k;
    repeat (3) @(posedge clk);
    rst_n = 1'b1;
    check(scl === 1'b1 && sda === 1'b1, "bus idle after reset");

    transfer;
    check(rdy_count == 6, "six bytes presented");
    for (k = 0; k < 6; k = k + 1) check(got[k] == 8'hA0 + k, "bytes in register order");
    check(chip.log_n == 6 && chip.errors == 0 && !ack_err, "six reads, the last one not acknowledged");

    // Without iSequential_read one byte is read, whatever the length.
    seq = 1'b0; rdy_count = 0; chip.log_n = 0; word = 8'd9;
    transfer;
    check(rdy_count == 1 && got[0] == 8'hA2 && chip.log_n == 1, "single read");

    // A write, then a target that does not answer.
    wr = 1'b1; word = 8'd20; wdata = 8'h5C; chip.log_n = 0;
    transfer;
    check(chip.regs[20] == 8'h5C && chip.log_n == 1 && !ack_err, "register written");
    slave = 7'h23;
    transfer;
    check(ack_err === 1'b1 && chip.log_n == 1, "missing acknowledge flagged, nothing written");
    check(scl === 1'b1 && sda === 1'b1, "bus released after the STOP");

    if (failures == 0) $display("PASS: tb_i2c_bus_controller");
    else $fatal(1, "FAIL: tb_i2c_bus_controller, %0d check(s) failed", failures);
    $finish;
end

initial begin
    #10000000;
    $fatal(1, "FAIL: tb_i2c_bus_controller timed out");
end

endmodule
