#pragma once
// The .sdc lines of the clocks that several boards constrain alike: the
// video decoder's, the SDRAM's, the audio codec's and the VGA clock, and
// the JTAG clock of the boards with a USB-Blaster II.
extern const char* const kTvClock;
extern const char* const kSdramClock;
extern const char* const kAudioClocks;
extern const char* const kVgaClock;
extern const char* const kJtagClock;
