// i2c_bus_controller
//
// I2C master that performs one register transfer to a target with 8-bit
// register addresses:
//   write (wr_cmd = 1): START, address+W, register, data, STOP
//   read  (wr_cmd = 0): START, address+W, register, repeated START,
//                       address+R, data bytes (master ACK after each but the
//                       last, NACK after the last), STOP
// A read returns iRead_length bytes when iSequential_read is high (a length
// of 0 counts as 1), one byte otherwise; each byte is presented on
// i2c_read_data with a one-clock i2c_read_data_rdy pulse. A target that does
// not acknowledge an address or a written byte ends the transfer with a
// STOP and sets oACK_ERROR until the next transfer starts.
//
// Clocking: iCLK is the bit-phase clock from clock_divider (390.625 kHz from
// 50 MHz); every bit takes four iCLK periods: SDA changes while SCL is low,
// SCL rises, SDA is sampled in the middle of the high time, SCL falls. That
// gives about 98 kHz on SCL, with every setup and hold time at least one
// phase (2.56 us), within standard-mode I2C timing. The target may not
// stretch the clock: SCL is driven push-pull. SDA is open drain and needs
// the board's pull-up.
//
// Handshake with a controller in a faster clock domain: iStart is
// synchronised here and taken as a level; it must stay high until
// oSYSTEM_STATE goes high and then fall before the transfer ends. The
// address, register, data, direction and length are captured when the
// transfer starts. oSYSTEM_STATE is high while a transfer runs; oCONFIG_DONE
// is high for one iCLK period when it has ended (STOP sent).

module i2c_bus_controller (
    input  wire       iCLK,
    input  wire       iRST_n,
    input  wire       iStart,
    input  wire [6:0] iSlave_addr,
    input  wire [7:0] iWord_addr,
    input  wire       iSequential_read,
    input  wire [7:0] iRead_length,
    input  wire [7:0] wr_data,
    input  wire       wr_cmd,
    output wire       i2c_clk,
    inout  wire       i2c_data,
    output wire       oSYSTEM_STATE,
    output wire       oCONFIG_DONE,
    output wire [7:0] i2c_read_data,
    output wire       i2c_read_data_rdy,
    output wire       oACK_ERROR
);

localparam [2:0] ST_IDLE   = 3'd0,
                 ST_START  = 3'd1,   // START or repeated START
                 ST_TX     = 3'd2,   // eight bits out
                 ST_TX_ACK = 3'd3,   // target's acknowledge
                 ST_RX     = 3'd4,   // eight bits in
                 ST_RX_ACK = 3'd5,   // master's acknowledge
                 ST_STOP   = 3'd6;

// The byte that ST_TX is sending, which decides what follows its acknowledge.
localparam [1:0] B_ADDR_W = 2'd0,
                 B_REG    = 2'd1,
                 B_DATA   = 2'd2,
                 B_ADDR_R = 2'd3;

reg [1:0] start_sync;
reg [2:0] state;
reg [1:0] phase;
reg [1:0] tx_byte;
reg [2:0] bit_cnt;
reg [7:0] shifter;
reg [7:0] rx_left;
reg [7:0] rx_data;
reg       rx_rdy;
reg       scl;
reg       sda_low;
reg       busy;
reg       done;
reg       ack_error;

reg [6:0] slave_addr;
reg [7:0] word_addr;
reg [7:0] data_byte;
reg       write_cmd;

assign i2c_clk           = scl;
assign i2c_data          = sda_low ? 1'b0 : 1'bz;
assign oSYSTEM_STATE     = busy;
assign oCONFIG_DONE      = done;
assign i2c_read_data     = rx_data;
assign i2c_read_data_rdy = rx_rdy;
assign oACK_ERROR        = ack_error;

always @(posedge iCLK or negedge iRST_n)
    if (!iRST_n)
        start_sync <= 2'b00;
    else
        start_sync <= {start_sync[0], iStart};

