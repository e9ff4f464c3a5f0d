#pragma once
// The modules each embedded Verilog resource declares, found once when the
// program is built (generate/tool/WriteModuleTable.cpp reads the embedded
// bytes with DeclaredModules), so that no run reads and scans a
// controller's text to learn its names.
#include <string>
#include <string_view>
#include <vector>

struct TResourceModules {
    const char* resource;  // the resource's name as embedded
    const char* modules;   // the modules it declares, in order, each followed by a space
};
// Terminated by an entry whose resource is null; generated at build time.
extern const TResourceModules kResourceModules[];

// The modules the embedded Verilog resource `name` (compared without regard
// to case) declares; empty for one that declares none or does not exist.
std::vector<std::string> ResourceModules(std::string_view name);
