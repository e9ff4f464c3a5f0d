// Whole Malvoro projects: golden files made by quorrel-gen (the exported
// clock-chip controllers among them) and read back by tclsh and verilator,
// and every listed card on every connector that offers it.
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "boards/malvoro/MalvoroPanelFixture.h"
#include "generate/Quorrel.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "support/ModelChecks.h"
#include "support/ToolChecks.h"

using namespace malvoro_panel_test;
using namespace testing_support;

namespace {

// Both chips on, FMC-A's CDCM6208 output and the PCIe output off, FMC-B and
// FMC-D at 644.53125 MHz, FMC-A's LMK04906 output off.
Record ChipsRecord() {
    Record c = DefaultRecord();
    SetFieldText(c.szProjectName, "chips");
    c.bCdcm6208 = c.bLmk04906 = 1;
    const uint8_t cdcm[6] = {0, 2, 1, 1, 0, 1};
    const uint8_t lmk[4] = {0, 2, 1, 2};
    std::memcpy(c.nCdcm6208FreqSel, cdcm, sizeof cdcm);
    std::memcpy(c.nLmk04906FreqSel, lmk, sizeof lmk);
    return c;
}

// The DDR3 socket without the CDCM6208: quorrel-gen answers the question Yes.
Record Ddr3Record() {
    Record c = FirstStartRecord();
    SetFieldText(c.szProjectName, "ddr3");
    c.bDdr3 = 1;
    return c;
}

struct GoldenCase {
    const char* folder;
    std::string record;  // "": the first start's
    const char* project;
    std::vector<std::string> controllers;  // below the project folder
};

const char* const kCdcmFiles[] = {"cdcm6208/I2C_CDCM6208_Config.v", "cdcm6208/I2C_CDCM6208_Controller.v"};
const char* const kLmkFile = "lmk04906/SPI_LMK04906_Config.v";

// quorrel-gen's project compared file by file with tests/golden/malvoro/<folder>/,
// the exported controllers with it, then read back by the tools.
void ExpectMalvoroGolden(const GoldenCase& gc) {
    const std::string golden = std::string("malvoro/") + gc.folder + "/";
    SCOPED_TRACE(golden);
    TempDir dir;
    std::string args = "--board 29 --time \"2024-05-06 07:08:09\"";
    if (!gc.record.empty()) {
        ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "in.cfg", gc.record));
        args += " --cfg " + dir.path() + "in.cfg";
    }
    const std::string out = dir.path() + "out/";
    ASSERT_TRUE(platform::ForceDirectories(out));
    const ToolRun run = RunTestTool("quorrel-gen", args + " " + out + gc.project + ".qpf");
    ASSERT_EQ(run.status, 0) << run.out;
    std::string boxes = run.out;
    for (size_t at; (at = boxes.find(out)) != std::string::npos;) boxes.replace(at, out.size(), "<folder>/");
    ExpectGolden(boxes, golden + "boxes.txt");
    for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
        ExpectGolden(ReadFile(out + gc.project + ext), golden + gc.project + ext);
    std::vector<std::string> controllers;
    for (const char* sub : {"cdcm6208/", "lmk04906/"})
        if (platform::DirectoryExists(out + sub))
            for (const std::string& f : FilesIn(out + sub)) {
                ExpectGolden(ReadFile(out + sub + f), golden + sub + f);
                controllers.push_back(sub + f);
            }
    EXPECT_EQ(controllers, gc.controllers);
    for (std::string& c : controllers) c = out + c;

    EXPECT_TRUE(CheckQpfFile(out + gc.project + ".qpf").ok);
    for (const char* ext : {".qsf", ".sdc"}) {
        const ToolResult r = TclSourceProjectFile(out + gc.project + ext);
        EXPECT_TRUE(r.ok) << ext << "\n" << r.output;
    }
    const ToolResult lint = VerilatorLint(out + gc.project + ".v", gc.project, controllers);
    EXPECT_TRUE(lint.ok) << lint.output;
}

}  // namespace

// The default project; every group, both chips, the second device and a
// card on every connector; both chips with outputs off; the DDR3 socket
// without its reference clock, the question answered Yes.
TEST(MalvoroGolden, GoldenProjectsPassTheToolChecks) {
    const std::vector<std::string> both = {kCdcmFiles[0], kCdcmFiles[1], kLmkFile};
    const GoldenCase cases[] = {
        {"default", "", "MALVORO", {}},
        {"everything", RecordBytes(EverythingRecord()), "everything", both},
        {"chips", RecordBytes(ChipsRecord()), "chips", both},
        {"ddr3", RecordBytes(Ddr3Record()), "ddr3", {}},
    };
    for (const GoldenCase& gc : cases) ExpectMalvoroGolden(gc);
}

