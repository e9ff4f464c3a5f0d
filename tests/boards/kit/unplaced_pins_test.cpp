// The warning after a Generate whose project has pins without an FPGA
// location: quorrel-gen on boards whose tables are incomplete and on one
// whose tables are whole, each warning held to the project files it
// speaks of, and the texts for one, a few and many pins.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "generate/UnplacedPins.h"
#include "model/MainBoard.h"
#include "support/LocationChecks.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"
#include "tools/PanelDriver.h"

namespace {

using namespace testing_support;

struct BoardCase {
    int board;
    const char* project;
    int unplaced, ports;  // 0 unplaced: no warning
};

// The default project of each board, at its first start. The warning is the
// last box; its counts and names are the .qsf's ports without a location,
// which the .htm lists, and nothing about them changes the files (the
// golden projects hold them byte for byte).
TEST(UnplacedPins, TheWarningCountsAndNamesThePinsTheFilesLeaveUnplaced) {
    for (const BoardCase& c :
         {BoardCase{MAINBOARD_VORNEL, "VORNEL", 178, 180}, BoardCase{MAINBOARD_RUSKETH, "RUSKETH", 117, 118},
          BoardCase{MAINBOARD_ORVALE, "ORVALE", 6, 7}, BoardCase{MAINBOARD_OSTRIVO, "OSTRIVO", 0, 0},
          BoardCase{MAINBOARD_SORREVAN, "SORREVAN", 0, 0}}) {
        SCOPED_TRACE(c.project);
        TempDir out;
        const ToolRun run =
            RunTestTool("quorrel-gen", "--board " + std::to_string(c.board) + " " + out.path() + c.project + ".qpf");
        ASSERT_EQ(run.status, 0) << run.out;
        const QsfPlacement qsf = ReadQsfPlacement(ReadFile(out.path() + c.project + ".qsf"));
        EXPECT_EQ(static_cast<int>(qsf.unplaced.size()), c.unplaced);
        if (c.unplaced == 0) {
            EXPECT_EQ(run.out.find("FPGA location"), std::string::npos) << run.out;
            continue;
        }
        EXPECT_EQ(static_cast<int>(qsf.ports.size()), c.ports);
        std::string names;
        for (size_t k = 0; k < 5; ++k) names += (k ? ", " : "") + qsf.unplaced[k];
        const std::string warning =
            "Warning: " + std::to_string(c.unplaced) + " of the " + std::to_string(c.ports) + " pins of the project " +
            c.project + " have no FPGA location yet: " + names + " and " + std::to_string(c.unplaced - 5) +
            " more.\r\nThe pin table " + c.project +
            ".htm lists them. Their locations must be assigned before the board is programmed.\n";
        ASSERT_GE(run.out.size(), warning.size());
        EXPECT_EQ(run.out.substr(run.out.size() - warning.size()), warning) << run.out;
        const std::string htm = ReadFile(out.path() + c.project + ".htm");
        for (const std::string& name : qsf.unplaced) EXPECT_NE(htm.find(name), std::string::npos) << name;
    }
}

TEST(UnplacedPins, OneAFewAndManyPinsAreSaidInPlainWords) {
    struct Case {
        std::vector<std::string> names;
        std::string said;
    };
    const std::string tail = " before the board is programmed.";
    for (const Case& c : {Case{{}, ""},
                          Case{{"A"},
                               "1 of the 9 pins of the project P has no FPGA location yet: A.\r\n"
                               "The pin table P.htm lists it. Its location must be assigned" +
                                   tail},
                          Case{{"A", "B", "C"},
                               "3 of the 9 pins of the project P have no FPGA location yet: A, B and C.\r\n"
                               "The pin table P.htm lists them. Their locations must be assigned" +
                                   tail},
                          Case{{"A", "B", "C", "D", "E"},
                               "5 of the 9 pins of the project P have no FPGA location yet: "
                               "A, B, C, D and E.\r\nThe pin table P.htm lists them. "
                               "Their locations must be assigned" +
                                   tail},
                          Case{{"A", "B", "C", "D", "E", "F"},
                               "6 of the 9 pins of the project P have no FPGA location yet: "
                               "A, B, C, D, E and 1 more.\r\nThe pin table P.htm lists them. "
                               "Their locations must be assigned" +
                                   tail}}) {
        EXPECT_EQ(UnplacedPinsWarning(TUnplacedPins{"P", 9, c.names}), c.said);
    }
}

// A batch says it once, for the projects that have such pins; a batch
// whose projects are all placed says nothing.
TEST(UnplacedPins, ABatchNamesEachProjectWithUnplacedPins) {
    const TUnplacedPins placed{"B_ONE", 10, {}};
    const TUnplacedPins two{"B_TWO", 20, {"X[0]", "X[1]"}};
    const TUnplacedPins three{"B_THREE", 30, {"Y"}};
    EXPECT_EQ(UnplacedPinsWarning(std::vector<TUnplacedPins>{}), "");
    EXPECT_EQ(UnplacedPinsWarning(std::vector<TUnplacedPins>{placed, placed}), "");
    EXPECT_EQ(UnplacedPinsWarning(std::vector<TUnplacedPins>{placed, two}),
              "1 of the 2 projects has pins without an FPGA location yet:\r\n"
              "B_TWO: 2 of its 20 pins (X[0] and X[1]), listed in B_TWO.htm\r\n"
              "Their locations must be assigned before the board is programmed.");
    EXPECT_EQ(UnplacedPinsWarning(std::vector<TUnplacedPins>{two, placed, three}),
              "2 of the 3 projects have pins without an FPGA location yet:\r\n"
              "B_TWO: 2 of its 20 pins (X[0] and X[1]), listed in B_TWO.htm\r\n"
              "B_THREE: 1 of its 30 pins (Y), listed in B_THREE.htm\r\n"
              "Their locations must be assigned before the board is programmed.");
}

// The README's first paragraph names the boards whose tables are still
// incomplete: exactly those whose project at the first start warns.
TEST(UnplacedPins, TheReadmeNamesTheBoardsWhoseDefaultProjectWarns) {
    std::string readme = ReadFile(std::string(QUORREL_SOURCE_DIR) + "/README.md");
    readme = readme.substr(0, readme.find("\n## "));
    std::replace(readme.begin(), readme.end(), '\n', ' ');
    std::smatch m;
    ASSERT_TRUE(std::regex_search(readme, m,
                                  std::regex(R"(the pin tables of (\d+) boards are still incomplete \(the ([^)]*)\))")))
        << readme;
    std::set<std::string> named;
    const std::string list = std::regex_replace(m[2].str(), std::regex(" and "), ", ");
    std::stringstream in(list);
    for (std::string name; std::getline(in >> std::ws, name, ',');) named.insert(name);
    EXPECT_EQ(named.size(), std::stoul(m[1].str()));

    std::set<std::string> warned;
    for (const uint8_t id : panel_driver::PanelBoardIds()) {
        TempDir out;
        const ToolRun run = RunTestTool("quorrel-gen", "--board " + std::to_string(id) + " " + out.path() + "P.qpf");
        if (run.out.find(" no FPGA location yet: ") == std::string::npos) continue;
        TMainBoard board;
        board.m_BoardId = id;
        const std::string name = board.GetDisplayName();
        warned.insert(name.substr(0, name.find(' ')));
    }
    EXPECT_EQ(named, warned);
}

}  // namespace
