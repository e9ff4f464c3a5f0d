// I2C_CDCM6208_Controller
//
// Writes one 40-bit transfer on an I2C bus: a START, five bytes (device
// address with the write bit, register high byte, register low byte, data
// high byte, data low byte), most significant bit first, each followed by an
// acknowledge bit that the target drives, and a STOP.
//
// CLOCK runs at four times the bit rate; a two-bit phase counter splits each
// bit period into four slots. SCL is high in the middle two slots only, so
// SDA always changes while SCL is low and the acknowledge bit is sampled in
// the middle of SCL high.
//
// Handshake: while GO is low the controller idles with both lines released
// and SD_COUNTER at 0. Raising GO starts a transfer; SD_COUNTER then steps
// once per bit period up to 63 and holds there:
//   0       idle, acknowledge flags cleared
//   1       I2C_DATA latched, SDA low (START)
//   2       SCL low
//   3-47    five bytes of eight data bits and one acknowledge bit
//   48-50   SDA low, SCL high, SDA high (STOP)
//   55-63   END high
// ACK is valid while END is high and stays so until GO falls: 1 means at
// least one byte was not acknowledged. GO must be low for at least one
// CLOCK cycle between transfers.
//
// I2C_SCLK is a plain output (high or low); the caller makes it open drain.
// I2C_SDAT is only ever driven low or released. SD_COUNTER and SDO show the
// step and the SDA drive for test purposes.

module I2C_CDCM6208_Controller (
    input  wire        CLOCK,
    output wire        I2C_SCLK,
    inout  wire        I2C_SDAT,
    input  wire [39:0] I2C_DATA,
    input  wire        GO,
    output reg         END,
    output wire        ACK,
    input  wire        RST_n,
    output reg  [5:0]  SD_COUNTER,
    output wire        SDO
);

reg  [1:0]  phase;
reg         sclk;
reg         sdo;
reg  [39:0] sd;          // the transfer, latched at the START
reg  [4:0]  ack_n;       // per byte: 1 when the target left SDA high

assign I2C_SCLK = sclk;
assign SDO      = sdo;
assign I2C_SDAT = sdo ? 1'bz : 1'b0;
assign ACK      = |ack_n;

// The lines are registers, set for the step and phase the edge leads into,
// so that they never glitch.
wire [1:0] next_phase = GO ? phase + 2'd1 : 2'd0;
wire [5:0] next_step  = !GO ? 6'd0
                      : (phase == 2'd3 && SD_COUNTER != 6'd63) ? SD_COUNTER + 6'd1
                      : SD_COUNTER;

// Within steps 3..47: which byte, and which of its nine bits (8 = acknowledge).
// The quotient and remainder fit in their results' widths.
/* verilator lint_off UNUSEDSIGNAL */
function [2:0] byte_of(input [5:0] step);
    reg [5:0] q;
    begin
        q = (step - 6'd3) / 6'd9;
        byte_of = q[2:0];
    end
endfunction
function [3:0] bit_of(input [5:0] step);
    reg [5:0] r;
    begin
        r = (step - 6'd3) % 6'd9;
        bit_of = r[3:0];
    end
endfunction
/* verilator lint_on UNUSEDSIGNAL */

wire        in_bytes  = next_step >= 6'd3 && next_step <= 6'd47;
wire [2:0]  next_byte = byte_of(next_step);
wire [3:0]  next_bit  = bit_of(next_step);
wire [5:0]  data_pos  = 6'd39 - {next_byte, 3'b000} - {2'b00, next_bit};
wire        ack_slot  = SD_COUNTER >= 6'd3 && SD_COUNTER <= 6'd47 && bit_of(SD_COUNTER) == 4'd8;

always @(posedge CLOCK or negedge RST_n) begin
    if (!RST_n) begin
        phase      <= 2'd0;
        SD_COUNTER <= 6'd0;
        sclk       <= 1'b1;
        sdo        <= 1'b1;
        END        <= 1'b0;
        ack_n      <= 5'd0;
        sd         <= 40'd0;
    end else begin
        phase      <= next_phase;
        SD_COUNTER <= next_step;
        END        <= next_step >= 6'd55;

        if (next_step == 6'd0)
            ack_n <= 5'd0;
        else if (ack_slot && phase == 2'd2)
            // The middle of SCL high in an acknowledge bit.
            ack_n[byte_of(SD_COUNTER)] <= (I2C_SDAT !== 1'b0);

        if (next_step == 6'd1 && SD_COUNTER == 6'd0)
            sd <= I2C_DATA;

        if (in_bytes) begin
            // SCL low, high, high, low; SDA set for the whole bit.
            sclk <= (next_phase == 2'd1 || next_phase == 2'd2);
            sdo  <= (next_bit == 4'd8) ? 1'b1 : sd[data_pos];
        end else if (next_step == 6'd0) begin
            sclk <= 1'b1;
            sdo  <= 1'b1;
        end else if (next_step == 6'd1) begin
            sclk <= 1'b1;            // START
            sdo  <= 1'b0;
        end else if (next_step == 6'd2 || next_step == 6'd48) begin
            sclk <= 1'b0;
            sdo  <= 1'b0;
        end else if (next_step == 6'd49) begin
            sclk <= 1'b1;
            sdo  <= 1'b0;
        end else begin
            sclk <= 1'b1;            // STOP, then idle
            sdo  <= 1'b1;
        end
    end
end

endmodule
