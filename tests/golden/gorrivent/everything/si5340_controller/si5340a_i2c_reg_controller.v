// si5340a_i2c_reg_controller
//
// The register writes that program the Si5340A (I2C address 0x77) for four
// output frequencies, one per output (iPLL_OUTn_FREQ_SEL, codes in
// si5340a_freq_prameter_selector.v). One pulse on iENABLE while idle runs the
// list; the four codes are taken at that moment. Each entry of the list is one
// I2C write of one register byte; a write to register 0x01 selects the page
// of the registers that follow it. REG_NUM writes in all, in this order:
//   page 0: 0x0018, 0x0021
//   page 1: 0x0102, the OUT0 to OUT3 registers 0x0112-0x0115, 0x0117-0x011A,
//           0x0126-0x0129, 0x012B-0x012E, then 0x0141
//   page 2: M_NUM, M_DEN, M_UPDATE (0x0235-0x023F), the R dividers of OUT0 to
//           OUT3 (0x0253-0x0258, 0x025F-0x0264)
//   page 3: N0 to N3 (0x0302-0x032D: NUM, DEN and UPDATE of each), 0x0338,
//           0x0339
//   page 9: 0x090E, 0x091C, 0x0949, 0x094A
//   page A: 0x0A03-0x0A05
//   page B: 0x0B44, 0x0B4A
// Multi-byte fields are written low byte first. oONE_CLK_CONFIG_DONE pulses
// for one clock when the last write has ended; oController_Ready is high
// while no list runs.
//
// Frequency plan: 48 MHz crystal on XA/XB, VCO = 48 MHz * M with
// M = 634388480000 / 2^31 (14179.6875 MHz); output n = VCO / Nn / R, with
// Nn from the selector and R = 2 on every output. Output n takes N divider n.
//
// Assumptions, to be checked on hardware: the crystal is 48 MHz; the values
// below that are not dividers follow the chip's register map as we read it:
//   0x0018 = 0xFF  LOS and OOF interrupts of the unused inputs masked
//   0x0021 = 0x07  IN_SEL_REGCTRL = 1, IN_SEL = 3 (XA/XB is the reference)
//   0x0102 = 0x01  OUTALL_DISABLE_LOW: outputs may run
//   OUTn config    0x06 (OE, RDIV_FORCE2) when the output runs, 0x01 (PDN)
//                  when it is off
//   OUTn format    0x09 differential, SYNC_EN; common mode / swing 0x3B
//                  (LVDS); mux byte 0x08 | n (N divider n, VDD_SEL 3.3 V)
//   0x0141 = 0x40  output disable masks
//   R dividers 0   divide by 2 (RDIV_FORCE2 also set)
//   0x0338 = 0x00, 0x0339 = 0x1F  N4 unused, no N divider takes FINC/FDEC
//   0x090E = 0x00  XA/XB is a crystal; 0x091C = 0x04 zero-delay mode off;
//   0x0949 = 0x094A = 0x00  inputs IN0-IN2 off
//   0x0A03, 0x0A05 the N dividers of the running outputs fed to the outputs
//                  and powered; 0x0A04 = 0x00 phase interpolators in use
//   0x0B44 = 0x0F  fractional clocks of the P dividers off; 0x0B4A the
//                  clocks of the N dividers not in use (and N4) off
//   the list ends without a soft reset: M takes effect through M_UPDATE
//   no pre- or postamble writes around the list and no wait after them
// iCLK is the 50 MHz system clock, iRST_n is active low. Transfers go to an
// i2c_bus_controller in its own (slower) clock domain: oStart is held until
// iI2C_CONTROLLER_STATE rises, the end is taken from
// iI2C_CONTROLLER_CONFIG_DONE; both are synchronised here. The list only
// writes, so the read-data inputs are not used.

`define REG_NUM 105

module si5340a_i2c_reg_controller (
    input  wire       iCLK,
    input  wire       iRST_n,
    input  wire       iENABLE,
    input  wire [2:0] iPLL_OUT0_FREQ_SEL,
    input  wire [2:0] iPLL_OUT1_FREQ_SEL,
    input  wire [2:0] iPLL_OUT2_FREQ_SEL,
    input  wire [2:0] iPLL_OUT3_FREQ_SEL,
    input  wire       iI2C_CONTROLLER_STATE,
    input  wire       iI2C_CONTROLLER_CONFIG_DONE,
    /* verilator lint_off UNUSEDSIGNAL */
    input  wire       iI2C_READ_DATA_RDY,
    input  wire [7:0] iI2C_READ_DATA,
    /* verilator lint_on UNUSEDSIGNAL */
    output wire [6:0] oSLAVE_ADDR,
    output reg  [7:0] oBYTE_ADDR,
    output reg  [7:0] oBYTE_DATA,
    output wire       oWR_CMD,
    output reg        oStart,
    output reg        oONE_CLK_CONFIG_DONE,
    output wire       oController_Ready
);

localparam [6:0]  SI5340_ADDR = 7'b1110111;
localparam [6:0]  LAST_STEP   = `REG_NUM - 1;

