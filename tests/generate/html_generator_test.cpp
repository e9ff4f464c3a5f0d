// The line collector and the HTML elements of the pin table page.
#include <gtest/gtest.h>

#include <functional>

#include "generate/HtmlGenerator.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

using namespace testing_support;

namespace {

// Puts the pieces together with nothing between them, just as SaveToFile writes them, so that a
// test can look at text that spans several entries.
std::string Joined(const FileGenerator& g) {
    std::string s;
    for (const std::string& l : g.Lines()) s += l;
    return s;
}

// One call sequence and the entries it must leave in Lines(). Comparing entries instead of joined
// text also pins down where one piece ends and the next begins.
struct ElementCase {
    const char* what;
    std::function<void(THtmlGenerator&)> add;
    std::vector<std::string> entries;
};

TEST(HtmlGenerator, EachElementAppendsItsEntries) {
    // The cases fix some uneven rules. The border argument only switches the border on: 1 and 7
    // both give border="3". An empty align drops the attribute from a caption or heading, but a
    // cell keeps it as align="". An empty colour always drops bgcolor.
    const ElementCase cases[] = {
        {"document",
         [](auto& h) {
             h.BeginDocument();
             h.EndDocument();
         },
         {"<html>\r\n<body>\r\n", "</body>\r\n</html>\r\n"}},
        {"plain table", [](auto& h) { h.BeginTable(0, "", "left"); }, {"<table>\r\n"}},
        {"bordered, caption without align",
         [](auto& h) { h.BeginTable(1, "Cap", ""); },
         {"<table border=\"3\">\r\n", "<caption>Cap</caption>\r\n"}},
        {"caption with align",
         [](auto& h) { h.BeginTable(7, "Cap", "left"); },
         {"<table border=\"3\">\r\n", "<caption  align=\"left\">Cap</caption>\r\n"}},
        {"rows",
         [](auto& h) {
             h.BeginRow();
             h.EndRow();
             h.EndTable();
         },
         {"<tr>\r\n", "</tr>\r\n", "</table>\r\n"}},
        {"header cell",
         [](auto& h) { h.AddCell("Name", "left", "Khaki", true); },
         {"   <th align=\"left\" bgcolor=\"Khaki\">Name</th>\r\n"}},
        {"data cell, empty align and colour",
         [](auto& h) { h.AddCell("x", "", "", false); },
         {"   <td align=\"\">x</td>\r\n"}},
        {"headings",
         [](auto& h) {
             h.AddHeading("T", 1, "center");
             h.AddHeading("U", 2, "");
         },
         {"<h1 align=\"center\">T</h1>\r\n", "<h2>U</h2>\r\n"}},
        {"breaks",
         [](auto& h) {
             // Two breaks make two entries; zero and a negative count add nothing.
             h.AddLineBreaks(2);
             h.AddLineBreaks(0);
             h.AddLineBreaks(-1);
         },
         {"<br />\r\n", "<br />\r\n"}},
        {"link with list item",
         [](auto& h) { h.AddLink("A", h.ListItemText("B")); },
         {"<a href=\"#A\"><li>B</li></a>\r\n"}},
        {"anchor heading has no line end",
         [](auto& h) { h.AddAnchorHeading("N", "t"); },
         {"<h2><a name=\"N\"></a>t</h2>"}},
        {"lists",
         [](auto& h) {
             h.BeginList(true);
             h.EndList(true);
             h.BeginList(false);
             h.EndList(false);
         },
         {"<ol>\r\n", "</ol>\r\n", "<ul>\r\n", "</ul>\r\n"}},
        {"markup goes in unescaped",
         [](auto& h) { h.AddCell("a<b&c", "left", "", false); },
         {"   <td align=\"left\">a<b&c</td>\r\n"}},
    };
    for (const ElementCase& c : cases) {
        // A new generator for each case, since entries pile up in it for as long as it lives.
        THtmlGenerator h;
        c.add(h);
        EXPECT_EQ(h.Lines(), c.entries) << c.what;
    }
}

TEST(HtmlGenerator, AnchorHeadingAndTableShareALine) {
    THtmlGenerator h;
    h.AddAnchorHeading("CLOCK", "");
    h.BeginTable(3, "CLOCK", "left");
    // The anchor heading ends without a line break, so the table's tag follows on the same line. A
    // line end added to the heading would change the page's text here.
    EXPECT_EQ(Joined(h),
              "<h2><a name=\"CLOCK\"></a></h2><table border=\"3\">\r\n<caption  align=\"left\">CLOCK</caption>\r\n");
}

TEST(FileGenerator, LongLinesAreKeptWhole) {
    FileGenerator g;
    // Far longer than a usual fixed formatting buffer, so a cut at such a size would show up in
    // the comparison.
    const std::string longText(5000, 'x');
    g.AddLine("<%s>\r\n", longText.c_str());
    ASSERT_EQ(g.Lines().size(), 1u);
    EXPECT_EQ(g.Lines()[0], "<" + longText + ">\r\n");
}

TEST(FileGenerator, SaveToFileWritesPiecesAndMakesMissingFolders) {
    TempDir dir;
    FileGenerator empty;
    ASSERT_TRUE(empty.SaveToFile(dir.path() + "empty.htm"));
    // A generator without lines still makes a file, of length zero, and reports success.
    EXPECT_EQ(testing_support::FileSize(dir.path() + "empty.htm"), 0);

    FileGenerator g;
    g.AddLine("a");
    g.AddLine("b\r\n");
    // Three missing folder levels are made in one call. ExportResource, in contrast, makes only
    // the last one.
    const std::string deep = dir.path() + "one/two/three/page.htm";
    ASSERT_TRUE(g.SaveToFile(deep));
    EXPECT_EQ(ReadFile(deep), "ab\r\n");
}

TEST(FileGenerator, SaveToFileFailsWhenTheFileCannotBeWritten) {
    TempDir dir;
    FileGenerator g;
    g.AddLine("x");
    // A folder where the file should be cannot be replaced by the file.
    ASSERT_TRUE(platform::CreateDir(dir.path() + "page.htm"));
    EXPECT_FALSE(g.SaveToFile(dir.path() + "page.htm"));
    // A folder that cannot be made: its parent is a file.
    ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "file", "x"));
    // The folder "sub" would have to be made below a regular file, so the failure comes from
    // making the folder, before the page itself is opened.
    EXPECT_FALSE(g.SaveToFile(dir.path() + "file/sub/page.htm"));
}

}  // namespace
