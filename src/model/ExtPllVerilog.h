#pragma once
// The part of an external-PLL block that every board shares: the signal
// declarations, the three setting codes, the start-up counter that raises
// conf_wr once, and the ext_pll_ctrl instance. Boards differ only in the
// banner above it, the comments on the codes and the wiring names.
#include <cstdint>
#include <string>

struct ExtPllWiring {
    const char* rstn;
    const char* osc;
    const char* device1;
    const char* device2;
    const char* device3;
    const char* sclk;
    const char* sdat;
};

struct ExtPllCode {
    uint8_t code;
    std::string comment;  // written after "//" on the code's line
};

std::string ExtPllInstanceVerilog(const ExtPllCode (&codes)[3], const ExtPllWiring& w);
