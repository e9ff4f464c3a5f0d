#pragma once
// The files a Generate writes, known before it writes any: the dialog asks
// before it replaces one of them.
#include <cstdint>
#include <string>
#include <vector>

// Every file a Generate into `qpfFile` may write for board `boardId` (0: a
// board without controllers): the project's .qpf, .qsf, .v, .sdc and .htm,
// then each controller file the board's projects can hold, in its
// sub-folder where it has one.
std::vector<std::string> ProjectFiles(const std::string& qpfFile, uint8_t boardId);

// Those of ProjectFiles that exist as files (or links to files), relative to
// the project's folder.
std::vector<std::string> ExistingProjectFiles(const std::string& qpfFile, uint8_t boardId);