localparam [43:0] M_NUM = 44'd634388480000;
localparam [31:0] M_DEN = 32'd2147483648;

localparam [7:0]  LOS_OOF_MSK = 8'hFF,
                  IN_SEL      = 8'h07,
                  OUT_FORMAT  = 8'h09,
                  OUT_CM_AMPL = 8'h3B,
                  OUT_DIS_MSK = 8'h40;

localparam [2:0]  M_IDLE  = 3'd0,
                  M_ISSUE = 3'd1,    // put the write on the outputs
                  M_REQ   = 3'd2,    // hold oStart until the bus is busy
                  M_WAIT  = 3'd3,    // until the write has ended
                  M_NEXT  = 3'd4;

reg [2:0]  m_state;
reg [6:0]  step;
reg [11:0] sel;            // the four codes, output 0 in the low bits
reg [1:0]  state_sync;
reg [1:0]  done_sync;

wire [3:0]  oe;
wire [43:0] n0_num, n1_num, n2_num, n3_num;
wire [31:0] n0_den, n1_den, n2_den, n3_den;
wire [3:0]  n_on = oe;     // output n runs from N divider n

assign oSLAVE_ADDR       = SI5340_ADDR;
assign oWR_CMD           = 1'b1;
assign oController_Ready = (m_state == M_IDLE);

si5340a_freq_prameter_selector u_sel0 (
    .iPLL_OUT_FREQ_SEL (sel[2:0]),  .OUTX_OE (oe[0]), .NX_NUM (n0_num), .NX_DEN (n0_den));
si5340a_freq_prameter_selector u_sel1 (
    .iPLL_OUT_FREQ_SEL (sel[5:3]),  .OUTX_OE (oe[1]), .NX_NUM (n1_num), .NX_DEN (n1_den));
si5340a_freq_prameter_selector u_sel2 (
    .iPLL_OUT_FREQ_SEL (sel[8:6]),  .OUTX_OE (oe[2]), .NX_NUM (n2_num), .NX_DEN (n2_den));
si5340a_freq_prameter_selector u_sel3 (
    .iPLL_OUT_FREQ_SEL (sel[11:9]), .OUTX_OE (oe[3]), .NX_NUM (n3_num), .NX_DEN (n3_den));

function [7:0] out_config;
    input on;
    out_config = on ? 8'h06 : 8'h01;
endfunction

