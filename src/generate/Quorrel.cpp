#include "generate/Quorrel.h"

#include "model/BoardBlocks.h"

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "generate/ProjectName.h"
#include "model/MainBoard.h"
#include "model/PinParsing.h"
#include "platform/Assert.h"
#include "platform/CaseBlindMap.h"
#include "platform/CommitWords.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Recovery.h"
#include "platform/Resources.h"
#include "platform/StagedFiles.h"
#include "platform/Text.h"

namespace quorrel_detail {

std::string FailedToCreate(const std::string& fileName) {
    return platform::Format("Failed to create file %s", platform::ExtractFileName(fileName).c_str());
}

bool WriteProjectFile(const std::string& fileName, const std::string& text) {
    std::string error;
    if (platform::WriteWholeFile(fileName, text, &error)) return true;
    platform::ShowError(FailedToCreate(fileName), error);
    return false;
}

}  // namespace quorrel_detail

namespace {

using quorrel_detail::FailedToCreate;

// The project's own files, in the order written: one row per file, the
// controllers between the top-level module and the constraints. The first
// written comes into place last.
struct TProjectFileRow {
    const char* ext;  // null: the board's controllers
    bool (*write)(TQuorrel& q, const TMainBoard& board, const std::string& fileName, std::string* failure);
};

const TProjectFileRow kProjectFiles[] = {
    {".qpf", [](TQuorrel& q, const TMainBoard&, const std::string& f, std::string*) { return q.WriteQpf(f); }},
    {".qsf", [](TQuorrel& q, const TMainBoard& b, const std::string& f, std::string*) { return q.WriteQsf(b, f); }},
    {".v",
     [](TQuorrel& q, const TMainBoard& b, const std::string& f, std::string*) { return q.WriteTopVerilog(b, f); }},
    {nullptr, [](TQuorrel& q, const TMainBoard& b, const std::string& f,
                 std::string*) { return q.ExportVerilogIP(b, platform::ExtractFilePath(f)); }},
    {".sdc", [](TQuorrel& q, const TMainBoard& b, const std::string& f, std::string*) { return q.WriteSdc(b, f); }},
    {".htm", [](TQuorrel& q, const TMainBoard& b, const std::string& f,
                std::string* failure) { return q.WriteHtm(b, f, failure); }},
};

// A sure upper bound of the board ids (a byte).
constexpr int kBoardIds = 256;

bool IsControllerFile(const std::string& relative) {
    for (int id = 1; id < kBoardIds; ++id)
        if (const TBoardBlocks* blocks = FindBoardBlocks(static_cast<uint8_t>(id)))
            for (const TVerilogFile& f : blocks->ControllerFiles())
                if (f.file == relative) return true;
    return false;
}

}  // namespace

bool TQuorrel::Generate(TMainBoard& board, const std::string& fileName, std::string* failure) {
    platform::TStagedFiles plan;
    return Prepare(board, fileName, plan, failure) && Commit(plan, failure);
}

bool TQuorrel::Prepare(TMainBoard& board, const std::string& fileName, platform::TStagedFiles& plan,
                       std::string* failure, TProjectFolder folder) {
    // An interrupted Generate in the folder first: the plan, and the
    // question after it, then see the user's own files.
    return PutBackInterruptedCommit(platform::ExtractFilePath(fileName), failure) &&
           Plan(board, fileName, plan, failure, folder);
}

bool TQuorrel::Plan(TMainBoard& board, const std::string& fileName, platform::TStagedFiles& plan, std::string* failure,
                    TProjectFolder made) {
    if (!CheckProjectFileName(fileName, board.GetMainBoardId()) || !CheckPinNames(board)) return false;
    board.SortConnectorPins();
    // The project's folder is the caller's to make, or the commit's one
    // level below a folder that exists: nothing is made for a plan that a
    // No, a failure or a crash leaves unwritten.
    const std::string folder = platform::ExtractFilePath(fileName);
    if (!folder.empty() && !platform::DirectoryExists(folder)) {
        const std::string qpf = platform::ChangeFileExt(fileName, ".qpf");
        const std::string where = platform::WithoutTrailingSeparator(folder);
        if (platform::PathExists(where)) {
            platform::ShowError(FailedToCreate(qpf), platform::FileWhereFolderBelongs(qpf, where));
            return false;
        }
        if (made != TProjectFolder::MadeAtCommit || !platform::DirectoryExists(platform::ExtractFilePath(where))) {
            platform::ShowError(FailedToCreate(qpf), platform::FileError("create", qpf, ENOENT));
            return false;
        }
    }
    // A project that no longer matches itself (a new .v beside an old .qsf)
    // is worse than the previous one: the files are put in place together.
    plan.Open(folder, &TQuorrel::IsGeneratedProject);
    bool planned = true;
    {
        const platform::TPlanScope scope(plan);
        for (const TProjectFileRow& row : kProjectFiles) {
            const std::string file = row.ext ? platform::ChangeFileExt(fileName, row.ext) : fileName;
            if (planned) planned = row.write(*this, board, file, failure);
        }
    }
    if (planned) plan.Seal();
    return planned;
}

