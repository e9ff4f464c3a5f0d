// The INI file is written back as it was read: sections and keys in file
// order, their first spelling kept, new ones after them.
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"

namespace {

TEST(IniFileOrder, SectionsAndKeysKeepFileOrderAndNewOnesFollow) {
    testing_support::TempDir dir;
    const std::string f = dir.path() + "q.INI";
    ASSERT_TRUE(platform::WriteWholeFile(f, "[Zeta]\nb=2\na=1\n; a comment\n[Quorrel]\nMainBoard=5\n[Alpha]\nx=y\n"));
    platform::TIniFile ini(f);
    ini.WriteInteger("QUORREL", "mainboard", 12);
    ini.WriteString("zeta", "C", "3");
    ini.WriteString("Beta", "k", "v");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(
        testing_support::ReadFile(f),
        "[Zeta]\r\nb=2\r\na=1\r\nC=3\r\n\r\n[Quorrel]\r\nMainBoard=12\r\n\r\n[Alpha]\r\nx=y\r\n\r\n[Beta]\r\nk=v\r\n"
        "\r\n");
    EXPECT_EQ(platform::TIniFile(f).ReadInteger("quorrel", "MAINBOARD", 0), 12);
}

}  // namespace
