#pragma once
// The texts of the reminder boxes panels show after a successful Generate:
// which controller IP the user must still add to the design.
#include <initializer_list>
#include <string>
#include <utility>

// "DDR3", "DDR3-SDRAM/QDRII+ SRAM", ...: the memory controller reminder,
// eight lines ending in a blank line.
std::string MemoryReminder(const std::string& memoryName);
// The transceiver reminder for the interfaces `names` ("SATA//PCIe", ...):
// its head names the IP kind ("Transceiver", "PCI Express"), and its last
// line asks for that IP; `blankLineAfter` adds the empty line some boards
// end it with.
std::string TransceiverReminder(const std::string& names, bool blankLineAfter,
                                const std::string& ipKind = "Transceiver");
// The HPS reminder of the boards with a hard processor system.
std::string HpsReminder();
// The names whose condition holds, in order, joined by `separator`.
std::string JoinNames(std::initializer_list<std::pair<bool, const char*>> names, const char* separator);
