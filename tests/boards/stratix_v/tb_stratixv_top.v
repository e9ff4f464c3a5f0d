// Runs a generated Stratix V top-level module with the controllers the
// project exported: while CPU_RESET_n is low no controller stirs; after it
// is released each controller the defines name must leave reset and act.
//   TOP       the module's name
//   EXT_PLL   the external PLL's controller: conf_wr rises, PLL_SCL toggles
//   SI570     the Si570's controller: CLOCK_SCL toggles (REG_SIZE shortens its start-up wait)
//   CDCM      the CDCM61004's controller: CLK_RST_n releases the chip
module tb_stratixv_top;

reg clk = 1'b0;
reg rst_n = 1'b0;
always #10 clk = ~clk;

`ifdef EXT_PLL
wire pll_scl, pll_sda;
pullup (pll_sda);
integer pll_edges = 0;
always @(pll_scl) if (rst_n) pll_edges = pll_edges + 1;
`endif
`ifdef SI570
wire clock_scl, clock_sda;
pullup (clock_sda);
integer si570_edges = 0;
always @(clock_scl) if (rst_n) si570_edges = si570_edges + 1;
`endif
`ifdef CDCM
wire clk_rst_n;
defparam dut.CDCM61004_Config_inst.RESET_CYCLES = 20;
`endif

`TOP dut (
    .OSC_50_B3B(clk),
`ifdef EXT_PLL
    .PLL_SCL(pll_scl), .PLL_SDA(pll_sda),
`endif
`ifdef SI570
    .CLOCK_SCL(clock_scl), .CLOCK_SDA(clock_sda),
`endif
`ifdef CDCM
    .CLK_RST_n(clk_rst_n),
`endif
    .CPU_RESET_n(rst_n));

integer failures = 0;

initial begin
    repeat (400) @(posedge clk);
`ifdef EXT_PLL
    if (dut.conf_wr !== 1'b0) begin $display("FAIL: conf_wr during reset"); failures = failures + 1; end
`endif
`ifdef CDCM
    if (clk_rst_n !== 1'b0) begin $display("FAIL: CDCM released during reset"); failures = failures + 1; end
`endif
    rst_n = 1'b1;
    repeat (20000) @(posedge clk);
`ifdef EXT_PLL
    if (dut.conf_wr !== 1'b1) begin $display("FAIL: no setting trigger"); failures = failures + 1; end
    if (pll_edges == 0) begin $display("FAIL: PLL_SCL never moved"); failures = failures + 1; end
`endif
`ifdef SI570
    if (si570_edges == 0) begin $display("FAIL: CLOCK_SCL never moved"); failures = failures + 1; end
`endif
`ifdef CDCM
    if (clk_rst_n !== 1'b1) begin $display("FAIL: CDCM still in reset"); failures = failures + 1; end
`endif
    if (failures == 0) $display("PASS: tb_stratixv_top");
    $finish;
end

endmodule
