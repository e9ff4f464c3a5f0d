// Whole projects of the Junivar and the Tovrelle: golden files made by
// quorrel-gen and read back by tclsh and verilator, a batch run of each
// checked folder by folder, and a sweep of every listed card on each header.
#include <filesystem>
#include <map>
#include <set>

#include "support/BatchBoards.h"
#include "platform/Files.h"
#include "support/GoldenProject.h"
#include "support/ToolChecks.h"

using namespace batch_boards;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// The project files of `project` in `folder` against golden/<golden>/, each
// .qsf/.sdc sourced by tclsh and the .v linted.
void ExpectProject(const std::string& folder, const std::string& project, const std::string& golden) {
    for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
        ExpectGolden(ReadFile(folder + project + ext), golden + project + ext);
    EXPECT_TRUE(CheckQpfFile(folder + project + ".qpf").ok);
    for (const char* ext : {".qsf", ".sdc"}) {
        const ToolResult r = TclSourceProjectFile(folder + project + ext);
        EXPECT_TRUE(r.ok) << ext << "\n" << r.output;
    }
    const ToolResult lint = VerilatorLint(folder + project + ".v", project);
    EXPECT_TRUE(lint.ok) << lint.output;
}

std::string Args(int boardId, const std::string& cfg) {
    std::string a = "--board " + std::to_string(boardId) + " --time \"2024-05-06 07:08:09\"";
    return cfg.empty() ? a : a + " --cfg " + cfg;
}

}  // namespace

TEST(BatchBoardProjects, GoldenProjectsPassTheToolChecks) {
    struct Case {
        int boardId;
        const char* golden;
        std::string record;  // empty: the start-up settings
        std::string project;
    } cases[] = {
        {MAINBOARD_JUNIVAR, "junivar/default", "", "JUNIVAR"},
        {MAINBOARD_JUNIVAR, "junivar/everything", RecordBytes(JunivarEverything()), "everything"},
        {MAINBOARD_TOVRELLE, "tovrelle/default", "", "TOVRELLE"},
        {MAINBOARD_TOVRELLE, "tovrelle/everything", RecordBytes(TovrelleEverything()), "everything"},
    };
    // Each has its boxes.txt: the boxes shown are compared too.
    for (const Case& c : cases) ExpectGoldenProject(c.boardId, c.golden, c.project, c.record);
}

// Left Control held: one project folder per card of the list from entry 1,
// named by the board's format, beside the chosen file; no box. One project
// of each batch is compared byte for byte.
TEST(BatchBoardProjects, ABatchRunWritesOneFolderPerCard) {
    struct Case {
        int boardId;
        const char* format;
        uint8_t connectorType;
        std::string record;
        const char* golden;  // the folder compared with golden/<golden>/
        uint8_t card;        // a card whose project must hold `text`, and not `notText`
        const char *text, *notText;
    } cases[] = {
        // The 80-pin card's project is the pair without prefixes.
        {MAINBOARD_JUNIVAR, "JUNIVAR_GPIO_%s", CONNECTOR_GPIO80, "", "JUNIVAR_GPIO_GPIO_Default",
         DAUGHTER_POMRET_GPIO, "# GPIO_0_1, ", "-to GPIO_0_"},
        // Every project keeps the user's prefix.
        {MAINBOARD_TOVRELLE, "TOVRELLE_GPIO_%s", CONNECTOR_GPIO40, RecordBytes(TovrelleEverything()),
         "TOVRELLE_GPIO_GPIO_Default", DAUGHTER_PAVLET, "-to CAM_", "-to GPIO_0_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        TempDir dir;
        std::string cfg;
        if (!c.record.empty()) {
            cfg = dir.path() + "in.cfg";
            ASSERT_TRUE(platform::WriteWholeFile(cfg, c.record));
        }
        const std::string base = dir.path() + "out/";
        ASSERT_TRUE(platform::ForceDirectories(base));
        const ToolRun run = RunTestTool("quorrel-gen", Args(c.boardId, cfg) + " --ctrl " + base + "mine.qpf");
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out, "");

        uint8_t ids[256];
        const int n = BuildCardIdList(c.connectorType, false, VOLTAGE_2V5, ids);
        std::set<std::string> expected, found;
        for (int i = 1; i < n; ++i) expected.insert(BatchProjectName(c.format, ids[i]));
        EXPECT_EQ(expected.size(), size_t(n - 1));
        for (const auto& e : fs::directory_iterator(base)) found.insert(e.path().filename().string());
        EXPECT_EQ(found, expected);
        for (const std::string& name : expected)
            for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
                EXPECT_TRUE(platform::FileExists(base + name + "/" + name + ext)) << name << ext;
        const std::string one = BatchProjectName(c.format, c.card);
        const std::string qsf = ReadFile(base + one + "/" + one + ".qsf");
        EXPECT_NE(qsf.find(c.text), std::string::npos) << one;
        EXPECT_EQ(qsf.find(c.notText), std::string::npos) << one;
        const std::string board = c.boardId == MAINBOARD_JUNIVAR ? "junivar" : "tovrelle";
        ExpectProject(base + c.golden + "/", c.golden, board + "/batch/" + c.golden + "/");
    }
}

// Every card of the list on each header generates, and no two active pins
// share a location.
class JunivarSweep : public PanelTest<TFormJunivar> {};
class TovrelleSweep : public PanelTest<TFormTovrelle> {};

namespace {

void ExpectNoSharedLocation(TBoardPanelBase* panel) {
    TMainBoard board;
    ASSERT_EQ(panel->BuildModel(&board), "");
    std::map<std::string, std::string> taken;
    for (int c = 0; c < board.GetConnectorCount(); ++c)
        for (int k = 0; k < board.GetConnector(c)->PinCount(); ++k) {
            const TPin* p = board.GetConnector(c)->GetPin(k);
            if (!p || !IsUsedDirection(p->GetDirection()) || p->GetLocation().empty()) continue;
            const auto [at, fresh] = taken.emplace(p->GetLocation(), p->GetName());
            EXPECT_TRUE(fresh) << p->GetLocation() << ": " << at->second << " and " << p->GetName();
        }
}

}  // namespace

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

TEST_F(TovrelleSweep, EveryListedCardGeneratesOnTheHeaderWithEveryGroup) {
    Open(MAINBOARD_TOVRELLE);
    Load(WriteCfg("all.cfg", RecordBytes(TovrelleEverything())));
    auto* combo = Find<forms::TComboBox>("ComboBoxGpio");
    for (int e = 1; e < combo->ItemCount(); ++e) {
        user.Choose(combo, e);
        SCOPED_TRACE(combo->Text());
        ExpectNoSharedLocation(panel);
        user.ClearRecord();
        EXPECT_TRUE(GenerateP()) << ::testing::PrintToString(BoxTexts());
    }
    EXPECT_EQ(combo->ItemCount(), 10);
}
