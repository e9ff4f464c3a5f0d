#pragma once
// The Cendrow's location strings (notation: boards/kit/DefinitionKit.h).
namespace cendrow {
extern const char* const kUserLedLocations;
extern const char* const kHsmcLedLocations;  // HSMA_TX, HSMA_RX, HSMB_TX, HSMB_RX
extern const char* const kButtonLocations;   // USER_PB[0], USER_PB[1], CPU_RESET
extern const char* const kDipLocations;
extern const char* const kLcdDataLocations;
extern const char* const kLcdControlLocations;  // LCD_WEn, LCD_CSn, LCD_D_Cn
// One entry per PCIe lane: RX p, RX n, TX p, TX n.
extern const char* const kPcieLanes[8][4];
extern const char* const kPcieSideband;  // PREST_n, WAKE_n, SMBCLK, SMBDAT, LED_X1, LED_X4, LED_X8
extern const char* const kHsmcLocations[2];
}  // namespace cendrow
