// Whole projects of the Marrick, the Spindra and the Ketterin: golden files
// made by quorrel-gen (the boxes shown included) and read back by tclsh and
// verilator, and a sweep of every listed card on each header.
#include <map>

#include "model/DaughterBoard.h"
#include "support/GoldenProject.h"
#include "support/GpioFamilyFixture.h"
#include "support/ToolChecks.h"

using namespace gpio_family;
using namespace testing_support;

namespace {

struct GoldenCase {
    int boardId;
    const char* name;
    std::string (*record)(const Family&);  // null: the start-up settings
};

// Every group ticked, HPS too, and a card of its own on each header.
std::string Everything(const Family& f) {
    std::string r = WithHeaders(f, DefaultRecord(f), DAUGHTER_OVREK, "CAM_", DAUGHTER_PAVLET, "TOUCH_");
    for (const FlagInfo& flag : f.flags) r[flag.offset] = 1;
    std::memcpy(&r[8], "everything\0", 11);
    return r;
}

// The 80-pin card on the pair; GPIO Default on both headers of the twins.
std::string PairOrGpioDefault(const Family& f) {
    const bool pair = f.boardId == MAINBOARD_MARRICK;
    const uint8_t card = pair ? DAUGHTER_POMRET_GPIO : DAUGHTER_GPIO_DEFAULT;
    std::string r = WithHeaders(f, DefaultRecord(f), card, pair ? "ADA_" : "", card, pair ? "ADA_" : "");
    std::memcpy(&r[8], pair ? "pair80\0" : "gpio_default\0", pair ? 7 : 13);
    return r;
}

}  // namespace

class SocProjectsTest : public ::testing::TestWithParam<int> {};

TEST_P(SocProjectsTest, GoldenProjectsPassTheToolChecks) {
    const GoldenCase cases[] = {
        {MAINBOARD_MARRICK, "default", nullptr},          {MAINBOARD_MARRICK, "everything", Everything},
        {MAINBOARD_MARRICK, "pair80", PairOrGpioDefault}, {MAINBOARD_SPINDRA, "default", nullptr},
        {MAINBOARD_SPINDRA, "everything", Everything},    {MAINBOARD_SPINDRA, "gpio_default", PairOrGpioDefault},
        {MAINBOARD_KETTERIN, "default", nullptr},         {MAINBOARD_KETTERIN, "everything", Everything},
    };
    for (const GoldenCase& gc : cases) {
        if (gc.boardId != GetParam()) continue;
        const Family& f = FamilyOf(gc.boardId);
        std::string board = f.folder;
        for (char& c : board) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Each has its boxes.txt: the boxes shown are compared too.
        const std::string record = gc.record ? gc.record(f) : std::string();
        const std::string project = record.empty() ? f.folder : std::string(record.c_str() + 8);
        ExpectGoldenProject(gc.boardId, board + "/" + gc.name, project, record);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, SocProjectsTest,
                         ::testing::Values(MAINBOARD_MARRICK, MAINBOARD_SPINDRA, MAINBOARD_KETTERIN), FamilyName);

class SocSweepTest : public GpioFamilyTest {};

// Every card of the list on each header, the other header empty, every
// group ticked: each generates, and no two active pins share a location.
TEST_P(SocSweepTest, EveryListedCardGeneratesOnEachHeader) {
    Start();
    for (const FlagInfo& f : Board().flags)
        if (!Find<forms::TCheckBox>("CheckBox" + f.control)->Checked())
            user.Click(Find<forms::TCheckBox>("CheckBox" + f.control));
    int generated = 0;
    for (int header : {0, 1}) {
        for (int e = 1; e < Combo(header)->ItemCount(); ++e) {
            ChooseCard(header, DAUGHTER_NONE);  // frees a header an 80-pin card locked
            ChooseCard(1 - header, DAUGHTER_NONE);
            user.Choose(Combo(header), e);
            SCOPED_TRACE(::testing::Message() << "GPIO-" << header << " " << Combo(header)->Text());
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
            user.ClearRecord();
            EXPECT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
            ++generated;
        }
    }
    EXPECT_EQ(generated, 2 * (Combo(0)->ItemCount() - 1));
}

INSTANTIATE_TEST_SUITE_P(Boards, SocSweepTest,
                         ::testing::Values(MAINBOARD_MARRICK, MAINBOARD_SPINDRA, MAINBOARD_KETTERIN), FamilyName);
