#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/Assert.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

using namespace platform;

TEST(Format, UsesADotUnderACommaLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string saved = old ? old : "C";
    // The build installs every locale; a Qt program adopts the user's one.
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    ASSERT_STREQ(probe, "0,5");
    EXPECT_EQ(Format("%f MHz", 50.0), "50.000000 MHz");
    EXPECT_EQ(Format("%.3fns|%.5f|%.2f", 20.0, 322.265, 312.5), "20.000ns|322.26500|312.50");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Format, LongOutputIsNotCut) {
    std::string big(3000, 'x');
    EXPECT_EQ(Format("<%s>", big.c_str()).size(), 3002u);
}

TEST(Text, CaseAndIntegers) {
    EXPECT_TRUE(SameText("ab34", "AB34"));
    EXPECT_FALSE(SameText("ab3", "AB34"));
    int v = 0;
    EXPECT_TRUE(TryStrToInt("12", v));
    EXPECT_EQ(v, 12);
    EXPECT_TRUE(TryStrToInt("-7", v));
    EXPECT_EQ(v, -7);
    for (const char* bad : {"", "x", "1x", "3]", "99999999999"}) EXPECT_FALSE(TryStrToInt(bad, v)) << bad;
    EXPECT_THROW(StrToInt("x"), EConvertError);
    for (const char* good : {"a", "_", "GALLOWYN", "HSM_", "x9_y"}) EXPECT_TRUE(IsPlainIdentifier(good)) << good;
    for (const char* bad : {"", "9a", "a-b", "a b", "a[0]", "a$", "\xe4"}) EXPECT_FALSE(IsPlainIdentifier(bad)) << bad;
}

TEST(DateTime, EnglishNamesAndCodes) {
    std::tm t{};
    ASSERT_TRUE(ParseDateTime("2017-02-06 14:05:09", t));
    EXPECT_EQ(FormatDateTime("hh:nn:ss mmmm dd, yyyy", t), "14:05:09 February 06, 2017");
    EXPECT_EQ(FormatDateTime("hh:mm:ss mmmm dd,yyyy", t), "14:05:09 February 06,2017");
    EXPECT_FALSE(ParseDateTime("2017-13-06 14:05:09", t));
}

TEST(Paths, Parts) {
    EXPECT_EQ(ExtractFilePath("/a/b/top.qpf"), "/a/b/");
    EXPECT_EQ(ExtractFileName("/a/b/top.qpf"), "top.qpf");
    EXPECT_EQ(ChangeFileExt("/a/b/top.qpf", ".qsf"), "/a/b/top.qsf");
    EXPECT_EQ(ChangeFileExt("/a.b/top", ".v"), "/a.b/top.v");
    EXPECT_EQ(FileStem("/a/b/top.txt"), "top");
}

TEST(Files, WriteIsAtomicAndReportsFailure) {
    testing_support::TempDir dir;
    std::string f = dir.path() + "x.txt";
    ASSERT_TRUE(WriteWholeFile(f, "hello"));
    std::string back;
    ASSERT_TRUE(ReadWholeFile(f, back));
    EXPECT_EQ(back, "hello");
    std::string err;
    EXPECT_FALSE(WriteWholeFile(dir.path() + "missing/y.txt", "x", &err));
    EXPECT_FALSE(err.empty());
    EXPECT_TRUE(ForceDirectories(dir.path() + "p/q/r"));
    EXPECT_TRUE(DirectoryExists(dir.path() + "p/q/r"));
    EXPECT_FALSE(CreateDir(dir.path() + "s/t"));
}

TEST(IniFile, RoundTripAndDefaults) {
    testing_support::TempDir dir;
    std::string f = dir.path() + "q.INI";
    {
        TIniFile ini(f);
        EXPECT_EQ(ini.ReadInteger("Quorrel", "MainBoard", 0), 0);
        ini.WriteInteger("Quorrel", "MainBoard", 12);
        ASSERT_TRUE(ini.UpdateFile());
    }
    TIniFile again(f);
    EXPECT_EQ(again.ReadInteger("quorrel", "mainboard", 0), 12);
    ASSERT_TRUE(WriteWholeFile(f, "[Quorrel]\nMainBoard=abc\n"));
    EXPECT_EQ(TIniFile(f).ReadInteger("Quorrel", "MainBoard", 7), 7);
}

TEST(Resources, OverridesAndCase) {
    SetResourceOverride("My_Thing_VERILOG", "module x; endmodule");
    auto r = FindResource("my_thing_verilog");
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, "module x; endmodule");
    HideResource("my_thing_verilog");
    EXPECT_FALSE(FindResource("MY_THING_VERILOG"));
    ClearResourceOverrides();
    EXPECT_FALSE(FindResource("no such resource"));
}

TEST(Assert, ReportsConditionFileAndLine) {
    ThrowOnAssert();
    try {
        Q_ASSERT(1 + 1 == 3);
        FAIL();
    } catch (const AssertionFailure& f) {
        EXPECT_EQ(f.condition, "1 + 1 == 3");
        EXPECT_EQ(f.file, "platform_test.cpp");
        EXPECT_GT(f.line, 0);
    }
    SetAssertHandler(nullptr);
}