// The fuzz target starts from the first start's record and the largest
// golden one: its seeds are the board's id followed by them.
TEST(MalvoroGolden, FuzzSeedsAreTheseRecords) {
    const std::string corpus = std::string(QUORREL_TESTS_DIR) + "/fuzz/corpus/settings/";
    const std::string id(1, static_cast<char>(MAINBOARD_MALVORO));
    EXPECT_EQ(ReadFile(corpus + "malvoro-default"), id + RecordBytes(FirstStartRecord()));
    EXPECT_EQ(ReadFile(corpus + "malvoro-everything"), id + RecordBytes(EverythingRecord()));
}

// Every card of each list on each connector that offers it, with every group
// and both chips on: the model keeps the board's invariants (no two active
// pins at one location among them) and the project is written.
TEST_F(MalvoroPanelTest, EveryListedCardGeneratesOnEveryConnector) {
    Start();
    Load(WriteCfg("everything.cfg", RecordBytes(EverythingRecord())));
    ASSERT_TRUE(user.boxes.empty());
    struct Kind {
        const TConfigMalvoro& list;
        std::vector<forms::TComboBox*> combos;
        std::vector<forms::TEdit*> edits;
    } kinds[] = {
        {panel->GpioCardList(), {panel->ComboBoxGpio}, {panel->EditGpio}},
        {panel->FmcCardList(0),
         {panel->m_pComboFmc[0], panel->m_pComboFmc[3]},
         {panel->m_pEditFmcPrefix[0], panel->m_pEditFmcPrefix[3]}},
        {panel->FmcCardList(1),
         {panel->m_pComboFmc[1], panel->m_pComboFmc[2]},
         {panel->m_pEditFmcPrefix[1], panel->m_pEditFmcPrefix[2]}},
    };
    for (const Kind& kind : kinds)
        for (forms::TComboBox* c : kind.combos) user.Choose(c, 0);
    ASSERT_TRUE(platform::ForceDirectories(dir.path() + "sweep/"));
    int generated = 0;
    for (const Kind& kind : kinds) {
        for (int e = 1; e < kind.list.m_nCardNum; ++e) {
            SCOPED_TRACE(BoardName(kind.list.m_CardIds[e]));
            for (size_t k = 0; k < kind.combos.size(); ++k) {
                user.Choose(kind.combos[k], e);
                user.Type(kind.edits[k], "P" + std::to_string(k) + "_");
            }
            TMainBoard board;
            ASSERT_EQ(panel->BuildModel(&board), "");
            ExpectModelInvariants(board);
            user.ClearRecord();
            ASSERT_TRUE(TQuorrel().Generate(board, dir.path() + "sweep/S.qpf")) << ::testing::PrintToString(BoxTexts());
            ++generated;
        }
        for (forms::TComboBox* c : kind.combos) user.Choose(c, 0);
    }
    EXPECT_EQ(generated, 9 + 15 + 7);
}

namespace {

// The record "everything" generated by quorrel-gen into `folder`, with more
// options.
ToolRun Everything(const std::string& dir, const std::string& folder, const std::string& more) {
    return RunTestTool("quorrel-gen", "--board 29 --yes --time \"2024-05-06 07:08:09\" --cfg " + dir + "in.cfg " +
                                          more + " " + folder + "everything.qpf");
}

// The folder "p" made anew, empty or with the record's project generated
// into it; false where that failed.
bool FreshFolder(const std::string& dir, bool previous) {
    std::filesystem::remove_all(dir + "p");
    if (!platform::ForceDirectories(dir + "p/")) return false;
    return !previous ||
           RunTestTool("quorrel-gen", "--board 29 --yes --cfg " + dir + "in.cfg " + dir + "p/everything.qpf").status ==
               0;
}

}  // namespace

namespace {

// `text` with each "@" made the folder `dir`.
std::string At(const std::string& dir, std::string text) {
    for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, dir);
    return text;
}

const char kRemovalSwapWarning[] =
    "Warning: The project has been generated, but the folder \"@p/cdcm6208\" has been moved, removed or replaced by "
    "a file, a symbolic link or another folder since the Generate wrote into it. Any hidden file the Generate left "
    "there "
    "stays, and so does its journal \"@p/.quorrel-commit.done\". Put the folder back in its place, and the next "
    "Generate into the folder \"@p\" removes what this one left.\n";

}  // namespace