function [7:0] out_mux;
    input [2:0] n;
    out_mux = {5'b00001, n};
endfunction

// {register, data} of each step.
reg [15:0] entry;
always @(*)
    case (step)
    7'd0:   entry = {8'h01, 8'h00};                      // page 0
    7'd1:   entry = {8'h18, LOS_OOF_MSK};                // 0x0018 input LOS/OOF interrupts masked
    7'd2:   entry = {8'h21, IN_SEL};                     // 0x0021 reference: XA/XB, register control
    7'd3:   entry = {8'h01, 8'h01};                      // page 1
    7'd4:   entry = {8'h02, 8'h01};                      // 0x0102 outputs not held off
    7'd5:   entry = {8'h12, out_config(oe[0])};          // 0x0112 OUT0 config
    7'd6:   entry = {8'h13, OUT_FORMAT};                 // 0x0113 OUT0 format
    7'd7:   entry = {8'h14, OUT_CM_AMPL};                // 0x0114 OUT0 common mode, swing
    7'd8:   entry = {8'h15, out_mux(3'd0)};              // 0x0115 OUT0 from N0
    7'd9:   entry = {8'h17, out_config(oe[1])};          // 0x0117 OUT1 config
    7'd10:  entry = {8'h18, OUT_FORMAT};                 // 0x0118 OUT1 format
    7'd11:  entry = {8'h19, OUT_CM_AMPL};                // 0x0119 OUT1 common mode, swing
    7'd12:  entry = {8'h1A, out_mux(3'd1)};              // 0x011A OUT1 from N1
    7'd13:  entry = {8'h26, out_config(oe[2])};          // 0x0126 OUT2 config
    7'd14:  entry = {8'h27, OUT_FORMAT};                 // 0x0127 OUT2 format
    7'd15:  entry = {8'h28, OUT_CM_AMPL};                // 0x0128 OUT2 common mode, swing
    7'd16:  entry = {8'h29, out_mux(3'd2)};              // 0x0129 OUT2 from N2
    7'd17:  entry = {8'h2B, out_config(oe[3])};          // 0x012B OUT3 config
    7'd18:  entry = {8'h2C, OUT_FORMAT};                 // 0x012C OUT3 format
    7'd19:  entry = {8'h2D, OUT_CM_AMPL};                // 0x012D OUT3 common mode, swing
    7'd20:  entry = {8'h2E, out_mux(3'd3)};              // 0x012E OUT3 from N3
    7'd21:  entry = {8'h41, OUT_DIS_MSK};                // 0x0141 output disable masks
    7'd22:  entry = {8'h01, 8'h02};                      // page 2
    7'd23:  entry = {8'h35, M_NUM[7:0]};                 // 0x0235 M_NUM
    7'd24:  entry = {8'h36, M_NUM[15:8]};
    7'd25:  entry = {8'h37, M_NUM[23:16]};
    7'd26:  entry = {8'h38, M_NUM[31:24]};
    7'd27:  entry = {8'h39, M_NUM[39:32]};
    7'd28:  entry = {8'h3A, {4'd0, M_NUM[43:40]}};
    7'd29:  entry = {8'h3B, M_DEN[7:0]};                 // 0x023B M_DEN
    7'd30:  entry = {8'h3C, M_DEN[15:8]};
    7'd31:  entry = {8'h3D, M_DEN[23:16]};
    7'd32:  entry = {8'h3E, M_DEN[31:24]};
    7'd33:  entry = {8'h3F, 8'h01};                      // 0x023F M_UPDATE
    7'd34:  entry = {8'h53, 8'h00};                      // 0x0253 R0_REG: R = 2
    7'd35:  entry = {8'h54, 8'h00};
    7'd36:  entry = {8'h55, 8'h00};
    7'd37:  entry = {8'h56, 8'h00};                      // 0x0256 R1_REG: R = 2
    7'd38:  entry = {8'h57, 8'h00};
    7'd39:  entry = {8'h58, 8'h00};
    7'd40:  entry = {8'h5F, 8'h00};                      // 0x025F R2_REG: R = 2
    7'd41:  entry = {8'h60, 8'h00};
    7'd42:  entry = {8'h61, 8'h00};
    7'd43:  entry = {8'h62, 8'h00};                      // 0x0262 R3_REG: R = 2
    7'd44:  entry = {8'h63, 8'h00};
    7'd45:  entry = {8'h64, 8'h00};
    7'd46:  entry = {8'h01, 8'h03};                      // page 3
    7'd47:  entry = {8'h02, n0_num[7:0]};                // 0x0302 N0_NUM
    7'd48:  entry = {8'h03, n0_num[15:8]};
    7'd49:  entry = {8'h04, n0_num[23:16]};
    7'd50:  entry = {8'h05, n0_num[31:24]};
    7'd51:  entry = {8'h06, n0_num[39:32]};
    7'd52:  entry = {8'h07, {4'd0, n0_num[43:40]}};
    7'd53:  entry = {8'h08, n0_den[7:0]};                // 0x0308 N0_DEN
    7'd54:  entry = {8'h09, n0_den[15:8]};
    7'd55:  entry = {8'h0A, n0_den[23:16]};
    7'd56:  entry = {8'h0B, n0_den[31:24]};
    7'd57:  entry = {8'h0C, 8'h01};                      // 0x030C N0_UPDATE
    7'd58:  entry = {8'h0D, n1_num[7:0]};                // 0x030D N1_NUM
    7'd59:  entry = {8'h0E, n1_num[15:8]};
    7'd60:  entry = {8'h0F, n1_num[23:16]};
    7'd61:  entry = {8'h10, n1_num[31:24]};
    7'd62:  entry = {8'h11, n1_num[39:32]};
    7'd63:  entry = {8'h12, {4'd0, n1_num[43:40]}};
    7'd64:  entry = {8'h13, n1_den[7:0]};                // 0x0313 N1_DEN
    7'd65:  entry = {8'h14, n1_den[15:8]};
    7'd66:  entry = {8'h15, n1_den[23:16]};
    7'd67:  entry = {8'h16, n1_den[31:24]};
    7'd68:  entry = {8'h17, 8'h01};                      // 0x0317 N1_UPDATE
    7'd69:  entry = {8'h18, n2_num[7:0]};                // 0x0318 N2_NUM
    7'd70:  entry = {8'h19, n2_num[15:8]};
    7'd71:  entry = {8'h1A, n2_num[23:16]};
    7'd72:  entry = {8'h1B, n2_num[31:24]};
    7'd73:  entry = {8'h1C, n2_num[39:32]};
    7'd74:  entry = {8'h1D, {4'd0, n2_num[43:40]}};
    7'd75:  entry = {8'h1E, n2_den[7:0]};                // 0x031E N2_DEN
    7'd76:  entry = {8'h1F, n2_den[15:8]};
    7'd77:  entry = {8'h20, n2_den[23:16]};
    7'd78:  entry = {8'h21, n2_den[31:24]};
    7'd79:  entry = {8'h22, 8'h01};                      // 0x0322 N2_UPDATE
    7'd80:  entry = {8'h23, n3_num[7:0]};                // 0x0323 N3_NUM
    7'd81:  entry = {8'h24, n3_num[15:8]};
    7'd82:  entry = {8'h25, n3_num[23:16]};
    7'd83:  entry = {8'h26, n3_num[31:24]};
    7'd84:  entry = {8'h27, n3_num[39:32]};
    7'd85:  entry = {8'h28, {4'd0, n3_num[43:40]}};
    7'd86:  entry = {8'h29, n3_den[7:0]};                // 0x0329 N3_DEN
    7'd87:  entry = {8'h2A, n3_den[15:8]};
    7'd88:  entry = {8'h2B, n3_den[23:16]};
    7'd89:  entry = {8'h2C, n3_den[31:24]};
    7'd90:  entry = {8'h2D, 8'h01};                      // 0x032D N3_UPDATE
    7'd91:  entry = {8'h38, 8'h00};                      // 0x0338 N4 unused
    7'd92:  entry = {8'h39, 8'h1F};                      // 0x0339 no N divider takes FINC/FDEC
    7'd93:  entry = {8'h01, 8'h09};                      // page 9
    7'd94:  entry = {8'h0E, 8'h00};                      // 0x090E XA/XB is a crystal
    7'd95:  entry = {8'h1C, 8'h04};                      // 0x091C zero-delay mode off
    7'd96:  entry = {8'h49, 8'h00};                      // 0x0949 inputs IN0-IN2 off
    7'd97:  entry = {8'h4A, 8'h00};                      // 0x094A no input to the phase detector
    7'd98:  entry = {8'h01, 8'h0A};                      // page A
    7'd99:  entry = {8'h03, {4'd0, n_on}};               // 0x0A03 N dividers to the outputs
    7'd100: entry = {8'h04, 8'h00};                      // 0x0A04 no phase-interpolator bypass
    7'd101: entry = {8'h05, {4'd0, n_on}};               // 0x0A05 N dividers powered
    7'd102: entry = {8'h01, 8'h0B};                      // page B
    7'd103: entry = {8'h44, 8'h0F};                      // 0x0B44 P dividers' fractional clocks off
    7'd104: entry = {8'h4A, {4'b0001, ~n_on}};           // 0x0B4A clocks of unused N dividers off
    default: entry = {8'h01, 8'h00};
    endcase

always @(posedge iCLK or negedge iRST_n)
    if (!iRST_n) begin
        state_sync <= 2'b00;
        done_sync  <= 2'b00;
    end else begin
        state_sync <= {state_sync[0], iI2C_CONTROLLER_STATE};
        done_sync  <= {done_sync[0], iI2C_CONTROLLER_CONFIG_DONE};
    end

always @(posedge iCLK or negedge iRST_n)
    if (!iRST_n) begin
        m_state    <= M_IDLE;
        step       <= 7'd0;
        sel        <= 12'd0;
        oBYTE_ADDR <= 8'd0;
        oBYTE_DATA <= 8'd0;
        oStart     <= 1'b0;
        oONE_CLK_CONFIG_DONE <= 1'b0;
    end else begin
        oONE_CLK_CONFIG_DONE <= 1'b0;
        case (m_state)
        M_IDLE:
            if (iENABLE) begin
                sel     <= {iPLL_OUT3_FREQ_SEL, iPLL_OUT2_FREQ_SEL, iPLL_OUT1_FREQ_SEL, iPLL_OUT0_FREQ_SEL};
                step    <= 7'd0;
                m_state <= M_ISSUE;
            end
        M_ISSUE: begin
            {oBYTE_ADDR, oBYTE_DATA} <= entry;
            m_state <= M_REQ;
        end
        M_REQ: begin
            oStart <= 1'b1;
            if (state_sync[1]) begin
                oStart  <= 1'b0;
                m_state <= M_WAIT;
            end
        end
        M_WAIT:
            if (done_sync[1])
                m_state <= M_NEXT;
        default:    // M_NEXT
            if (step == LAST_STEP) begin
                oONE_CLK_CONFIG_DONE <= 1'b1;
                m_state <= M_IDLE;
            end else begin
                step    <= step + 7'd1;
                m_state <= M_ISSUE;
            end
        endcase
    end

endmodule

`undef REG_NUM
