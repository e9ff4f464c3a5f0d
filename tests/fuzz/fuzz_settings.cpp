// Fuzz target: settings files. The input's first byte picks a board among
// the panels of the build (Seeds.h), the rest is written as a .cfg file,
// loaded through the panel's Load Setting and generated with OK on what the
// project dialog proposes, in a fresh folder that is the program's folder.
//
// Beyond no crash and no sanitizer report, each run must show:
//  - Generate reports success exactly when it wrote every project file;
//  - nothing but the program's own settings, the input and the project's
//    files is left (no temporary or stray file), and nothing is changed
//    outside the run's folder (FileGuard);
//  - every .qsf line has a shape the writer promises (QsfShapes);
//  - for one successful input in four, the disk fills up at a change chosen
//    from the input: Generate then reports failure, and every project file
//    it left is whole, byte for byte the file of the run without the fault;
//    when the disk fills before the first file is renamed into place, no
//    file of the project is there at all. Where a full disk kept the commit
//    from taking a file back (no name could take it), it leaves only its own
//    hidden files and its journal, and the next Generate, with room again,
//    puts the folder right and writes the project the run without the fault
//    wrote.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz/FileGuard.h"
#include "fuzz/FuzzRun.h"
#include "fuzz/QsfShapes.h"
#include "fuzz/Seeds.h"
#include "platform/Paths.h"
#include "tools/PanelDriver.h"

using namespace fuzz_support;

namespace {

struct Outcome {
    bool ok = false;
    std::string projectFolder;  // relative to the run folder; "" when no dialog
    std::string stem;
    int changes = 0;
    int firstRename = 0;
    std::map<std::string, std::string> files;
};

// One Generate in the folder `run` (FreshRunFolder's, or the one a run before
// left for the next Generate), the disk full from change `failAt` on.
Outcome Run(const std::string& run, uint8_t board, const std::string& record, int failAt) {
    std::ofstream(run + "in.cfg", std::ios::binary) << record;
    Outcome o;
    {
        FileGuard guard(run);
        {
            panel_driver::PanelSession session(board, run + "prog/");
            session.LoadSetting(run + "in.cfg");
            guard.StartCounting(failAt);
            o.ok = session.Generate();
            guard.StopCounting();
            const std::string qpf = session.ProjectFile();
            if (!qpf.empty()) {
                if (qpf.compare(0, run.size(), run) != 0) Fail("the project file lies outside the run: " + qpf);
                o.projectFolder = platform::ExtractFilePath(qpf.substr(run.size()));
                o.stem = platform::FileStem(qpf);
            }
        }
        o.changes = guard.Changes();
        o.firstRename = guard.FirstRename();
        if (!guard.Outside().empty()) Fail("changed outside the run's folder: " + guard.Outside().front());
    }
    o.files = FilesUnder(run);
    return o;
}

int ProjectFilesPresent(const Outcome& o) {
    int n = 0;
    for (const char* ext : kProjectExtensions) n += o.files.count(o.projectFolder + o.stem + ext) ? 1 : 0;
    return n;
}

// The input, the program's own settings in its folder, and in the project's
// folder its five files and the Verilog controllers (directly or in one
// sub-folder); nothing else.
// True for a name of the commit's own: its journal and the hidden files it names.
bool CommitsOwn(const std::string& path) { return platform::ExtractFileName(path).rfind(".quorrel-", 0) == 0; }

// The same, but that the commit's own names may stay where `allowOwn` is given,
// which is then set when one does.
void CheckNoStrayFile(const Outcome& o, const std::string& label, bool* allowOwn = nullptr) {
    for (const auto& [path, bytes] : o.files) {
        (void)bytes;
        if (path == "in.cfg" || (path.rfind("prog/", 0) == 0 && path.find('/', 5) == std::string::npos)) continue;
        // Clock-chip controllers may have a sub-folder of their own.
        const size_t slash = path.find('/', o.projectFolder.size());
        const bool controller = slash != std::string::npos && path.find('/', slash + 1) == std::string::npos &&
                                path.size() > 2 && path.compare(path.size() - 2, 2, ".v") == 0;
        const bool inProject = !o.projectFolder.empty() && path.rfind(o.projectFolder, 0) == 0 &&
                               (slash == std::string::npos || controller);
        if (!inProject) Fail(label + "a file outside the project's folder: " + path);
        bool known = path.size() > 2 && path.compare(path.size() - 2, 2, ".v") == 0;
        for (const char* ext : kProjectExtensions) known = known || path == o.projectFolder + o.stem + ext;
        if (!known && allowOwn && CommitsOwn(path)) *allowOwn = true;
        if (!known && !(allowOwn && CommitsOwn(path))) Fail(label + "a stray file in the project's folder: " + path);
    }
}

void CheckClean(const Outcome& o) {
    const int present = ProjectFilesPresent(o);
    if (o.ok && present != 5) Fail("Generate reported success with " + std::to_string(present) + " of 5 project files");
    if (!o.ok && present == 5) Fail("Generate reported failure and wrote every project file");
    CheckNoStrayFile(o, "");
    if (!o.ok) return;
    const std::string error = QsfShapeError(o.files.at(o.projectFolder + o.stem + ".qsf"), o.stem);
    if (!error.empty()) Fail(".qsf " + error);
}

// True when the commit's own names stayed for the next Generate.
bool CheckDiskFull(const Outcome& o, const Outcome& clean, int failAt) {
    const std::string label =
        "disk full at change " + std::to_string(failAt) + " of " + std::to_string(clean.changes) + ": ";
    if (o.ok) Fail(label + "Generate reported success");
    bool own = false;
    CheckNoStrayFile(o, label, &own);
    for (const auto& [path, bytes] : o.files) {
        if (path == "in.cfg" || path.rfind(o.projectFolder, 0) != 0 || CommitsOwn(path)) continue;
        const auto c = clean.files.find(path);
        if (c == clean.files.end() || c->second != bytes) Fail(label + "a half-written file: " + path);
        // Every file is written under a temporary name before any is renamed.
        if (clean.firstRename > 0 && failAt < clean.firstRename)
            Fail(label + "a file of the project before the first rename (change " + std::to_string(clean.firstRename) +
                 "): " + path);
    }
    return own;
}

// The next Generate after a full disk that left the commit's own names puts
// the folder right and writes the whole project.
void CheckNextPutsRight(const Outcome& next, const Outcome& clean) {
    CheckClean(next);
    if (!next.ok) Fail("the Generate after a full disk reported failure");
    for (const auto& [path, bytes] : next.files) {
        const auto c = clean.files.find(path);
        if (path.rfind(next.projectFolder, 0) == 0 && (c == clean.files.end() || c->second != bytes))
            Fail("the Generate after a full disk left a file unlike the run without the fault: " + path);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t board = PickBoard(data[0], Boards());
    const std::string record(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Outcome clean = Run(FreshRunFolder(), board, record, 0);
    CheckClean(clean);
    const uint64_t hash = InputHash(data, size);
    if (clean.ok && clean.changes > 0 && hash % 4 == 0) {
        const int failAt = 1 + static_cast<int>((hash >> 8) % static_cast<uint64_t>(clean.changes));
        const std::string run = FreshRunFolder();
        if (CheckDiskFull(Run(run, board, record, failAt), clean, failAt))
            CheckNextPutsRight(Run(run, board, record, 0), clean);
    }
    return 0;
}