// What a Malvoro commit meets while it runs, at every one of its renames:
// the controller folder swapped for a link to the user's other project,
// generated from the same record, leaves that project byte for byte as it
// was; on a file system without rename flags, a .qsf saved by rename over the
// previous project and a new .v written into an empty folder just before
// each call that puts a file in place keep the user's bytes at their name,
// and nothing says the project was generated. A controller the user copies
// from the other project into the folder before its placement, and the other
// project's controller folder moved in place of one the commit made, stay
// with the other project's bytes, through the next Generate too, which
// refuses in words. The controller folder swapped for a link at any removal
// of the finish is named in the box wherever something of the commit stays.
TEST(MalvoroCommit, WhatTheUserDoesMeanwhileIsNeverReplacedNorReachedThrough) {
    TempDir tmp;
    const std::string dir = tmp.path();
    ASSERT_TRUE(platform::WriteWholeFile(dir + "in.cfg", RecordBytes(EverythingRecord())));
    const std::string other = dir + "other/";
    ASSERT_TRUE(platform::ForceDirectories(other));
    ASSERT_EQ(Everything(dir, other, "").status, 0);
    const auto otherBefore = Snapshot(other);
    ASSERT_TRUE(otherBefore.count("lmk04906/SPI_LMK04906_Config.v"));
    const char* const linkSwap = "mv p/cdcm6208 moved && ln -s ../other/cdcm6208 p/cdcm6208";
    struct Meanwhile {
        const char* what;
        bool fat, previous;  // a FAT-like file system; over a previous project
        const char* step;    // at each of its calls, from `from` to `to` (0: every one)
        int from, to;
        const char* command;  // run in the test's folder
        const char* file;     // that keeps the user's bytes
        const char* theirs;   // a folder below p/ that keeps the other project's
        const char* says;     // the run's words, whole ("@": the test's folder)
        const char* again;    // the next Generate's words, whole; none: it is not run
    } cases[] = {
        {"the controller folder swapped for a link", false, true, "rename", 1, 0, linkSwap, nullptr, nullptr, nullptr,
         nullptr},
        {"a .qsf saved by rename", true, true, "rename", 1, 0, "printf mine > p/x && mv p/x p/everything.qsf",
         "everything.qsf", nullptr, nullptr, nullptr},
        {"a new .v", true, false, "rename", 1, 0, "printf mine > p/everything.v", "everything.v", nullptr, nullptr,
         nullptr},
        {"the other project's controller copied in", false, false, "rename", 1, 3,
         "cp other/lmk04906/SPI_LMK04906_Config.v p/lmk04906/", nullptr, "lmk04906",
         "Error: Failed to generate Quartus project: everything.qpf.\n  The file "
         "\"@p/lmk04906/SPI_LMK04906_Config.v\" has appeared since the project's files were checked. Nothing has been "
         "written; generate again to be asked about it.\n",
         nullptr},
        {"the other project's controller folder moved in", false, false, "rename", 2, 2,
         "cp -r other/cdcm6208 theirs && mv p/cdcm6208 moved && mv theirs p/cdcm6208", nullptr, "cdcm6208",
         "Error: Failed to create file I2C_CDCM6208_Controller.v\n  Cannot create file "
         "\"@p/cdcm6208/I2C_CDCM6208_Controller.v\": its folder \"@p/cdcm6208\" has been replaced by another folder. "
         "Its files are left as they are. Put the folder back in its place, then generate again; the "
         "journal \"@p/.quorrel-commit.journal\" keeps the way back.\nError: Failed to generate "
         "Quartus project: everything.qpf.\n",
         "Error: Failed to generate Quartus project: everything.qpf.\n  Cannot put right an earlier Generate into the "
         "folder \"@p\": the folder \"@p/cdcm6208\" has been replaced by another folder since that Generate wrote into "
         "it. "
         "Nothing has been changed; put the folder back in its place, then generate again.\n"},
        {"the other project's controller folder copied in before it is made", false, false, "folder", 1, 1,
         "cp -r other/cdcm6208 p/cdcm6208", nullptr, "cdcm6208",
         "Error: Failed to generate Quartus project: everything.qpf.\n  Cannot create file "
         "\"@p/cdcm6208/I2C_CDCM6208_Config.v\": its folder \"@p/cdcm6208\" has appeared since the project's files "
         "were checked, with files in it. Nothing has been written; generate again.\n",
         nullptr},
        {"the controller folder swapped for a link at a removal", false, true, "removal", 1, 0, linkSwap, nullptr,
         nullptr, nullptr, nullptr},
    };
    int named = 0;
    for (const Meanwhile& m : cases) {
        for (int n = m.from; m.to == 0 || n <= m.to; ++n) {
            SCOPED_TRACE(platform::Format("%s at %s %d", m.what, m.step, n));
            std::filesystem::remove_all(dir + "moved");
            std::filesystem::remove(dir + "ran");
            ASSERT_TRUE(FreshFolder(dir, m.previous));
            const std::string command = platform::Format("cd '%s' && %s && touch ran", dir.c_str(), m.command);
            const ToolRun run = Everything(dir, dir + "p/",
                                           std::string(m.fat ? "--like-fat " : "") + "--at-step " + m.step + ":" +
                                               std::to_string(n) + " \"" + command + "\"");
            // Every row's moments up to `to` are reached.
            if (!platform::FileExists(dir + "ran")) {
                EXPECT_EQ(m.to, 0) << "never reached";
                EXPECT_GT(n, 1) << "never reached";
                break;
            }
            EXPECT_EQ(Snapshot(other), otherBefore);
            if (m.file) {
                EXPECT_EQ(ReadFile(dir + "p/" + m.file), "mine");
                EXPECT_EQ(run.out.find("successfully"), std::string::npos) << run.out;
                EXPECT_NE(run.out.find(dir + "p/" + m.file), std::string::npos) << run.out;
            }
            if (m.says) {
                EXPECT_EQ(run.out, At(dir, m.says));
            }
            const ToolRun next = m.again ? Everything(dir, dir + "p/", "") : ToolRun{};
            if (m.again) {
                EXPECT_EQ(next.out, At(dir, m.again));
            }
            if (m.theirs) {
                // Only the other project's files, in their folder, and the journal that keeps the way back.
                auto p = Snapshot(dir + "p/");
                p.erase(".quorrel-commit.journal");
                std::map<std::string, std::string> theirs;
                for (const auto& [name, bytes] : otherBefore)
                    if (name.rfind(m.theirs, 0) == 0) theirs[name] = bytes;
                EXPECT_EQ(p, theirs);
            }
            if (std::string(m.step) == "removal") {
                // Where the finish leaves something, the box names the folder that moved.
                bool left = platform::FileExists(dir + "p/.quorrel-commit.done");
                for (const auto& [name, bytes] : Snapshot(dir + "moved"))
                    left = left || platform::ExtractFileName(name).rfind(".quorrel-", 0) == 0;
                const size_t warning = run.out.find(At(dir, kRemovalSwapWarning));
                const bool warned = warning != std::string::npos;
                EXPECT_EQ(warned, left) << run.out;
                // No other warning of the finish.
                EXPECT_EQ(run.out.find("Warning: The project has been generated"), warning) << run.out;
                EXPECT_NE(run.out.find("Generate Quartus Project successfully."), std::string::npos) << run.out;
                named += warned;
            }
        }
    }
    EXPECT_GE(named, 3) << "a swap before the finish reaches the controller folder";
}

