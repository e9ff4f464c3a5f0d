// Outline files: lookups in the embedded Gallowyn panel outlines, and lines
// as a hand-edited file may hold them.
#include <gtest/gtest.h>

#include "platform/Outlines.h"
#include "platform/Resources.h"

using namespace platform;

namespace platform {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// OutlineRect; without it a failed comparison would not print the four numbers as x y w h.
void PrintTo(const OutlineRect& r, std::ostream* os) { *os << r.x << ' ' << r.y << ' ' << r.w << ' ' << r.h; }
}  // namespace platform

namespace {

// No listed outline has these values, so a rectangle still equal to this after a lookup shows that
// a miss wrote nothing to it.
const OutlineRect kUntouched{-1, -1, -1, -1};

class OutlinesTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so a hidden or replaced resource does not reach
    // the next test.
    void TearDown() override { ClearResourceOverrides(); }
};

}  // namespace

TEST_F(OutlinesTest, EmbeddedPanelOutlinesGiveEachPartsRectangle) {
    struct Case {
        const char* part;
        OutlineRect rect;
    };
    for (const Case& c :
         {Case{"OSC", {232, 108, 36, 24}}, Case{"HSMC_F", {16, 10, 112, 22}}, Case{"GPIO1", {74, 378, 54, 22}}}) {
        OutlineRect r = kUntouched;
        ASSERT_TRUE(FindOutline("GALLOWYN_PANEL_BITMAP", c.part, r)) << c.part;
        EXPECT_EQ(r, c.rect) << c.part;
    }
}

TEST_F(OutlinesTest, UnlistedPartsAndMissingFilesAreMisses) {
    OutlineRect r = kUntouched;
    // Names compare whole and exactly: HSMC is not HSMC_A, osc is not OSC.
    for (const char* part : {"PCIE2", "HSMC", "osc", ""})
        EXPECT_FALSE(FindOutline("GALLOWYN_PANEL_BITMAP", part, r)) << part;
    // A picture without an outline file, and one whose file is gone.
    EXPECT_FALSE(FindOutline("GALLOWYN_400_BITMAP", "OSC", r));
    // Has to follow the lookups above, which need the file present; OSC is a part the file does
    // list, so only the hiding can make it a miss.
    HideResource("GALLOWYN_PANEL_BITMAP_OUTLINES");
    EXPECT_FALSE(FindOutline("GALLOWYN_PANEL_BITMAP", "OSC", r));
    // One rectangle went through all the lookups above, so this single check covers each miss.
    EXPECT_EQ(r, kUntouched);
}

TEST_F(OutlinesTest, LinesAreANameAndFourIntegers) {
    // The lookup below asks for "pic" and still gets this text: the picture's name takes the
    // suffix _OUTLINES and its case is ignored, unlike a part's.
    SetResourceOverride("PIC_OUTLINES",
                        "\n"
                        "CRLF 1 2 3 4\r\n"
                        "  TABS\t5\t6 7 8  \n"
                        "NEG -3 -4 10 12\n"
                        "SHORT 1 2 3\n"
                        "LONG 1 2 3 4 5\n"
                        "WORD 1 two 3 4\n"
                        "TWICE 1 1 1 1\n"
                        "TWICE 2 2 2 2\n"
                        "LAST 9 10 11 12");
    struct Case {
        const char* part;
        bool found;
        OutlineRect rect;
    };
    // A line with too few or too many numbers, or a word among them, is dropped whole: LONG does
    // not become 1 2 3 4. Of two lines for TWICE the first wins, and LAST needs no newline after
    // it.
    for (const Case& c :
         {Case{"CRLF", true, {1, 2, 3, 4}}, Case{"TABS", true, {5, 6, 7, 8}}, Case{"NEG", true, {-3, -4, 10, 12}},
          Case{"SHORT", false, kUntouched}, Case{"LONG", false, kUntouched}, Case{"WORD", false, kUntouched},
          Case{"TWICE", true, {1, 1, 1, 1}}, Case{"LAST", true, {9, 10, 11, 12}}}) {
        // Set afresh for each row, or the hit on NEG would leave -3 -4 10 12 behind and fail the
        // check for SHORT.
        OutlineRect r = kUntouched;
        EXPECT_EQ(FindOutline("pic", c.part, r), c.found) << c.part;
        EXPECT_EQ(r, c.rect) << c.part;
    }
}
