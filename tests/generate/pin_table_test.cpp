// The rows of the pin table page: which cells a used pin gets on an
// on-board group and on expansion connectors of each kind.
#include <gtest/gtest.h>

#include "generate/Quorrel.h"
#include "model/MainBoard.h"
#include "support/TestSupport.h"

using namespace testing_support;

namespace {

// Builds the row exactly as AddCell writes left-aligned data cells without a colour, so the number
// of cells and their order are compared along with the text.
std::string Row(const std::vector<std::string>& cells) {
    std::string s = "<tr>\r\n";
    for (const std::string& c : cells) s += "   <td align=\"left\">" + c + "</td>\r\n";
    return s + "</tr>\r\n";
}

TEST(PinTable, CellsOfAUsedPin) {
    struct Case {
        const char* what;
        uint8_t type;
        uint8_t daughterType;
        const char* name;
        int index;
        std::vector<std::string> cells;
    } cases[] = {
        {"group: a $ name is shown like any other",
         CONNECTOR_NONE,
         CONNECTOR_NONE,
         "$G",
         0,
         {"$G", "L1", "output", "2.5 V"}},
        {"HSMC: a $ name hides location, direction and standard",
         CONNECTOR_HSMC,
         CONNECTOR_HSMC,
         "$R",
         5,
         {"$R", "-", "-", "-", "5"}},
        {"HSMC: an empty name is not a $ name",
         CONNECTOR_HSMC,
         CONNECTOR_HSMC,
         "",
         7,
         {"", "L1", "output", "2.5 V", "7"}},
        {"HSMC: a $ later in the name does not count",
         CONNECTOR_HSMC,
         CONNECTOR_HSMC,
         "A$",
         8,
         {"A$", "L1", "output", "2.5 V", "8"}},
        {"Tarvel with an HSMC card: both index cells",
         CONNECTOR_TARVEL,
         CONNECTOR_HSMC,
         "$T",
         12,
         {"$T", "-", "-", "-", "12", "12"}},
        {"FMC: last place of row H",
         CONNECTOR_FMC_HPC,
         CONNECTOR_FMC_HPC,
         "F",
         320,
         {"F", "L1", "output", "2.5 V", "H40"}},
        {"FMC: row I is skipped", CONNECTOR_FMC_HPC, CONNECTOR_FMC_HPC, "F", 321, {"F", "L1", "output", "2.5 V", "J1"}},
        {"FMC LPC: second row letter",
         CONNECTOR_FMC_LPC,
         CONNECTOR_FMC_LPC,
         "F",
         82,
         {"F", "L1", "output", "2.5 V", "C2"}},
        {"FMC: past row K a plain number",
         CONNECTOR_FMC_HPC,
         CONNECTOR_FMC_LPC,
         "F",
         401,
         {"F", "L1", "output", "2.5 V", "401", "401"}},
    };
    for (const Case& c : cases) {
        RecordingSink sink;
        TempDir dir;
        TMainBoard b;
        b.m_BoardId = MAINBOARD_BRENVIK;
        auto* con = new TConnector("C", "C connect to card", c.type, -1);
        con->SetDaughterType(c.daughterType);
        // The 6 is the IO standard that the page shows as "2.5 V".
        auto* pin = new TPin(c.name, "L1", DIRECTION_OUTPUT, 6, 0.0f);
        pin->SetDaughterPinIndex(c.index);
        con->AddPin(pin);
        b.AddConnector(con);
        TQuorrel q;
        ASSERT_TRUE(q.WriteHtm(b, dir.path() + "p.htm")) << c.what;
        const std::string page = ReadFile(dir.path() + "p.htm");
        // The row is searched for together with the end of the row before it and the end of the
        // table. An extra cell, or a second row for the pin, would therefore break the match.
        EXPECT_NE(page.find("</tr>\r\n" + Row(c.cells) + "</table>\r\n"), std::string::npos) << c.what << "\n" << page;
    }
}

}  // namespace
