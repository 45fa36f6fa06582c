// Text boxes: limits counted in the stored encoding, lines carried over while
// typing, refused edits leaving the box as it was.
#include <gtest/gtest.h>

#include <string>

#include "controls/TextField.h"
#include "flow/CommandTextFields.h"
#include "text/Sjis.h"

namespace {

using namespace ctl;
using cmd::kCodeTextField;
using cmd::kMessageTextField;
using text::Sjis;

// "表" is 0x95 0x5C: its second byte is the ASCII backslash, so any byte-wise
// cut or count shows at once.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

cTextState At(const std::string& text, std::size_t caret) { return {text, caret, caret}; }
cTextState AtEnd(const std::string& text) { return At(text, text.size()); }
cTextEdit Type(const cTextLimits& l, const cTextState& s, const std::string& utf8) {
    return EditTextField(l, s, {eTextKey::kInsert, utf8});
}
cTextEdit Press(const cTextLimits& l, const cTextState& s, eTextKey key) { return EditTextField(l, s, {key, {}}); }

TEST(TextFieldTest, ANameFieldTakesItsCharactersAndRefusesMore) {
    const cTextLimits name = cTextLimits::SingleLine(12, true);
    const std::string full = Repeat(Sjis("表"), 12);
    const cTextEdit twelve = Type(name, AtEnd(Repeat(Sjis("表"), 11)), "表");
    EXPECT_EQ(twelve.state, AtEnd(full));
    EXPECT_EQ(Type(name, AtEnd(full), "a").state, AtEnd(full));
    EXPECT_EQ(Type(name, At(full, 4), "あ").state, At(full, 4));  // also in the middle

    const cTextState empty;
    EXPECT_EQ(Type(name, empty, "一二三四五六七八九十一二三四五六七八九十").state, empty);
    EXPECT_EQ(Type(name, empty, "ab\ncd").state, empty);  // one line only
    EXPECT_EQ(Press(name, AtEnd("ab"), eTextKey::kEnter).state, AtEnd("ab"));
}

TEST(TextFieldTest, AByteFieldCountsBytesAndNeverSplitsACharacter) {
    const std::string ninetyNine(99, 'x');
    EXPECT_EQ(Type(kCodeTextField, AtEnd(ninetyNine), "y").state, AtEnd(ninetyNine + "y"));
    EXPECT_EQ(Type(kCodeTextField, AtEnd(ninetyNine), "表").state, AtEnd(ninetyNine));
    EXPECT_EQ(Type(kCodeTextField, AtEnd(ninetyNine + "y"), "z").state, AtEnd(ninetyNine + "y"));
    EXPECT_EQ(Type(kPathField, {}, std::string(261, 'p')).state, cTextState{});
}

TEST(TextFieldTest, TypingPastAFullMessageLineCarriesTheEndToTheNextLine) {
    const std::string line39 = Repeat(Sjis("表"), 39);
    // The 40th character moves to the front of the following line, and the caret with it.
    const cTextEdit typed = Type(kMessageTextField, At(line39 + "\r\nabc", line39.size()), "字");
    EXPECT_EQ(typed.state, At(line39 + "\r\n" + Sjis("字") + "abc", line39.size() + 4));

    // Typing in the middle pushes the line's last character over; a last line gets a new line.
    const cTextEdit middle = Type(kMessageTextField, At(line39, 2), "a");
    EXPECT_EQ(middle.state, At("\x95\x5C"
                               "a" +
                                   Repeat(Sjis("表"), 37) + "\r\n" + Sjis("表"),
                               3));

    // A long paste flows over as many lines as it needs.
    const cTextEdit pasted = Type(kMessageTextField, {}, std::string(100, 'a'));
    EXPECT_EQ(pasted.state.text, std::string(39, 'a') + "\r\n" + std::string(39, 'a') + "\r\n" + std::string(22, 'a'));
    EXPECT_EQ(pasted.state.selStart, pasted.state.text.size());

    // A break pasted as "\n" is stored as "\r\n".
    EXPECT_EQ(Type(kMessageTextField, {}, "a\nb\r\nc\rd").state.text, "a\r\nb\r\nc\r\nd");
}

TEST(TextFieldTest, AnEditThatLeavesTooManyLinesIsUndone) {
    std::string lines = "1";
    for (int i = 2; i <= 29; ++i) lines += "\r\n" + std::to_string(i);
    EXPECT_EQ(Press(kMessageTextField, AtEnd(lines), eTextKey::kEnter).state, AtEnd(lines));
    EXPECT_EQ(Press(kMessageTextField, At(lines, 0), eTextKey::kEnter).state, At(lines, 0));
    // Overflow of the last line would need a 30th line.
    const std::string fullLast = lines + std::string(37, 'x');  // "29" + 37 = 39 characters
    EXPECT_EQ(Type(kMessageTextField, AtEnd(fullLast), "y").state, AtEnd(fullLast));
    EXPECT_EQ(Press(kMessageTextField, AtEnd(lines.substr(0, lines.size() - 4)), eTextKey::kEnter).state.text.size(),
              lines.size() - 2);  // a 29th line is fine
}

TEST(TextFieldTest, BackspaceDoesNotJoinALineToAFullLineAbove) {
    struct cCase {
        std::string above;  // the lines in front of the caret's line
        bool joined;
    } cases[] = {
        {std::string(39, 'a'), false},           {std::string(38, 'a'), true},
        {"x\r\n" + std::string(38, 'a'), false},  // the break in front counts one
        {"x\r\n" + std::string(37, 'a'), true},  {"x\r\n" + Repeat(Sjis("表"), 38), false},
    };
    for (const cCase& c : cases) {
        const cTextState before = At(c.above + "\r\nb", c.above.size() + 2);
        const cTextState after = Press(kMessageTextField, before, eTextKey::kBackspace).state;
        if (c.joined) {
            EXPECT_EQ(after, At(c.above + "b", c.above.size()));
        } else {
            EXPECT_EQ(after, before);
        }
    }
    // Delete at the end of the line above is not held back.
    const std::string full(39, 'a');
    EXPECT_EQ(Press(kMessageTextField, At(full + "\r\nb", 39), eTextKey::kDelete).state.text, full + "\r\nb");
    EXPECT_EQ(Press(kMessageTextField, At(full + "\r\n", 39), eTextKey::kDelete).state, At(full, 39));
}

TEST(TextFieldTest, KeysRemoveWholeCharactersAndLineBreaks) {
    const std::string t = "a" + Sjis("表") + "\r\nb";
    EXPECT_EQ(Press(kMessageTextField, At(t, 3), eTextKey::kBackspace).state, At("a\r\nb", 1));
    EXPECT_EQ(Press(kMessageTextField, At(t, 1), eTextKey::kDelete).state, At("a\r\nb", 1));
    EXPECT_EQ(Press(kMessageTextField, At(t, 3), eTextKey::kDelete).state, At("a" + Sjis("表") + "b", 3));
    EXPECT_EQ(Press(kMessageTextField, {t, 1, 5}, eTextKey::kBackspace).state, At("ab", 1));
    EXPECT_EQ(Type(kMessageTextField, {t, 0, t.size()}, "").state, At("", 0));  // cut everything
    EXPECT_EQ(Press(kMessageTextField, At(t, 0), eTextKey::kBackspace).state, At(t, 0));
}

TEST(TextFieldTest, CharactersTheStoredEncodingCannotHoldAreRefusedWithAMessage) {
    const cTextEdit e = Type(kMessageTextField, AtEnd("ab"), "x😀y");
    EXPECT_EQ(e.state, AtEnd("ab"));
    EXPECT_NE(text::SjisToUtf8(e.refusal).find("U+1F600"), std::string::npos);
    EXPECT_TRUE(Type(kMessageTextField, AtEnd("ab"), "①髙").refusal.empty());  // CP932 extensions are fine
}

TEST(TextFieldTest, OpeningFitsAStoredTextIntoTheField) {
    // A name stored longer than its field shows its first characters.
    const std::string long20 = Repeat(Sjis("表"), 20);
    EXPECT_EQ(OpenTextField(cTextLimits::SingleLine(12, true), long20), At(Repeat(Sjis("表"), 12), 0));
    // A message keeps its first 29 lines, each wrapped to 39 characters.
    std::string stored = std::string(45, 'a');
    for (int i = 2; i <= 31; ++i) stored += "\r\nl" + std::to_string(i);
    const cTextState opened = OpenTextField(kMessageTextField, stored);
    EXPECT_EQ(TextLines(opened.text), 29);
    EXPECT_EQ(opened.text.substr(0, 50), std::string(39, 'a') + "\r\n" + "aaaaaa" + "l2\r");
    EXPECT_EQ(opened.text.substr(opened.text.size() - 5), "\r\nl29");
    // Zero limits stand for 4096 bytes of buffer, 1024 per line and 32 lines.
    const cTextLimits defaults = cTextLimits::MultiLine(false, 0, 0);
    EXPECT_EQ(defaults.MaxBytes(), 4095u);
    EXPECT_EQ(cTextLimits::MultiLine(true, 0, 0).MaxBytes(), 8190u);
    // 4095 bytes wrapped at 1024 need three breaks, which leave room for 4089.
    const cTextState big = OpenTextField(defaults, std::string(5000, 'a'));
    EXPECT_EQ(big.text.size(), 4095u);
    EXPECT_EQ(big.text.substr(1020, 8), "aaaa\r\naa");
    EXPECT_EQ(Press(defaults, AtEnd(big.text), eTextKey::kBackspace).state.text.size(), 4094u);
}

TEST(TextFieldTest, WidgetPositionsCountABreakAsOneCharacter) {
    const std::string t = "a" + Sjis("表") + "\r\nb";
    EXPECT_EQ(CharsBeforeOffset(t, 3), 2u);
    EXPECT_EQ(CharsBeforeOffset(t, 5), 3u);
    EXPECT_EQ(OffsetOfChars(t, 3), 5u);
    EXPECT_EQ(OffsetOfChars(t, 9), t.size());
}

}  // namespace
