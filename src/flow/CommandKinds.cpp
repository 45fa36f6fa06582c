#include "flow/CommandKinds.h"

#include <algorithm>
#include <array>

#include "text/TextTable.h"

namespace {

struct cKindRow {
    int paramCount;
    int dialog;
};

// Indexed by eCommandKind.
constexpr std::array<cKindRow, kCmdKindCount> kKindRows = {{
    {0, 0},     // none
    {0, 207},   // wait
    {0, 208},   // straight movement
    {0, 259},   // ground turn-back movement
    {0, 260},   // circular movement
    {0, 261},   // charge movement
    {0, 214},   // homing movement
    {0, 262},   // off-screen-avoiding movement
    {0, 273},   // disable movement
    {1, 263},   // change direction
    {5, 243},   // jump
    {0, 209},   // shot
    {0, 224},   // sword
    {0, 258},   // summon block
    {0, 256},   // summon character
    {0, 257},   // summon item
    {3, 225},   // flow operation
    {5, 245},   // stage clear
    {1, 244},   // game wait
    {17, 239},  // message
    {0, 264},   // warp
    {10, 265},  // set target
    {18, 215},  // status operation
    {3, 266},   // status operation 2
    {2, 268},   // obtain item
    {3, 232},   // change graphic
    {1, 230},   // change basic animation set
    {1, 227},   // run animation
    {8, 234},   // run effect
    {3, 213},   // run character effect
    {3, 231},   // run screen effect
    {14, 233},  // show picture
    {8, 238},   // change screen colour
    {2, 240},   // change background
    {1, 228},   // play sound effect
    {2, 229},   // play BGM
    {0, 252},   // run code
    {2, 0},     // change flows (item table)
}};

const text::cTextTable& KindNames() {
    static const text::cTextTable names = {
        "",
        "ウエイト",
        "直線移動",
        "地上折り返し移動",
        "円移動",
        "突撃移動",
        "誘導移動",
        "画面外回避移動",
        "移動の無効化",
        "向き変更",
        "ジャンプ",
        "ショット",
        "ソード",
        "ブロック召喚",
        "キャラ召喚",
        "アイテム召喚",
        "フローの操作",
        "ステージクリア",
        "ゲームウエイト",
        "メッセージ",
        "ワープ",
        "ターゲットの設定",
        "ステータスの操作",
        "ステータスの操作2",
        "アイテムの取得",
        "グラフィックの変更",
        "基本アニメセットの変更",
        "アニメの実行",
        "エフェクトの実行",
        "キャラエフェクトの実行",
        "画面エフェクトの実行",
        "ピクチャーの表示",
        "画面の色を変更",
        "背景の変更",
        "効果音の再生",
        "BGMの再生",
        "コードの実行",
        "フローの変更",
    };
    return names;
}

constexpr int kFlowKindCount = kCmdRunCode + 1;
constexpr int kItemKindCount = kCmdRunCode - kItemKindOffset + 1;

bool Known(eCommandKind kind) { return kind >= kCmdNone && kind < kCmdKindCount; }

}  // namespace

int HostKindCount(int host) {
    if (host == kHostFlow) return kFlowKindCount;
    return host == kHostItem ? kItemKindCount : 0;
}

eCommandKind CommandKindOf(int host, int kind) {
    if (kind < 0 || kind >= HostKindCount(host)) return kCmdUnknown;
    if (host != kHostItem || kind == kCmdNone) return static_cast<eCommandKind>(kind);
    if (kind == 1) return kCmdChangeFlows;
    return static_cast<eCommandKind>(kind + kItemKindOffset);
}

int HostKindNumber(int host, eCommandKind kind) {
    if (!Known(kind)) return -1;
    if (host != kHostItem) return kind == kCmdChangeFlows ? -1 : kind;
    if (kind == kCmdNone) return 0;
    if (kind == kCmdChangeFlows) return 1;
    return kind > kCmdFlowOp && kind <= kCmdRunCode ? kind - kItemKindOffset : -1;
}

std::vector<eCommandKind> HostKinds(int host) {
    std::vector<eCommandKind> kinds;
    for (int k = 0; k < HostKindCount(host); ++k) kinds.push_back(CommandKindOf(host, k));
    return kinds;
}

int ParamCount(eCommandKind kind) { return Known(kind) ? kKindRows[kind].paramCount : 0; }

int MaxParamCount() {
    static constexpr int kMax =
        std::ranges::max(kKindRows, {}, [](const cKindRow& row) { return row.paramCount; }).paramCount;
    return kMax;
}

int DialogTemplate(eCommandKind kind) { return Known(kind) ? kKindRows[kind].dialog : 0; }

const std::string& CommandKindName(eCommandKind kind) { return KindNames()[kind]; }
