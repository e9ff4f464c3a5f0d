#pragma once
// Finding the modules a Verilog text declares.
#include <string>
#include <string_view>
#include <vector>

// The modules a Verilog text declares, in order; comments and strings are
// passed over.
std::vector<std::string> DeclaredModules(std::string_view verilog);
