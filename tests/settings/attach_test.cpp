// The card-attach steps of the settings template.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "platform/Assert.h"
#include "settings/ConfigBase.h"

namespace {

// Gives the board one master connector with a pin for every position its type has, since a card's
// pins can only land on pins that already exist. The number goes into both the name and the index,
// so number 8 becomes "M8" with index 8, and the tests use that same number in the attach calls
// and lookups.
void AddMaster(TMainBoard& board, uint8_t type, int number) {
    auto c = std::make_unique<TConnector>("M" + std::to_string(number), "", type, -1);
    // Positions count from 1, so the labels run from L1 up to and including the position count of
    // the type.
    for (int k = 1; k <= ConnectorPositionCount(type); ++k)
        c->AddPin(std::make_unique<TPin>("", "L" + std::to_string(k), DIRECTION_BY_DAUGHTER, IOSTD_BY_DAUGHTER, 0.0f));
    c->SetKind(1);
    c->SetIndex(number);
    // The board takes ownership here, so c is null afterwards and must be fully set up before this
    // line.
    board.AddConnector(std::move(c));
}

// A board with every master number the attach steps use.
std::unique_ptr<TMainBoard> Board(uint8_t boardId = MAINBOARD_GALLOWYN) {
    auto b = std::make_unique<TMainBoard>();
    // Expected names have to be built with the same board id, because BuildCard takes it as an
    // input.
    b->m_BoardId = boardId;
    // Ten masters are added, and the card-step test checks that total. Numbers 2, 9, 15 and 25
    // must stay absent, because the broken-invariant cases use them as masters that cannot be
    // found.
    AddMaster(*b, CONNECTOR_DDR2_SODIMM, 1);
    AddMaster(*b, CONNECTOR_TARVEL, 6);
    AddMaster(*b, CONNECTOR_HSMC, 8);
    AddMaster(*b, CONNECTOR_GPIO40, 16);
    AddMaster(*b, CONNECTOR_GPIO40, 17);
    AddMaster(*b, CONNECTOR_GPIO80, 18);
    AddMaster(*b, CONNECTOR_DDR3_SODIMM, 19);
    AddMaster(*b, CONNECTOR_FMC_HPC, 20);
    AddMaster(*b, CONNECTOR_DDR3_SODIMM, 24);
    AddMaster(*b, CONNECTOR_DRELL_2x6, 26);
    return b;
}

// Null, inactive and unnamed pins are skipped, so an untouched master gives an empty list. Sorting
// makes comparisons independent of pin order, while duplicates are kept, so a name that lands
// twice shows up as a mismatch.
std::vector<std::string> ActiveNames(const TConnector& c) {
    std::vector<std::string> names;
    for (int i = 0; i < c.PinCount(); ++i)
        if (TPin* p = c.GetPin(i); p && p->IsActive() && !p->GetName().empty()) names.push_back(p->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

// The names the card itself gives, each with the prefix in front.
std::vector<std::string> Expected(const TDaughterBoard& card, const std::string& prefix) {
    // The card goes through the same filter as the board's master, so both sides of a comparison
    // leave out the same kinds of pins.
    std::vector<std::string> names = ActiveNames(card);
    for (auto& n : names) n = prefix + n;
    std::sort(names.begin(), names.end());
    return names;
}

// The card's own names with the prefix in front, as the card builds them.
std::vector<std::string> CardNames(uint8_t id, uint8_t boardId, const std::string& prefix, const char* bus = "",
                                   uint8_t iostd = IOSTD_DEFAULT) {
    TDaughterBoard d;
    // EXPECT rather than ASSERT, because the fatal form needs a function that returns void. After
    // a failed build the caller still gets a list to compare.
    EXPECT_TRUE(d.BuildCard(id, boardId, 0, iostd, bus));
    return Expected(d, prefix);
}

// Turns failed platform assertions into exceptions while a test runs, which lets a test catch one
// and inspect it. The handler is global, so it is reset after each test to keep it from reaching
// tests outside this fixture.
class AttachTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ThrowOnAssert(); }
    void TearDown() override { platform::SetAssertHandler(nullptr); }
};

// Each step runs on a fresh board, and the names on the master are compared with those of a card
// built on its own.
TEST_F(AttachTest, CardStepsPutThePrefixedCardPinsOnTheirMaster) {
    struct Case {
        const char* what;
        std::function<bool(TMainBoard*)> attach;
        uint8_t master, card;
        const char* prefix;
    } cases[] = {
        {"HSMC", [](TMainBoard* b) { return AttachHsmc(b, 8, DAUGHTER_DVI, "HSM_", 6, 0); }, 8, DAUGHTER_DVI, "HSM_"},
        {"FMC LPC card on HPC", [](TMainBoard* b) { return AttachFmcHpc(b, 20, DAUGHTER_FMC_LPC_VITA, "FMCA_"); }, 20,
         DAUGHTER_FMC_LPC_VITA, "FMCA_"},
        {"Tarvel card", [](TMainBoard* b) { return AttachHsmcOrTarvel(b, 6, DAUGHTER_HDMI, "T_"); }, 6, DAUGHTER_HDMI,
         "T_"},
        {"GPIO header", [](TMainBoard* b) { return AttachGpio(b, 16, DAUGHTER_OVREK, "CAM_", nullptr); }, 16,
         DAUGHTER_OVREK, "CAM_"},
        {"empty prefix", [](TMainBoard* b) { return AttachGpio(b, 17, DAUGHTER_PAVLET, "", nullptr); }, 17,
         DAUGHTER_PAVLET, ""},
        {"Drell header", [](TMainBoard* b) { return AttachDrell2x6(b, 26, DAUGHTER_DRELL_DEFAULT, "D_"); }, 26,
         DAUGHTER_DRELL_DEFAULT, "D_"},
    };
    for (const Case& c : cases) {
        auto board = Board();
        ASSERT_TRUE(c.attach(board.get())) << c.what;
        // The HSMC case on master 8 passes 6 to its attach step, so the expected card is built
        // with 6 as well. The other steps take no such argument and use the default.
        const auto names = CardNames(c.card, MAINBOARD_GALLOWYN, c.prefix, "", c.master == 8 ? 6 : IOSTD_DEFAULT);
        EXPECT_EQ(ActiveNames(*board->FindMasterConnector(c.master)), names) << c.what;
        // Without this, a card with no active named pins would pass, as two empty lists are equal.
        EXPECT_FALSE(names.empty()) << c.what;
        EXPECT_EQ(board->GetConnectorCount(), 10) << c.what;  // no daughter board stays in the model
    }
}

TEST_F(AttachTest, HsmcCardOnATarvelConnector) {
    auto board = Board();
    AttachHsmcOrTarvel(board.get(), 6, DAUGHTER_NET, "N_");
    EXPECT_EQ(ActiveNames(*board->FindMasterConnector(6)), CardNames(DAUGHTER_NET, MAINBOARD_GALLOWYN, "N_"));
}

// The attach and build lambdas of a case must pass the same three numbers, such as 1, 3, 3 for
// DDR2. If only one is changed, the comparison is between two different modules.
TEST_F(AttachTest, MemoryStepsFillTheirSocket) {
    struct Case {
        std::function<void(TMainBoard*)> attach;
        std::function<void(TDaughterBoard&)> build;
        uint8_t master;
        const char* prefix;
    } cases[] = {
        {[](TMainBoard* b) { AttachDdr2Sodimm(b, 1, "mem_", 1, 3, 3); },
         [](TDaughterBoard& d) { d.BuildDdr2Sodimm(1, 3, 3); }, 1, "mem_"},
        {[](TMainBoard* b) { AttachDdr3SodimmGallowyn(b, 19, "mem_", 1, 0, 0); },
         [](TDaughterBoard& d) { d.BuildDdr3SodimmGallowyn(1, 0, 0); }, 19, "mem_"},
        {[](TMainBoard* b) { AttachDdr3SodimmKelmarin(b, 24, "DDR3A_", 1, 0, 0); },
         [](TDaughterBoard& d) { d.BuildDdr3SodimmKelmarin(1, 0, 0); }, 24, "DDR3A_"},
    };
    for (const Case& c : cases) {
        auto board = Board();
        c.attach(board.get());
        TDaughterBoard d;
        c.build(d);
        EXPECT_EQ(ActiveNames(*board->FindMasterConnector(c.master)), Expected(d, c.prefix)) << c.prefix;
    }
}

// Master 16 is header 0, master 17 is header 1, and master 18 stands for the pair as one 80-pin
// connector. Each block checks which of them receives pins.
TEST_F(AttachTest, TwoHeaderRule) {
    {  // the same 80-pin card on both headers: once over the pair, header 0's prefix
        auto board = Board();
        AttachGpioHeaders(board.get(), DAUGHTER_POMRET_GPIO, "A_", DAUGHTER_POMRET_GPIO, "B_");
        EXPECT_EQ(ActiveNames(*board->FindMasterConnector(18)),
                  CardNames(DAUGHTER_POMRET_GPIO, MAINBOARD_GALLOWYN, "A_"));
        // The single headers must stay empty, or the card would be present twice.
        EXPECT_TRUE(ActiveNames(*board->FindMasterConnector(16)).empty());
        EXPECT_TRUE(ActiveNames(*board->FindMasterConnector(17)).empty());
    }
    {  // the same 40-pin card twice: each header with its own prefix
        auto board = Board();
        AttachGpioHeaders(board.get(), DAUGHTER_OVREK, "A_", DAUGHTER_OVREK, "B_");
        EXPECT_EQ(ActiveNames(*board->FindMasterConnector(16)), CardNames(DAUGHTER_OVREK, 12, "A_"));
        EXPECT_EQ(ActiveNames(*board->FindMasterConnector(17)), CardNames(DAUGHTER_OVREK, 12, "B_"));
        EXPECT_TRUE(ActiveNames(*board->FindMasterConnector(18)).empty());
    }
    {  // the default setting names the headers after themselves; an 80-pin card still takes the pair
        auto board = Board(MAINBOARD_MARRICK);
        // Both prefixes are empty, so the two headers differ only through the bus names GPIO_0 and
        // GPIO_1 that the expected cards are built with.
        AttachGpioHeaders(board.get(), DAUGHTER_GPIO_DEFAULT, "", DAUGHTER_GPIO_DEFAULT, "", true);
        EXPECT_EQ(ActiveNames(*board->FindMasterConnector(16)),
                  CardNames(DAUGHTER_GPIO_DEFAULT, MAINBOARD_MARRICK, "", "GPIO_0"));
        EXPECT_EQ(ActiveNames(*board->FindMasterConnector(17)),
                  CardNames(DAUGHTER_GPIO_DEFAULT, MAINBOARD_MARRICK, "", "GPIO_1"));
        auto pair = Board(MAINBOARD_MARRICK);
        AttachGpioHeaders(pair.get(), DAUGHTER_POMRET_GPIO, "", DAUGHTER_POMRET_GPIO, "", true);
        EXPECT_FALSE(ActiveNames(*pair->FindMasterConnector(18)).empty());
    }
    {  // one header only
        auto board = Board();
        // Card 0 means nothing for header 0, which stays empty while header 1 still gets its card.
        AttachGpioHeaders(board.get(), 0, "A_", DAUGHTER_OVREK, "B_");
        EXPECT_TRUE(ActiveNames(*board->FindMasterConnector(16)).empty());
        EXPECT_FALSE(ActiveNames(*board->FindMasterConnector(17)).empty());
    }
}

// The cases cover a card of the wrong connector type, a master number the board lacks, and a pin
// map that does not fit the socket.
TEST_F(AttachTest, BrokenInvariantsStopWithTheirConditions) {
    struct Case {
        std::function<void(TMainBoard*)> attach;
        const char* condition;
        // The line tells apart checks with the same text: "pMasterConn" is expected at 216, 271,
        // 145 and 195. These are literals, so they must follow when an assertion's reported line
        // changes.
        int line;
    } cases[] = {
        {[](TMainBoard* b) { AttachHsmc(b, 8, DAUGHTER_OVREK, "", 6, 0); }, "Type == CONNECTOR_HSMC", 212},
        {[](TMainBoard* b) { AttachFmcHpc(b, 20, DAUGHTER_DVI, ""); },
         "Type == CONNECTOR_FMC_HPC || Type == CONNECTOR_FMC_LPC", 231},
        {[](TMainBoard* b) { AttachHsmcOrTarvel(b, 6, DAUGHTER_OVREK, ""); },
         "Type == CONNECTOR_HSMC || Type == CONNECTOR_TARVEL", 250},
        {[](TMainBoard* b) { AttachGpio(b, 16, DAUGHTER_DVI, "", nullptr); },
         "Type == CONNECTOR_GPIO40 || Type == CONNECTOR_GPIO80", 268},
        {[](TMainBoard* b) { AttachDrell2x6(b, 26, DAUGHTER_DVI, ""); }, "Type == CONNECTOR_DRELL_2x6", 286},
        {[](TMainBoard* b) { AttachHsmc(b, 9, DAUGHTER_DVI, "", 6, 0); }, "pMasterConn", 216},
        {[](TMainBoard* b) { AttachGpio(b, 15, DAUGHTER_OVREK, "", nullptr); }, "pMasterConn", 271},
        {[](TMainBoard* b) { AttachDdr2Sodimm(b, 2, "mem_", 1, 3, 3); }, "pMasterConn", 145},
        {[](TMainBoard* b) { AttachDdr3SodimmKelmarin(b, 25, "DDR3B_", 1, 0, 0); }, "pMasterConn", 195},
        // A DDR3 map does not fit a DDR2 socket.
        {[](TMainBoard* b) { AttachDdr3SodimmGallowyn(b, 1, "mem_", 1, 0, 0); },
         "pDaughter->UpdateMasterConnector(pMasterConn, pPrefixName)", 168},
    };
    for (const Case& c : cases) {
        auto board = Board();
        try {
            c.attach(board.get());
            // Reached only when the step returns normally. It records a failure without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "no assertion for " << c.condition;
        } catch (const platform::AssertionFailure& e) {
            EXPECT_EQ(e.condition, c.condition);
            EXPECT_EQ(e.file, "ConfigBase");
            EXPECT_EQ(e.line, c.line);
        }
    }
}

}  // namespace
