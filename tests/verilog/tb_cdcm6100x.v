// Self-checking simulation of CDCM6100x_Config: for every desired_freq code,
// the pins must give the code's frequency from a 25 MHz crystal with the VCO
// in range, change only while the chip is held in reset, and be followed by
// a reset pulse of RESET_CYCLES; recal_n and power-up reset the chip too.
// The divider tables here are the chip's, written independently of the module.
module tb_cdcm6100x;

localparam integer RESET_CYCLES = 20;

reg        clk = 1'b0;
reg        recal_n = 1'b1;
reg  [3:0] desired_freq = 4'd5;
wire       ce, rst_n;
wire [2:0] od;
wire [1:0] os, pr;
integer    failures = 0;
integer    code, low_run, pulses, last_low, low_after;
real       vco, fout;

always #10 clk = ~clk;

CDCM6100x_Config #(.RESET_CYCLES(RESET_CYCLES)) dut (
    .clk_50m(clk), .recal_n(recal_n), .desired_freq(desired_freq),
    .CLK_CE(ce), .CLK_OD(od), .CLK_OS(os), .CLK_PR(pr), .CLK_RST_n(rst_n));

task check(input ok, input [8*64-1:0] what);
    if (!ok) begin
        $display("FAIL: %0s (code %0d)", what, code);
        failures = failures + 1;
    end
endtask

// Length of every reset pulse, in clocks.
always @(posedge clk) begin
    if (rst_n === 1'b0) low_run = low_run + 1;
    else if (low_run != 0) begin
        last_low = low_run;
        pulses = pulses + 1;
        low_run = 0;
    end
end

// The chip must be in reset whenever its control pins change.
always @(ce or od or os or pr)
    if ($time > 0 && rst_n !== 1'b0) begin
        $display("FAIL: control pins changed while the chip runs at %t", $time);
        failures = failures + 1;
    end

function integer prescaler(input [1:0] p);
    case (p) 2'b00: prescaler = 3; 2'b01: prescaler = 5; 2'b10: prescaler = 4; default: prescaler = 3; endcase
endfunction
function integer feedback(input [1:0] p);
    case (p) 2'b00: feedback = 24; 2'b01: feedback = 15; 2'b10: feedback = 20; default: feedback = 25; endcase
endfunction
function integer out_div(input [2:0] o);
    case (o)
    3'b000: out_div = 1; 3'b001: out_div = 2; 3'b010: out_div = 3;
    3'b011: out_div = 4; 3'b100: out_div = 6; 3'b101: out_div = 8;
    default: out_div = 0;
    endcase
endfunction
function real wanted(input integer c);
    case (c)
    0: wanted = 62.5;   1: wanted = 75.0;   2: wanted = 100.0;  3: wanted = 125.0;
    4: wanted = 150.0;  5: wanted = 156.25; 6: wanted = 187.5;  7: wanted = 200.0;
    8: wanted = 250.0;  9: wanted = 312.5;  10: wanted = 625.0; default: wanted = 0.0;
    endcase
endfunction

task settle;
    begin
        repeat (RESET_CYCLES + 10) @(posedge clk);
    end
endtask

initial begin
    low_run = 0; pulses = 0; last_low = 0;
    code = 5;
    #1;
    check(rst_n === 1'b0, "held in reset from power-up");
    settle;
    check(pulses == 1 && last_low >= RESET_CYCLES, "one power-up reset pulse");

    for (code = 0; code < 16; code = code + 1) begin
        pulses = 0;
        desired_freq = code;
        settle;
        check(pulses == 1 && last_low >= RESET_CYCLES, "one full reset pulse after a change");
        check(rst_n === 1'b1, "released after the pulse");
        if (code <= 10) begin
            check(ce === 1'b1, "chip enabled");
            check(os === 2'b11, "HCSL outputs");
            vco  = 25.0 * prescaler(pr) * feedback(pr);
            fout = out_div(od) == 0 ? 0.0 : 25.0 * feedback(pr) / out_div(od);
            check(vco >= 1750.0 && vco <= 2050.0, "VCO inside 1750 to 2050 MHz");
            if (fout != wanted(code)) $display("code %0d gives %f MHz", code, fout);
            check(fout == wanted(code), "output frequency of the code");
        end else
            check(ce === 1'b0, "a code without a frequency switches the chip off");
    end

    // Back to a frequency, then a recalibration request.
    code = 9;
    desired_freq = 4'd9;
    settle;
    check(ce === 1'b1 && pr === 2'b11 && od === 3'b001, "enabled again at 312.5 MHz");
    pulses = 0;
    #3 recal_n = 1'b0;
    repeat (RESET_CYCLES * 3) @(posedge clk);
    check(rst_n === 1'b0, "held in reset while recal_n is low");
    #7 recal_n = 1'b1;
    low_after = 0;
    while (rst_n !== 1'b1 && low_after < 1000) begin
        @(posedge clk);
        low_after = low_after + 1;
    end
    check(low_after >= RESET_CYCLES && low_after <= RESET_CYCLES + 4, "released RESET_CYCLES after recal_n rises");
    settle;
    check(pulses == 1, "one reset pulse for one recalibration");
    check(ce === 1'b1 && pr === 2'b11 && od === 3'b001, "recalibration keeps the setting");

    if (failures == 0) $display("PASS: tb_cdcm6100x");
    else $fatal(1, "FAIL: tb_cdcm6100x, %0d check(s) failed", failures);
    $finish;
end

endmodule
