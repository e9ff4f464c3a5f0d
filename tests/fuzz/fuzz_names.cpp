// Fuzz target: project names and prefixes. The input's first byte picks a
// board among the panels of the build (Seeds.h); the panel starts from the
// board's largest record (its "-everything" seed, loaded through Load
// Setting), and the rest of the input is typed into the panel's edits: the
// project name first, then each prefix edit the user can reach, in the
// panel's order. Each typed text is one length byte and that many bytes of
// any kind. Then Generate, with OK on what the project dialog proposes.
//
// Beyond no crash and no sanitizer report:
//  - a name that the panel's checks refuse changes nothing on disk (not
//    even a folder); one refused after the project dialog (Generate's own
//    check of the pin names it makes, such as one over 128 characters from
//    a long prefix) writes no file: only the folder the dialog opened in,
//    as a cancelled dialog leaves it, remains;
//  - an accepted one gives every project file, with a top-level module
//    named after the project, no controller written beside it or below it
//    whose file or module carries the project's name in any case, and
//    nothing outside the run's folder changes.
// With QUORREL_FUZZ_ACCEPTED set to a folder, each accepted panel state is
// saved there through Save Setting as "<board>-<project>-<hash>.cfg"; the
// script lint-accepted-names.sh generates each with quorrel-gen and lints
// its .v with verilator, outside the fuzz loop.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "forms/StdCtrls.h"
#include "fuzz/FileGuard.h"
#include "fuzz/FuzzRun.h"
#include "fuzz/Seeds.h"
#include "generate/DeclaredModules.h"
#include "generate/ProjectName.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "support/FileBytes.h"
#include "tools/PanelDriver.h"

using namespace fuzz_support;

namespace {

std::vector<std::string> TypedTexts(const uint8_t* data, size_t size) {
    std::vector<std::string> texts;
    for (size_t at = 0; at < size;) {
        const size_t length = data[at++];
        const size_t n = std::min(length, size - at);
        texts.emplace_back(reinterpret_cast<const char*>(data) + at, n);
        at += n;
    }
    return texts;
}

void SaveAccepted(panel_driver::PanelSession& session, const std::string& run, uint8_t board, const std::string& stem) {
    const char* folder = std::getenv("QUORREL_FUZZ_ACCEPTED");
    if (!folder || !*folder) return;
    session.SaveSetting(run + "accepted.cfg");
    std::string record;
    if (!testing_support::ReadBytes(run + "accepted.cfg", record))
        Fail("Save Setting wrote no file for an accepted name");
    // Named by the record's bytes: inputs that come to the same state keep one file.
    char hash[24];
    std::snprintf(
        hash, sizeof hash, "-%016llx.cfg",
        static_cast<unsigned long long>(InputHash(reinterpret_cast<const uint8_t*>(record.data()), record.size())));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::copy_file(run + "accepted.cfg",
                               std::string(folder) + "/" + std::to_string(board) + "-" + stem + hash,
                               std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t board = PickBoard(data[0], Boards());
    const std::vector<std::string> texts = TypedTexts(data + 1, size - 1);
    const std::string run = FreshRunFolder();
    const auto seed = FindSeed(board, "everything");
    if (seed) std::ofstream(run + "in.cfg", std::ios::binary) << seed->record;

    FileGuard guard(run);
    {
        panel_driver::PanelSession session(board, run + "prog/");
        if (!session.Panel()) return 0;
        if (seed) session.LoadSetting(run + "in.cfg");
        const std::vector<forms::TEdit*> edits = NameEdits(session.Panel());
        for (size_t i = 0; i < texts.size() && i < edits.size(); ++i) session.User().Type(edits[i], texts[i]);
        const std::string typedName = edits.empty() ? std::string() : edits[0]->Text();

        const auto filesBefore = FilesUnder(run);
        guard.StartCounting();
        const bool ok = session.Generate();
        guard.StopCounting();
        const std::string what = "project name \"" + typedName + "\": ";
        if (!ok && session.ProjectFile().empty() && guard.Changes() > 0)
            Fail(what + "refused by the checks after " + std::to_string(guard.Changes()) + " changes on disk");
        if (!ok && FilesUnder(run) != filesBefore)
            Fail(what + "refused, and files were written; boxes:\n" + session.BoxLines());
        if (ok) {
            const std::string qpf = session.ProjectFile();
            const std::string stem = platform::FileStem(qpf);
            if (stem != typedName) Fail(what + "the project file is " + qpf);
            for (const char* ext : kProjectExtensions)
                if (!std::filesystem::exists(platform::ChangeFileExt(qpf, ext))) Fail(what + "no " + ext + " file");
            std::ifstream in(platform::ChangeFileExt(qpf, ".v"), std::ios::binary);
            const std::string v((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (v.find("\r\nmodule " + stem + "(\r\n") == std::string::npos) Fail(what + "no module " + stem);
            const std::filesystem::path folder = std::filesystem::path(qpf).parent_path();
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (!entry.is_regular_file() || entry.path().extension() != ".v" ||
                    entry.path() == std::filesystem::path(platform::ChangeFileExt(qpf, ".v")))
                    continue;
                const std::string file = entry.path().string();
                if (platform::SameText(platform::FileStem(file), stem)) Fail(what + "a controller file " + file);
                std::string text;
                if (!testing_support::ReadBytes(file, text)) Fail(what + "cannot read " + file);
                for (const std::string& m : DeclaredModules(text))
                    if (platform::SameText(m, stem)) Fail(what + "the controller " + file + " declares " + m);
            }
            SaveAccepted(session, run, board, stem);
        }
    }
    if (!guard.Outside().empty()) Fail("changed outside the run's folder: " + guard.Outside().front());
    return 0;
}
