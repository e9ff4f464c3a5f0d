// Whole projects of the two-header family: golden files made by quorrel-gen
// and read back by tclsh and verilator, and a sweep of every listed card on
// each header.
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

// Every group ticked (the defaults) and a card of its own on each header.
std::string CardOnEachHeader(const Family& f) {
    std::string r = WithHeaders(f, DefaultRecord(f), DAUGHTER_OVREK, "CAM_", DAUGHTER_PAVLET, "TOUCH_");
    std::memcpy(&r[8], "everything\0", 11);
    return r;
}

// The 80-pin card on the pair, a few groups left out.
std::string PairWithSomeGroupsOff(const Family& f) {
    std::string r = WithHeaders(f, DefaultRecord(f), DAUGHTER_POMRET_GPIO, "ADA_", DAUGHTER_POMRET_GPIO, "ADA_");
    std::memcpy(&r[8], "pair80\0", 7);
    for (size_t k = 0; k < f.flags.size(); k += 3) r[f.flags[k].offset] = 0;
    return r;
}

std::string ProjectName(const std::string& record, const Family& f) {
    return record.empty() ? f.folder : std::string(record.c_str() + 8);
}

}  // namespace

TEST(GpioFamilyProjects, GoldenProjectsPassTheToolChecks) {
    const GoldenCase cases[] = {
        {1, "default", nullptr},
        {1, "everything", CardOnEachHeader},
        {2, "default", nullptr},
        {2, "everything", CardOnEachHeader},
        {3, "default", nullptr},
        {3, "everything", CardOnEachHeader},
        {4, "default", nullptr},
        {4, "everything", CardOnEachHeader},
        {4, "pair80", PairWithSomeGroupsOff},
    };
    for (const GoldenCase& gc : cases) {
        const Family& f = FamilyOf(gc.boardId);
        std::string board = f.folder;
        for (char& c : board) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // No boxes.txt beside them: no box on success.
        const std::string record = gc.record ? gc.record(f) : std::string();
        ExpectGoldenProject(gc.boardId, board + "/" + gc.name, ProjectName(record, f), record);
    }
}

// Every card of the list on each header, the other header empty: each
// generates, and no two active pins share a location.
TEST_P(GpioFamilyTest, EveryListedCardGeneratesOnEachHeader) {
    Start();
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