// On a file system without rename flags nor hard links, a Malvoro project's
// file held just after the first mark of its copy into place while the user
// saves it directly (the .qsf over a previous project, a new .v into an
// empty folder): the user's whole text stays at its name, and no run says the
// project was generated without it there; where the copy holds that very
// file, the save's open waits on its lease and writes only once the Generate
// is over, and the box says another program opened the file during its copy. A kill at either of a copy's first
// two marks is put right by the next Generate, which never says a file
// changed since nor that the files are as they were before it unless the
// folder is the earlier project again.
TEST(MalvoroCommit, ASaveDuringACopyIntoPlaceStaysAndAKilledCopyIsToldTruly) {
    TempDir tmp;
    const std::string dir = tmp.path();
    ASSERT_TRUE(platform::WriteWholeFile(dir + "in.cfg", RecordBytes(EverythingRecord())));
    const std::string text = "the user's whole text";
    const struct {
        bool previous;  // over a previous project, else into an empty folder
        const char* file;
    } cases[] = {{true, "everything.qsf"}, {false, "everything.v"}};
    for (const auto& c : cases) {
        auto fresh = [&] {
            for (const char* mark : {"saved", "held", "over"}) std::filesystem::remove(dir + mark);
            EXPECT_TRUE(FreshFolder(dir, c.previous));
            return Snapshot(dir + "p/");
        };
        int held = 0, opened = 0;
        for (int n = 1;; ++n) {
            SCOPED_TRACE(platform::Format("%s saved at the copy's first mark %d", c.file, n));
            fresh();
            // Beside the commit, as another program's save. Where the copy
            // holds the file (it carries the copy's mark), the save's open,
            // which truncates it, waits on the lease, and it writes only once
            // the Generate is over; elsewhere it is saved at once.
            const std::string save = platform::Format("printf \\\"%%s\\\" \\\"%s\\\"", text.c_str());
            const std::string command = platform::Format(
                "cd '%s' && touch held && if [ \\\"\\$(stat -c %%Y p/%s)\\\" = %lld ]; then { (exec 3> p/%s; while [ ! "
                "-e over ]; do sleep 0.05; done; %s >&3; touch saved) >/dev/null 2>&1 & } else { (%s > p/%s; touch "
                "saved) >/dev/null 2>&1 & } fi",
                dir.c_str(), c.file, static_cast<long long>(platform::kCopyMark.tv_sec), c.file, save.c_str(),
                save.c_str(), c.file);
            const ToolRun run = Everything(dir, dir + "p/",
                                           "--like-fat --at-step copy-marked:" + std::to_string(n) + " \"" + command +
                                               "\" --wait-beside " + dir + "saved");
            // Past the last copy the command never runs: nothing to wait for.
            if (!platform::FileExists(dir + "held")) break;
            ASSERT_TRUE(platform::WriteWholeFile(dir + "over", ""));
            for (int i = 0; i < 1800 && !platform::FileExists(dir + "saved"); ++i) usleep(100000);
            ASSERT_TRUE(platform::FileExists(dir + "saved")) << "the save waits no longer than the copy";
            ++held;
            EXPECT_EQ(ReadFile(dir + "p/" + c.file), text) << run.out;
            // A save waiting on a copy's lease may land after the Generate's
            // last read: the file is named, and never told generated.
            EXPECT_EQ(run.out.find("successfully"), std::string::npos) << run.out;
            EXPECT_NE(run.out.find("\"" + dir + "p/" + c.file + "\""), std::string::npos) << run.out;
            opened += run.out.find("\"" + dir + "p/" + c.file +
                                   "\" has been opened by another program while the new text was copied into it") !=
                      std::string::npos;
        }
        EXPECT_GE(held, 5) << "one hold a file copied into place";
        EXPECT_EQ(opened, 1) << "the hold of the file itself leaves it to the program waiting to write it";
        // Each moment of a copy, then two Generates; where it leaves the
        // file without the copy's mark, also a Generate whose recovery is
        // killed at its first step, then two more.
        for (const char* at : {"copy-made", "copy-marked", "copy-half", "copy"}) {
            const bool unmarked = std::string(at) == "copy-made" || std::string(at) == "copy-half";
            bool reached = true;
            for (int n = 1; reached; ++n) {
                for (int pass = 0; pass < (unmarked ? 2 : 1) && reached; ++pass) {
                    const bool killedRecovery = pass == 1;
                    SCOPED_TRACE(platform::Format("%s killed at %s:%d%s", c.file, at, n,
                                                  killedRecovery ? ", its recovery too" : ""));
                    const auto earlier = fresh();
                    reached =
                        Everything(dir, dir + "p/", platform::Format("--like-fat --kill-at %s:%d", at, n)).status != 0;
                    if (!reached) break;
                    if (killedRecovery) Everything(dir, dir + "p/", "--like-fat --kill-at recovery:1");
                    std::string told;  // what the first of the next two says of a file left as it stands
                    std::map<std::string, std::string> leftThen;  // and the folder it left
                    for (int again = 0; again < 2; ++again) {
                        std::filesystem::remove_all(dir + "seen");
                        const ToolRun next =
                            Everything(dir, dir + "p/",
                                       platform::Format("--like-fat --at-question \"cp -a '%sp' '%sseen'\"",
                                                        dir.c_str(), dir.c_str()));
                        // Asked where the folder was put right, else refused as it stands.
                        const bool asked = platform::PathExists(dir + "seen");
                        const bool earlierAgain = Snapshot(dir + (asked ? "seen/" : "p/")) == earlier;
                        EXPECT_EQ(next.out.find("changed since"), std::string::npos) << next.out;
                        if (!earlierAgain) {
                            EXPECT_EQ(next.out.find("as they were before it"), std::string::npos) << next.out;
                        }
                        const size_t left = next.out.find(" left as");
                        if (again == 0 && left != std::string::npos) {
                            told = next.out.substr(left);
                            leftThen = Snapshot(dir + "p/");
                        }
                        if (again == 1 && !told.empty()) {
                            ASSERT_NE(left, std::string::npos) << next.out;
                            EXPECT_EQ(next.out.substr(left), told);
                            EXPECT_EQ(Snapshot(dir + "p/"), leftThen);
                        }
                    }
                }
            }
        }
    }
}

