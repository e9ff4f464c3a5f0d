// The line shapes that the settings target holds every .qsf to: every golden
// .qsf has them, and each kind of fault a writer could make breaks them.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/QsfShapes.h"
#include "support/TestSupport.h"

using fuzz_support::QsfShapeError;

// Each file's own stem is passed as the project name, because the check compares the top-level
// entity and the timing file with that name.
TEST(QsfShapes, EveryGoldenQsfHasThem) {
    int seen = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(QUORREL_TESTS_DIR) + "/golden")) {
        if (e.path().extension() != ".qsf") continue;
        ++seen;
        EXPECT_EQ(QsfShapeError(testing_support::ReadFile(e.path().string()), e.path().stem().string()), "")
            << e.path();
    }
    // A floor on the count, since the loop asserts nothing when it meets no .qsf and the test
    // would pass on an empty tree.
    EXPECT_GE(seen, 4);
}

// Only that some error comes back is checked, not which one. A new case must therefore be well
// formed apart from its named fault, down to the CR LF at its end, or it may pass for the wrong
// reason.
TEST(QsfShapes, FaultsBreakThem) {
    const std::string head = "set_global_assignment -name TOP_LEVEL_ENTITY \"top\"\r\n";
    const struct {
        const char* fault;
        std::string text;
    } cases[] = {
        {"LF alone", "set_global_assignment -name FAMILY \"Stratix IV\"\n"},
        {"lone CR inside", "# a\rb\r\n"},
        {"no line end at the end", head + "# end"},
        {"unknown command", "set_foo_assignment -name X Y\r\n"},
        {"quote inside a quoted value", "set_global_assignment -name FAMILY \"Strat\"ix\"\r\n"},
        {"other top-level entity", "set_global_assignment -name TOP_LEVEL_ENTITY \"other\"\r\n"},
        {"other timing file", "set_global_assignment -name SDC_FILE other.sdc\r\n"},
        {"IO standard outside the table", "set_instance_assignment -name IO_STANDARD \"2.6 V\" -to LED[0]\r\n"},
        {"$ in a port name", "set_instance_assignment -name IO_STANDARD \"2.5 V\" -to A$B\r\n"},
        {"text after the index", "set_location_assignment PIN_A1 -to LED[0]x\r\n"},
        {"empty index", "set_location_assignment PIN_A1 -to LED[]\r\n"},
        {"port starting with a digit", "set_location_assignment PIN_A1 -to 1LED\r\n"},
        {"punctuation in a location", "set_location_assignment PIN_A-3 -to LED\r\n"},
        {"no location", "set_location_assignment PIN_ -to LED\r\n"},
        {"port over 128 characters", "set_location_assignment PIN_A1 -to " + std::string(129, 'p') + "\r\n"},
        {"blank inside a bare word", "set_global_assignment -name DEVICE EP4 SGX\r\n"},
    };
    for (const auto& c : cases) EXPECT_NE(QsfShapeError(c.text, "top"), "") << c.fault;
    // The accepted side of the length limit: 128 characters pass here where 129 fail above. It
    // also shows that the head line is accepted, so it is not what breaks the case without a line
    // end.
    EXPECT_EQ(QsfShapeError(head + "set_location_assignment PIN_AB34 -to " + std::string(128, 'p') + "\r\n", "top"),
              "");
}