namespace {

// A failure that has no box of its own (another Generate, a file changed
// since the question, an interrupted Generate that cannot be put right)
// goes to `failure`; any other shows "Failed to create file".
bool Refused(const platform::TCommitOutcome& outcome, const std::string& error, std::string* failure) {
    using TKind = platform::TCommitOutcome::TKind;
    switch (outcome.kind) {
        case TKind::Done: return true;
        case TKind::Busy:
        case TKind::Changed:
        case TKind::Refused:
            if (failure) *failure = error;
            return false;
        case TKind::Failed: break;
    }
    platform::ShowError(FailedToCreate(outcome.file), error);
    return false;
}

}  // namespace

bool TQuorrel::Hold(platform::TStagedFiles& plan, std::string* failure) {
    const platform::TCommitOutcome held = plan.Hold();
    ShowRecovered(plan.Root(), held.recovery);
    return Refused(held, held.error, failure);
}

bool TQuorrel::Commit(platform::TStagedFiles& plan, std::string* failure, TCommitOf of) {
    const platform::TCommitOutcome done = plan.Commit();
    if (of == TCommitOf::Project) ShowRecovered(plan.Root(), done.recovery);
    if (done.Ok()) {
        for (const std::string& warning : platform::FinishWarnings(done.finish)) platform::ShowWarning(warning);
        return true;
    }
    // Other projects of a batch may have been written: a step that failed
    // says that this one was not, where nothing of it stays.
    const bool tellNothing =
        of == TCommitOf::Batch && done.kind == platform::TCommitOutcome::TKind::Failed && done.nothingWritten;
    return Refused(done, tellNothing ? platform::NothingOfThisProject(done.error) : done.error, failure);
}

bool TQuorrel::PutBackInterruptedCommit(const std::string& folder, std::string* failure) {
    const platform::TCommitOutcome held = platform::PutRightInterruptedCommit(folder, &TQuorrel::IsGeneratedProject);
    using TKind = platform::TCommitOutcome::TKind;
    switch (held.kind) {
        case TKind::Done: ShowRecovered(folder, held.recovery); return true;
        case TKind::Busy:
        case TKind::Changed:
        case TKind::Refused:
        case TKind::Failed: break;
    }
    if (failure) *failure = held.error;
    return false;
}

void TQuorrel::ShowRecovered(const std::string& folder, const platform::TCommitRecovery& recovery) {
    if (const std::string told = platform::RecoveredInformation(folder, recovery); !told.empty())
        platform::ShowInformation(told);
    if (const std::string warning = platform::RecoveredWarning(folder, recovery); !warning.empty())
        platform::ShowWarning(warning);
}

bool TQuorrel::IsGeneratedProject(const std::vector<std::string>& targets) {
    // The project's own five files, all of the .qpf's name in the folder
    // (a project may be named as some board's controller is), and the
    // controllers of some board.
    std::string stem;
    for (const std::string& t : targets)
        if (t.find(platform::kPathSep) == std::string::npos && t.size() > 4 && platform::ChangeFileExt(t, ".qpf") == t)
            stem = platform::ChangeFileExt(t, "");
    if (stem.empty()) return false;
    auto own = [&](const std::string& t) {
        return std::any_of(std::begin(kProjectFiles), std::end(kProjectFiles),
                           [&](const auto& row) { return row.ext && t == stem + row.ext; });
    };
    // Each project file once, and nothing but them and controllers.
    for (const TProjectFileRow& row : kProjectFiles)
        if (row.ext && std::count(targets.begin(), targets.end(), stem + row.ext) != 1) return false;
    return std::all_of(targets.begin(), targets.end(),
                       [&](const std::string& t) { return own(t) || IsControllerFile(t); });
}

// ---- pin-name check ------------------------------------------------------------

namespace {

constexpr size_t kMaxPinName = 128;

// A plain identifier (letters, digits and "_"; Verilog would take "$" inside
// a name too, but the .qsf is a Tcl script that names each pin bare, and
// there "$" substitutes a variable), optionally followed by a decimal index in
// brackets and nothing after it: nothing in it is special to Tcl. `base` gets
// the identifier, `bus` whether an index follows.
bool IsPortName(std::string_view name, std::string_view& base, bool& bus) {
    const size_t open = name.find('[');
    base = name.substr(0, open);
    if (!platform::IsPlainIdentifier(base)) return false;
    bus = open != std::string::npos;
    if (!bus) return true;
    if (name.back() != ']' || name.size() - open < 3) return false;
    for (size_t k = open + 1; k + 1 < name.size(); ++k)
        if (name[k] < '0' || name[k] > '9') return false;
    return true;
}

bool Refuse(const std::string& text) {
    platform::ShowError(text);
    return false;
}

}  // namespace