always @(posedge iCLK or negedge iRST_n)
    if (!iRST_n) begin
        state      <= ST_IDLE;
        phase      <= 2'd0;
        tx_byte    <= B_ADDR_W;
        bit_cnt    <= 3'd0;
        shifter    <= 8'd0;
        rx_left    <= 8'd0;
        rx_data    <= 8'd0;
        rx_rdy     <= 1'b0;
        scl        <= 1'b1;
        sda_low    <= 1'b0;
        busy       <= 1'b0;
        done       <= 1'b0;
        ack_error  <= 1'b0;
        slave_addr <= 7'd0;
        word_addr  <= 8'd0;
        data_byte  <= 8'd0;
        write_cmd  <= 1'b0;
    end else begin
        done   <= 1'b0;
        rx_rdy <= 1'b0;
        if (state != ST_IDLE)
            phase <= phase + 2'd1;

        case (state)
        ST_IDLE: begin
            scl     <= 1'b1;
            sda_low <= 1'b0;
            phase   <= 2'd0;
            if (start_sync[1]) begin
                busy       <= 1'b1;
                ack_error  <= 1'b0;
                slave_addr <= iSlave_addr;
                word_addr  <= iWord_addr;
                data_byte  <= wr_data;
                write_cmd  <= wr_cmd;
                rx_left    <= (iSequential_read && iRead_length != 8'd0) ? iRead_length : 8'd1;
                tx_byte    <= B_ADDR_W;
                state      <= ST_START;
            end
        end

        // Entered with SCL high from idle, or with SCL low after an
        // acknowledge for a repeated START: release SDA first either way.
        ST_START:
            case (phase)
            2'd0: sda_low <= 1'b0;
            2'd1: scl     <= 1'b1;
            2'd2: sda_low <= 1'b1;
            default: begin
                scl     <= 1'b0;
                shifter <= {slave_addr, tx_byte == B_ADDR_R};
                bit_cnt <= 3'd7;
                state   <= ST_TX;
            end
            endcase

        ST_TX:
            case (phase)
            2'd0: sda_low <= ~shifter[7];
            2'd1: scl     <= 1'b1;
            2'd2: ;
            default: begin
                scl     <= 1'b0;
                shifter <= {shifter[6:0], 1'b0};
                bit_cnt <= bit_cnt - 3'd1;
                if (bit_cnt == 3'd0)
                    state <= ST_TX_ACK;
            end
            endcase

        ST_TX_ACK:
            case (phase)
            2'd0: sda_low <= 1'b0;
            2'd1: scl     <= 1'b1;
            2'd2: if (i2c_data != 1'b0) ack_error <= 1'b1;
            default: begin
                scl     <= 1'b0;
                bit_cnt <= 3'd7;
                if (ack_error)
                    state <= ST_STOP;
                else
                    case (tx_byte)
                    B_ADDR_W: begin
                        shifter <= word_addr;
                        tx_byte <= B_REG;
                        state   <= ST_TX;
                    end
                    B_REG:
                        if (write_cmd) begin
                            shifter <= data_byte;
                            tx_byte <= B_DATA;
                            state   <= ST_TX;
                        end else begin
                            tx_byte <= B_ADDR_R;
                            state   <= ST_START;
                        end
                    B_DATA:
                        state <= ST_STOP;
                    default:
                        state <= ST_RX;
                    endcase
            end
            endcase

        ST_RX:
            case (phase)
            2'd0: sda_low <= 1'b0;
            2'd1: scl     <= 1'b1;
            2'd2: shifter <= {shifter[6:0], i2c_data == 1'b1};
            default: begin
                scl     <= 1'b0;
                bit_cnt <= bit_cnt - 3'd1;
                if (bit_cnt == 3'd0) begin
                    rx_data <= shifter;
                    rx_rdy  <= 1'b1;
                    rx_left <= rx_left - 8'd1;
                    state   <= ST_RX_ACK;
                end
            end
            endcase

        ST_RX_ACK:
            case (phase)
            2'd0: sda_low <= (rx_left != 8'd0);
            2'd1: scl     <= 1'b1;
            2'd2: ;
            default: begin
                scl     <= 1'b0;
                bit_cnt <= 3'd7;
                state   <= (rx_left != 8'd0) ? ST_RX : ST_STOP;
            end
            endcase

        ST_STOP:
            case (phase)
            2'd0: sda_low <= 1'b1;
            2'd1: scl     <= 1'b1;
            2'd2: sda_low <= 1'b0;
            default: begin
                busy  <= 1'b0;
                done  <= 1'b1;
                state <= ST_IDLE;
            end
            endcase

        default:
            state <= ST_IDLE;
        endcase
    end

endmodule
