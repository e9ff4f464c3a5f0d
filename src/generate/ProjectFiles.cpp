/*
 * Lists the paths a project may occupy, built from the .qpf path and the board's controller files,
 * and picks out those already on disk.
 */
#include "generate/ProjectFiles.h"

#include "model/BoardBlocks.h"
#include "platform/Files.h"
#include "platform/Paths.h"

std::vector<std::string> ProjectFiles(const std::string& qpfFile, uint8_t boardId) {
    std::vector<std::string> files;
    for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
        files.push_back(platform::ChangeFileExt(qpfFile, ext));
    const std::string folder = platform::ExtractFilePath(qpfFile);
    // Id 0 skips the lookup; an id without blocks likewise leaves just the five project files.
    if (const TBoardBlocks* blocks = boardId ? FindBoardBlocks(boardId) : nullptr)
        for (const TVerilogFile& f : blocks->ControllerFiles()) files.push_back(folder + f.file);
    return files;
}

std::vector<std::string> ExistingProjectFiles(const std::string& qpfFile, uint8_t boardId) {
    // Each listed path starts with this folder, so cutting off its length leaves the relative
    // path.
    const size_t folder = platform::ExtractFilePath(qpfFile).size();
    std::vector<std::string> existing;
    for (const std::string& f : ProjectFiles(qpfFile, boardId))
        if (platform::FileExists(f)) existing.push_back(f.substr(folder));
    return existing;
}
