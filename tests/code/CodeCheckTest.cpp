/*
 * Statements of a small assignment language go through CheckCode, EvalGroup and EvalFlat, and the
 * verdicts, messages and values that come back are compared with tables of expected results. Rows
 * about messages pass through ExpectCheck, which turns statement and message from UTF-8 into
 * Shift-JIS first. Plain ASCII statements go to the checker directly, as their bytes are the same
 * in both encodings. Table rows use nonfatal expectations, so one failing row does not hide those
 * after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "code/CodeCheck.h"
#include "text/Sjis.h"

namespace {

struct cCheckCase {
    const char* statement;  // UTF-8 here, checked as Shift-JIS
    const char* message;    // UTF-8; empty for a valid statement
};

// The message alone decides both expectations: an empty one demands m_bOk and no text, any other
// demands a refusal with exactly that text. The result is converted back to UTF-8 before
// comparing, so a failure prints readable Japanese.
void ExpectCheck(const cCheckCase& c) {
    cCodeResult result = CheckCode(text::Sjis(c.statement));
    std::string expected = text::Sjis(c.message);
    EXPECT_EQ(result.m_bOk, expected.empty()) << c.statement;
    EXPECT_EQ(text::SjisToUtf8(result.m_Message), c.message) << c.statement;
}

TEST(CodeCheckTest, StatementsOfTheLanguageDescription) {
    // Blanks separate the words, so "hp=10" and "*(3)" are each looked up whole and refused as
    // unknown constants. A bracket is replaced by its value before the division around it is
    // judged, hence "10 / (5 - 5)" is reported as "10 / 0".
    const cCheckCase cases[] = {
        {"hp = hp + 10", ""},
        {"sys.time = tg.v3", ""},
        {"C5 = rand(0,5)", ""},
        {"C5 = rand(5,0)", ""},
        {"C5 = rand(1)", "関数 rand の引数が不正です！"},
        {"C1 = (2 + 3) * 4", ""},
        {"C1 = 2 *(3)", "定数 \"*(3)\" が認識できません！"},
        {"C1 = 10 / 0", "0除算が行われました！(C1 = 10 / 0)"},
        {"C1 = 10 % 0", "0除算が行われました！(C1 = 10 % 0)"},
        {"C1 = 10 / (5 - 5)", "0除算が行われました！(C1 = 10 / 0)"},
        {"hp=10", "定数 \"hp=10\" が認識できません！"},
        {"HP = 10", "定数 \"HP\" が認識できません！"},
        {"foo.hp = 1", "オブジェクト \"foo.\" が認識できません！"},
        {"pl.time = 3", ""},
        {"C1 = (1 + 2", "\")\"が見つかりません！"},
        {"", ""},
    };
    for (const cCheckCase& c : cases) ExpectCheck(c);
}

TEST(CodeCheckTest, BracketsCallsAndNames) {
    // An error inside a bracket or an argument quotes just that inner part: "C5 = rand(1 / 0,3)"
    // reports "1 / 0" without the assignment around it.
    const cCheckCase cases[] = {
        {"C5 = rand(0,5", "関数 rand で\")\"が見つかりません！"},
        {"C5 = rand(1,2,3)", "関数 rand の引数が不正です！"},
        {"C5 = rand((1 + 1),rand(2,3))", ""},
        {"C5 = rand(1 / 0,3)", "0除算が行われました！(1 / 0)"},
        {"C1 = (10 / (2 - 2))", "0除算が行われました！(10 / 0)"},
        {"C1 = foo(1)", "定数 \"foo(1)\" が認識できません！"},
        {"C1 = 5)", "定数 \"5)\" が認識できません！"},
        // An unclosed bracket is reported as such wherever it stands.
        {"C1 = foo(3", "\")\"が見つかりません！"},
        {"C1 = 2 *(3", "\")\"が見つかりません！"},
        {"C1 = foo(3) + (2", "\")\"が見つかりません！"},
        {"C1 = ()", ""},
        {"  C1  =  -5  ", ""},
        {"S255 = my.tg.v8 * sys.life % getsc", ""},
        {"tg.HP = 1", "定数 \"tg.HP\" が認識できません！"},
        {"my.5 = 1", "定数 \"my.5\" が認識できません！"},
        {".hp = 1", "オブジェクト \".\" が認識できません！"},
        {"C1 = ＨＰ", "定数 \"ＨＰ\" が認識できません！"},
        {"C1 = 1.5", "オブジェクト \"1.\" が認識できません！"},
    };
    for (const cCheckCase& c : cases) ExpectCheck(c);
}

// Operators need a value on both sides, values need an operator between them,
// and "=" needs a variable or status on its left.
TEST(CodeCheckTest, RefusesIncompleteStatementsAndAssignmentsToValues) {
    const cCheckCase cases[] = {
        {"hp =", "演算子 \"=\" の前後には値が必要です！"},
        {"+ 1", "演算子 \"+\" の前後には値が必要です！"},
        {"C1 = 1 + + 2", "演算子 \"+\" の前後には値が必要です！"},
        {"C1 = 2 * / 3", "演算子 \"*\" の前後には値が必要です！"},
        {"hp = hp 10", "\"10\" の前に演算子が必要です！"},
        {"5 = 3", "\"=\" の左辺が変数でもステータスでもありません！(5 = 3)"},
        {"C1 = C2 = 5", "\"=\" の左辺が変数でもステータスでもありません！(C1 = C2 = 5)"},
    };
    for (const cCheckCase& c : cases) ExpectCheck(c);
}

TEST(CodeCheckTest, VariablesAndStatusesAreNeverAZeroDivisor) {
    // The divisor's value is unknown while checking, so even "hp - 1" and "v1 / 2" must pass,
    // although the integer division 1 / 2 would give 0.
    for (const char* statement : {"C1 = 10 / C2", "C1 = 10 % S7", "C1 = 10 / hp", "sys.score = 5 / sys.life",
                                  "C1 = 10 % tg.v3", "C1 = 10 / (hp - 1)", "C1 = 10 / (v1 / 2)"}) {
        EXPECT_TRUE(CheckCode(statement).m_bOk) << statement;
    }
    // A random divisor is drawn non-zero whenever its range allows it.
    for (const char* statement : {"C1 = 10 / rand(0,5)", "C1 = 10 % rand(3,-2)", "C1 = 10 / rand(-1,0)"}) {
        EXPECT_TRUE(CheckCode(statement).m_bOk) << statement;
    }
    // A range holding nothing but 0 leaves no other divisor to draw, and the message shows the
    // drawn 0 in place of the call.
    EXPECT_EQ(CheckCode("C1 = 10 / rand(0,0)").m_Message, text::Sjis("0除算が行われました！(C1 = 10 / 0)"));
    // An assignment made by one check is not seen by the next.
    EXPECT_TRUE(CheckCode("C2 = 0").m_bOk);
    EXPECT_TRUE(CheckCode("C1 = 10 / C2").m_bOk);
}

// Arithmetic wraps at 32 bits and the assignment clamps afterwards: "hp = 2147483647 + 1" wraps to
// INT32_MIN and is then raised to 0. INT32_MIN / -1 needs care in the evaluator, because the plain
// C++ division overflows, which is undefined behaviour. The rand rows expect fixed numbers, so
// evaluation here must be repeatable.
TEST(CodeCheckTest, ValuesFollowPrecedenceWrappingAndClamping) {
    const struct {
        const char* statement;
        int32_t value;
    } cases[] = {
        {"2 + 3 * 4", 14},
        {"10 - 4 - 3", 3},
        {"100 / 10 / 5", 2},
        {"-7 / 2", -3},
        {"-7 % 2", -1},
        {"+12", 12},
        {"2147483647 + 1", INT32_MIN},
        {"-2147483648 / -1", INT32_MIN},
        {"-2147483648 % -1", 0},
        {"4294967297", 1},
        {"C1 = (2 + 3) * 4", 20},
        {"C1 = 5000000", 999999},
        {"C1 = -5000000", -999999},
        {"hp = -5", 0},
        {"hp = 2147483647 + 1", 0},
        {"rand(5,0)", 1},
        {"rand(-4,3)", -4},
        {"", 0},
    };
    for (const auto& c : cases) {
        cCodeResult result = EvalGroup(c.statement);
        EXPECT_TRUE(result.m_bOk) << c.statement;
        EXPECT_EQ(result.m_Value, c.value) << c.statement;
    }
    EXPECT_EQ(EvalFlat("1 + 2 * 3 - 4").m_Value, 3);
    EXPECT_FALSE(EvalFlat("(1)").m_bOk);  // brackets are the group step's job
}

TEST(CodeCheckTest, DeepNestingIsCheckedWithoutExhaustingTheStack) {
    // The length is 5 + 2 * levels + the core's length, so 47 levels around "1" give 5 + 94 + 1 =
    // 100 bytes.
    auto nested = [](int levels, const std::string& core) {
        return "C1 = " + std::string(levels, '(') + core + std::string(levels, ')');
    };
    // The dialog's whole 100 bytes as brackets.
    std::string full = nested(47, "1");
    ASSERT_EQ(full.size(), 100u);
    EXPECT_TRUE(CheckCode(full).m_bOk);
    EXPECT_EQ(CheckCode(nested(47, "1 / 0")).m_Message, text::Sjis("0除算が行われました！(1 / 0)"));

    std::string deep = nested(1000, "1");
    cCodeResult result = CheckCode(deep);
    EXPECT_FALSE(result.m_bOk);
    EXPECT_EQ(result.m_Message, text::Sjis("括弧の入れ子が深すぎます！"));

    // Nested calls must run into the same depth message as plain brackets, so they cannot be a way
    // around the limit.
    std::string calls;
    for (int i = 0; i < 1000; ++i) calls += "rand(1,";
    EXPECT_EQ(CheckCode(calls + "1" + std::string(1000, ')')).m_Message, text::Sjis("括弧の入れ子が深すぎます！"));
}

}  // namespace