// On a file system without rename flags nor hard links that grants leases,
// a program that reads the project's files (an indexer, a file watcher, an
// open Quartus project) at each of the first six moments after a copy's
// mark and after its first half, over a previous project and into an empty
// folder, never stops the Generate: its opens wait until the copy is whole,
// the Generate succeeds, and the project is the one nobody read.
TEST(MalvoroCommit, AReaderDuringACopyIntoPlaceNeverStopsTheGenerate) {
    TempDir tmp;
    const std::string dir = tmp.path();
    ASSERT_TRUE(platform::WriteWholeFile(dir + "in.cfg", RecordBytes(EverythingRecord())));
    for (const bool previous : {true, false}) {
        ASSERT_TRUE(FreshFolder(dir, previous));
        ASSERT_EQ(Everything(dir, dir + "p/", "--like-fat").status, 0);
        const auto unread = Snapshot(dir + "p/");
        for (const char* at : {"copy-marked", "copy-half"}) {
            for (int n = 1; n <= 6; ++n) {
                SCOPED_TRACE(
                    platform::Format("%s, read at %s:%d", previous ? "over a project" : "into an empty folder", at, n));
                ASSERT_TRUE(FreshFolder(dir, previous));
                std::filesystem::remove(dir + "read");
                // Beside the commit, as another program's reads.
                const std::string command =
                    platform::Format("cd '%s' && { (cat p/* p/*/* >/dev/null 2>&1; touch read) & }", dir.c_str());
                const ToolRun run =
                    Everything(dir, dir + "p/",
                               platform::Format("--like-fat --at-step %s:%d \"%s\" --wait-beside %sread", at, n,
                                                command.c_str(), dir.c_str()));
                for (int i = 0; i < 1800 && !platform::FileExists(dir + "read"); ++i) usleep(100000);
                ASSERT_TRUE(platform::FileExists(dir + "read")) << "the moment was reached, and the reads ended";
                EXPECT_NE(run.out.find("Generate Quartus Project successfully."), std::string::npos) << run.out;
                EXPECT_EQ(Snapshot(dir + "p/"), unread);
            }
        }
    }
}

