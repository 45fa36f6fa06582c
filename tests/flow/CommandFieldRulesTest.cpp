// What a command dialog's rows show and store: scales, ranges, labels, text
// limits and the previews of music and sounds.
#include <gtest/gtest.h>

#include "flow/CommandDefaults.h"
#include "flow/CommandFieldRules.h"
#include "flow/CommandParamsRules.h"
#include "flow/CommandRecord.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using namespace cmd;

class CommandFieldRulesTest : public cTestProject {};

cEdCommand New(eCommandKind kind) { return NewCommand(kHostFlow, HostKindNumber(kHostFlow, kind)); }

// Each kind of number box: its range and step, what it shows of a stored
// value and what it stores for a number typed.
TEST_F(CommandFieldRulesTest, NumberBoxesShowAndStoreThroughTheirScale) {
    struct cCase {
        eCommandKind kind;
        cFieldId field;
        int32_t stored;
        ctl::cValueRange range;
        double shown;
        double typed;
        int32_t storedForTyped;
    };
    using ctl::eValueType;
    const cCase cases[] = {
        // Tenths: one decimal shown, ten times stored, a typed number rounded to a tenth.
        {kCmdTurnBackMove, Move(kMoveTurnSpeedFactor), 25, {eValueType::kDouble, 0, 9.9, 0.1}, 2.5, 2.46, 25},
        {kCmdTurnBackMove, Move(kMoveTurnSpeedFactor), 25, {eValueType::kDouble, 0, 9.9, 0.1}, 2.5, 0.04, 0},
        {kCmdGameWait, Param(0), 7, {eValueType::kInt32, 0, 999, 1}, 7, 7.4, 7},
    };
    for (const cCase& c : cases) {
        cEdCommand command = New(c.kind);
        const cFieldRow& row = *FindRow(c.kind, c.field);
        SetField(command, c.field, c.stored);
        const ctl::cValueRange range = FieldValueRange(command, row);
        EXPECT_EQ(range.type, c.range.type) << c.kind;
        EXPECT_DOUBLE_EQ(range.min, c.range.min) << c.kind;
        EXPECT_DOUBLE_EQ(range.max, c.range.max) << c.kind;
        EXPECT_DOUBLE_EQ(range.step, c.range.step) << c.kind;
        EXPECT_DOUBLE_EQ(ShownFieldValue(command, row), c.shown) << c.kind;
        EXPECT_EQ(StoredFieldValue(row, c.typed), c.storedForTyped) << c.kind;
    }
}

// A formation's parameter takes its slot's range and label while the slot
// is used, and the row's own label otherwise.
TEST_F(CommandFieldRulesTest, ParameterSlotsGiveTheirRangeAndLabel) {
    cEdCommand shot = New(kCmdShot);
    const cFieldRow& param = *FindRow(kCmdShot, Shot(kShotFormParam1));
    ChangeField(shot, Shot(kShotFormation), 2);  // "拡散"
    EXPECT_EQ(FieldLabel(shot, param), text::Sjis("角度"));
    EXPECT_DOUBLE_EQ(FieldValueRange(shot, param).max, ShotParamSlot(shot, Shot(kShotFormParam1)).max);
    ChangeField(shot, Shot(kShotFormation), 4);  // "爆発": no parameters
    EXPECT_EQ(FieldLabel(shot, param), param.label);
}

TEST_F(CommandFieldRulesTest, TextsKeepTheirLimitsAndRecordsTheirPreviews) {
    const ctl::cTextLimits message = FieldTextLimits(*FindRow(kCmdMessage, Cmd(kText)));
    EXPECT_EQ(message.charsPerLine, kMessageLineChars);
    EXPECT_EQ(message.maxLines, kMessageLines);
    EXPECT_TRUE(message.bCountChars);
    const ctl::cTextLimits code = FieldTextLimits(*FindRow(kCmdRunCode, Cmd(kText)));
    EXPECT_EQ(code.maxLines, 1);
    EXPECT_FALSE(code.bCountChars);
    EXPECT_EQ(code.MaxBytes(), static_cast<std::size_t>(kCodeTextBytes));

    struct cCase {
        eCommandKind kind;
        cFieldId field;
        eFieldPreview preview;
    };
    const cCase cases[] = {
        {kCmdPlayBgm, Param(0), eFieldPreview::kPlayButton},
        {kCmdPlaySound, Param(0), eFieldPreview::kPlayOnChoice},
        {kCmdChangeDir, Cmd(kSound), eFieldPreview::kPlayOnChoice},
        {kCmdRunAnime, Param(0), eFieldPreview::kNone},
        {kCmdGameWait, Param(0), eFieldPreview::kNone},
    };
    for (const cCase& c : cases) EXPECT_EQ(FieldPreviewOf(*FindRow(c.kind, c.field)), c.preview) << c.kind;

    // The BGM preview loops as the command's "ループ再生" says.
    cEdCommand bgm = New(kCmdPlayBgm);
    SetField(bgm, Param(1), 0);
    EXPECT_FALSE(BgmPreviewLoops(bgm));
    SetField(bgm, Param(1), 1);
    EXPECT_TRUE(BgmPreviewLoops(bgm));
}

}  // namespace
