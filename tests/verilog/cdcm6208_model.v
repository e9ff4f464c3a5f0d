// Model of a CDCM6208 on its I2C bus, as far as its programming goes: a
// target at address 0x54 that takes writes of a 16-bit register number and a
// 16-bit value. Each complete write (five acknowledged bytes, then a STOP) is
// logged in order with its register, value and the times of its START and
// STOP. A read, a STOP after another number of bytes, or a transfer to
// another address counts in `errors`; `starts` counts every START.
// While `present` is low the chip acknowledges nothing; `refuse_last` makes
// it leave the last byte of the next addressed transfer unacknowledged
// (the flag then clears and `refused` counts it).
module cdcm6208_model #(
    parameter [6:0] ADDR = 7'h54
) (
    input  wire scl,
    inout  wire sda
);

reg sda_low = 1'b0;
assign sda = sda_low ? 1'b0 : 1'bz;

reg       present = 1'b1;
reg       refuse_last = 1'b0;
integer   refused = 0;
integer   errors = 0;
integer   starts = 0;

integer   log_n = 0;
reg [15:0] log_reg  [0:63];
reg [15:0] log_data [0:63];
time       log_start [0:63];
time       log_stop  [0:63];

reg       in_frame = 1'b0;
reg       addressed = 1'b0;
reg       nacked = 1'b0;
integer   bitcnt = 0;
integer   byte_idx = 0;
reg [7:0] shreg = 8'd0;
reg [31:0] payload = 32'd0;
time      start_at = 0;

task clear;
    begin
        log_n = 0; errors = 0; starts = 0; refused = 0;
        in_frame = 1'b0; addressed = 1'b0; sda_low = 1'b0;
    end
endtask

always @(negedge sda) if (scl === 1'b1) begin
    in_frame = 1'b1; addressed = 1'b0; nacked = 1'b0; bitcnt = 0; byte_idx = 0;
    starts = starts + 1;
    start_at = $time;
end

always @(posedge sda) if (scl === 1'b1 && in_frame) begin
    if (addressed && !nacked) begin
        if (byte_idx != 5) begin
            $display("cdcm6208_model: STOP after %0d bytes", byte_idx);
            errors = errors + 1;
        end else begin
            if (log_n < 64) begin
                log_reg[log_n] = payload[31:16]; log_data[log_n] = payload[15:0];
                log_start[log_n] = start_at; log_stop[log_n] = $time;
            end
            log_n = log_n + 1;
        end
    end
    in_frame = 1'b0; addressed = 1'b0;
end

always @(posedge scl) if (in_frame) begin
    if (bitcnt < 8) begin
        shreg  = {shreg[6:0], sda !== 1'b0};
        bitcnt = bitcnt + 1;
    end else
        bitcnt = 9;
end

always @(negedge scl) if (in_frame) begin
    if (bitcnt == 8) begin
        if (byte_idx == 0) begin
            if (shreg[7:1] != ADDR || shreg[0]) begin
                $display("cdcm6208_model: address byte %h", shreg);
                errors = errors + 1;
            end
            addressed = present && shreg == {ADDR, 1'b0};
            sda_low = addressed;
        end else if (addressed && !nacked) begin
            if (byte_idx > 4) begin
                $display("cdcm6208_model: more than four bytes after the address");
                errors = errors + 1;
            end
            payload = {payload[23:0], shreg};
            if (byte_idx == 4 && refuse_last) begin
                refuse_last = 1'b0;
                refused = refused + 1;
                nacked = 1'b1;
            end else
                sda_low = 1'b1;
        end
    end else if (bitcnt == 9) begin
        sda_low = 1'b0;
        bitcnt = 0;
        byte_idx = byte_idx + 1;
    end
end

endmodule
