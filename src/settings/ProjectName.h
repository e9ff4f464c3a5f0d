#pragma once
// The project name becomes a folder, file names, the top-level module and
// the top-level entity, so it must be a Verilog identifier.
#include <string>

// "" when the name may be used, else the text of the error box.
std::string ProjectNameError(const std::string& name);
// Shows the error box for a name that may not be used; true when it may.
bool CheckProjectName(const std::string& name);
