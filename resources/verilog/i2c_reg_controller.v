// i2c_reg_controller
//
// The register sequence that sets a Si570 programmable oscillator (I2C
// address 0x55) to one of eight output frequencies. One pulse on iENABLE
// while idle runs it; iFREQ_MODE is taken at that moment:
//   mode  output            HS_DIV  N1  DCO
//   0     100 MHz            5     10   5000 MHz
//   1     125 MHz            5      8   5000 MHz
//   2     156.25 MHz         4      8   5000 MHz
//   3     250 MHz            5      4   5000 MHz
//   4     312.5 MHz          4      4   5000 MHz
//   5     322.265625 MHz     4      4   5156.25 MHz
//   6     644.53125 MHz      4      2   5156.25 MHz
//   7     100 MHz (as mode 0)
// Every DCO lies inside the chip's 4.85 to 5.67 GHz range.
//
// The sequence (datasheet procedure for a large frequency change):
//   1. write 135 <= 0x01 (RECALL: reload the factory settings into RAM) and
//      read 135 until the RECALL bit has cleared (at most 255 reads);
//   2. read registers 7 to 12 (factory HS_DIV, N1, RFREQ) and register 137;
//   3. compute the new RFREQ so that the crystal's own frequency, which the
//      factory settings encode, drops out:
//        RFREQ_new = RFREQ_factory * (f_new * HS_new * N1_new)
//                                  / (f_start * HS_factory * N1_factory)
//      rounded to the nearest 2^-28, with a 64-step shift-subtract divider;
//   4. write 137 <= r137 | 0x10 (freeze the DCO), write 7 to 12 with the new
//      HS_DIV, N1 and RFREQ, write 137 <= r137 & ~0x10 (unfreeze), and
//      write 135 <= 0x40 (NewFreq) right after, well within the 10 ms the
//      chip allows; the output settles within 10 ms after that.
// oSI570_ONE_CLK_CONFIG_DONE pulses for one clock when the last write has
// ended. A read that returns no byte (the chip does not acknowledge), factory
// settings with a reserved HS_DIV code or an RFREQ that does not fit end the
// sequence early without writing the dividers and without the done pulse;
// a new iENABLE pulse tries again. HS_DIV_reg, N1_reg and RFREG_reg hold the
// register fields last computed (HS_DIV code, N1 - 1, RFREQ) for observation.
//
// Assumptions: iCLK is the 50 MHz system clock and iRST_n is active low.
// The part's factory start-up frequency is 100 MHz; FACTORY_FREQ gives it in
// units of 15.625 kHz (6400) for parts ordered with another one. Transfers
// go to an i2c_bus_controller in its own (slower) clock domain: oStart is
// held until iI2C_CONTROLLER_STATE rises, the end is taken from
// iI2C_CONTROLLER_CONFIG_DONE, and a read byte from i2c_read_data when
// i2c_read_data_rdy pulses; all three are synchronised here.

module i2c_reg_controller #(
    parameter [16:0] FACTORY_FREQ = 17'd6400
) (
    input  wire        iCLK,
    input  wire        iRST_n,
    input  wire        iENABLE,
    input  wire        iI2C_CONTROLLER_STATE,
    input  wire        iI2C_CONTROLLER_CONFIG_DONE,
    input  wire [2:0]  iFREQ_MODE,
    output wire [6:0]  oSLAVE_ADDR,
    output reg  [7:0]  oBYTE_ADDR,
    output reg  [7:0]  oBYTE_DATA,
    output reg         oWR_CMD,
    output reg         oStart,
    output reg         oSI570_ONE_CLK_CONFIG_DONE,
    output reg  [2:0]  HS_DIV_reg,
    output reg  [6:0]  N1_reg,
    output reg  [37:0] RFREG_reg,
    output wire        oController_Ready,
    input  wire [7:0]  i2c_read_data,
    input  wire        i2c_read_data_rdy
);

