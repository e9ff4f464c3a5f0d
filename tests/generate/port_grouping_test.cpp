// Grouping of pins into module ports and the top-level module's port list.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "generate/Quorrel.h"
#include "model/PinParsing.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"

using namespace testing_support;
using gen_fixture::AddGroup;

namespace {

// The first bracket pair decides: "A[3][4]" gives 3, and "X[3]Y" splits although text follows.
// This is looser than the pin-name check, which refuses "X[3]Y" before generation. A number too
// large for an int counts as no number.
TEST(PinParsing, SplitBusName) {
    struct Case {
        const char* name;
        bool bus;
        const char* base;
        int index;
    } cases[] = {
        {"DQ[12]", true, "DQ", 12},
        {"CLOCK_50", false, "", -1},
        {"A[3][4]", true, "A", 3},
        {"[7]", true, "", 7},
        {"X[3]Y", true, "X", 3},
        {"A]1[", false, "", -1},
        {"DQ[", false, "", -1},
        // Brackets that hold no number: a plain name, never an exception.
        {"A[x]", false, "", -1},
        {"a[b]D[0]", false, "", -1},
        {"D[]", false, "", -1},
        {"D[99999999999]", false, "", -1},
    };
    for (const Case& c : cases) {
        // Both outputs start with values that no case expects, so a refused name must actively
        // reset them to "" and -1.
        std::string base = "junk";
        int index = 99;
        EXPECT_EQ(TPinParsing::SplitBusName(c.name, base, index), c.bus) << c.name;
        EXPECT_EQ(base, c.base) << c.name;
        EXPECT_EQ(index, c.index) << c.name;
    }
}

// The port declarations of one on-board group.
std::vector<std::string> Ports(const std::vector<gen_fixture::OnBoardPin>& pins) {
    TMainBoard b;
    TConnector* c = AddGroup(b, "G", pins);
    TPinParsing p;
    // A refusal is only recorded here and the declarations are still collected, so the caller's
    // comparison shows what was parsed.
    EXPECT_TRUE(p.Parse(*c));
    std::vector<std::string> out;
    for (int i = 0; i < p.GetPortCount(); ++i) out.push_back(p.GetPortDeclaration(i));
    return out;
}

TEST(PinParsing, GroupsBusesAndKeepsFirstSeenOrder) {
    std::vector<gen_fixture::OnBoardPin> leds;
    for (int i = 0; i < 8; ++i) leds.push_back({i == 0 ? "LED[0]" : nullptr, "", DIRECTION_OUTPUT, 6});
    // The pins keep bare pointers into these strings, so the names are completed first and
    // assigned in a loop of their own. Growing the vector afterwards could move short strings and
    // leave the pointers dangling.
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) names.push_back(platform::Format("LED[%d]", i));
    for (int i = 0; i < 8; ++i) leds[static_cast<size_t>(i)].name = names[static_cast<size_t>(i)].c_str();
    EXPECT_EQ(Ports(leds), std::vector<std::string>{"output\t\t     [7:0]\t\tLED"});

    // The range runs from the highest index to the lowest, whatever the order of the pins: D with
    // 3, 1 and 2 gives [3:1], and a lone X[5] gives [5:5]. The bus takes the spelling seen first,
    // "led". Pins without a direction, or still waiting for the daughter card's, get no port.
    EXPECT_EQ(Ports({{"D[3]", "", DIRECTION_INOUT, 6},
                     {"CLK", "", DIRECTION_INPUT, 6},
                     {"D[1]", "", DIRECTION_INOUT, 6},
                     {"D[2]", "", DIRECTION_INOUT, 6},
                     {"X[5]", "", DIRECTION_OUTPUT, 6},
                     {"led[0]", "", DIRECTION_OUTPUT, 6},
                     {"LED[1]", "", DIRECTION_OUTPUT, 6},
                     {"GONE", "", DIRECTION_NONE, 6},
                     {"WAITING", "", DIRECTION_BY_DAUGHTER, 6}}),
              (std::vector<std::string>{"inout \t\t     [3:1]\t\tD", "input \t\t          \t\tCLK",
                                        "output\t\t     [5:5]\t\tX", "output\t\t     [1:0]\t\tled"}));
}

