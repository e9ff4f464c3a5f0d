// The warning after a Generate whose project has pins without an FPGA
// location: quorrel-gen on boards whose tables are incomplete, on boards
// whose tables leave pins without a location on purpose and on boards
// whose tables are whole, each warning held to the project files it speaks
// of, and the texts for one, a few and many pins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "boards/holvenne/CONFIG_HOLVENNE.h"
#include "generate/UnplacedPins.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "platform/Files.h"
#include "support/LocationChecks.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"
#include "tools/PanelDriver.h"

namespace {

using namespace testing_support;

// A record of a board: its start-up record (no file), or a fixture record,
// one of the fullest records under tests/golden/control_tree/.
std::string FixtureRecord(const std::string& name) {
    return std::string(QUORREL_TESTS_DIR) + "/golden/control_tree/" + name + ".cfg";
}

// The Holvenne's fullest record with the SDI card on its HSMC port, whose
// pins reach the port's positions that its table leaves unknown.
std::string HolvenneWithSdiCard(const TempDir& dir) {
    std::string record = ReadFile(FixtureRecord("020_holvenne"));
    record.at(offsetof(HOLVENNE_CONFIG, nHsmcDaughterId)) = static_cast<char>(DAUGHTER_SDI);
    const std::string path = dir.path() + "holvenne_sdi.cfg";
    EXPECT_TRUE(platform::WriteWholeFile(path, record));
    return path;
}

ToolRun Generate(int board, const std::string& cfg, const std::string& qpf) {
    return RunTestTool("quorrel-gen",
                       "--board " + std::to_string(board) + (cfg.empty() ? "" : " --cfg " + cfg) + " " + qpf);
}

// The project of each board as the case gives it. The warning is the last
// box; it counts and names the ports whose location the tables do not know,
// which the .htm lists, and nothing about them changes the files (the golden
// projects hold them byte for byte). The pins the tables leave without a
// location on purpose, the HPS pins and the DDR3 strobes' negative halves,
// still get no location line in the .qsf, and the warning never names them.
TEST(UnplacedPins, TheWarningCountsOnlyThePinsWhoseLocationIsUnknown) {
    struct BoardCase {
        int board;
        const char* record;  // "": the start-up record; "sdi": the Holvenne with its SDI card
        const char* project;
        int unplaced, ports;   // the pins the warning counts (0: no warning), and the ports
        int withoutLocation;   // the .qsf's ports without a location line
        const char* notNamed;  // a name the box must not hold
    };
    for (const BoardCase& c : {
             BoardCase{MAINBOARD_VORNEL, "", "VORNEL", 178, 180, 178, ""},
             BoardCase{MAINBOARD_RUSKETH, "", "RUSKETH", 117, 118, 117, ""},
             BoardCase{MAINBOARD_ORVALE, "", "ORVALE", 6, 7, 6, ""},
             BoardCase{MAINBOARD_GALLOWYN, "012_gallowyn", "GALLOWYN", 687, 787, 687, ""},
             BoardCase{MAINBOARD_HOLVENNE, "sdi", "HOLVENNE", 1, 278, 1, ""},
             BoardCase{MAINBOARD_KETTERIN, "024_ketterin", "KETTERIN", 0, 237, 120, "HPS_"},
             BoardCase{MAINBOARD_MARRICK, "021_marrick", "MARRICK", 0, 340, 128, "HPS_"},
             BoardCase{MAINBOARD_LAVENROD, "032_lavenrod", "LAVENROD", 0, 399, 135, "HPS_"},
             BoardCase{MAINBOARD_PRAVELLE, "026_pravelle", "PRAVELLE", 0, 208, 2, "DQS_n"},
             BoardCase{MAINBOARD_THRENVIK, "028_max10", "THRENVIK", 0, 285, 3, "DQS_n"},
             BoardCase{MAINBOARD_OSTRIVO, "", "OSTRIVO", 0, 0, 0, ""},
             BoardCase{MAINBOARD_SORREVAN, "", "SORREVAN", 0, 0, 0, ""},
         }) {
        SCOPED_TRACE(c.project);
        TempDir out;
        const std::string record = std::string(c.record) == "sdi" ? HolvenneWithSdiCard(out)
                                   : *c.record                    ? FixtureRecord(c.record)
                                                                  : std::string();
        const ToolRun run = Generate(c.board, record, out.path() + c.project + ".qpf");
        ASSERT_EQ(run.status, 0) << run.out;
        const QsfPlacement qsf = ReadQsfPlacement(ReadFile(out.path() + c.project + ".qsf"));
        EXPECT_EQ(static_cast<int>(qsf.unplaced.size()), c.withoutLocation);
        EXPECT_EQ(static_cast<int>(qsf.unknown.size()), c.unplaced);
        if (*c.notNamed) {
            EXPECT_EQ(run.out.find(c.notNamed), std::string::npos) << run.out;
        }
        if (c.unplaced == 0) {
            EXPECT_EQ(run.out.find("FPGA location"), std::string::npos) << run.out;
            continue;
        }
        ASSERT_EQ(static_cast<int>(qsf.unknown.size()), c.unplaced);
        EXPECT_EQ(static_cast<int>(qsf.ports.size()), c.ports);
        const bool one = c.unplaced == 1;
        if (one) {
            EXPECT_EQ(qsf.unknown[0], "K1_SDI_TX_N[2]");  // the Holvenne's, at HSMC position 20 or 27
        }
        std::string names;
        for (size_t k = 0; k < std::min<size_t>(5, qsf.unknown.size()); ++k) names += (k ? ", " : "") + qsf.unknown[k];
        if (!one) names += " and " + std::to_string(c.unplaced - 5) + " more";
        const std::string warning = "Warning: " + std::to_string(c.unplaced) + " of the " + std::to_string(c.ports) +
                                    " pins of the project " + c.project + (one ? " has" : " have") +
                                    " no FPGA location yet: " + names + ".\r\nThe pin table " + c.project +
                                    ".htm lists " + (one ? "it. Its location" : "them. Their locations") +
                                    " must be assigned before the board is programmed.\n";
        ASSERT_GE(run.out.size(), warning.size());
        EXPECT_EQ(run.out.substr(run.out.size() - warning.size()), warning) << run.out;
        const std::string htm = ReadFile(out.path() + c.project + ".htm");
        for (const std::string& name : qsf.unknown) EXPECT_NE(htm.find(name), std::string::npos) << name;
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
    // A project of one pin has no "1 of the 1 pins".
    EXPECT_EQ(UnplacedPinsWarning(TUnplacedPins{"P", 1, {"A"}}),
              "The only pin of the project P has no FPGA location yet: A.\r\n"
              "The pin table P.htm lists it. Its location must be assigned" +
                  tail);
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
    EXPECT_EQ(UnplacedPinsWarning(std::vector<TUnplacedPins>{placed, three}),
              "1 of the 2 projects has a pin without an FPGA location yet:\r\n"
              "B_THREE: 1 of its 30 pins (Y), listed in B_THREE.htm\r\n"
              "Its location must be assigned before the board is programmed.");
    EXPECT_EQ(UnplacedPinsWarning(std::vector<TUnplacedPins>{TUnplacedPins{"B_ONE", 1, {"Z"}}}),
              "The only project has a pin without an FPGA location yet:\r\n"
              "B_ONE: its only pin (Z), listed in B_ONE.htm\r\n"
              "Its location must be assigned before the board is programmed.");
    EXPECT_EQ(UnplacedPinsWarning(std::vector<TUnplacedPins>{two, placed, three}),
              "2 of the 3 projects have pins without an FPGA location yet:\r\n"
              "B_TWO: 2 of its 20 pins (X[0] and X[1]), listed in B_TWO.htm\r\n"
              "B_THREE: 1 of its 30 pins (Y), listed in B_THREE.htm\r\n"
              "Their locations must be assigned before the board is programmed.");
    // A batch that stopped part-way counts only the projects it wrote, and says so.
    EXPECT_EQ(UnplacedPinsWarning(std::vector<TUnplacedPins>{placed, two}, true),
              "1 of the 2 projects it generated has pins without an FPGA location yet:\r\n"
              "B_TWO: 2 of its 20 pins (X[0] and X[1]), listed in B_TWO.htm\r\n"
              "Their locations must be assigned before the board is programmed.");
    EXPECT_EQ(UnplacedPinsWarning(std::vector<TUnplacedPins>{three}, true),
              "The only project it generated has a pin without an FPGA location yet:\r\n"
              "B_THREE: 1 of its 30 pins (Y), listed in B_THREE.htm\r\n"
              "Its location must be assigned before the board is programmed.");
}

// The README's first paragraph names the boards whose tables are still
// incomplete: exactly those with a project that warns, over the start-up
// record and the fixture record of every board, and the one card that
// reaches the Holvenne's unknown positions.
TEST(UnplacedPins, TheReadmeNamesTheBoardsWhoseProjectsWarn) {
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

    TempDir out;
    std::vector<std::pair<int, std::string>> records;  // board, record ("" for the start-up one)
    for (const uint8_t id : panel_driver::PanelBoardIds()) records.emplace_back(id, "");
    for (const auto& f : std::filesystem::directory_iterator(std::string(QUORREL_TESTS_DIR) + "/golden/control_tree"))
        if (f.path().extension() == ".cfg")
            records.emplace_back(std::stoi(f.path().stem().string()), f.path().string());
    records.emplace_back(MAINBOARD_HOLVENNE, HolvenneWithSdiCard(out));
    EXPECT_GT(records.size(), 2 * panel_driver::PanelBoardIds().size());

    std::set<std::string> warned;
    for (const auto& [id, record] : records) {
        SCOPED_TRACE(record);
        TempDir project;
        const ToolRun run = Generate(id, record, project.path() + "P.qpf");
        ASSERT_EQ(run.status, 0) << run.out;
        if (run.out.find(" no FPGA location yet: ") == std::string::npos) continue;
        TMainBoard board;
        board.m_BoardId = static_cast<uint8_t>(id);
        const std::string name = board.GetDisplayName();
        warned.insert(name.substr(0, name.find(' ')));
    }
    EXPECT_EQ(named, warned);
}

}  // namespace
