#pragma once
// Turns a filled board model into a Quartus project on disk: .qpf, .qsf,
// top-level .v, the board's Verilog controller files, .sdc and .htm, first
// as a plan of every file with its text, then put in place together.
#include <string>

class TMainBoard;
#include <vector>

namespace platform {
class TStagedFiles;
struct TCommitRecovery;
}  // namespace platform

// Whose the project's folder is to make: the caller's (it must exist), or
// the commit's (a batch's project, one level below a folder that exists).
enum class TProjectFolder { Existing, MadeAtCommit };
// A commit alone, or one of a batch's projects.
enum class TCommitOf { Project, Batch };

class TQuorrel {
public:
    // Writes the project beside `fileName` (its extension is replaced):
    // Prepare, then Commit. Nothing is asked: the caller asks first.
    bool Generate(TMainBoard& board, const std::string& fileName, std::string* failure = nullptr);
    // Puts right an interrupted Generate in the project's folder
    // (PutBackInterruptedCommit), then plans the project (Plan): what a
    // question before replacing files is asked about.
    bool Prepare(TMainBoard& board, const std::string& fileName, platform::TStagedFiles& plan,
                 std::string* failure = nullptr, TProjectFolder folder = TProjectFolder::Existing);

    // Every file the project holds, with its text, into `plan` (a group the
    // caller made, which this roots at the project's folder): the .qpf,
    // .qsf, top-level .v, the controllers this record exports, .sdc and
    // .htm. Nothing is written and no folder is made; the plan notes what
    // each of its files is now, which the commit holds the folder to.
    // Refuses first, with a box, a file name that breaks the project-name
    // rule or names a controller file or module the board's projects hold
    // (ignoring case), or pins that CheckPinNames refuses; then sorts the
    // board's pins. A step that failed without a box of its own (the pin
    // table page) leaves the file and the reason in `failure`. The project's
    // folder must exist, unless `folder` says the commit makes it.
    bool Plan(TMainBoard& board, const std::string& fileName, platform::TStagedFiles& plan,
              std::string* failure = nullptr, TProjectFolder folder = TProjectFolder::Existing);
    // Holds the project's folder against any other Generate from now until
    // its commit, and checks that the plan's files are still what the
    // question saw (TStagedFiles::Hold): what a batch does for each of its
    // projects before it writes the first. An interrupted Generate found
    // there is put right, told in its box. Failures as Commit's.
    bool Hold(platform::TStagedFiles& plan, std::string* failure = nullptr);
    // Puts the plan in place whole or not at all, holding the project's
    // folder against any other Generate meanwhile (TStagedFiles::Commit).
    // An interrupted Generate found there first is put right, told in its
    // box; previous files that stay after a success are named in a warning.
    // A failure that shows no box of its own (another Generate holds the
    // folder, a file changed since the plan, an interrupted Generate that
    // cannot be put right) leaves its text in `failure`; others show
    // "Failed to create file". Of a batch, the plan was held by Hold (which
    // told its put-right), and a step that failed with nothing of the
    // project left says so: other projects of the batch may have been
    // written.
    bool Commit(platform::TStagedFiles& plan, std::string* failure = nullptr, TCommitOf of = TCommitOf::Project);

    // Refuses, with a box naming the pin, a model whose used pins would give
    // a broken project: duplicate names (names that differ only in case are
    // one name, as the port grouping and Quartus take them), a base name used both as a single
    // pin and as a bus, names that are no identifier of letters, digits and
    // "_" with an optional [n] (so nothing Tcl substitutes reaches the .qsf),
    // base names that are reserved words of Verilog or SystemVerilog, names
    // over 128 characters, IO standards outside the table.
    bool CheckPinNames(const TMainBoard& board);

    // Puts right a Generate into `folder` that was killed while it put its
    // files in place, holding the folder meanwhile, and tells the user in
    // one box; false, with the reason in `failure`, when that cannot be done
    // (another Generate holds the folder, a journal that is not the
    // program's, files that stay).
    bool PutBackInterruptedCommit(const std::string& folder, std::string* failure = nullptr);
    // Whether `targets` (below a project's folder) are the files of one
    // Generate: the five project files of one name in the folder, and
    // controller files of a board.
    static bool IsGeneratedProject(const std::vector<std::string>& targets);
    // The box that tells what a put-right did in `folder`, when it did anything.
    static void ShowRecovered(const std::string& folder, const platform::TCommitRecovery& recovery);

    // The Verilog controller files the board needs, from the program's
    // resources, into `projectFolder` (ending in a separator); on failure one
    // box, "Failed to export verilog IP", with the file and the reason in it.
    bool ExportVerilogIP(const TMainBoard& board, const std::string& projectFolder);
    // Replaces `fileName` with a compiled-in resource (within a plan: gives
    // the plan its text), making one missing folder level. Shows nothing: on
    // failure any previous file stays as it was and `failure` names the
    // file and the reason.
    bool ExportResource(const std::string& fileName, const std::string& resourceName, std::string* failure = nullptr);

    bool WriteQpf(const std::string& fileName);
    bool WriteQsf(const TMainBoard& board, const std::string& fileName);
    bool WriteTopVerilog(const TMainBoard& board, const std::string& fileName);
    bool WriteSdc(const TMainBoard& board, const std::string& fileName);
    // Shows nothing; on failure `failure` names the page and the reason.
    bool WriteHtm(const TMainBoard& board, const std::string& fileName, std::string* failure = nullptr);

    std::string SdcBoardClocks(const TMainBoard& board);
    std::string SdcJtagClock(const TMainBoard& board);
    std::string SdcInputDelays(const TMainBoard& board);
    std::string SdcOutputDelays(const TMainBoard& board);
};

namespace quorrel_detail {
// "Failed to create file <name>": the box of a project file that cannot be written.
std::string FailedToCreate(const std::string& fileName);
// Writes a project file in one piece; on failure shows "Failed to create
// file %s" with the file and the system's reason as the box's detail, and
// gives false.
bool WriteProjectFile(const std::string& fileName, const std::string& text);
}  // namespace quorrel_detail