localparam [6:0] SI570_ADDR = 7'h55;

localparam [7:0] REG_HS_N1    = 8'd7,     // first of registers 7 to 12
                 REG_RESET    = 8'd135,   // RST_REG, NewFreq, ..., RECALL
                 REG_FREEZE   = 8'd137;   // bit 4 freezes the DCO

localparam [7:0] RECALL       = 8'h01,
                 NEW_FREQ     = 8'h40,
                 FREEZE_DCO   = 8'h10;

// Register transfers in order; the index counts registers 7 to 12.
localparam [3:0] S_RECALL_W   = 4'd0,
                 S_RECALL_R   = 4'd1,
                 S_FACTORY_R  = 4'd2,
                 S_FREEZE_R   = 4'd3,
                 S_FREEZE_W   = 4'd4,
                 S_NEW_W      = 4'd5,
                 S_UNFREEZE_W = 4'd6,
                 S_NEWFREQ_W  = 4'd7;

localparam [2:0] M_IDLE  = 3'd0,
                 M_ISSUE = 3'd1,    // put the transfer on the outputs
                 M_REQ   = 3'd2,    // hold oStart until the bus is busy
                 M_WAIT  = 3'd3,    // until the transfer has ended
                 M_NEXT  = 3'd4,    // take its result, choose the next one
                 M_CALC  = 3'd5,    // the two products
                 M_DIV   = 3'd6,    // the division, one quotient bit a clock
                 M_CHECK = 3'd7;

reg [2:0]  m_state;
reg [3:0]  step;
reg [2:0]  idx;
reg [7:0]  poll_cnt;
reg [2:0]  mode;
reg        got_byte;
reg [7:0]  rd_byte;
reg [47:0] factory;        // registers 7 to 12, register 7 in the top byte
reg [7:0]  reg137;

reg [1:0]  state_sync;
reg [1:0]  done_sync;
reg [1:0]  rdy_sync;

// Division: quotient = (product + divisor / 2) / divisor.
reg [31:0] divisor;
reg [63:0] quotient;
reg [31:0] remainder;
reg [6:0]  div_cnt;

assign oSLAVE_ADDR       = SI570_ADDR;
assign oController_Ready = (m_state == M_IDLE);

// ---- frequency table ------------------------------------------------------
reg [16:0] new_freq;       // units of 15.625 kHz
reg [2:0]  new_hs_code;
reg [6:0]  new_n1m1;       // N1 - 1

always @(*)
    case (mode)
    3'd1:    begin new_freq = 17'd8000;  new_hs_code = 3'd1; new_n1m1 = 7'd7; end
    3'd2:    begin new_freq = 17'd10000; new_hs_code = 3'd0; new_n1m1 = 7'd7; end
    3'd3:    begin new_freq = 17'd16000; new_hs_code = 3'd1; new_n1m1 = 7'd3; end
    3'd4:    begin new_freq = 17'd20000; new_hs_code = 3'd0; new_n1m1 = 7'd3; end
    3'd5:    begin new_freq = 17'd20625; new_hs_code = 3'd0; new_n1m1 = 7'd3; end
    3'd6:    begin new_freq = 17'd41250; new_hs_code = 3'd0; new_n1m1 = 7'd1; end
    default: begin new_freq = 17'd6400;  new_hs_code = 3'd1; new_n1m1 = 7'd9; end
    endcase

// HS_DIV codes 4 and 6 are reserved; they decode to 0 and mark bad settings.
function [3:0] hs_value;
    input [2:0] code;
    case (code)
    3'd0:    hs_value = 4'd4;
    3'd1:    hs_value = 4'd5;
    3'd2:    hs_value = 4'd6;
    3'd3:    hs_value = 4'd7;
    3'd5:    hs_value = 4'd9;
    3'd7:    hs_value = 4'd11;
    default: hs_value = 4'd0;
    endcase
endfunction

