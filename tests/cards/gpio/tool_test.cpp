// The card-dump tool, run by its path as a user at a shell runs it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/TestSupport.h"
#include "support/ToolChecks.h"

using testing_support::RunTestTool;
using testing_support::ToolRun;

// The cases mix the two command forms, a card on a board and a socket with its arguments. The
// checks don't abort, so one wrong dump still lets the rest be compared.
TEST(QuorrelCardTool, PrintsCardsAndSocketsAsTheGoldenFiles) {
    struct Case {
        const char* args;
        const char* golden;
    };
    const Case cases[] = {
        {"--card 12 --board 12", "cards_gpio/ovrek_gallowyn.txt"},
        {"--card 11 --board 29 --iostd 8", "cards_gpio/pomret80_malvoro.txt"},
        {"--socket ddr3-gallowyn --args 1,0,0", "cards_gpio/ddr3_gallowyn_socket.txt"},
    };
    for (const Case& c : cases) {
        const ToolRun r = RunTestTool("quorrel-card", c.args);
        EXPECT_EQ(r.status, 0) << c.args;
        testing_support::ExpectGolden(r.out, c.golden);
    }
}

// The same failing command runs twice. The first run must leave the captured output empty, so a
// script never reads half a map; the second passes true and must then find the card number in the
// text.
TEST(QuorrelCardTool, CardWithoutMapExitsWithOne) {
    const ToolRun out = RunTestTool("quorrel-card", "--card 5 --board 12");
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(out.out, "");
    const ToolRun err = RunTestTool("quorrel-card", "--card 5 --board 12", true);
    EXPECT_EQ(err.status, 1);
    EXPECT_NE(err.out.find("5"), std::string::npos) << err.out;
}
