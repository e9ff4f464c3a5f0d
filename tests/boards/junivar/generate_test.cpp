// Whole projects of the Junivar: golden files made by quorrel-gen and read
// back by tclsh and verilator, a batch run checked folder by folder, a batch
// that holds to its question and one killed at a commit, and a sweep of
// every listed card on each header.
#include <algorithm>
#include <csignal>

#include "support/BatchBoardChecks.h"

using namespace batch_boards;

// Each has its boxes.txt: the boxes shown are compared too.
TEST(JunivarProjects, GoldenProjectsPassTheToolChecks) {
    ExpectGoldenProject(MAINBOARD_JUNIVAR, "junivar/default", "JUNIVAR", "");
    ExpectGoldenProject(MAINBOARD_JUNIVAR, "junivar/everything", "everything", RecordBytes(JunivarEverything()));
}

TEST(JunivarProjects, ABatchRunWritesOneFolderPerCard) {
    // The 80-pin card's project is the pair without prefixes.
    ExpectBatchRun({MAINBOARD_JUNIVAR, "JUNIVAR_GPIO_%s", CONNECTOR_GPIO80, "", "JUNIVAR_GPIO_GPIO_Default",
                    DAUGHTER_POMRET_GPIO, "# GPIO_0_1, ", "-to GPIO_0_"});
}

// Every card of the list generates, and no two active pins share a location.
class JunivarSweep : public PanelTest<TFormJunivar> {};

TEST_F(JunivarSweep, EveryListedCardGeneratesOnEachHeader) {
    Open(MAINBOARD_JUNIVAR);
    auto* combo0 = Find<forms::TComboBox>("ComboBoxGpio0");
    auto* combo1 = Find<forms::TComboBox>("ComboBoxGpio1");
    int generated = 0;
    for (forms::TComboBox* combo : {combo0, combo1})
        for (int e = 1; e < combo->ItemCount(); ++e) {
            // The header an 80-pin card locked is freed through its partner.
            for (forms::TComboBox* c : {combo0, combo1, combo0})
                if (c->Enabled()) user.Choose(c, 0);
            user.Choose(combo, e);
            SCOPED_TRACE(combo->Name() + " " + combo->Text());
            ExpectNoSharedLocation(panel);
            user.ClearRecord();
            EXPECT_TRUE(GenerateP()) << ::testing::PrintToString(BoxTexts());
            ++generated;
        }
    EXPECT_EQ(generated, 20);
}

namespace {

// The projects of a Junivar batch, in the order the batch writes them.
std::vector<std::string> BatchProjects() {
    uint8_t ids[256];
    const int n = BuildCardIdList(CONNECTOR_GPIO80, false, VOLTAGE_2V5, ids);
    std::vector<std::string> names;
    for (int i = 1; i < n; ++i) names.push_back(BatchProjectName("JUNIVAR_GPIO_%s", ids[i]));
    return names;
}

// A batch into `base` (its file mine.qpf) with the left Control key held.
ToolRun Batch(const std::string& base, const std::string& more) {
    return RunTestTool("quorrel-gen",
                       "--board " + std::to_string(MAINBOARD_JUNIVAR) + " --ctrl " + more + " " + base + "mine.qpf");
}

}  // namespace

// A project file changed while the batch's question is open: every project
// is checked before the first is written, so the batch stops with nothing
// written at all (another time stamp would show any project rewritten) and
// its box names the file.
TEST(JunivarBatch, AProjectChangedAtTheQuestionStopsTheBatchBeforeItsFirstProject) {
    TempDir dir;
    const std::string base = dir.path() + "out/";
    ASSERT_TRUE(platform::ForceDirectories(base));
    ASSERT_EQ(Batch(base, "--time \"2024-05-06 07:08:09\"").status, 0);
    const std::string sixth = BatchProjects().at(5);
    const std::string qsf = base + sixth + "/" + sixth + ".qsf";
    auto expected = Snapshot(base);
    expected[sixth + "/" + sixth + ".qsf"] += "# mine\n";

    const ToolRun run =
        Batch(base, "--yes --time \"2025-01-02 03:04:05\" --at-question \"echo '# mine' >> '" + qsf + "'\"");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Snapshot(base), expected);
    EXPECT_NE(run.out.find("Error: The file \"" + qsf +
                           "\" has changed since the project's files were checked. Nothing has been written; "
                           "generate again to be asked about it.\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("part-way"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("successfully"), std::string::npos) << run.out;
}

// A batch makes each project's folder at its commit, just before that
// project's journal, which says so: killed at a commit it leaves at most the
// folder of the project it was writing, never an empty one, and the next
// batch puts that folder right before its question. A No there leaves no
// empty folder and no hidden file; a Yes fills every folder. At the
// question, before anything is written, no folder is made.
TEST(JunivarBatch, AKilledBatchLeavesNoEmptyFolderAfterTheNext) {
    struct Kill {
        const char* at;
        size_t folders;  // the project folders the killed batch leaves
    };
    std::vector<std::string> sorted = BatchProjects();
    std::sort(sorted.begin(), sorted.end());
    for (const Kill& k : {Kill{"folder:1", 0}, Kill{"journal:2", 1}, Kill{"journal:5", 4}, Kill{"rename:6", 2},
                          Kill{"rename:9", 2}, Kill{"rename:12", 3}, Kill{"rename:30", 6}, Kill{"done:4", 4}}) {
        SCOPED_TRACE(k.at);
        TempDir dir;
        const std::string base = dir.path() + "out/";
        ASSERT_TRUE(platform::ForceDirectories(base));
        const std::string listing = dir.path() + "at-question";
        // Killed: the shell that ran it says 128 + SIGKILL.
        EXPECT_EQ(Batch(base, "--at-question \"ls -A '" + base + "' > '" + listing + "'\" --kill-at " + k.at).status,
                  128 + SIGKILL);
        EXPECT_EQ(ReadFile(listing), "");
        const std::vector<std::string> left = FilesIn(base);
        EXPECT_EQ(left.size(), k.folders);
        for (const std::string& f : left) EXPECT_FALSE(FilesIn(base + f).empty()) << f;

        // Answered No: what the killed batch left is put right, nothing more is written.
        const ToolRun no = Batch(base, "");
        EXPECT_EQ(no.out.find("successfully"), std::string::npos) << no.out;
        for (const auto& [name, bytes] : Snapshot(base)) {
            EXPECT_EQ(platform::ExtractFileName(name).rfind(".quorrel-", 0), std::string::npos) << name;
            if (bytes == "folder") {
                EXPECT_FALSE(FilesIn(base + name).empty()) << name;
            }
        }

        const ToolRun next = Batch(base, "--yes");
        EXPECT_EQ(next.status, 0) << next.out;
        EXPECT_EQ(FilesIn(base), sorted);
        for (const auto& [name, bytes] : Snapshot(base)) {
            EXPECT_EQ(platform::ExtractFileName(name).rfind(".quorrel-", 0), std::string::npos) << name;
            if (bytes == "folder") {
                EXPECT_FALSE(FilesIn(base + name).empty()) << name;
            }
        }
    }
}
