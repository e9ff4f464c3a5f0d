// Self-checking simulation of the two Si5340 controllers against models of
// their chips, run side by side through a table of frequency selections: the
// I2C address, the page selects and the order of the register writes, the M
// and N divider bytes, the output enables, the frequency each output would
// then give with a 48 MHz crystal, and oPLL_REG_CONFIG_DONE (low from reset
// until a sequence has been written, low while one runs, for the Si5340B only
// DONE_DELAY clocks after the last write). A third pair of controllers talks
// to a chip that at first acknowledges nothing: error, no done; then, once
// it answers, done and no error.
// Compile with GORRIVENT defined for the Gorrivent's Si5340B files, and with
// small DIV_WITDH and REG_SIZE so that it runs in seconds.
module tb_si5340;

localparam integer DELAY = 3000;     // the Si5340B's DONE_DELAY here
localparam real    XTAL  = 48.0;

`ifdef GORRIVENT
localparam integer B_CASES = 5;
`else
localparam integer B_CASES = 13;
`endif
localparam integer A_CASES = 9;
localparam integer RUNS = A_CASES > B_CASES ? A_CASES : B_CASES;

reg         clk = 1'b0;
reg         rst_n = 1'b0;
reg         start = 1'b0;
reg         start_n = 1'b0;          // the third pair's start
reg         clk_n_on = 1'b1;         // its clock runs only while it is tested
wire        clk_n = clk & clk_n_on;
reg  [11:0] a_sel;                   // output 3 .. output 0
reg  [3:0]  b_sel;
wire        scl_a, sda_a, scl_b, sda_b, scl_na, sda_na, scl_nb, sda_nb;
wire        done_a, err_a, done_b, err_b, done_na, err_na, done_nb, err_nb;
integer     failures = 0;
integer     run, k, t, n_exp, b_last_write, b_done_at;
reg  [7:0]  exp_page [0:127];
reg  [7:0]  exp_reg  [0:127];
reg  [7:0]  exp_data [0:127];        // page selects only; 8'hxx elsewhere
reg  [7:0]  cur_page;

always #10 clk = ~clk;
pullup (sda_a);
pullup (sda_b);
pullup (sda_na);
pullup (sda_nb);

si5340a_controller dut_a (
    .iCLK(clk), .iRST_n(rst_n), .iStart(start),
    .iPLL_OUT0_FREQ_SEL(a_sel[2:0]), .iPLL_OUT1_FREQ_SEL(a_sel[5:3]),
    .iPLL_OUT2_FREQ_SEL(a_sel[8:6]), .iPLL_OUT3_FREQ_SEL(a_sel[11:9]),
    .I2C_CLK(scl_a), .I2C_DATA(sda_a),
    .oPLL_I2C_ID_READ_ERROR(err_a), .oPLL_REG_CONFIG_DONE(done_a));
si5340_model chip_a (.scl(scl_a), .sda(sda_a));

si5340b_controller #(.DONE_DELAY(DELAY)) dut_b (
    .iCLK(clk), .iRST_n(rst_n), .iStart(start), .iPLL_OUT_FREQ_SEL(b_sel),
    .I2C_CLK(scl_b), .I2C_DATA(sda_b),
    .oPLL_I2C_ID_READ_ERROR(err_b), .oPLL_REG_CONFIG_DONE(done_b));
si5340_model chip_b (.scl(scl_b), .sda(sda_b));

si5340a_controller dut_na (
    .iCLK(clk_n), .iRST_n(rst_n), .iStart(start_n),
    .iPLL_OUT0_FREQ_SEL(3'h7), .iPLL_OUT1_FREQ_SEL(3'h7),
    .iPLL_OUT2_FREQ_SEL(3'h7), .iPLL_OUT3_FREQ_SEL(3'h7),
    .I2C_CLK(scl_na), .I2C_DATA(sda_na),
    .oPLL_I2C_ID_READ_ERROR(err_na), .oPLL_REG_CONFIG_DONE(done_na));
si5340_model chip_na (.scl(scl_na), .sda(sda_na));

si5340b_controller #(.DONE_DELAY(DELAY)) dut_nb (
    .iCLK(clk_n), .iRST_n(rst_n), .iStart(start_n), .iPLL_OUT_FREQ_SEL(4'h0),
    .I2C_CLK(scl_nb), .I2C_DATA(sda_nb),
    .oPLL_I2C_ID_READ_ERROR(err_nb), .oPLL_REG_CONFIG_DONE(done_nb));
si5340_model chip_nb (.scl(scl_nb), .sda(sda_nb));

task check(input ok, input [8*64-1:0] what);
    if (!ok) begin
        $display("FAIL: %0s (run %0d, Si5340A %h, Si5340B %h)", what, run, a_sel, b_sel);
        failures = failures + 1;
    end
endtask

// ---- the selections, and what each should give ---------------------------

// Run 0 has only output 2 in use; the others put every code on every output.
function [11:0] a_case(input integer i);
    integer o;
    begin
        a_case = 12'h000;
        if (i == 0)
            a_case[8:6] = 3'h4;
        else
            for (o = 0; o < 4; o = o + 1) a_case[3*o +: 3] = i - 1 + o;
    end
endfunction

function [3:0] b_case(input integer i);
`ifdef GORRIVENT
    b_case = i < 4 ? i : 4'hF;
