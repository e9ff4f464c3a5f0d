// A build that enables several boards, as the build's table may: the host
// starts in the selector, which lists them in ascending id order, and the
// user goes from board to board through it with the real panels. The
// README's recipes for such builds are held to what the program shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "boards/fennick/UI_FENNICK.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/nimbrel/UI_NIMBREL.h"
#include "forms/Application.h"
#include "model/MainBoard.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "shell/BoardPanels.h"
#include "shell/UI_Selector.h"
#include "support/HostFixture.h"
#include "support/ToolChecks.h"

namespace {

class EnabledBoardsTest : public testing_support::HostTest {
protected:
    // What the selector showed each time it was opened.
    struct Seen {
        std::vector<std::string> items;
        std::vector<int> ids;
        int preselected;
        bool cancelEnabled;
    };
    std::vector<Seen> seen;

    void TearDown() override {
        HostTest::TearDown();
        OverrideEnabledBoards({});
    }
    // The next selector: recorded, then `line` chosen by a double click.
    void ChooseInSelector(const std::string& line) {
        user.OnModal([this, line](forms::TForm& f) {
            auto* s = dynamic_cast<TFormBoardSelector*>(&f);
            ASSERT_NE(s, nullptr);
            seen.push_back({s->ListBoxMainBoard->Items(),
                            std::vector<int>(s->m_BoardIdList, s->m_BoardIdList + s->m_nBoardNum),
                            s->GetSelectedBoardId(), s->ButtonCancel->Enabled()});
            const auto& items = s->ListBoxMainBoard->Items();
            const auto at = std::find(items.begin(), items.end(), line);
            ASSERT_NE(at, items.end()) << line;
            user.ClickItem(s->ListBoxMainBoard, static_cast<int>(at - items.begin()));
            user.DoubleClick(s->ListBoxMainBoard);
        });
    }
};

TEST_F(EnabledBoardsTest, SeveralBoardsAreListedInIdOrderAndOpenTheirPanels) {
    const std::set<int> enabled = {101, 17, 10, 3, 1};
    OverrideEnabledBoards([&](uint8_t id) { return enabled.count(id) > 0; });
    const std::vector<std::string> lines = {"Vornel FPGA Board", "Lumbrin FPGA Board", "Fennick FPGA Board",
                                            "Nimbrel FPGA Board", "Ambrevel FPGA Board"};

    // Without the Gallowyn the host starts in the selector, which cannot be cancelled.
    ChooseInSelector("Fennick FPGA Board");
    StartHost();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].items, lines);
    EXPECT_EQ(seen[0].ids, (std::vector<int>{1, 3, 10, 17, 101}));
    EXPECT_EQ(seen[0].preselected, 1);  // the Brenvik the host asks for is not listed
    EXPECT_FALSE(seen[0].cancelEnabled);
    auto* fennick = dynamic_cast<TFormFennick*>(host->BoardForm());
    ASSERT_NE(fennick, nullptr);
    EXPECT_EQ(host->m_MainBoardId, MAINBOARD_FENNICK);

    // From the Fennick's Change Main Board to the Nimbrel.
    ChooseInSelector("Nimbrel FPGA Board");
    user.Click(fennick->ButtonMainBoardSelect);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].items, lines);
    EXPECT_EQ(seen[1].preselected, MAINBOARD_FENNICK);
    EXPECT_TRUE(seen[1].cancelEnabled);
    EXPECT_NE(dynamic_cast<TFormNimbrel*>(host->BoardForm()), nullptr);
    EXPECT_EQ(host->ClientWidth(), 870);
    EXPECT_EQ(host->ClientHeight(), 640);
    // The Fennick saved its settings when the host let it go.
    EXPECT_TRUE(platform::FileExists(dir.path() + "default.cfg"));
}

// A board recipe of the README: a line holding `BOARDS=<list>`, which must
// be a row of a recipe table, and what its second cell says the program shows.
struct Recipe {
    std::string line;
    std::vector<int> list;  // the ids the list names, `all` spelt out
    std::string shows;      // empty: the line is no table row
};

std::vector<int> ParseBoardList(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\''), text.end());
    std::vector<int> ids;
    if (text == "all") {
        for (int id = 0; id < 256; ++id)
            if (IsKnownMainBoard(static_cast<uint8_t>(id))) ids.push_back(id);
        return ids;
    }
    std::stringstream in(text);
    for (std::string id; std::getline(in, id, ';');) ids.push_back(std::stoi(id));
    return ids;
}

std::vector<Recipe> ReadmeRecipes() {
    std::ifstream in(std::string(QUORREL_SOURCE_DIR) + "/README.md");
    EXPECT_TRUE(in) << "README.md";
    // BOARDS= on its own (make's variable), not as the tail of a longer name.
    const std::regex list(R"((?:^|[^A-Za-z0-9_])BOARDS=('[^']*'|[^\s`'|]+))");
    std::vector<Recipe> recipes;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, list)) continue;
        Recipe r{line, ParseBoardList(m[1].str()), {}};
        std::smatch row;
        if (std::regex_match(line, row, std::regex(R"(\|[^|]*\|\s*([^|]*?)\s*\|\s*)"))) r.shows = row[1].str();
        recipes.push_back(r);
    }
    return recipes;
}

