/*
 * Pins the fixed tables of texts, statuses and flags that conditions and flows use to describe
 * themselves. The lookups take a target or a condition kind and then an index, and the tests check
 * their lengths, sample rows at the edges and the answers for indexes outside a table. Since
 * records store these indexes as numbers, a row inserted or lost would give existing data another
 * meaning.
 */
#include <gtest/gtest.h>

#include "flow/CondRecord.h"
#include "flow/CondTables.h"
#include "flow/KeyCond.h"
#include "flow/KeyTables.h"
#include "flow/StatusTables.h"
#include "text/Sjis.h"

namespace {

using text::Sjis;

// Lengths alone would not notice two swapped rows, so a timing text and a key name are also
// checked at their own index.
TEST(FlowTablesTest, TablesHaveTheirFullLength) {
    EXPECT_EQ(TimingTexts().Size(), static_cast<std::size_t>(kTimingCount));
    EXPECT_EQ(CondKindTexts().Size(), static_cast<std::size_t>(kCondKindCount));
    EXPECT_EQ(CharaStatuses().size(), 15u);
    EXPECT_EQ(SystemStatuses().size(), 5u);
    EXPECT_EQ(StateFlags().size(), 7u);
    EXPECT_EQ(SystemFlags().size(), 2u);
    EXPECT_EQ(SituationTexts().Size(), 4u);
    EXPECT_EQ(DistanceAxes().Size(), 7u);
    EXPECT_EQ(KeyLabels().Size(), static_cast<std::size_t>(kKeyCount));
    EXPECT_EQ(KeyShortNames().Size(), static_cast<std::size_t>(kKeyCount));
    EXPECT_EQ(TimingTexts()[kTimingByFlowOperation], Sjis("なし（フローの操作コマンドで実行）"));
    EXPECT_EQ(KeyShortNames()[10], Sjis("アn"));
}

TEST(FlowTablesTest, TimingNotes) {
    EXPECT_EQ(TimingNote(kTimingDied), Sjis("※実行時間0の並列実行コマンド（P-0）のみ実行可"));
    EXPECT_EQ(TimingNote(kTimingBeforeStageStart), Sjis("※移動・アクション系以外の並列実行コマンド（P-）のみ実行可"));
    EXPECT_EQ(TimingNote(kTimingAlways), " ");
    // A timing outside the table gets the same single space as one without a note, so callers need
    // no range check.
    EXPECT_EQ(TimingNote(99), " ");
}

TEST(FlowTablesTest, WordsDependOnConditionKindAndOwner) {
    EXPECT_EQ(CompareWords(kCondStateFlag)[5], Sjis("より下"));
    EXPECT_EQ(CompareWords(kCondSituation)[1], Sjis("でないなら"));
    EXPECT_EQ(CompareWords(kCondDistance)[1], Sjis("外"));
    // No condition means no comparison, so its word list is empty and must not be indexed.
    EXPECT_EQ(CompareWords(kCondNone).Size(), 0u);
    EXPECT_EQ(TargetWords(kWordingChara)[0], Sjis("自分"));
    EXPECT_EQ(TargetWords(kWordingItem)[0], Sjis("主人公"));
    EXPECT_EQ(TargetChoiceCount(kCondSituation), 2);
    EXPECT_EQ(TargetChoiceCount(kCondStatus), 3);
    // ID 0 means none. From 1 on the IDs are capital letters, which puts 26 at "Z", and groups use
    // small letters instead.
    EXPECT_EQ(FlowIdText(0), "-");
    EXPECT_EQ(FlowIdText(26), "Z");
    EXPECT_EQ(FlowGroupText(1), "a");
}

TEST(FlowTablesTest, StatusRowsAndPercentMarks) {
    const cStatusRow* mark = StatusRow(kTargetSelf, kStatusMark);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->operandMin, -121);
    EXPECT_EQ(mark->operandMax, 119);
    EXPECT_EQ(StatusRow(kTargetSystem, 1)->text, Sjis("横スクロール速度"));
    // The system has five statuses, 0 to 4, so 5 is the first index without a row and yields null.
    // Callers have to test the result before they use it.
    EXPECT_EQ(StatusRow(kTargetSystem, 5), nullptr);
    // The system's percent marks are those of the character row with the same index.
    EXPECT_TRUE(StatusRow(kTargetSystem, 1)->percentInConds);
    // Conditions and operations keep separate percent marks, so one function cannot stand in for
    // the other.
    EXPECT_TRUE(PercentInConds(kStatusSP));
    EXPECT_FALSE(PercentInConds(kStatusMaxHP));
    EXPECT_FALSE(PercentInOps(kStatusCharaID));
    EXPECT_TRUE(PercentInOps(kStatusCharaVar));
}

TEST(FlowTablesTest, FlagValueWords) {
    const cFlagRow* enlarge = FlagRow(kTargetSelf, 5);
    ASSERT_NE(enlarge, nullptr);
    EXPECT_EQ(enlarge->ValueWord(1), Sjis("しない"));
    EXPECT_EQ(enlarge->ValueWord(10), Sjis("×100"));
    // Value words start at 1 here, and 0 gives an empty text. LastValue is the highest value with
    // a word, 10 for this flag, and is 0 for a flag that has no words.
    EXPECT_EQ(enlarge->ValueWord(0), "");
    EXPECT_EQ(enlarge->LastValue(), 10);
    EXPECT_EQ(FlagRow(kTargetSelf, 0)->LastValue(), 0);
    EXPECT_EQ(FlagRow(kTargetTarget, 3)->ValueWord(3), Sjis("ON (ブロックに当たると即死)"));
    EXPECT_EQ(FlagRow(kTargetSystem, 1)->ValueWord(1), Sjis("オートスクロール"));
    EXPECT_EQ(FlagRow(kTargetSystem, 2), nullptr);
}

}  // namespace