`else
    b_case = i < 12 ? i : 4'hC;
`endif
endfunction

function real a_mhz(input [2:0] code);
    case (code)
    3'h1: a_mhz = 644.53125;   3'h2: a_mhz = 322.265625;  3'h3: a_mhz = 312.5;
    3'h4: a_mhz = 250.0;       3'h5: a_mhz = 156.25;      3'h6: a_mhz = 125.0;
    3'h7: a_mhz = 100.0;       default: a_mhz = 0.0;
    endcase
endfunction

function [43:0] a_num(input [2:0] code);
    case (code)
    3'h1: a_num = 44'd23622320128;   3'h2: a_num = 44'd47244640256;
    3'h3: a_num = 44'd48721035264;   3'h4: a_num = 44'd60901294080;
    3'h5: a_num = 44'd97442070528;   3'h6: a_num = 44'd121802588160;
    3'h7: a_num = 44'd152253235200;  default: a_num = 44'd0;
    endcase
endfunction

function real qdr_mhz(input [43:0] num);
    case (num)
    44'd73014444032: qdr_mhz = 275.0;
    44'd80315888435: qdr_mhz = 250.0;
    44'd89239876039: qdr_mhz = 225.0;
    default:         qdr_mhz = 700.0 / 3.0;
    endcase
endfunction

function [43:0] qdr_num(input integer mhz);
    case (mhz)
    275:     qdr_num = 44'd73014444032;
    250:     qdr_num = 44'd80315888435;
    225:     qdr_num = 44'd89239876039;
    default: qdr_num = 44'd86052737610;     // 233.333
    endcase
endfunction

// Output k of the Si5340B for a code: N numerator, N denominator, MHz.
task b_expect(input [3:0] code, input integer k, output [43:0] num, output [31:0] den, output real mhz);
    integer qdr, ddr;
    begin
`ifdef GORRIVENT
        qdr = code == 4'h1 ? 250 : (code == 4'h2 ? 225 : 275);
        num = qdr_num(qdr); den = 32'd2952790016; mhz = qdr;
`else
        // Codes 0 to B: DDR3 266.667, 233.333, 200 in turn; QDRII+ 275, 250,
        // 225, 233.333 in steps of three; other codes as 0.
        ddr = code > 4'hB ? 0 : code % 3;
        qdr = code > 4'hB ? 0 : code / 3;
        case (k)
        0: begin
            num = ddr == 0 ? 44'd54760833024 : (ddr == 1 ? 44'd62583809170 : 44'd73014444032);
            den = 32'd2147483648;
            mhz = ddr == 0 ? 800.0 / 3.0 : (ddr == 1 ? 700.0 / 3.0 : 200.0);
        end
        1: begin num = 44'd146028888064; den = 32'd2147483648; mhz = 100.0; end
        default: begin
            num = qdr_num(qdr == 0 ? 275 : (qdr == 1 ? 250 : (qdr == 2 ? 225 : 233)));
            den = 32'd2952790016;
            mhz = qdr_mhz(num);
        end
        endcase
