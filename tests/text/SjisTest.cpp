#include <gtest/gtest.h>

#include "text/Sjis.h"

using namespace text;

TEST(SjisTest, ConvertsBothWaysAndRefusesWhatCp932CannotHold) {
    EXPECT_EQ(Sjis("なし"), "\x82\xC8\x82\xB5");
    EXPECT_EQ(SjisToUtf8("\x82\xC8\x82\xB5"), "なし");
    EXPECT_EQ(SjisToUtf8("abc\\~"), "abc\\~");
    EXPECT_EQ(SjisToUtf8(Sjis("表ソ①")), "表ソ①");  // trail byte 0x5C, NEC special character
    EXPECT_FALSE(Utf8ToSjis("😀").has_value());
    EXPECT_FALSE(Utf8ToSjis("\xFF\xFE").has_value());  // not UTF-8
}

TEST(SjisTest, InvalidBytesBecomeReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";
    struct {
        std::string in, out;
    } cases[] = {
        {"a\x80" "b", "a" + r + "b"},
        {"\xA0", r},
        {"\xFD\xFE\xFF", r + r + r},
        {"x\x82", "x" + r},           // lead byte at the end
        {"\x82 ", r + " "},           // lead byte without a valid trail keeps the next byte
        {"\x82\x41", r},              // a well-formed but unassigned pair is one character
    };
    for (const auto& c : cases) EXPECT_EQ(SjisToUtf8(c.in), c.out) << c.in;
}

TEST(SjisTest, MeasuresAndCutsAtCharacterBoundaries) {
    const std::string s = "a" + Sjis("表") + "b";  // a 95 5C b
    EXPECT_EQ(SjisCharCount(s), 3u);
    EXPECT_EQ(SjisCharLength(s, 1), 2u);
    EXPECT_EQ(SjisCharLength("\x82", 0), 1u);
    EXPECT_EQ(SjisCutLength(s, 2), 1u);  // never half of 表
    EXPECT_EQ(SjisCutLength(s, 3), 3u);
    EXPECT_EQ(SjisCutLength(s, 100), 4u);
    EXPECT_TRUE(IsSjisLeadByte(0x81));
    EXPECT_TRUE(IsSjisLeadByte(0xFC));
    EXPECT_FALSE(IsSjisLeadByte(0xA0));
    EXPECT_FALSE(IsSjisLeadByte(0x5C));
}
