// The Malvoro's settings record: the defaults of a first start, byte by
// byte, and the head its files carry.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boards/malvoro/ConfigMalvoro.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

TEST(MalvoroRecord, DefaultsOverAFilledRecord) {
    TConfigMalvoro s;
    std::memset(&s.m_Config, 0xA5, sizeof s.m_Config);
    s.SetDefaults();
    const MALVORO_CONFIG& c = s.m_Config;
    EXPECT_EQ(c.BoardId, MAINBOARD_MALVORO);
    EXPECT_EQ(c.Size, 812);
    EXPECT_EQ(c.nBoardType, 0);
    EXPECT_STREQ(c.szProjectName, "MALVORO");
    const uint8_t flags[] = {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(&c.bClock, flags, sizeof flags));
    const uint8_t cdcm[] = {2, 2, 1, 1, 0, 1};
    EXPECT_EQ(0, std::memcmp(c.nCdcm6208FreqSel, cdcm, sizeof cdcm));
    const uint8_t lmk[] = {2, 2, 2, 2};
    EXPECT_EQ(0, std::memcmp(c.nLmk04906FreqSel, lmk, sizeof lmk));
    // Every byte from the GPIO card to the end is zero: no cards, empty
    // prefixes, the reserved tail; the project name's field is zero-padded.
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&c);
    for (size_t i = offsetof(MALVORO_CONFIG, nGpioDaughterId); i < sizeof c; ++i) EXPECT_EQ(b[i], 0) << i;
    for (size_t i = 2; i < 4; ++i) EXPECT_EQ(b[i], 0) << i;
    for (size_t i = offsetof(MALVORO_CONFIG, szProjectName) + 7; i < 136; ++i) EXPECT_EQ(b[i], 0) << i;
}

// A save stamps the head whatever the record held; a file loads only with
// this board's head and the record's length.
TEST(MalvoroRecord, FilesCarryTheBoardsHead) {
    testing_support::TempDir dir;
    testing_support::RecordingSink boxes;
    TConfigMalvoro s;
    s.SetDefaults();
    s.m_Config.BoardId = 7;
    s.m_Config.Size = 100;
    std::strcpy(s.m_Config.szGpioPrefixName, "GP_");
    ASSERT_TRUE(s.Save(dir.path() + "a.cfg"));
    const std::string bytes = testing_support::ReadFile(dir.path() + "a.cfg");
    ASSERT_EQ(bytes.size(), 812u);
    EXPECT_EQ(bytes[0], char(MAINBOARD_MALVORO));
    EXPECT_EQ(bytes.substr(4, 4), std::string("\x2c\x03\0\0", 4));

    TConfigMalvoro loaded;
    ASSERT_TRUE(loaded.Load(dir.path() + "a.cfg"));
    EXPECT_STREQ(loaded.m_Config.szGpioPrefixName, "GP_");

    std::string foreign = bytes;
    foreign[0] = char(MAINBOARD_SORREVAN);
    ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "b.cfg", foreign));
    ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "c.cfg", bytes.substr(0, 811)));
    for (const char* f : {"b.cfg", "c.cfg"}) EXPECT_FALSE(loaded.Load(dir.path() + f)) << f;
}