`endif
    end
endtask

// ---- the register file of a model (0: Si5340A, 1: Si5340B) --------------

function [7:0] mem(input which, input [7:0] p, input [7:0] r);
    mem = which ? chip_b.at(p, r) : chip_a.at(p, r);
endfunction

function [43:0] field44(input which, input [7:0] p, input [7:0] r);
    integer i;
    begin
        field44 = 44'd0;
        for (i = 5; i >= 0; i = i - 1) field44 = {field44[35:0], mem(which, p, r + i)};
    end
endfunction

function [31:0] field32(input which, input [7:0] p, input [7:0] r);
    integer i;
    begin
        field32 = 32'd0;
        for (i = 3; i >= 0; i = i - 1) field32 = {field32[23:0], mem(which, p, r + i)};
    end
endfunction

function [7:0] out_reg(input integer k);     // first register of output k, page 1
    case (k)
    0: out_reg = 8'h12;  1: out_reg = 8'h17;  2: out_reg = 8'h26;  default: out_reg = 8'h2B;
    endcase
endfunction

function [7:0] r_reg(input integer k);       // R divider of output k, page 2
    case (k)
    0: r_reg = 8'h53;  1: r_reg = 8'h56;  2: r_reg = 8'h5F;  default: r_reg = 8'h62;
    endcase
endfunction

// What output k runs at, from the registers: crystal * M / N / R, with N the
// divider its mux names and R = 2 when RDIV_FORCE2 is set, else 2 (R_REG + 1).
function real out_mhz(input which, input integer k);
    reg [7:0] cfg;
    reg [2:0] n;
    real      m_div, n_div, r_div;
    begin
        cfg   = mem(which, 8'h01, out_reg(k));
        n     = mem(which, 8'h01, out_reg(k) + 3) & 8'h07;
        m_div = 1.0 * field44(which, 8'h02, 8'h35) / field32(which, 8'h02, 8'h3B);
        n_div = 1.0 * field44(which, 8'h03, 8'h02 + 11 * n) / field32(which, 8'h03, 8'h08 + 11 * n);
        r_div = cfg[2] ? 2.0 : 2.0 * ({mem(which, 8'h02, r_reg(k) + 2), mem(which, 8'h02, r_reg(k) + 1),
                                       mem(which, 8'h02, r_reg(k))} + 1);
        out_mhz = XTAL * m_div / n_div / r_div;
    end
endfunction

function close(input real got, input real want);
    close = (got - want) / want < 1.0e-9 && (want - got) / want < 1.0e-9;
endfunction

// ---- the order of the writes ---------------------------------------------

task add_page(input [7:0] p);
    begin
        exp_page[n_exp] = 8'hxx; exp_reg[n_exp] = 8'h01; exp_data[n_exp] = p;
        n_exp = n_exp + 1; cur_page = p;
    end
endtask

task add_regs(input [7:0] first, input [7:0] last);
    integer r;
    for (r = first; r <= last; r = r + 1) begin
        exp_page[n_exp] = cur_page; exp_reg[n_exp] = r; exp_data[n_exp] = 8'hxx;
        n_exp = n_exp + 1;
    end
endtask

task build_order(input which);
    begin
        n_exp = 0;
        add_page(8'h00); add_regs(8'h18, 8'h18); add_regs(8'h21, 8'h21);
        add_page(8'h01); add_regs(8'h02, 8'h02);
        add_regs(8'h12, 8'h15); add_regs(8'h17, 8'h1A); add_regs(8'h26, 8'h29); add_regs(8'h2B, 8'h2E);
        add_regs(8'h41, 8'h41);
        add_page(8'h02); add_regs(8'h35, 8'h3F); add_regs(8'h53, 8'h58); add_regs(8'h5F, 8'h64);
        add_page(8'h03); add_regs(8'h02, which ? 8'h22 : 8'h2D); add_regs(8'h38, 8'h39);
        add_page(8'h09); add_regs(8'h0E, 8'h0E); add_regs(8'h1C, 8'h1C); add_regs(8'h49, 8'h4A);
        add_page(8'h0A); add_regs(8'h03, 8'h05);
        add_page(8'h0B); add_regs(8'h44, 8'h44); add_regs(8'h4A, 8'h4A);
        if (which) begin
            add_page(8'h00); add_regs(8'h1C, 8'h1C);
        end
    end
endtask

task check_order(input which);
    integer i, bad, got_n, got_t, got_e;
    reg [7:0] p, r, d;
    begin
        build_order(which);
        got_n = which ? chip_b.log_n : chip_a.log_n;
        got_t = which ? chip_b.transfers : chip_a.transfers;
        got_e = which ? chip_b.errors : chip_a.errors;
        check(n_exp == (which ? 96 : 105), "expected list length");
        check(got_n == n_exp && got_t == n_exp, "one transfer per register write, all of them");
        check(got_e == 0, "no fault seen by the chip model");
        bad = -1;
        for (i = 0; i < n_exp && i < got_n; i = i + 1) begin
            p = which ? chip_b.log_page[i] : chip_a.log_page[i];
            r = which ? chip_b.log_reg[i]  : chip_a.log_reg[i];
            d = which ? chip_b.log_data[i] : chip_a.log_data[i];
            if (bad < 0 && (r !== exp_reg[i] || (exp_reg[i] == 8'h01 ? d !== exp_data[i] : p !== exp_page[i])))
                bad = i;
        end
        if (bad >= 0)
            $display("write %0d: page %h register %h, wanted page %h register %h", bad,
                     which ? chip_b.log_page[bad] : chip_a.log_page[bad],
                     which ? chip_b.log_reg[bad] : chip_a.log_reg[bad], exp_page[bad], exp_reg[bad]);
        check(bad < 0, "page selects and registers in the listed order");
    end
endtask

// ---- the values -----------------------------------------------------------

task check_a;
    integer o;
    reg [2:0] code;
    reg [7:0] cfg, to_out, pdnb, clkdis;
    begin
        check_order(1'b0);
        check(field44(0, 8'h02, 8'h35) == 44'd634388480000 && field32(0, 8'h02, 8'h3B) == 32'd2147483648,
              "Si5340A M divider 634388480000 / 2^31");
        check(mem(0, 8'h02, 8'h3F) == 8'h01, "M_UPDATE set");
        for (o = 0; o < 4; o = o + 1) begin
            code = a_sel[3*o +: 3];
            cfg  = mem(0, 8'h01, out_reg(o));
            check(field44(0, 8'h03, 8'h02 + 11 * o) == a_num(code), "Si5340A N numerator of the code");
            check(field32(0, 8'h03, 8'h08 + 11 * o) == 32'd2147483648, "Si5340A N denominator 2^31");
            check(mem(0, 8'h03, 8'h0C + 11 * o) == 8'h01, "N update bit written");
            check(cfg[1] == (code != 3'h0) && cfg[0] == (code == 3'h0), "output enabled exactly when its code is not 0");
            to_out = mem(0, 8'h0A, 8'h03);
            pdnb   = mem(0, 8'h0A, 8'h05);
            clkdis = mem(0, 8'h0B, 8'h4A);
            check(to_out[o] == (code != 3'h0) && pdnb[o] == (code != 3'h0) && clkdis[o] == (code == 3'h0),
                  "N divider of a running output powered and clocked, of one off not");
            if (code != 3'h0) begin
                if (!close(out_mhz(0, o), a_mhz(code)))
                    $display("Si5340A output %0d: %f MHz, wanted %f", o, out_mhz(0, o), a_mhz(code));
                check(close(out_mhz(0, o), a_mhz(code)), "Si5340A output frequency");
            end
        end
    end
endtask

task check_b;
    integer o;
    reg [43:0] num;
    reg [31:0] den;
    real       mhz;
    begin
        check_order(1'b1);
        check(field44(1, 8'h02, 8'h35) == 44'd912680550400 && field32(1, 8'h02, 8'h3B) == 32'd3221225472,
              "Si5340B M divider 912680550400 / 3221225472");
        check(mem(1, 8'h02, 8'h3F) == 8'h01, "M_UPDATE set");
        for (o = 0; o < 3; o = o + 1) begin
            b_expect(b_sel, o, num, den, mhz);
            check(field44(1, 8'h03, 8'h02 + 11 * o) == num && field32(1, 8'h03, 8'h08 + 11 * o) == den,
                  "Si5340B N divider of the code");
            check(mem(1, 8'h03, 8'h0C + 11 * o) == 8'h01, "N update bit written");
            check((mem(1, 8'h01, out_reg(o)) & 8'h03) == 8'h02, "Si5340B outputs 0 to 2 enabled");
            if (!close(out_mhz(1, o), mhz))
                $display("Si5340B output %0d: %f MHz, wanted %f", o, out_mhz(1, o), mhz);
            check(close(out_mhz(1, o), mhz), "Si5340B output frequency");
        end
        check((mem(1, 8'h01, out_reg(3)) & 8'h03) == 8'h01, "Si5340B output 3 off");
        check(chip_b.log_page[95] == 8'h00 && chip_b.log_reg[95] == 8'h1C && chip_b.log_data[95] == 8'h01,
              "soft reset written last");
    end
endtask

// The clocks from the Si5340B's last write to its done.
always @(posedge clk) begin
    if (chip_b.log_n == 96 && b_last_write < 0) b_last_write = $time / 20;
    if (done_b && b_done_at < 0) b_done_at = $time / 20;
end

task wait_both;
    begin
        t = 0;
        while (!(done_a && done_b) && t < 400000) begin
            @(posedge clk);
            if (done_a) check(chip_a.log_n == 105, "Si5340A done only after its last write");
            if (done_b) check(chip_b.log_n == 96, "Si5340B done only after its last write");
            t = t + 1;
        end
        check(done_a === 1'b1 && done_b === 1'b1, "both sequences done");
        check(err_a === 1'b0 && err_b === 1'b0, "no error while the chips answer");
        if (b_done_at - b_last_write < DELAY || b_done_at - b_last_write > DELAY + 200)
            $display("Si5340B done %0d clocks after its last write", b_done_at - b_last_write);
        check(b_done_at - b_last_write >= DELAY && b_done_at - b_last_write <= DELAY + 200,
              "Si5340B done DONE_DELAY clocks after its last write");
    end
endtask

initial begin
    run = 0;
    a_sel = a_case(0);
    b_sel = b_case(0);
    b_last_write = -1;
    b_done_at = -1;
    chip_na.present = 1'b0;
    chip_nb.present = 1'b0;
    repeat (5) @(posedge clk);
    rst_n = 1'b1;

    // Before the start-up sequence: nothing is done yet.
    repeat (200) @(posedge clk);

    check(done_a === 1'b0 && done_b === 1'b0 && done_na === 1'b0 && done_nb === 1'b0,
          "no done before the first sequence");
    check(chip_a.log_n == 0 && chip_b.log_n == 0, "nothing written before the start-up delay");

    // Run 0 starts by itself; the others through iStart.
    for (run = 0; run < RUNS; run = run + 1) begin
        if (run > 0) begin
            a_sel = a_case(run % A_CASES);
            b_sel = b_case(run % B_CASES);
            chip_a.log_n = 0; chip_a.transfers = 0;
            chip_b.log_n = 0; chip_b.transfers = 0;
            start = 1'b1;
            repeat (4) @(posedge clk);
            start = 1'b0;
            repeat (4) @(posedge clk);
            check(done_a === 1'b0 && done_b === 1'b0, "done falls when a sequence starts");
            b_last_write = -1;
            b_done_at = -1;
            // A second press while busy is ignored; the codes are those of the first.
            if (run == 3) begin
                repeat (5000) @(posedge clk);
                a_sel = ~a_sel;
                b_sel = ~b_sel;
                start = 1'b1;
                repeat (4) @(posedge clk);
                start = 1'b0;
                a_sel = ~a_sel;
                b_sel = ~b_sel;
            end
        end
        wait_both;
        check_a;
        check_b;
    end

    // Once the chips answer, the next start clears the error and ends done.
    clk_n_on = 1'b1;
    chip_na.present = 1'b1;
    chip_nb.present = 1'b1;
    start_n = 1'b1;
    repeat (4) @(posedge clk);
    start_n = 1'b0;
    repeat (4) @(posedge clk);
    check(err_na === 1'b0 && err_nb === 1'b0, "a start clears the error");
    t = 0;
    while (!(done_na && done_nb) && t < 400000) begin
        @(posedge clk);
        t = t + 1;
    end
    check(done_na === 1'b1 && done_nb === 1'b1 && err_na === 1'b0 && err_nb === 1'b0,
          "done once the chips answer");
    check(chip_na.log_n == 105 && chip_nb.log_n == 96, "every register written once the chips answer");

    if (failures == 0) $display("PASS: tb_si5340");
    else $fatal(1, "FAIL: tb_si5340, %0d check(s) failed", failures);
    $finish;
end

// The third pair's start-up sequence goes unanswered; then its clock stops
// until the end.
initial begin
    @(posedge rst_n);
    repeat (30000) @(posedge clk);
    check(err_na === 1'b1 && done_na === 1'b0, "Si5340A: unanswered writes give an error, not done");
    check(err_nb === 1'b1 && done_nb === 1'b0, "Si5340B: unanswered writes give an error, not done");
    check(dut_na.ready === 1'b1 && dut_nb.ready === 1'b1, "an unanswered sequence ends");
    check(chip_na.log_n == 0 && chip_nb.log_n == 0, "a silent chip takes no register");
    clk_n_on = 1'b0;
end

initial begin
    #2000000000;
    $fatal(1, "FAIL: tb_si5340 timed out");
end

endmodule