struct FaultCase {
    const char* what;
    std::vector<gen_fixture::OnBoardPin> pins;
    std::vector<std::string> boxes;
};

TEST(PinParsing, DuplicatePortsAndMixedDirectionsStopTheModule) {
    // The number after the colon is the pin's position in its group, counted from 0: D[1] is the
    // third pin and shows 2, "en" is the second and shows 1. The last case breaks two rules with
    // one pin, so it shows two boxes, the duplicate first.
    const FaultCase cases[] = {
        {"scalar twice, names differing in case", {{"RESET", "", 2, 6}, {"reset", "", 2, 6}}, {"reset"}},
        {"bus with two directions",
         {{"D[0]", "", DIRECTION_INPUT, 6}, {"X", "", 2, 6}, {"D[1]", "", DIRECTION_OUTPUT, 6}},
         {"Connector D[1]:2 has an unmathced pin direction"}},
        {"scalar twice with two directions",
         {{"EN", "", DIRECTION_INPUT, 6}, {"en", "", DIRECTION_OUTPUT, 6}},
         {"en", "Connector en:1 has an unmathced pin direction"}},
    };
    for (const FaultCase& c : cases) {
        RecordingSink sink;
        TempDir dir;
        TMainBoard b;
        b.m_BoardId = MAINBOARD_BRENVIK;
        AddGroup(b, "G", c.pins);
        TQuorrel q;
        EXPECT_FALSE(q.WriteTopVerilog(b, dir.path() + "top.v")) << c.what;
        // The ports are judged before the file is written, so a refused module leaves no top.v at
        // all.
        EXPECT_FALSE(platform::FileExists(dir.path() + "top.v")) << c.what;
        std::vector<std::string> shown;
        for (const ShownBox& box : sink.boxes) {
            EXPECT_EQ(box.type, platform::MsgType::Error);
            shown.push_back(box.text);
        }
        EXPECT_EQ(shown, c.boxes) << c.what;
        // Each error box comes with one beep, so the case with two boxes must beep twice.
        EXPECT_EQ(sink.beeps, static_cast<int>(c.boxes.size())) << c.what;
        EXPECT_TRUE(sink.exceptions.empty()) << c.what;
    }
}

TEST(PortList, EveryConnectorHasItsBannerAndOnlyTheLastPortLacksTheComma) {
    TMainBoard b;
    AddGroup(b, "A", {{"X", "", DIRECTION_INPUT, 6}, {"Y", "", DIRECTION_OUTPUT, 6}});
    // A connector without pins at the end of the list. It still gets its banner, but the comma has
    // to be left off Y in the group before it, so the last port must be found across all
    // connectors and not just in the last one.
    auto* last = new TConnector("HSMC", "HSMC connect to nothing", CONNECTOR_NONE, -1);
    b.AddConnector(last);
    EXPECT_EQ(b.GetVerilogPortList(),
              "\r\n\t//////////// A //////////\r\n"
              "\tinput \t\t          \t\tX,\r\n"
              "\toutput\t\t          \t\tY\r\n"
              "\r\n\t//////////// HSMC, HSMC connect to nothing //////////\r\n");
}

TEST(PortList, AModuleWithoutPortsStillLints) {
    RecordingSink sink;
    TempDir dir;
    TMainBoard b;
    b.m_BoardId = MAINBOARD_BRENVIK;
    // The only pin is unused and gives no port, which leaves nothing but a banner comment between
    // the module's brackets.
    AddGroup(b, "EMPTY", {{"N", "A1", DIRECTION_NONE, 6}});
    TQuorrel q;
    ASSERT_TRUE(q.WriteTopVerilog(b, dir.path() + "bare.v"));
    const std::string v = ReadFile(dir.path() + "bare.v");
    // The module's name comes from the file's name, "bare.v".
    EXPECT_NE(v.find("module bare(\r\n\r\n\t//////////// EMPTY //////////\r\n);\r\n"), std::string::npos);
    auto lint = VerilatorLint(dir.path() + "bare.v", "bare");
    EXPECT_TRUE(lint.ok) << lint.output;
}

}  // namespace
