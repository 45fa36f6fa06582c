/*
 * Checks the one-line text a command gets in a list: a time prefix, the kind's name and a short
 * detail, separated by diamonds. "P-" marks parallel execution, "?" an estimated or unknown time,
 * and "∞" a display without an end. SetUp fills the global project with named records, because
 * names and lengths are looked up there by number. Small builders make the commands, and Row
 * converts the result to UTF-8 so that it can be compared with the literals. The last test
 * replaces the project by a fake set of references to show that the text needs nothing else.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/Project.h"
#include "flow/CommandRecord.h"
#include "flow/ListTextCommand.h"
#include "platform/Installed.h"
#include "refs/ProjectRefs.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using text::Sjis;
using text::SjisToUtf8;

// A project whose database records, variables and palette entries have names.
class ListTextCommandTest : public cTestProject {
protected:
    // Index 0 stays unnamed in the database lists and named records start at 1, apart from the
    // animation set at 2. The sizes matter as well: thirteen stage characters make 12 the last
    // existing one, and a later test relies on 13 being absent.
    void SetUp() override {
        cTestProject::SetUp();
        cEdDatabase& db = g_Project.m_Database;
        db.m_AnimeSets.resize(3);
        db.m_AnimeSets[2].m_Name = Sjis("歩き");
        db.m_Animes.resize(2);
        db.m_Animes[1].m_Name = Sjis("攻撃");
        db.m_Animes[1].m_Frames.resize(2);
        db.m_Animes[1].m_Frames[0].m_Time = 3;
        db.m_Animes[1].m_Frames[1].m_Time = 4;
        db.m_Effects.resize(2);
        db.m_Effects[1].m_Name = Sjis("爆発");
        db.m_Effects[1].m_Frames.resize(3);  // three frames of the default time 1
        db.m_CharaEffects.resize(2);
        db.m_CharaEffects[1].m_Name = Sjis("点滅");
        db.m_CharaEffects[1].m_Params[0] = 10;
        db.m_ScrEffects.resize(2);
        db.m_ScrEffects[1].m_Name = Sjis("揺れ");
        db.m_ScrEffects[1].m_Params[0] = 6;
        db.m_Pictures.resize(2);
        db.m_Pictures[1].m_Name = Sjis("タイトル");
        db.m_Sounds.resize(2);
        db.m_Sounds[1].m_Name = Sjis("ジャンプ音");
        db.m_Bgms.resize(2);
        db.m_Bgms[1].m_Name = Sjis("ステージ1");
        db.m_SwordTypes.resize(2);
        db.m_SwordTypes[1].m_Name = Sjis("剣");
        g_Project.m_VarNames[5].name = Sjis("所持金");
        g_Project.m_CommonPalette.m_Blocks.resize(4);
        g_Project.m_CommonPalette.m_Blocks[3].m_Name = Sjis("床");
        g_Project.m_Stage.m_Palette.m_Charas.resize(13);
        g_Project.m_Stage.m_Palette.m_Charas[12].m_Name = Sjis("ボス");
        g_Project.m_CommonPalette.m_Items.resize(2);
        g_Project.m_CommonPalette.m_Items[1].m_Name = Sjis("鍵");
    }
};

// Flow changes are built for the item host and all other kinds for the flow host, with the kind
// number translated to match. Commands are parallel unless the caller says otherwise, hence the
// many "P-" prefixes below.
cEdCommand Command(eCommandKind kind, std::vector<int32_t> params = {}, bool parallel = true) {
    cEdCommand c;
    c.m_Host = kind == kCmdChangeFlows ? kHostItem : kHostFlow;
    c.m_Kind = static_cast<uint8_t>(HostKindNumber(c.m_Host, kind));
    c.m_Params = std::move(params);
    c.m_Parallel = parallel;
    return c;
}

// Attaches a fresh movement record and lets `set` change what a case needs, so fields not set keep
// their defaults and show up in the text, such as speed 10. Unlike Command, it defaults to a
// command that is not parallel.
cEdCommand Move(eCommandKind kind, int16_t time, const std::function<void(cEdMove&)>& set, bool parallel = false) {
    cEdCommand c = Command(kind, {}, parallel);
    c.m_Time = time;
    c.m_Move = std::make_unique<cEdMove>();
    set(*c.m_Move);
    return c;
}

cEdCommand Shot(eCommandKind kind, int16_t time, const std::function<void(cEdShot&)>& set) {
    cEdCommand c = Command(kind, {}, false);
    c.m_Time = time;
    c.m_Shot = std::make_unique<cEdShot>();
    set(*c.m_Shot);
    return c;
}

std::string Row(const cEdCommand& c) { return SjisToUtf8(CommandRowText(c)); }

TEST_F(ListTextCommandTest, ParallelWait) {
    cEdCommand c = Command(kCmdWait);
    c.m_Time = 10;
    EXPECT_EQ(Row(c), "P-10 ◆ ウエイト ◆");
}

TEST_F(ListTextCommandTest, StraightMovementBySpeedAndDistanceShowsItsEstimatedTime) {
    // 2 hbl are 32 dots; 32 / 3.2 / 6 = 1.67 tenths.
    cEdCommand c = Move(
        kCmdStraightMove, 1,
        [](cEdMove& m) {
            m.m_SpeedType = kSpeedSpeedAndDistance;
            m.m_Distance = 2;
            m.m_Speed = 32;
        },
        true);
    EXPECT_EQ(Row(c), "P-1.7? ◆ 直線移動 ◆ 前 速32 距2");
}

TEST_F(ListTextCommandTest, FlowOperationById) {
    // The last parameter is the flow ID, and 2 is written as the letter B.
    EXPECT_EQ(Row(Command(kCmdFlowOp, {3, 2, 2})), "P-0 ◆ フローの操作 ◆ 再開 IDで指定(B)");
}

// One row per kind of both kind tables.
TEST_F(ListTextCommandTest, RowOfEveryKind) {
    struct cCase {
        cEdCommand command;
        const char* expected;
    };
    std::vector<cCase> cases;
    auto add = [&](cEdCommand c, const char* expected) { cases.push_back({std::move(c), expected}); };

    cEdCommand wait = Command(kCmdWait, {}, false);
    wait.m_Time = 25;
    add(std::move(wait), "25 ◆ ウエイト ◆");
    add(Move(kCmdStraightMove, 20,
             [](cEdMove& m) {
                 m.m_DirType = 1;
                 m.m_TargetX = 3;
                 m.m_UseTargetY = 0;
                 m.m_SpeedType = kSpeedTimeAndDistance;
                 m.m_Distance = 5;
                 m.m_DistanceUnit = kDistanceDot;
             }),
        "20 ◆ 直線移動 ◆ 目標(3,-) 時20 距5dot");
    add(Move(kCmdTurnBackMove, 15, [](cEdMove& m) { m.m_Speed = 12; }), "15 ◆ 地上折り返し移動 ◆ 時15 速12");
    // The distance is an angle here. 360 at speed 20 gives 360 / 2.0 / 6 = 30.0 tenths, by the
    // same rule as for a straight line.
    add(Move(
            kCmdCircleMove, 1,
            [](cEdMove& m) {
                m.m_SpeedType = 1;
                m.m_Speed = 20;
                m.m_Distance = 360;
            },
            true),
        "P-30.0? ◆ 円移動 ◆ 速20 角0～360");
    // Three hbl are 48 dots, and 48 / 1.0 / 6 = 8.0 tenths.
    add(Move(kCmdChargeMove, 1,
             [](cEdMove& m) {
                 m.m_SpeedType = kSpeedSpeedAndDistance;
                 m.m_Speed = 10;
                 m.m_Distance = 3;
             }),
        "8.0? ◆ 突撃移動 ◆ 速10 距3");
    // A speed of 0 would divide by zero in the estimate, so the expected time is 0.0 instead.
    add(Move(kCmdHomingMove, 1,
             [](cEdMove& m) {
                 m.m_SpeedType = kSpeedSpeedAndDistance;
                 m.m_Speed = 0;
                 m.m_Distance = 3;
                 m.m_DistanceUnit = kDistanceDot;
             }),
        "0.0? ◆ 誘導移動 ◆ 速0 距3dot");
    add(Move(kCmdAvoidScreenMove, 5,
             [](cEdMove& m) {
                 m.m_Dir = 3;
                 m.m_Angle = 45;
             }),
        "5 ◆ 画面外回避移動 ◆ 右45 時5 速10");
    add(Move(kCmdDisableMove, 7, [](cEdMove&) {}), "7 ◆ 移動の無効化 ◆");
    cEdCommand turn = Command(kCmdChangeDir, {2}, false);
    turn.m_Time = 1;
    add(std::move(turn), "1 ◆ 向き変更 ◆ ターゲットがいる方を向く");
    add(Command(kCmdJump, {2, 100, 7, 0, 4}), "P-? ◆ ジャンプ ◆ 高さ4～7");
    add(Shot(kCmdShot, 1,
             [](cEdShot& s) {
                 s.m_Formation = 2;
                 s.m_Count = 3;
                 s.m_Clones = 1;
                 s.m_AngleOffset = -15;
                 s.m_Speed = 20;
                 s.m_Power = 5;
                 s.m_MoveType = 1;
             }),
        "1 ◆ ショット ◆ 拡散 数3(1) 前-15 速20 威5 主人公を狙う");
    // m_MoveType serves two purposes: in the shot above, 1 reads as aiming at the player, while
    // for a sword it is the number of the sword type, here the one named in SetUp.
    add(Shot(kCmdSword, 6,
             [](cEdShot& s) {
                 s.m_MoveType = 1;
                 s.m_Power = 10;
             }),
        "6 ◆ ソード ◆ 剣 威10");
    add(Shot(kCmdSummonBlock, 1, [](cEdShot& s) { s.m_Record = 3; }), "1 ◆ ブロック召喚 ◆ 「003 床」");
    // The same record number names different things in each palette. This case selects the stage
    // palette, where 12 has a name; the block and item cases keep the default and read the common
    // one.
    add(Shot(kCmdSummonChara, 2,
             [](cEdShot& s) {
                 s.m_Palette = kSummonStage;
                 s.m_Record = 12;
             }),
        "2 ◆ キャラ召喚 ◆ 「012 ボス」");
    add(Shot(kCmdSummonItem, 1, [](cEdShot& s) { s.m_Record = 1; }), "1 ◆ アイテム召喚 ◆ 「001 鍵」");
    add(Command(kCmdFlowOp, {4, 1, 0}), "P-0 ◆ フローの操作 ◆ 削除 このフロー以外全て");
    add(Command(kCmdStageClear, {0, 1, 0, 0, 0}, false), "0 ◆ ステージクリア ◆");
    // The 20 in the prefix comes from the command's own parameter and not from m_Time, which is
    // left unset here.
    add(Command(kCmdGameWait, {20}, false), "20 ◆ ゲームウエイト ◆");
    // The duration is the parameter at index 7. The line break in the text is kept in the row, not
    // replaced by a space.
    cEdCommand message = Command(kCmdMessage, {0, 0, 0, 0, 0, 1, 2, 30, 0, 0, 0, 0, 0, 0, 1, 0, 1});
    message.m_Text = Sjis("こんにちは\r\n世界");
    add(std::move(message), "P-30 ◆ メッセージ ◆ こんにちは\r\n世界");
    add(Move(
            kCmdWarp, 0,
            [](cEdMove& m) {
                m.m_DirType = 2;
                m.m_TargetType = 1;
                m.m_TargetX = 4;
                m.m_TargetY = -2;
            },
            true),
        "P-0 ◆ ワープ ◆ 目標座標で指定 絶対座標 (4,-2)");
    add(Command(kCmdSetTarget, {2, 0, 0, 0, 1, 0, 1, 0, 0, 0}), "P-0 ◆ ターゲットの設定 ◆ 最も近いキャラ");
    add(Command(kCmdStatusOp, {0, 0, 1, 1, 1, 2, 0, 5, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0}),
        "P-0 ◆ ステータスの操作 ◆ ターゲット の HP を － 5%");
    add(Command(kCmdStatusOp2, {0, 5, 3}), "P-0 ◆ ステータスの操作2 ◆ 自分 の 巨大化 を ×9 にする");
    add(Command(kCmdObtainItem, {0, 1}), "P-0 ◆ アイテムの取得 ◆ 「001 鍵」");
    add(Command(kCmdChangeGraphic, {1, 1, 0}), "P-0 ◆ グラフィックの変更 ◆");
    add(Command(kCmdChangeAnimeSet, {2}), "P-0 ◆ 基本アニメセットの変更 ◆ 歩き");
    // The prefix is the sum of the animation's frame times, 3 + 4 = 7. The effect in the next case
    // has three frames of the default time 1 and reads 3.
    add(Command(kCmdRunAnime, {1}), "P-7 ◆ アニメの実行 ◆ 攻撃");
    add(Command(kCmdRunEffect, {1, 0, 0, 0, 0, 0, 100, 0}), "P-3 ◆ エフェクトの実行 ◆ 爆発");
    // Running there and back doubles the effect's length of 10 to 20. The loop setting adds words
    // to the detail but no time.
    add(Command(kCmdRunCharaEffect, {1, 2, 1}), "P-20 ◆ キャラエフェクトの実行 ◆ 点滅 往復実行 ループ実行");
    add(Command(kCmdRunScreenEffect, {1, 1, 0}), "P-6 ◆ 画面エフェクトの実行 ◆ 揺れ 反転実行");
    add(Command(kCmdShowPicture, {1, 0, 0, 0, 0, 0, 1, 100, 1, 10, 0, 0, 0, 0}), "P-∞ ◆ ピクチャーの表示 ◆ タイトル");
    // One flash takes 10 and is repeated 3 times, so the prefix shows 30 and the detail ends with
    // the count.
    add(Command(kCmdScreenColour, {255, 0, 0, 50, 0, 10, 1, 3}), "P-30 ◆ 画面の色を変更 ◆ R255 G0 B0 50% 瞬間表示 × 3");
    add(Command(kCmdChangeBackground, {2, 1}), "P-0 ◆ 背景の変更 ◆ 2番 を 非表示");
    add(Command(kCmdPlaySound, {1}), "P-0 ◆ 効果音の再生 ◆ ジャンプ音");
    add(Command(kCmdPlayBgm, {1, 1}), "P-0 ◆ BGMの再生 ◆ ステージ1");
    cEdCommand code = Command(kCmdRunCode);
    code.m_Text = "$a=1";
    add(std::move(code), "P-0 ◆ コードの実行 ◆ $a=1");
    add(Command(kCmdChangeFlows, {0, 0}, false), "0 ◆ フローの変更 ◆");

    // A command kind added without a case here fails this count, so new kinds cannot go untested.
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(kCmdKindCount - 1));
    for (const cCase& c : cases) EXPECT_EQ(Row(c.command), c.expected);
}

TEST_F(ListTextCommandTest, ItemEffectsReadLikeTheirCharacterKind) {
    // The command is built for a flow and then moved to the item host by hand, which needs m_Host
    // and the shifted kind number changed together.
    cEdCommand c = Command(kCmdPlaySound, {1});
    c.m_Host = kHostItem;
    c.m_Kind = static_cast<uint8_t>(kCmdPlaySound - kItemKindOffset);
    EXPECT_EQ(Row(c), "P-0 ◆ 効果音の再生 ◆ ジャンプ音");
    // Command rows say "自分" also in an item's effect list.
    c = Command(kCmdStatusOp2, {0, 1, 1});
    c.m_Host = kHostItem;
    c.m_Kind = static_cast<uint8_t>(kCmdStatusOp2 - kItemKindOffset);
    EXPECT_EQ(Row(c), "P-0 ◆ ステータスの操作2 ◆ 自分 の 透明 を ON にする");
    c = Command(kCmdChangeFlows, {1, 3});
    EXPECT_EQ(Row(c), "P-0 ◆ フローの変更 ◆");
}

TEST_F(ListTextCommandTest, PrefixesAndDetailsThatDependOnSettings) {
    struct cCase {
        cEdCommand command;
        const char* expected;
    };
    std::vector<cCase> cases;
    auto add = [&](cEdCommand c, const char* expected) { cases.push_back({std::move(c), expected}); };

    // Erasing, or shown until a key is pressed or until the stage ends.
    std::vector<int32_t> message(17, 0);
    message[15] = 1;
    add(Command(kCmdMessage, message), "P-0 ◆ メッセージ ◆ メッセージの消去");
    message[15] = 0;
    add(Command(kCmdMessage, message, false), "? ◆ メッセージ ◆ ");
    message[6] = 1;
    add(Command(kCmdMessage, message), "P-∞ ◆ メッセージ ◆ ");
    add(Command(kCmdShowPicture, std::vector<int32_t>(14, 0)), "P-0 ◆ ピクチャーの表示 ◆ ピクチャーの消去");
    add(Command(kCmdShowPicture, {1, 0, 0, 0, 0, 0, 1, 100, 2, 15, 0, 0, 0, 0}, false),
        "15 ◆ ピクチャーの表示 ◆ タイトル");
    // The command is marked as not parallel, yet the row says "P-0": erasing takes no time and
    // reads as parallel whatever the flag holds. The next case has no effect selected, and its run
    // settings are left out of the text.
    add(Command(kCmdRunEffect, std::vector<int32_t>(8, 0), false), "P-0 ◆ エフェクトの実行 ◆ エフェクトの消去");
    add(Command(kCmdRunCharaEffect, {0, 2, 1}), "P-0 ◆ キャラエフェクトの実行 ◆ なし");
    add(Command(kCmdJump, {0, 100, 7, 0, 4}, false), "? ◆ ジャンプ ◆ 高さ7");
    // Restoring the colour ignores the colour values and the repeat count, so the time stays 12
    // and is not multiplied by 5.
    add(Command(kCmdScreenColour, {10, 20, 30, 100, 1, 12, 0, 5}), "P-12 ◆ 画面の色を変更 ◆ 元に戻す");
    // Removing a block names no palette entry, so the record number 3 does not appear although
    // that entry exists.
    add(Shot(kCmdSummonBlock, 1,
             [](cEdShot& s) {
                 s.m_SummonType = 1;
                 s.m_Record = 3;
             }),
        "1 ◆ ブロック召喚 ◆ ブロックを消す");
    // The off-screen-avoiding movement has no direction type: a stray one from a file still shows the direction.
    add(Move(kCmdAvoidScreenMove, 5,
             [](cEdMove& m) {
                 m.m_DirType = 1;
                 m.m_Dir = 7;
             }),
        "5 ◆ 画面外回避移動 ◆ 下 時5 速10");
    add(Move(
            kCmdWarp, 0,
            [](cEdMove& m) {
                m.m_DirType = 1;
                m.m_Dir = 12;
                m.m_Distance = 4;
            },
            true),
        "P-0 ◆ ワープ ◆ ターゲットからの方向と距離で指定 入力方向 距4");
    // The second angle is m_Distance as stored. With -90 and 90 the row shows both numbers, not
    // their sum of 0 as an end angle.
    add(Move(kCmdCircleMove, 40,
             [](cEdMove& m) {
                 m.m_Angle = -90;
                 m.m_Distance = 90;
             }),
        "40 ◆ 円移動 ◆ 時40 角-90～90");

    // The sides of a status operation.
    add(Command(kCmdStatusOp, {1, 0, 5, 0, 0, 0, 1, 0, -3, 3, 0, 0, 0, 0, 0, 0, 0, 0}),
        "P-0 ◆ ステータスの操作 ◆ 「005 所持金」を ＝ -3～3");
    add(Command(kCmdStatusOp, {0, 0, 4, 0, 0, 6, 2, 0, 0, 0, 0, 0, 2, 4, 0, 0, 0, 0}),
        "P-0 ◆ ステータスの操作 ◆ 自分 の 「4 キャラ変数-4」を X ％ 残り人数");
    // Variable 7 was given no name in SetUp, so its number is followed by a space and nothing
    // else.
    add(Command(kCmdStatusOp, {0, 0, 1, 2, 1, 1, 3, 0, 0, 0, 1, 7, 0, 0, 0, 0, 0, 0}),
        "P-0 ◆ ステータスの操作 ◆ 横スクロール速度 を ＋ 「007 」");
    add(Command(kCmdStatusOp, {0, 0, 1, 0, 3, 4, 2, 0, 0, 0, 0, 6, 1, 0, 0, 0, 0, 0}),
        "P-0 ◆ ステータスの操作 ◆ 自分 の 最大HP を ÷ ターゲット の 「6 キャラ変数-6」");
    add(Command(kCmdStatusOp2, {2, 0, 1}), "P-0 ◆ ステータスの操作2 ◆ 横スクロール を オートスクロール にする");

    // Records that no longer exist have no name and no length.
    add(Command(kCmdRunAnime, {9}), "P-0 ◆ アニメの実行 ◆ ");
    // The stage palette has 13 entries, 0 to 12. Number 13 is the first one missing: the row keeps
    // the number, so the broken reference can be seen, and leaves the name empty.
    add(Shot(kCmdSummonChara, 1,
             [](cEdShot& s) {
                 s.m_Palette = kSummonStage;
                 s.m_Record = 13;
             }),
        "1 ◆ キャラ召喚 ◆ 「013 」");

    for (const cCase& c : cases) EXPECT_EQ(Row(c.command), c.expected);
}

TEST_F(ListTextCommandTest, AnimationLengthIsHeldAtTheLimit) {
    auto& frames = g_Project.m_Database.m_Animes[1].m_Frames;
    // Twenty frames of 999 add up to 19980, well above the 9999 at which the shown length is held.
    frames.assign(20, cEdAnimeFrame());
    for (auto& frame : frames) frame.m_Time = 999;
    EXPECT_EQ(Row(Command(kCmdRunAnime, {1})), "P-9999 ◆ アニメの実行 ◆ 攻撃");
}

TEST_F(ListTextCommandTest, LongMessagesAreNotCut) {
    cEdCommand c = Command(kCmdMessage, {0, 0, 0, 0, 0, 1, 2, 30, 0, 0, 0, 0, 0, 0, 1, 0, 1});
    c.m_Text = std::string(3000, 'a');
    // Compared without the conversion to UTF-8, so the expected text has to be Shift-JIS too; the
    // 3000 letters are the same in both.
    EXPECT_EQ(CommandRowText(c), "P-30" + Sjis(" ◆ メッセージ ◆ ") + c.m_Text);
}

TEST_F(ListTextCommandTest, MissingMovementOrActionRecordReadsAsAFreshOne) {
    // m_Move is null here, and m_Shot is for the sword below. The row must not dereference them
    // but show the defaults of a new record, with the time still taken from the command.
    cEdCommand c = Command(kCmdStraightMove, {}, false);
    c.m_Time = 3;
    EXPECT_EQ(Row(c), "3 ◆ 直線移動 ◆ 前 時3 速10");
    c = Command(kCmdSword, {}, false);
    EXPECT_EQ(Row(c), "0 ◆ ソード ◆  威0");
}

// List texts know the project only through its references: a fake one,
// holding a single named animation, is all a row needs.
class cOneAnimeRefs : public cProjectRefs {
public:
    int DatabaseCount(eDbList) const override { return 0; }
    // Names are returned by reference, so they have to live in members; a string made inside the
    // function would be gone before the caller reads it. Numbers other than 4 get the empty name.
    const std::string& DatabaseName(eDbList list, int index) const override {
        return list == eDbList::kAnime && index == 4 ? m_Anime : m_None;
    }
    std::optional<int> SwordTypeTime(int) const override { return std::nullopt; }
    // This length has to fit the name above: both answer for number 4, and DatabaseCount still
    // says 0, so a row is evidently built without asking for the count.
    long long AnimeFrameTime(int anime) const override { return anime == 4 ? 42 : 0; }
    long long EffectFrameTime(int) const override { return 0; }
    long long CharaEffectTime(int) const override { return 0; }
    long long ScrEffectTime(int) const override { return 0; }
    int PaletteCount(ePaletteKind, ePaletteObject) const override { return 0; }
    const std::string& PaletteEntryName(ePaletteKind, ePaletteObject, int) const override { return m_None; }
    const cPaletteLists& CommonPalette() const override { return m_Lists; }
    const cPaletteLists& StagePalette() const override { return m_Lists; }
    bool StageOpen() const override { return false; }
    const std::string& CommonVarName(int) const override { return m_None; }
    const std::string& StageVarName(int) const override { return m_None; }
    const cEdProjectOption& ProjectOption() const override { return m_Option; }

private:
    std::string m_Anime = Sjis("斬る"), m_None;
    cPaletteLists m_Lists;
    cEdProjectOption m_Option;
};

TEST(ListTextProjectRefsTest, RowsNameWhatTheInstalledReferencesName) {
    const cOneAnimeRefs fake;
    // Declared after the fake, so it is destroyed first and the installed references do not
    // outlive the object they point to.
    const platform::cInstalled<const cProjectRefs> installed(fake);
    EXPECT_EQ(Row(Command(kCmdRunAnime, {4})), "P-42 ◆ アニメの実行 ◆ 斬る");
    // Animation 1 has a name in the fixture's project but not in the fake, so an empty name shows
    // that the row asked the installed references.
    EXPECT_EQ(Row(Command(kCmdRunAnime, {1})), "P-0 ◆ アニメの実行 ◆ ");
}

}  // namespace
