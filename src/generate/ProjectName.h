#pragma once
// The project name becomes a folder, file names, the top-level module and
// the top-level entity, so it must be a Verilog identifier.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// A controller file a board's project can hold (its path below the project's
// folder) and the modules its resource declares.
struct TControllerNames {
    std::string file;
    std::vector<std::string> modules;
};
// Every controller a project of board `boardId` can hold, from the board's
// blocks (none for an id without a definition), with the modules the
// program's own resources declare (the table made when the program is built).
std::vector<TControllerNames> ControllerNames(uint8_t boardId);

// A project's files, its top-level module and the controllers it exports
// share one name space, in which names that differ only in case are one
// name (Quartus and case-blind file systems see them so): why `name` cannot
// name a project of board `boardId`, as the words that follow "it", naming
// the controller's file and module; "" when no controller carries it.
std::string ProjectNameClash(const std::string& name, uint8_t boardId);

// The same checks, and then the clash with the board's controllers
// (`boardId` 0: no board).
std::string ProjectNameError(const std::string& name, uint8_t boardId);
bool CheckProjectName(const std::string& name, uint8_t boardId);

// Every name in a project is taken from the chosen project file's name, not
// from the panel's edit box, so that name must pass the same rule and may
// not clash with the controllers of board `boardId`. Shows the error box and
// gives false when it does.
bool CheckProjectFileName(const std::string& fileName, uint8_t boardId);
