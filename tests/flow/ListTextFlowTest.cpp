/*
 * Pins the exact wording of the rows shown in the flow lists, from padded numbers and flow rows to
 * key conditions and conditions of several kinds. A test fills a record, passes it to one of the
 * row text functions and compares the result with a literal. Those functions return Shift-JIS, so
 * each row goes through SjisToUtf8 first. Condition records start from Cond and are worded by
 * CondRowText, whose second argument decides what the owner is called.
 */
#include <gtest/gtest.h>

#include "app/Project.h"
#include "flow/FlowRecords.h"
#include "flow/ListTextFlow.h"
#include "flow/ListTextFormat.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using text::Sjis;
using text::SjisToUtf8;

class ListTextFlowTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        // Index 5 gets a different name in the project and in its stage, so a row that reads the
        // wrong scope shows the wrong word.
        g_Project.m_VarNames[5].name = Sjis("所持金");
        g_Project.m_Stage.m_VarNames[5].name = Sjis("スイッチ");
    }
};

// Three is the least number of digits and the sign comes on top: -7 gives four characters, and
// 1234 is not cut.
TEST(ListTextFormatTest, ThreeDigitsPadsAndKeepsTheSign) {
    EXPECT_EQ(ThreeDigits(7), "007");
    EXPECT_EQ(ThreeDigits(-7), "-007");
    EXPECT_EQ(ThreeDigits(0), "000");
    EXPECT_EQ(ThreeDigits(1234), "1234");
    EXPECT_EQ(ThreeDigits(-32768), "-32768");
}

TEST_F(ListTextFlowTest, FlowRowCountsCommandsAndShowsGroupAndId) {
    cEdFlow flow;
    flow.m_Commands.resize(3);
    // IDs count from 1 for A. The group keeps its default here and shows as a dash.
    flow.m_ID = 1;
    EXPECT_EQ(SjisToUtf8(FlowRowText(flow)), "×3 - A");
    flow.m_Commands.clear();
    // 26 is the last group letter, z. The ID one past Z falls back to the dash instead of running
    // on to the next character.
    flow.m_Group = 26;
    flow.m_ID = 27;  // beyond "Z": a damaged file
    EXPECT_EQ(SjisToUtf8(FlowRowText(flow)), "×0 z -");
}

TEST_F(ListTextFlowTest, KeyConditionRows) {
    struct cCase {
        uint8_t anyLength;
        uint8_t mode;
        std::vector<int> pressed;
        std::vector<int> released;
        const char* expected;
    };
    // The mode picks the sign between keys: ･ for any, + for all and / for exactly one.
    const cCase cases[] = {
        // Only the last sign and its blank go; the blank before it stays.
        {1, kKeysAny, {11, 12}, {}, "1～∞ ： Z ･ X "},
        {0, kKeysAll, {0, 9, 18}, {1}, "12～30 ： 方n + 方向 + F "},
        {0, kKeysExactlyOne, {5}, {}, "12～30 ： ←↑ "},
        {0, kKeysExactlyOne, {3, 4}, {}, "12～30 ： ↑ / ↓ "},
        // Released keys are not listed, so nothing is cut either.
        {0, kKeysAll, {}, {11, 12}, "12～30 ： "},
    };
    // The bounds are 12 and 30 in each case, so the first row proves that m_AnyLength replaces
    // them with 1～∞.
    for (const cCase& c : cases) {
        cEdKeyCond cond;
        cond.m_PressMin = 12;
        cond.m_PressMax = 30;
        cond.m_AnyLength = c.anyLength;
        cond.m_KeyMode = c.mode;
        for (int key : c.pressed) cond.m_Keys[static_cast<std::size_t>(key)] = kKeyPressed;
        for (int key : c.released) cond.m_Keys[static_cast<std::size_t>(key)] = kKeyReleased;
        EXPECT_EQ(SjisToUtf8(KeyCondRowText(cond)), c.expected);
    }
}

// Fields other than kind and operator keep their defaults, and expected rows lean on that: an
// untouched target reads 自分.
cEdCond Cond(uint8_t kind, uint8_t op) {
    cEdCond c;
    c.m_Kind = kind;
    c.m_Op = op;
    return c;
}

TEST_F(ListTextFlowTest, CharacterVariableCondition) {
    cEdCond c = Cond(kCondCharaVar, 2);
    c.m_Number = 3;
    c.m_Value = 10;
    // Operator 2 reads 以上. There is no blank between 」 and が here, unlike in the common and stage
    // variable rows.
    EXPECT_EQ(SjisToUtf8(CondRowText(c, kWordingChara)), "キャラ変数条件 ： キャラ変数 「3 キャラ変数-3」が 10 以上");
}

