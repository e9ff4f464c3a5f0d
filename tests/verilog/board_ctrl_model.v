// Model of the board controller's 2-wire receiver, as EXT_PLL_CTRL.v
// describes it: an I2C-style target that takes {addr,W} + three device
// bytes, or answers {addr,R} with three device bytes. It keeps the settings
// it has taken over, counts frames and flags every protocol fault in
// `errors`.
module board_ctrl_model #(
    parameter [6:0] ADDR = 7'h3A
) (
    input  wire scl,
    inout  wire sda
);

reg sda_low = 1'b0;
assign sda = sda_low ? 1'b0 : 1'bz;

// Settings as taken over at a complete write frame.
reg [3:0] dev1 = 4'd0, dev2 = 4'd0, dev3 = 4'd0;
// Test controls.
integer nack_addr  = 0;     // refuse this many address bytes
reg     bad_tags   = 1'b0;  // answer reads with wrong device numbers
// Counters.
integer starts = 0, writes_taken = 0, reads_served = 0, errors = 0;

reg       in_frame = 1'b0;
reg       is_read  = 1'b0;
reg       sending  = 1'b0;
integer   bitcnt   = 0;
integer   byte_idx = 0;
reg [7:0] shreg    = 8'd0;
reg [7:0] txbyte   = 8'd0;
reg [3:0] pend1, pend2, pend3;
integer   acked    = 0;     // bytes of this frame this model acknowledged

function [7:0] read_byte(input integer k);
    case (k)
    1:       read_byte = {bad_tags ? 4'd7 : 4'd1, dev1};
    2:       read_byte = {4'd2, dev2};
    default: read_byte = {4'd3, dev3};
    endcase
endfunction

always @(negedge sda) if (scl === 1'b1) begin
    if (in_frame) begin
        $display("board_ctrl_model: START inside a frame at %t", $time);
        errors = errors + 1;
    end
    in_frame = 1'b1; is_read = 1'b0; sending = 1'b0;
    bitcnt = 0; byte_idx = 0; acked = 0;
    starts = starts + 1;
end

always @(posedge sda) if (scl === 1'b1 && in_frame) begin
    in_frame = 1'b0;
    if (!is_read && acked == 4) begin
        dev1 = pend1; dev2 = pend2; dev3 = pend3;
        writes_taken = writes_taken + 1;
    end
end

always @(posedge scl) if (in_frame) begin
    if (bitcnt < 8) begin
        shreg  = {shreg[6:0], sda !== 1'b0};
        bitcnt = bitcnt + 1;
    end else if (bitcnt == 8) begin
        // Acknowledge clock; when sending, the master answers here.
        if (sending) begin
            if ((sda === 1'b0) != (byte_idx < 3)) begin
                $display("board_ctrl_model: master %s byte %0d",
                         sda === 1'b0 ? "acknowledged" : "did not acknowledge", byte_idx);
                errors = errors + 1;
            end
            if (sda !== 1'b0) sending = 1'b0;
        end
        bitcnt = 9;
    end
end

always @(negedge scl) if (in_frame) begin
    if (bitcnt == 8) begin
        if (sending) begin
            sda_low = 1'b0;                    // the master's acknowledge
        end else if (byte_idx == 0) begin
            if (shreg[7:1] == ADDR && nack_addr == 0) begin
                is_read = shreg[0];
                sda_low = 1'b1; acked = acked + 1;
            end else begin
                if (shreg[7:1] == ADDR) nack_addr = nack_addr - 1;
                else begin
                    $display("board_ctrl_model: wrong address %h", shreg[7:1]);
                    errors = errors + 1;
                end
                sda_low = 1'b0;
            end
        end else if (!is_read) begin
            if (shreg[7:4] == byte_idx[3:0] && byte_idx <= 3) begin
                case (byte_idx)
                1: pend1 = shreg[3:0];
                2: pend2 = shreg[3:0];
                default: pend3 = shreg[3:0];
                endcase
                sda_low = 1'b1; acked = acked + 1;
            end else begin
                $display("board_ctrl_model: byte %0d is %h", byte_idx, shreg);
                errors = errors + 1;
                sda_low = 1'b0;
            end
        end
    end else if (bitcnt == 9) begin
        sda_low  = 1'b0;
        bitcnt   = 0;
        byte_idx = byte_idx + 1;
        if (is_read && acked > 0 && (byte_idx == 1 || sending)) begin
            if (byte_idx > 3) begin
                $display("board_ctrl_model: read past the third byte");
                errors  = errors + 1;
                sending = 1'b0;
            end else begin
                if (byte_idx == 3) reads_served = reads_served + 1;
                sending = 1'b1;
                txbyte  = read_byte(byte_idx);
                sda_low = ~txbyte[7];
            end
        end
    end else if (sending && bitcnt >= 1 && bitcnt <= 7) begin
        sda_low = ~txbyte[7 - bitcnt];
    end
end

endmodule