namespace {

// Whether `command` succeeded, its output dropped.
bool Sh(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// An exFAT disk image on a loop device, mounted through FUSE at `mnt`;
// unmounted and given back at the end.
struct ExfatDisk {
    std::string loop, mnt;
    bool mounted = false, ready = false;
    explicit ExfatDisk(const std::string& dir) : mnt(dir + "mnt") {
        if (geteuid() != 0 || !Sh("truncate -s 64M '" + dir + "disk.img'")) return;
        if (FILE* out = popen(("losetup -f --show '" + dir + "disk.img' 2>/dev/null").c_str(), "r")) {
            char line[256] = {};
            if (std::fgets(line, sizeof line, out)) loop = std::string(line, std::strcspn(line, "\n"));
            pclose(out);
        }
        if (!loop.empty() && Sh("mkfs.exfat " + loop) && platform::ForceDirectories(mnt + "/")) ready = Mount();
    }
    ~ExfatDisk() {
        if (mounted) Unmount();
        if (!loop.empty()) Sh("losetup -d " + loop);
    }
    bool Mount() {
        struct statfs fs;
        mounted = Sh("mount.exfat-fuse -o quiet " + loop + " '" + mnt + "'");
        return mounted && statfs(mnt.c_str(), &fs) == 0 && fs.f_type == FUSE_SUPER_MAGIC;
    }
    bool Unmount() { return Sh("fusermount -u '" + mnt + "'") && !(mounted = false); }
};

}  // namespace

// On exFAT through FUSE, which numbers the folders afresh at each mount
// (keeping the device), a Malvoro project whose Generate is killed at its
// third rename, the disk unmounted and mounted again: the next Generate puts
// the folder right, the earlier project again byte for byte, and never
// refuses it as replaced. Skipped where no such mount can be made.
TEST(MalvoroCommit, AKilledGenerateOnExfatMountedAgainIsPutRight) {
    TempDir tmp(TempDir::OnDisk);
    const std::string dir = tmp.path();
    ExfatDisk disk(dir);
    if (!disk.ready) GTEST_SKIP() << "no exFAT through FUSE on a loop device here";
    ASSERT_TRUE(platform::WriteWholeFile(dir + "in.cfg", RecordBytes(EverythingRecord())));
    const std::string p = disk.mnt + "/p/";
    ASSERT_TRUE(platform::ForceDirectories(p));
    auto generate = [&](const std::string& more) {
        return RunTestTool("quorrel-gen",
                           "--board 29 --yes --cfg " + dir + "in.cfg " + more + " " + p + "everything.qpf");
    };
    ASSERT_EQ(generate("").status, 0);
    const auto earlier = Snapshot(p);
    ASSERT_NE(generate("--time \"2024-05-06 07:08:09\" --kill-at rename:3").status, 0);
    ASSERT_TRUE(platform::FileExists(p + ".quorrel-commit.journal"));
    struct stat before, after;
    ASSERT_EQ(stat((p + "cdcm6208").c_str(), &before), 0);
    ASSERT_TRUE(disk.Unmount());
    ASSERT_TRUE(disk.Mount());
    ASSERT_EQ(stat((p + "cdcm6208").c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino) << "the mount kept the folder's number: nothing is tried";
    const ToolRun next = generate(platform::Format(
        "--time \"2024-05-06 07:08:09\" --at-question \"cp -a '%s' '%sseen'\"", p.c_str(), dir.c_str()));
    EXPECT_EQ(next.status, 0) << next.out;
    EXPECT_EQ(next.out.find("replaced"), std::string::npos) << next.out;
    EXPECT_NE(next.out.find("Information: An earlier Generate into the folder \"" + disk.mnt +
                            "/p\" was interrupted. The project's files have been put back as they were before it, "
                            "and the hidden files it left have been removed.\n"),
              std::string::npos)
        << next.out;
    EXPECT_EQ(Snapshot(dir + "seen/"), earlier);
}

namespace {

// The journal `text` of the form that names folders' identities in the form
// before it, which names none.
std::string WithoutIdentities(const std::string& text) {
    std::string out = "quorrel commit journal 3\n";
    for (size_t at = text.find('\n') + 1, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        if (text.compare(at, 9, "identity\t") != 0) out += text.substr(at, end + 1 - at);
    }
    return out;
}

}  // namespace

// A `back` line added to the journal of a Generate killed while the record
// "everything" is written over the default project and a user's file (at
// three of its renames; on a file system without rename flags, at a copy's
// first half) says the way back was taken where it was not; that journal
// made a done-mark by hand (renamed, or copied beside it, in either form)
// says its files were put in place where they were not. The next Generate
// takes that journal back as an interrupted one, or leaves a file as it
// stands with its earlier version kept and named, and never says the
// Generate was taken back or put the project's files in place. A done-mark
// kept to name the writes its finish kept, then a folder of it deleted,
// stops no Generate: the next names the writes still there and goes on.
TEST(MalvoroCommit, ATakeBacksRecordIsFollowedOnlyWhereTheFolderBearsItOut) {
    TempDir tmp;
    const std::string dir = tmp.path(), p = dir + "p/";
    const std::string journalName = p + ".quorrel-commit.journal", done = p + ".quorrel-commit.done";
    ASSERT_TRUE(platform::WriteWholeFile(dir + "in.cfg", RecordBytes(EverythingRecord())));
    const struct {
        const char* kill;
        bool fat;
    } kills[] = {{"rename:2", false}, {"rename:3", false}, {"rename:6", false}, {"copy-half:7", true}};
    const struct {
        const char* what;
        bool done, copied, identities;  // a done-mark (copied beside the journal), of the form naming identities
    } marks[] = {{"a back line", false, false, true},
                 {"renamed the done-mark", true, false, true},
                 {"copied as the done-mark", true, true, true},
                 {"renamed the done-mark, without identities", true, false, false},
                 {"copied as the done-mark, without identities", true, true, false}};
    for (const auto& m : marks)
        for (const auto& k : kills) {
            SCOPED_TRACE(std::string(m.what) + ", " + k.kill);
            std::filesystem::remove_all(dir + "seen");
            std::filesystem::remove_all(p);
            ASSERT_TRUE(platform::ForceDirectories(p));
            ASSERT_EQ(RunTestTool("quorrel-gen", "--board 29 --yes " + p + "everything.qpf").status, 0);
            ASSERT_TRUE(platform::WriteWholeFile(p + "notes.txt", "the user's notes\n"));
            const auto earlier = Snapshot(p);
            const std::string fat = k.fat ? "--like-fat " : "";
            ASSERT_NE(Everything(dir, p, fat + "--kill-at " + k.kill).status, 0);
            std::string journal = ReadFile(journalName);
            ASSERT_EQ(journal.substr(journal.size() - 5), "\nend\n");
            if (!m.done) {
                ASSERT_TRUE(
                    platform::WriteWholeFile(journalName, journal.substr(0, journal.size() - 4) + "back\nend\n"));
            } else {
                if (!m.identities) journal = WithoutIdentities(journal);
                ASSERT_TRUE(platform::WriteWholeFile(done, journal));
                if (m.copied)
                    ASSERT_TRUE(platform::WriteWholeFile(journalName, journal));
                else
                    ASSERT_EQ(std::remove(journalName.c_str()), 0);
            }
            const ToolRun next = Everything(dir, p, fat + "--at-question \"cp -a '" + p + "' '" + dir + "seen'\"");
            EXPECT_EQ(next.out.find("taken back"), std::string::npos) << next.out;
            EXPECT_EQ(next.out.find("put the project's files in place"), std::string::npos) << next.out;
            if (platform::PathExists(dir + "seen")) {
                EXPECT_EQ(Snapshot(dir + "seen/"), earlier);
                continue;
            }
            // Left as it stands: each earlier file is at its name, or at a hidden name the box names.
            const auto now = Snapshot(p);
            for (const auto& [name, bytes] : earlier) {
                if (bytes == "folder" || (now.count(name) && now.at(name) == bytes)) continue;
                bool named = false;
                for (const auto& [at, held] : now)
                    named = named || (held == bytes && next.out.find(p + at) != std::string::npos);
                EXPECT_TRUE(named) << name << ": " << next.out;
            }
        }

    ASSERT_TRUE(FreshFolder(dir, true));
    const ToolRun written =
        Everything(dir, p,
                   "--at-step removal:1 \"cd '" + p +
                       "' && for f in .quorrel-*.tmp */.quorrel-*.tmp; do printf x >> \\$f; done\"");
    ASSERT_TRUE(platform::FileExists(p + ".quorrel-commit.done")) << written.out;
    std::filesystem::remove_all(p + "cdcm6208");
    const ToolRun next = Everything(dir, p, "");
    EXPECT_EQ(next.status, 0) << next.out;
    EXPECT_NE(next.out.find("\"" + p + ".quorrel-"), std::string::npos) << next.out;
    EXPECT_EQ(next.out.find("cdcm6208/.quorrel-"), std::string::npos) << next.out;
    EXPECT_NE(next.out.find("Generate Quartus Project successfully."), std::string::npos) << next.out;
    EXPECT_FALSE(platform::PathExists(p + ".quorrel-commit.done"));
}

// The Generate after one of the record "everything" over the default
// project killed at its third rename, before it marked its journal done, or
// among its removals once it had, with its first read of that journal or
// done-mark gone wrong (zeroed): the record is read again and followed as
// it stands. The project at its question is the earlier one where the
// killed Generate had not finished, else the one it wrote; the box says
// so, and nothing is refused.
TEST(MalvoroCommit, ARecordReadWrongOnceIsFollowedAsItStands) {
    TempDir tmp;
    const std::string dir = tmp.path(), p = dir + "p/";
    ASSERT_TRUE(platform::WriteWholeFile(dir + "in.cfg", RecordBytes(EverythingRecord())));
    const std::string earlierGenerate = "Information: An earlier Generate into the folder \"" + dir + "p\" ";
    for (const char* kill : {"rename:3", "done:1", "removal:1", "removal:3"}) {
        SCOPED_TRACE(kill);
        std::filesystem::remove_all(dir + "seen");
        std::filesystem::remove_all(p);
        ASSERT_TRUE(platform::ForceDirectories(p));
        ASSERT_EQ(RunTestTool("quorrel-gen", "--board 29 --yes " + p + "everything.qpf").status, 0);
        const auto earlier = Snapshot(p);
        ASSERT_NE(Everything(dir, p, std::string("--kill-at ") + kill).status, 0);
        const bool done = platform::FileExists(p + ".quorrel-commit.done");
        const ToolRun next =
            Everything(dir, p,
                       std::string("--wrong-read ") + (done ? ".quorrel-commit.done" : ".quorrel-commit.journal") +
                           ":1 --at-question \"cp -a '" + p + "' '" + dir + "seen'\"");
        EXPECT_EQ(next.status, 0) << next.out;
        EXPECT_NE(next.out.find(earlierGenerate +
                                (done ? "put the project's files in place, but its clean-up did not finish; the "
                                        "hidden files it left have been removed.\n"
                                      : "was interrupted. The project's files have been put back as they were before "
                                        "it, and the hidden files it left have been removed.\n")),
                  std::string::npos)
            << next.out;
        EXPECT_EQ(Snapshot(dir + "seen/"), done ? Snapshot(p) : earlier);
    }
}