// "ids 1 to 11, 13 to 32 and 50": the ids in the order written.
std::vector<int> ParseIdRuns(const std::string& text) {
    std::vector<int> ids;
    const std::regex run(R"((\d+)(?: to (\d+))?)");
    for (std::sregex_iterator it(text.begin(), text.end(), run), end; it != end; ++it) {
        const int first = std::stoi((*it)[1].str());
        const int last = (*it)[2].matched ? std::stoi((*it)[2].str()) : first;
        for (int id = first; id <= last; ++id) ids.push_back(id);
    }
    return ids;
}

// Each recipe started as the program starts: a list holding the Gallowyn
// shows it alone, without a way to the other boards; any other list shows
// the selector, whose lines are the boards the README names. Together the
// recipes reach every board.
TEST_F(EnabledBoardsTest, EveryBoardRecipeOfTheReadmeShowsWhatTheReadmeSays) {
    const std::vector<Recipe> recipes = ReadmeRecipes();
    ASSERT_GE(recipes.size(), 3u);
    const std::regex selector(R"(the selector with (\d+) boards: ids ([0-9a-z ,]+?)(?: \(([^)]*)\))?)");
    std::set<int> reached;
    for (const Recipe& r : recipes) {
        SCOPED_TRACE(r.line);
        ASSERT_FALSE(r.shows.empty()) << "a recipe outside the recipe tables";
        const std::set<int> enabled(r.list.begin(), r.list.end());
        OverrideEnabledBoards([&](uint8_t id) { return enabled.count(id) > 0; });
        seen.clear();
        user.OnModal([this](forms::TForm& f) {
            auto* s = dynamic_cast<TFormBoardSelector*>(&f);
            ASSERT_NE(s, nullptr);
            seen.push_back({s->ListBoxMainBoard->Items(),
                            std::vector<int>(s->m_BoardIdList, s->m_BoardIdList + s->m_nBoardNum),
                            s->GetSelectedBoardId(), s->ButtonCancel->Enabled()});
            user.Click(s->ButtonOK);
        });
        StartHost();

        std::smatch m;
        if (r.shows == "the Gallowyn alone") {
            EXPECT_TRUE(seen.empty()) << "the selector was shown";
            EXPECT_EQ(host->m_MainBoardId, MAINBOARD_GALLOWYN);
            auto* panel = dynamic_cast<TBoardPanelBase*>(host->BoardForm());
            ASSERT_NE(panel, nullptr);
            ASSERT_NE(panel->ButtonMainBoardSelect, nullptr);
            EXPECT_FALSE(panel->ButtonMainBoardSelect->Visible());
            reached.insert(MAINBOARD_GALLOWYN);
        } else if (std::regex_match(r.shows, m, selector)) {
            ASSERT_EQ(seen.size(), 1u) << "no selector at start";
            const std::vector<int> ids = ParseIdRuns(m[2].str());
            EXPECT_EQ(seen[0].ids, ids);
            EXPECT_EQ(std::stoul(m[1].str()), seen[0].ids.size());
            // Names in brackets: each line's board, in the list's order.
            if (m[3].matched) {
                std::vector<std::string> names;
                std::stringstream in(m[3].str());
                for (std::string name; std::getline(in >> std::ws, name, ',');) names.push_back(name);
                ASSERT_EQ(names.size(), seen[0].items.size());
                for (size_t i = 0; i < names.size(); ++i)
                    EXPECT_EQ(seen[0].items[i].substr(0, seen[0].items[i].find(' ')), names[i]);
            }
            reached.insert(seen[0].ids.begin(), seen[0].ids.end());
        } else {
            ADD_FAILURE() << "the test does not read \"" << r.shows << "\"";
        }
        host.reset();
        forms::Application().SetMainForm(nullptr);
    }
    std::set<int> every;
    for (int id = 0; id < 256; ++id)
        if (IsKnownMainBoard(static_cast<uint8_t>(id))) every.insert(id);
    EXPECT_EQ(reached, every);
}

// quorrel-gen of a build without the Gallowyn: the host starts in the
// selector, which the tool leaves unanswered, and the tool still opens the
// board it is given, the selector's first board among them. The projects
// and the boxes are those of this build's tool.
TEST(EnabledBoardsTool, ABuildWithoutTheGallowynGeneratesItsBoards) {
    struct Case {
        int board;
        const char* golden;
        const char* project;
    };
    for (const Case& c : {Case{MAINBOARD_BRENVIK, "brenvik/default", "F1_MORVAST"},
                          Case{MAINBOARD_SORREVAN, "sorrevan/default", "SORREVAN"}}) {
        SCOPED_TRACE(c.golden);
        std::string boxes[2];
        int k = 0;
        for (const char* tool : {"quorrel-gen-7-27", "quorrel-gen"}) {
            testing_support::TempDir out;
            const testing_support::ToolRun run = testing_support::RunTestTool(
                tool, "--board " + std::to_string(c.board) + " --time \"2024-05-06 07:08:09\" " + out.path() +
                          c.project + ".qpf");
            ASSERT_EQ(run.status, 0) << tool << "\n" << run.out;
            boxes[k] = run.out;
            for (size_t at; (at = boxes[k].find(out.path())) != std::string::npos;)
                boxes[k].replace(at, out.path().size(), "<folder>/");
            ++k;
            for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
                EXPECT_EQ(testing_support::ReadFile(out.path() + c.project + ext),
                          testing_support::ReadFile(std::string(QUORREL_TESTS_DIR) + "/golden/" + c.golden + "/" +
                                                    c.project + ext))
                    << tool << " " << ext;
        }
        EXPECT_EQ(boxes[0], boxes[1]);
    }
}

}  // namespace
