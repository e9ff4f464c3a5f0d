// Model of a Si570 on its I2C bus: a target with 8-bit register addresses
// (write: reg, data...; read: reg, repeated START, data...). It keeps a
// register file with the factory (NVM) values of registers 7 to 12, and
// acts on RECALL and NewFreq (register 135) and Freeze DCO (register 137).
// Every transfer is logged for the testbench; faults go to `errors`.
module si570_model #(
    parameter [6:0] ADDR = 7'h55,
    parameter integer RECALL_BUSY_READS = 2    // reads of 135 that still show RECALL
) (
    input  wire scl,
    inout  wire sda
);

reg sda_low = 1'b0;
assign sda = sda_low ? 1'b0 : 1'bz;

reg [7:0] regs [0:255];
reg [7:0] nvm  [7:12];
integer   errors = 0;
integer   newfreq_count = 0;
reg       frozen = 1'b0;
integer   recall_busy = 0;

// Transfer log: kind 1 = write, 2 = read; register and data.
integer   log_n = 0;
reg [1:0] log_kind [0:255];
reg [7:0] log_reg  [0:255];
reg [7:0] log_data [0:255];
// Registers 7 to 12 as they stood at the last NewFreq.
reg [47:0] active_setting = 48'd0;

// Bus state.
reg       in_frame = 1'b0;
reg       addressed = 1'b0;
reg       is_read = 1'b0;
reg       sending = 1'b0;
reg       have_reg = 1'b0;
integer   bitcnt = 0;
integer   byte_idx = 0;
reg [7:0] shreg = 8'd0;
reg [7:0] txbyte = 8'd0;
reg [7:0] reg_ptr = 8'd0;
integer   i;

initial begin
    for (i = 0; i < 256; i = i + 1) regs[i] = 8'h00;
    regs[137] = 8'h08;     // a reserved bit that must survive the freeze
end

task log(input [1:0] kind, input [7:0] r, input [7:0] d);
    begin
        log_kind[log_n] = kind; log_reg[log_n] = r; log_data[log_n] = d;
        log_n = log_n + 1;
    end
endtask

task write_reg(input [7:0] r, input [7:0] d);
    begin
        log(2'd1, r, d);
        if (r >= 7 && r <= 12 && !frozen) begin
            $display("si570_model: register %0d written while the DCO runs", r);
            errors = errors + 1;
        end
        if (r == 8'd135) begin
            if (d[0]) begin
                for (i = 7; i <= 12; i = i + 1) regs[i] = nvm[i];
                recall_busy = RECALL_BUSY_READS;
            end
            if (d[6]) begin
                if (frozen) begin
                    $display("si570_model: NewFreq while the DCO is frozen");
                    errors = errors + 1;
                end
                active_setting = {regs[7], regs[8], regs[9], regs[10], regs[11], regs[12]};
                newfreq_count = newfreq_count + 1;
            end
            regs[135] = d & 8'hBE;     // RECALL and NewFreq clear themselves
        end else begin
            if (r == 8'd137) frozen = d[4];
            regs[r] = d;
        end
    end
endtask

function [7:0] read_reg(input [7:0] r);
    begin
        read_reg = regs[r];
        if (r == 8'd135 && recall_busy > 0) begin
            read_reg = regs[r] | 8'h01;
            recall_busy = recall_busy - 1;
        end
    end
endfunction

always @(negedge sda) if (scl === 1'b1) begin
    in_frame = 1'b1; addressed = 1'b0; sending = 1'b0;
    bitcnt = 0; byte_idx = 0;
end

always @(posedge sda) if (scl === 1'b1) begin
    in_frame = 1'b0; addressed = 1'b0; sending = 1'b0; have_reg = 1'b0;
end

always @(posedge scl) if (in_frame) begin
    if (bitcnt < 8) begin
        shreg  = {shreg[6:0], sda !== 1'b0};
        bitcnt = bitcnt + 1;
    end else if (bitcnt == 8) begin
        if (sending && sda !== 1'b0) sending = 1'b0;   // master's NACK ends the read
        bitcnt = 9;
    end
end

always @(negedge scl) if (in_frame) begin
    if (bitcnt == 8) begin
        if (sending)
            sda_low = 1'b0;
        else if (byte_idx == 0) begin
            addressed = (shreg[7:1] == ADDR);
            is_read = shreg[0];
            sda_low = addressed;
            if (addressed && is_read && !have_reg) begin
                $display("si570_model: read without a register address");
                errors = errors + 1;
            end
        end else if (addressed && !is_read) begin
            if (byte_idx == 1) begin
                reg_ptr = shreg; have_reg = 1'b1;
            end else begin
                write_reg(reg_ptr, shreg);
                reg_ptr = reg_ptr + 8'd1;
            end
            sda_low = 1'b1;
        end
    end else if (bitcnt == 9) begin
        sda_low = 1'b0;
        bitcnt = 0;
        byte_idx = byte_idx + 1;
        if (addressed && is_read && (byte_idx == 1 || sending)) begin
            sending = 1'b1;
            txbyte = read_reg(reg_ptr);
            log(2'd2, reg_ptr, txbyte);
            reg_ptr = reg_ptr + 8'd1;
            sda_low = ~txbyte[7];
        end
    end else if (sending && bitcnt >= 1 && bitcnt <= 7)
        sda_low = ~txbyte[7 - bitcnt];
end

endmodule
