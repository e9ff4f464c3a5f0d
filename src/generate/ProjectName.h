#pragma once
// The project name becomes a folder, file names, the top-level module and
// the top-level entity, so it must be a Verilog identifier.
#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t kMaxProjectName = 127;

// A reserved word of Verilog or SystemVerilog (compared with case, as the
// languages do): it can name no module and no port.
bool IsReservedWord(std::string_view word);

// Why `name` cannot name a project, as the words that follow "it" (such as
// "is a reserved word of Verilog or SystemVerilog"); "" when it may be used.
std::string ProjectNameFault(const std::string& name);
// "" when the name may be used, else the text of the error box.
std::string ProjectNameError(const std::string& name);
// Shows the error box for a name that may not be used; true when it may.
bool CheckProjectName(const std::string& name);

// Every name in a project is taken from the chosen project file's name, not
// from the panel's edit box, so that name must pass the same rule. Shows the
// error box and gives false when it does not.
bool CheckProjectFileName(const std::string& fileName);