TEST_F(ListTextFlowTest, ConditionRowsOfEveryKind) {
    struct cCase {
        cEdCond cond;
        const char* expected;
    };
    std::vector<cCase> cases;
    // The condition is taken by value, so c can be altered for the next row without changing those
    // already added.
    auto add = [&](cEdCond c, const char* expected) { cases.push_back({c, expected}); };

    cEdCond c = Cond(kCondCommonVar, 1);
    c.m_Number = 5;
    c.m_Value = -3;
    add(c, "コモン変数条件 ： 「005 所持金」 が -3 でない");
    c.m_Kind = kCondStageVar;
    add(c, "ステージ変数条件 ： 「005 スイッチ」 が -3 でない");

    c = Cond(kCondStatus, 3);
    c.m_Target = kTargetTarget;
    c.m_Status = 1;  // HP
    c.m_Value = 50;
    c.m_Percent = 1;
    add(c, "ステータス条件 ： ターゲット の HP が 50% 以下");
    // Starting from a new Cond drops the percent flag and target of the row before.
    c = Cond(kCondStatus, 4);
    c.m_Status = 0;  // character variable
    c.m_Number = 2;
    c.m_RhsType = kRhsRandom;
    c.m_RandomMin = -5;
    c.m_RandomMax = 5;
    add(c, "ステータス条件 ： 自分 の 「2 キャラ変数-2」 が -5～5 より上");
    // With the system as target the row names no owner and begins with the status itself.
    c = Cond(kCondStatus, 0);
    c.m_Target = kTargetSystem;
    c.m_Status = 3;  // score
    c.m_RhsType = kRhsStatus;
    c.m_RhsTarget = kTargetTarget;
    c.m_RhsStatus = 0;
    c.m_RhsNumber = 8;
    add(c, "ステータス条件 ： スコア が ターゲット の 「8 キャラ変数-8」 である");
    c = Cond(kCondStatus, 5);
    c.m_SubjectType = kSubjectVariable;
    c.m_Number = 5;
    c.m_RhsType = kRhsVariable;
    c.m_RhsVarScope = 1;
    // The fixture gives variable 12 no name, so its number and a blank stand alone in the
    // brackets.
    c.m_RhsNumber = 12;
    add(c, "ステータス条件 ： 「005 所持金」が 「012 」 より下");
    // Status 0 read as a character variable for the target above, but reads 時間 for the system: the
    // target decides which table the number indexes.
    c.m_RhsType = kRhsStatus;
    c.m_RhsTarget = kTargetSystem;
    c.m_RhsStatus = 0;
    add(c, "ステータス条件 ： 「005 所持金」が 時間 より下");

    c = Cond(kCondStateFlag, 1);
    c.m_Status = 5;  // enlarged: values start at 1
    c.m_Number = 3;
    add(c, "ステータス条件2 ： 自分 の 巨大化 が ×9 でない");
    // The system target also switches the table of values, so number 1 now reads オートスクロール.
    c.m_Target = kTargetSystem;
    c.m_Status = 1;
    c.m_Number = 1;
    add(c, "ステータス条件2 ： 縦スクロール が オートスクロール でない");

    // Situation rows close with なら or でないなら in place of the plain operator words.
    c = Cond(kCondSituation, 1);
    c.m_Target = kTargetTarget;
    c.m_Status = 3;
    add(c, "ステータス条件3 ： ターゲット が 画面内にいる でないなら");

    // Operator 0 reads 以内 for a distance, not である.
    c = Cond(kCondDistance, 0);
    c.m_Direction = 6;
    c.m_Value = 8;
    add(c, "距離条件 ： 円 8 以内");

    add(Cond(kCondNone, 0), "");

    for (const cCase& k : cases) EXPECT_EQ(SjisToUtf8(CondRowText(k.cond, kWordingChara)), k.expected);
}

TEST_F(ListTextFlowTest, ItemListsCallTheOwnerThePlayerCharacter) {
    cEdCond c = Cond(kCondStatus, 2);
    c.m_Status = 2;  // SP
    c.m_Value = 4;
    EXPECT_EQ(SjisToUtf8(CondRowText(c, kWordingItem)), "ステータス条件 ： 主人公 の SP が 4 以上");
    c = Cond(kCondSituation, 0);
    EXPECT_EQ(SjisToUtf8(CondRowText(c, kWordingItem)), "ステータス条件3 ： 主人公 が 左向き なら");
}

// A number outside its table leaves a gap while the fixed words around it stay, so a damaged
// record still gives a row. An unknown kind, 12 here, gives an empty row.
TEST_F(ListTextFlowTest, ValuesBeyondTheirTablesShowBlanks) {
    cEdCond c = Cond(kCondStatus, 9);
    c.m_Target = 7;
    c.m_Status = 40;
    EXPECT_EQ(SjisToUtf8(CondRowText(c, kWordingChara)), "ステータス条件 ：  の  が 0 ");
    c = Cond(kCondStateFlag, 0);
    c.m_Status = 9;
    EXPECT_EQ(SjisToUtf8(CondRowText(c, kWordingChara)), "ステータス条件2 ： 自分 の  が  である");
    c = Cond(12, 0);
    EXPECT_EQ(SjisToUtf8(CondRowText(c, kWordingChara)), "");
}

}  // namespace
