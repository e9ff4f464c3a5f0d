// Model of a Si5340 on its I2C bus, as far as its programming goes: a target
// with 8-bit register addresses in pages (register 0x01 of every page selects
// the page). It keeps every written byte by page and register and logs each
// write (the page it went to, register, data) in order, page selects
// included; a transfer with more than one data byte, a read, or a page beyond
// 0x0F counts in `errors`. `transfers` counts the write transfers that ended
// with a STOP. While `present` is low the chip acknowledges nothing, as one
// held in reset.
module si5340_model #(
    parameter [6:0] ADDR = 7'h77
) (
    input  wire scl,
    inout  wire sda
);

reg sda_low = 1'b0;
assign sda = sda_low ? 1'b0 : 1'bz;

reg [7:0] mem [0:4095];    // {page[3:0], register}
reg [7:0] page = 8'h00;
reg       present = 1'b1;
integer   errors = 0;
integer   transfers = 0;

integer   log_n = 0;
reg [7:0] log_page [0:255];
reg [7:0] log_reg  [0:255];
reg [7:0] log_data [0:255];

reg       in_frame = 1'b0;
reg       addressed = 1'b0;
integer   bitcnt = 0;
integer   byte_idx = 0;
reg [7:0] shreg = 8'd0;
reg [7:0] reg_ptr = 8'd0;
integer   i;

initial for (i = 0; i < 4096; i = i + 1) mem[i] = 8'h00;

// The byte at a page and register.
function [7:0] at(input [7:0] p, input [7:0] r);
    at = mem[{p[3:0], r}];
endfunction

task write_reg(input [7:0] r, input [7:0] d);
    begin
        if (log_n < 256) begin
            log_page[log_n] = page; log_reg[log_n] = r; log_data[log_n] = d;
        end
        log_n = log_n + 1;
        mem[{page[3:0], r}] = d;
        if (r == 8'h01) begin
            if (d > 8'h0F) begin
                $display("si5340_model: page %0h selected", d);
                errors = errors + 1;
            end
            page = d;
        end
    end
endtask

always @(negedge sda) if (scl === 1'b1) begin
    in_frame = 1'b1; addressed = 1'b0; bitcnt = 0; byte_idx = 0;
end

always @(posedge sda) if (scl === 1'b1) begin
    if (addressed && byte_idx == 3) transfers = transfers + 1;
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
            addressed = present && (shreg[7:1] == ADDR);
            sda_low = addressed;
            if (addressed && shreg[0]) begin
                $display("si5340_model: read");
                errors = errors + 1;
            end
        end else if (addressed) begin
            if (byte_idx == 1)
                reg_ptr = shreg;
            else begin
                if (byte_idx > 2) begin
                    $display("si5340_model: more than one data byte in a transfer");
                    errors = errors + 1;
                end
                write_reg(reg_ptr, shreg);
                reg_ptr = reg_ptr + 8'd1;
            end
            sda_low = 1'b1;
        end
    end else if (bitcnt == 9) begin
        sda_low = 1'b0;
        bitcnt = 0;
        byte_idx = byte_idx + 1;
    end
end

endmodule