wire [3:0]  factory_hs  = hs_value(factory[47:45]);
wire [7:0]  factory_n1  = {1'b0, factory[44:38]} + 8'd1;
wire [37:0] factory_rf  = factory[37:0];
wire [11:0] factory_div = factory_hs * factory_n1;
wire [31:0] factory_dco = FACTORY_FREQ * factory_div;
wire [7:0]  new_n1      = {1'b0, new_n1m1} + 8'd1;
wire [11:0] new_div     = hs_value(new_hs_code) * new_n1;
wire [31:0] new_dco     = new_freq * new_div;
wire [63:0] product     = factory_rf * new_dco;

// The register bytes to write, register 7 first.
reg [7:0] new_byte;
always @(*)
    case (idx)
    3'd0:    new_byte = {HS_DIV_reg, N1_reg[6:2]};
    3'd1:    new_byte = {N1_reg[1:0], RFREG_reg[37:32]};
    3'd2:    new_byte = RFREG_reg[31:24];
    3'd3:    new_byte = RFREG_reg[23:16];
    3'd4:    new_byte = RFREG_reg[15:8];
    default: new_byte = RFREG_reg[7:0];
    endcase

wire [32:0] rem_shift = {remainder, quotient[63]};
wire        rem_fits  = rem_shift >= {1'b0, divisor};
// The difference is below the divisor, so 32 bits hold it.
wire [31:0] rem_sub   = rem_shift[31:0] - divisor;

always @(posedge iCLK or negedge iRST_n)
    if (!iRST_n) begin
        state_sync <= 2'b00;
        done_sync  <= 2'b00;
        rdy_sync   <= 2'b00;
    end else begin
        state_sync <= {state_sync[0], iI2C_CONTROLLER_STATE};
        done_sync  <= {done_sync[0], iI2C_CONTROLLER_CONFIG_DONE};
        rdy_sync   <= {rdy_sync[0], i2c_read_data_rdy};
    end

always @(posedge iCLK or negedge iRST_n)
    if (!iRST_n) begin
        m_state    <= M_IDLE;
        step       <= S_RECALL_W;
        idx        <= 3'd0;
        poll_cnt   <= 8'd0;
        mode       <= 3'd0;
        got_byte   <= 1'b0;
        rd_byte    <= 8'd0;
        factory    <= 48'd0;
        reg137     <= 8'd0;
        divisor    <= 32'd0;
        quotient   <= 64'd0;
        remainder  <= 32'd0;
        div_cnt    <= 7'd0;
        oBYTE_ADDR <= 8'd0;
        oBYTE_DATA <= 8'd0;
        oWR_CMD    <= 1'b0;
        oStart     <= 1'b0;
        oSI570_ONE_CLK_CONFIG_DONE <= 1'b0;
        HS_DIV_reg <= 3'd0;
        N1_reg     <= 7'd0;
        RFREG_reg  <= 38'd0;
    end else begin
        oSI570_ONE_CLK_CONFIG_DONE <= 1'b0;

        case (m_state)
        M_IDLE:
            if (iENABLE) begin
                mode     <= iFREQ_MODE;
                step     <= S_RECALL_W;
                idx      <= 3'd0;
                poll_cnt <= 8'd0;
                m_state  <= M_ISSUE;
            end

        M_ISSUE: begin
            got_byte <= 1'b0;
            case (step)
            S_RECALL_W:   begin oBYTE_ADDR <= REG_RESET;  oBYTE_DATA <= RECALL;   oWR_CMD <= 1'b1; end
            S_RECALL_R:   begin oBYTE_ADDR <= REG_RESET;  oBYTE_DATA <= 8'd0;     oWR_CMD <= 1'b0; end
            S_FACTORY_R:  begin oBYTE_ADDR <= REG_HS_N1 + {5'd0, idx}; oBYTE_DATA <= 8'd0; oWR_CMD <= 1'b0; end
            S_FREEZE_R:   begin oBYTE_ADDR <= REG_FREEZE; oBYTE_DATA <= 8'd0;     oWR_CMD <= 1'b0; end
            S_FREEZE_W:   begin oBYTE_ADDR <= REG_FREEZE; oBYTE_DATA <= reg137 | FREEZE_DCO;  oWR_CMD <= 1'b1; end
            S_NEW_W:      begin oBYTE_ADDR <= REG_HS_N1 + {5'd0, idx}; oBYTE_DATA <= new_byte; oWR_CMD <= 1'b1; end
            S_UNFREEZE_W: begin oBYTE_ADDR <= REG_FREEZE; oBYTE_DATA <= reg137 & ~FREEZE_DCO; oWR_CMD <= 1'b1; end
            default:      begin oBYTE_ADDR <= REG_RESET;  oBYTE_DATA <= NEW_FREQ; oWR_CMD <= 1'b1; end
            endcase
            m_state <= M_REQ;
        end

        M_REQ: begin
            oStart <= 1'b1;
            if (state_sync[1]) begin
                oStart  <= 1'b0;
                m_state <= M_WAIT;
            end
        end

        M_WAIT: begin
            if (rdy_sync[1]) begin
                got_byte <= 1'b1;
                rd_byte  <= i2c_read_data;
            end
            if (done_sync[1])
                m_state <= M_NEXT;
        end

        M_NEXT: begin
            m_state <= M_ISSUE;
            case (step)
            S_RECALL_W:
                step <= S_RECALL_R;
            S_RECALL_R:
                if (!got_byte || poll_cnt == 8'd255)
                    m_state <= M_IDLE;
                else if (rd_byte[0])
                    poll_cnt <= poll_cnt + 8'd1;
                else begin
                    step <= S_FACTORY_R;
                    idx  <= 3'd0;
                end
            S_FACTORY_R:
                if (!got_byte)
                    m_state <= M_IDLE;
                else begin
                    factory <= {factory[39:0], rd_byte};
                    if (idx == 3'd5)
                        step <= S_FREEZE_R;
                    else
                        idx <= idx + 3'd1;
                end
            S_FREEZE_R:
                if (!got_byte)
                    m_state <= M_IDLE;
                else begin
                    reg137  <= rd_byte;
                    m_state <= M_CALC;
                end
            S_FREEZE_W: begin
                step <= S_NEW_W;
                idx  <= 3'd0;
            end
            S_NEW_W:
                if (idx == 3'd5)
                    step <= S_UNFREEZE_W;
                else
                    idx <= idx + 3'd1;
            S_UNFREEZE_W:
                step <= S_NEWFREQ_W;
            default: begin
                oSI570_ONE_CLK_CONFIG_DONE <= 1'b1;
                m_state <= M_IDLE;
            end
            endcase
        end

        M_CALC:
            if (factory_hs == 4'd0 || factory_rf == 38'd0)
                m_state <= M_IDLE;
            else begin
                divisor   <= factory_dco;
                quotient  <= product + {33'd0, factory_dco[31:1]};
                remainder <= 32'd0;
                div_cnt   <= 7'd64;
                m_state   <= M_DIV;
            end

        M_DIV: begin
            remainder <= rem_fits ? rem_sub : rem_shift[31:0];
            quotient  <= {quotient[62:0], rem_fits};
            div_cnt   <= div_cnt - 7'd1;
            if (div_cnt == 7'd1)
                m_state <= M_CHECK;
        end

        default:    // M_CHECK
            if (quotient[63:38] != 26'd0 || quotient[37:0] == 38'd0)
                m_state <= M_IDLE;
            else begin
                HS_DIV_reg <= new_hs_code;
                N1_reg     <= new_n1m1;
                RFREG_reg  <= quotient[37:0];
                step       <= S_FREEZE_W;
                m_state    <= M_ISSUE;
            end
        endcase
    end

endmodule