bool TQuorrel::CheckPinNames(const TMainBoard& board) {
    // The names as first given (the keys look into the board's pins) with
    // the connector that gave each, and by base name whether it is a bus.
    // Names that differ only in case are one name, as to the port grouping
    // and to Quartus.
    std::pmr::monotonic_buffer_resource nodes;
    platform::CaseBlindMap<const TConnector*> names(&nodes);
    platform::CaseBlindMap<bool> baseIsBus(&nodes);
    names.reserve(board.PinEntryCount());
    baseIsBus.reserve(board.PinEntryCount());
    for (int c = 0; c < board.GetConnectorCount(); ++c) {
        const TConnector* con = board.GetConnector(c);
        const TUsedPins used = con->UsedPins();
        for (auto at = used.begin(); at != used.end(); ++at) {
            const TPin& pin = *at;
            const std::string& name = pin.GetName();
            if (name.empty())
                return Refuse(
                    platform::Format("Pin %d of %s is used but has no name.", at.Place() + 1, con->GetName().c_str()));
            if (name.size() > kMaxPinName)
                return Refuse(platform::Format("Pin name \"%s\" is longer than 128 characters.", name.c_str()));
            std::string_view base;
            bool bus = false;
            if (!IsPortName(name, base, bus))
                return Refuse(platform::Format("Pin name \"%s\" of %s is not a valid Verilog port name.", name.c_str(),
                                               con->GetName().c_str()));
            if (IsReservedWord(base))
                return Refuse(platform::Format(
                    "Pin name \"%s\" of %s cannot be used: \"%s\" is a reserved word of Verilog or SystemVerilog.",
                    name.c_str(), con->GetName().c_str(), std::string(base).c_str()));
            if (pin.GetIOStandard() >= IOSTD_COUNT)
                return Refuse(platform::Format("Pin name \"%s\" has an unknown IO standard.", name.c_str()));
            const auto [seen, fresh] = names.emplace(name, con);
            if (!fresh && seen->first == name) {
                const TConnector* first = seen->second;
                if (first == con)
                    return Refuse(platform::Format("Pin name \"%s\" is used by more than one pin of %s.", name.c_str(),
                                                   con->GetName().c_str()));
                // A card's pins take the prefix of the connector it sits on:
                // a prefix of its own parts the two names.
                const TConnector* card = con->GetType() != CONNECTOR_NONE     ? con
                                         : first->GetType() != CONNECTOR_NONE ? first
                                                                              : nullptr;
                std::string text = platform::Format("Pin name \"%s\" is used by more than one pin: on %s and on %s.",
                                                    name.c_str(), first->GetName().c_str(), con->GetName().c_str());
                if (card)
                    text += platform::Format(" Give the card on %s a prefix name of its own.", card->GetName().c_str());
                return Refuse(text);
            }
            if (!fresh)
                return Refuse(platform::Format("Pin names \"%s\" and \"%s\" differ only in case: they name one port.",
                                               std::string(seen->first).c_str(), name.c_str()));
            auto [it, added] = baseIsBus.emplace(base, bus);
            if (!added && it->second != bus)
                return Refuse(platform::Format("Pin name \"%s\" is used both as a single pin and as a bus.",
                                               std::string(base).c_str()));
        }
    }
    return true;
}

// ---- Verilog files from resources ----------------------------------------------------

bool TQuorrel::ExportVerilogIP(const TMainBoard& board, const std::string& projectFolder) {
    const TBoardBlocks& blocks = BoardBlocksOf(board.GetMainBoardId());
    bool ok = true;
    std::string failure;
    for (const TVerilogFile& f : blocks.VerilogFiles(board))
        if (ok) ok = ExportResource(projectFolder + f.file, f.resource, &failure);
    if (ok) ok = blocks.ExportOwnVerilog(board, projectFolder, &failure);
    if (!ok) platform::ShowError("Failed to export verilog IP", failure);
    return ok;
}

bool TQuorrel::ExportResource(const std::string& fileName, const std::string& resourceName, std::string* failure) {
    // The caller's box does not say which file failed; this text does.
    std::string error;
    try {
        const auto data = platform::FindResource(resourceName);
        const std::string folder = platform::ExtractFilePath(fileName);
        if (!data)
            error = platform::Format("Cannot create file \"%s\": the program has no resource %s.", fileName.c_str(),
                                     resourceName.c_str());
        else if (!folder.empty() && !platform::DirectoryExists(folder) && !platform::CreateDir(folder))
            error = platform::FolderError(fileName, errno);
        else if (platform::WriteWholeFile(fileName, *data, &error))
            return true;
    } catch (const std::exception& e) {
        error = platform::FileError("create", fileName, std::string(e.what()));
    }
    if (failure) *failure = error;
    return false;
}
