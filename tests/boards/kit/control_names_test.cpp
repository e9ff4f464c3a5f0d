// golden/control_names/<board>.txt: a control name a line, a shape's with " pen=<width>" and/or " dotted"; # comments.
//
// A pen without "dotted" is solid; the thin dotted pen is "pen=1 dotted".
//
// Every panel of the panel table, the layout-only ones included, is built
// headless and every name of its board's file must be on exactly one live
// control of the panel (the form itself or any control below it), so tests
// and tools find controls by these names; the Gallowyn's GPIO Expansion
// dialog is held to its own file. A board without a file fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "boards/gallowyn/UI_GALLOWYN.h"
#include "boards/gallowyn/UnitGPIO.h"
#include "forms/Graphics.h"
#include "model/MainBoard.h"
#include "shell/BoardPanels.h"
#include "support/HostFixture.h"

namespace {

// The file of each board of the panel table: its folder under src/boards.
struct BoardFile {
    uint8_t boardId;
    const char* file;
};
constexpr BoardFile kBoardFiles[] = {
    {MAINBOARD_VORNEL, "vornel"},       {MAINBOARD_QUASSET, "quasset"},   {MAINBOARD_LUMBRIN, "lumbrin"},
    {MAINBOARD_PELLAVO, "pellavo"},     {MAINBOARD_SKELLAN, "skellan"},   {MAINBOARD_TINDREL, "tindrel"},
    {MAINBOARD_BRENVIK, "brenvik"},     {MAINBOARD_MORVAST, "morvast"},   {MAINBOARD_CALVENNA, "calvenna"},
    {MAINBOARD_FENNICK, "fennick"},     {MAINBOARD_ORVALE, "orvale"},     {MAINBOARD_GALLOWYN, "gallowyn"},
    {MAINBOARD_RESSIK, "ressik"},       {MAINBOARD_WENDARO, "wendaro"},   {MAINBOARD_OSTRIVO, "ostrivo"},
    {MAINBOARD_KELMARIN, "kelmarin"},   {MAINBOARD_NIMBREL, "nimbrel"},   {MAINBOARD_PASTOVIN, "pastovin"},
    {MAINBOARD_DREVALT, "drevalt"},     {MAINBOARD_HOLVENNE, "holvenne"}, {MAINBOARD_MARRICK, "marrick"},
    {MAINBOARD_TOVRELLE, "tovrelle"},   {MAINBOARD_SPINDRA, "spindra"},   {MAINBOARD_KETTERIN, "ketterin"},
    {MAINBOARD_JUNIVAR, "junivar"},     {MAINBOARD_PRAVELLE, "pravelle"}, {MAINBOARD_SORREVAN, "sorrevan"},
    {MAINBOARD_THRENVIK, "threnvik"},   {MAINBOARD_MALVORO, "malvoro"},   {MAINBOARD_FRISANDE, "frisande"},
    {MAINBOARD_GORRIVENT, "gorrivent"}, {MAINBOARD_LAVENROD, "lavenrod"}, {MAINBOARD_RUSKETH, "rusketh"},
    {MAINBOARD_CENDROW, "cendrow"},     {MAINBOARD_AMBREVEL, "ambrevel"},
};

// One line of a names file.
struct NamedControl {
    std::string name;
    int penWidth = 0;  // 0: the file gives no pen
    bool dotted = false;
    int line = 0;
};

// The lines of a names file; false when it cannot be read.
bool ReadNames(const std::string& file, std::vector<NamedControl>& names) {
    std::ifstream lines(std::string(QUORREL_TESTS_DIR) + "/golden/control_names/" + file);
    if (!lines) return false;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        NamedControl c;
        c.line = number;
        words >> c.name;
        for (std::string w; words >> w;) {
            if (w.rfind("pen=", 0) == 0)
                c.penWidth = std::stoi(w.substr(4));
            else if (w == "dotted")
                c.dotted = true;
            else
                ADD_FAILURE() << file << ":" << number << ": unknown word \"" << w << "\"";
        }
        names.push_back(c);
    }
    return true;
}

void Collect(forms::TControl* c, const std::string& name, std::vector<forms::TControl*>& found) {
    if (c->Name() == name) found.push_back(c);
    if (auto* w = dynamic_cast<forms::TWinControl*>(c))
        for (forms::TControl* child : w->Children()) Collect(child, name, found);
}

// Every name of `file` on one control below `root`, with the pen it gives.
void ExpectNames(forms::TControl* root, const std::string& file) {
    std::vector<NamedControl> names;
    ASSERT_TRUE(ReadNames(file, names)) << "no file golden/control_names/" << file;
    for (const NamedControl& n : names) {
        std::vector<forms::TControl*> found;
        Collect(root, n.name, found);
        if (found.size() != 1) {
            ADD_FAILURE() << file << ":" << n.line << ": " << n.name << " is on " << found.size() << " controls";
            continue;
        }
        if (!n.penWidth && !n.dotted) continue;
        auto* shape = dynamic_cast<forms::TShape*>(found[0]);
        if (!shape) {
            ADD_FAILURE() << file << ":" << n.line << ": " << n.name << " is no shape";
            continue;
        }
        if (n.penWidth) {
            EXPECT_EQ(shape->Pen().Width, n.penWidth) << file << ":" << n.line << ": pen of " << n.name;
        }
        EXPECT_EQ(static_cast<int>(shape->Pen().Style),
                  static_cast<int>(n.dotted ? forms::TPenStyle::Dot : forms::TPenStyle::Solid))
            << file << ":" << n.line << ": pen style of " << n.name;
    }
}

using ControlNamesTest = testing_support::HostTest;

TEST_F(ControlNamesTest, EveryPanelCarriesTheNamesAndPensItsBoardsFileGives) {
    for (int id = 1; id <= 255; ++id) {
        const auto boardId = static_cast<uint8_t>(id);
        bool listed = false;
        for (const BoardFile& b : kBoardFiles) listed = listed || b.boardId == boardId;
        EXPECT_EQ(listed, IsBoardInPanelTable(boardId)) << "board " << id << " and the file table";
    }
    for (const BoardFile& b : kBoardFiles) {
        SCOPED_TRACE(b.file);
        forms::TForm* panel = Open(b.boardId);
        ASSERT_NE(panel, nullptr);
        ExpectNames(panel, std::string(b.file) + ".txt");
        if (auto* gallowyn = dynamic_cast<TFormGallowyn*>(panel)) {
            ASSERT_NE(gallowyn->FormGPIO(), nullptr);
            ExpectNames(gallowyn->FormGPIO(), "gallowyn_gpio_dialog.txt");
        }
    }
}

}  // namespace
