/*
 * Gives each fuzz input a clean place on disk and the means to see what its run left there. A
 * target calls FreshRunFolder first, since that wipes the earlier run and moves HOME; FilesUnder
 * snapshots from before and after a step can then be compared as maps. Failed setup ends in Fail,
 * like a broken property.
 */
#include "fuzz/FuzzRun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "forms/StdCtrls.h"
#include "platform/DateTime.h"
#include "support/FileBytes.h"
#include "tools/PanelDriver.h"

namespace fs = std::filesystem;

namespace fuzz_support {

const char* const kProjectExtensions[5] = {".qpf", ".qsf", ".v", ".sdc", ".htm"};

void Fail(const std::string& what) {
    std::fprintf(stderr, "\n*** fuzz check failed: %s\n", what.c_str());
    std::fflush(stderr);
    // Static destructors do not run on abort, so the session folder and the failing run's files
    // stay on disk.
    std::abort();
}

const std::vector<uint8_t>& Boards() {
    static const std::vector<uint8_t> boards = panel_driver::PanelBoardIds();
    return boards;
}

std::string FreshRunFolder() {
    // Left for the process's end: the folder is removed then.
    static const auto session = [] {
        std::tm t{};
        platform::ParseDateTime("2024-05-06 07:08:09", t);
        platform::SetFixedNow(t);
        return std::make_unique<panel_driver::TempFolder>("quorrel-fuzz");
    }();
    if (session->Path().empty()) Fail("cannot create a temporary folder");
    const std::string run = session->Path() + "run/";
    std::error_code ec;
    fs::remove_all(run, ec);
    // False also when the folder is still there, so a removal that failed above stops the run
    // instead of mixing in old files.
    if (!fs::create_directories(run, ec)) Fail("cannot create the run folder " + run);
    // The user's home folder is the run's own: a project folder that cannot
    // be made opens the dialog there.
    if (!fs::create_directories(run + "home", ec)) Fail("cannot create the home folder in " + run);
    setenv("HOME", (run + "home").c_str(), 1);
    return run;
}

std::map<std::string, std::string> FilesUnder(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Folders get no entry: two states that differ only by an empty folder compare equal.
        if (!it->is_regular_file()) continue;
        std::string bytes;
        testing_support::ReadBytes(it->path().string(), bytes);
        files[fs::relative(it->path(), folder).string()] = bytes;
    }
    return files;
}

namespace {
void CollectEdits(forms::TControl* control, forms::TEdit* projectName, std::vector<forms::TEdit*>& edits) {
    // NameEdits handles the project name itself; skipping it here keeps it from being listed
    // twice.
    if (auto* edit = dynamic_cast<forms::TEdit*>(control); edit && edit != projectName && edit->CanTakeInput())
        edits.push_back(edit);
    // Depth first, in child order: fuzz_names types the n-th text into the n-th edit, so this
    // order decides what an input means.
    if (auto* win = dynamic_cast<forms::TWinControl*>(control))
        for (forms::TControl* child : win->Children()) CollectEdits(child, projectName, edits);
}
}  // namespace

std::vector<forms::TEdit*> NameEdits(TBoardPanelBase* panel) {
    std::vector<forms::TEdit*> edits;
    if (panel->EditProjectName && panel->EditProjectName->CanTakeInput()) edits.push_back(panel->EditProjectName);
    CollectEdits(panel, panel->EditProjectName, edits);
    return edits;
}

uint64_t InputHash(const uint8_t* data, size_t size) {
    uint64_t h = 1469598103934665603ull;
    // The product wraps modulo 2^64; an empty input gives the start value.
    for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

}  // namespace fuzz_support
