#pragma once
// The DDR2 SODIMM socket that the Orvale and the Cendrow wire alike: 200
// positions, 112 of them with an FPGA pin.
constexpr int kDdr2Sodimm112Located = 112;
extern const char* const kDdr2Sodimm112Locations;
