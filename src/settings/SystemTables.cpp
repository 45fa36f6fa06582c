/*
 * Holds the fixed rows from which cEdSystem builds a new project's lists, and hands them out as
 * spans. Their sizes also serve as limits while a file is loaded, and their rows fill the places a
 * short list lacks. The lists carry no row names that loading could match, so a row is known by
 * its position alone. A row added at the end is filled in for older files, but one put in the
 * middle also needs an insertion in Migrate.
 */
#include "settings/SystemTables.h"

#include <array>

#include "settings/SystemItems.h"

namespace {

// The two numbers are the stock flag and the reset flag. The order must agree with the end result
// of Migrate: defence goes in at 16, moves to 17 when the body-hit range is inserted at 14, and to
// 18 when the auto-scroll row is inserted at 9, which is its place here.
constexpr std::array<cStockRow, 25> kStock = {{
    {"グラフィック", 1, 0},
    {"基本アニメセット", 1, 0},
    {"Z座標", 0, 0},
    {"透明", 0, 0},
    {"キャラエフェクト", 0, 0},
    {"向き固定", 0, 0},
    {"飛行", 0, 0},
    {"無敵", 0, 0},
    {"巨大化", 0, 0},
    {"オートスクロールとシンクロ", 0, 0},
    {"視界", 0, 0},
    {"残りHP", 0, 1},
    {"残りSP", 0, 1},
    {"最大HP", 1, 0},
    {"最大SP", 1, 0},
    {"体当たりの当たり判定範囲", 0, 0},
    {"体当たりの威力", 1, 0},
    {"体当たりの衝撃", 1, 0},
    {"防御力", 0, 0},
    {"衝撃耐性", 1, 0},
    {"慣性移動時の止まりやすさ", 1, 0},
    {"行動", 1, 0},
    {"残り時間", 0, 0},
    {"人数", 0, 0},
    {"BGM", 0, 0},
}};

// Equal wordings are separate entries, such as the retry texts at 21 and 22, and must not be
// merged. Migrate inserts the three auto-save texts at 12 in reverse order; the HP and SP texts at
// 8 and 9 then push them to 14, 15 and 16, as here.
constexpr std::array<cTermRow, 28> kTerms = {{
    {"ワールド →", "ワールド", 8},
    {"ステージ →", "ステージ", 8},
    {"スコア →", "スコア", 8},
    {"ハイスコア →", "ハイスコア", 8},
    {"トータルスコア →", "トータルスコア", 8},
    {"スコア →", "スコア", 8},
    {"残り時間 →", "残り時間", 8},
    {"クリア時間 →", "クリア時間", 8},
    {"残りHP →", "残りHP", 8},
    {"残りSP →", "残りSP", 8},
    {"ステージに挑む →", "ステージに挑む", 12},
    {"やっぱりやめる →", "やっぱりやめる", 12},
    {"セーブする →", "セーブする", 12},
    {"やっぱりやめる →", "やっぱりやめる", 12},
    {"オートセーブＯＮ →", "オートセーブＯＮ", 12},
    {"オートセーブＯＦＦ →", "オートセーブＯＦＦ", 12},
    {"", "保存先が不明です！一度は「セーブ」して下さい！", 24},
    {"タイトルへ戻る →", "タイトルへ戻る", 12},
    {"やっぱりやめる →", "やっぱりやめる", 12},
    {"しゅうりょう →", "しゅうりょう", 12},
    {"つづける →", "つづける", 12},
    {"リトライ →", "リトライ", 12},
    {"リトライ →", "リトライ", 12},
    {"マップへ戻る →", "マップへ戻る", 12},
    {"Vキーでジャンルの切り替え →", "Vキーでジャンルの切り替え", 16},
    {"スペースキーでタイトルへ戻る →", "スペースキーでタイトルへ戻る", 16},
    {"スペースキーで終了 →", "スペースキーで終了", 16},
    {"Ｆ3キーでランキングへ登録 →", "F3キーでランキングへ登録", 16},
}};

// Migrate relies on these positions: it puts Direct3D at 0 and then caps the entry at 3, VSync, at
// 2. DD_VideoStretch goes in at 4 and ends at 6 after the two font cache rows. An older file gets
// 1 for Direct3D, not the 2 of a new project.
constexpr std::array<cIniRow, 9> kIni = {{
    {"Direct3Dの使用", "Direct3D", kIniNumber, 2},
    {"ウインドウモード", "WindowMode", kIniNumber, 0},
    {"色数", "Bpp", kIniNumber, 0},
    {"垂直同期", "VSync", kIniNumber, 2},
    {"D3D_FontCache", "D3D_FontCache", kIniNumber, 0},
    {"DD_FontCache", "DD_FontCache", kIniNumber, 1},
    {"DD_VideoStretch", "DD_VideoStretch", kIniNumber, 0},
    {"FPSの表示", "ShowFps", kIniNumber, 1},
    {"遊ぶステージ", "FreeStage", kIniText, 0},
}};

// The two score rows are separate items, told apart only by position.
constexpr std::array<cStatusRow, 5> kStatus = {{
    {"スコア", 4},
    {"スコア", 3},
    {"HP", 0},
    {"SP", 0},
    {"人", 2},
}};

// A length above the number of strings would still compile and leave null pointers at the end,
// which MenuItems would pass on as texts.
constexpr std::array<const char*, 7> kTitleMenu = {"はじめから", "つづきから", "チャレンジ",  "フリー",
                                                   "リプレイ",   "オプション", "しゅうりょう"};
// The auto-save entry must stay at index 1, where Migrate inserts it for files before version 169.
constexpr std::array<const char*, 4> kWorldMapMenu = {"セーブ", "オートセーブ", "もどる", "タイトルへ"};
constexpr std::array<const char*, 6> kOptionMenu = {"BGM", "SE", "ランキング登録", "ランキング登録名", "もどる", ""};

// clang-format off
constexpr std::array<const char*, 122> kFonts = {
    "System", "Terminal", "FixedSys", "Roman", "Script", "Modern", "Small Fonts", "MS Serif", "WST_Czec",
    "WST_Engl", "WST_Fren", "WST_Germ", "WST_Ital", "WST_Span", "WST_Swed", "Courier", "MS Sans Serif", "Marlett",
    "Arial", "Arial CE", "Arial CYR", "Arial Greek", "Arial TUR", "Arial Baltic", "Courier New", "Courier New CE",
    "Courier New CYR", "Courier New Greek", "Courier New TUR", "Courier New Baltic", "Lucida Console",
    "Lucida Sans Unicode", "Times New Roman", "Times New Roman CE", "Times New Roman CYR", "Times New Roman Greek",
    "Times New Roman TUR", "Times New Roman Baltic", "Wingdings", "Symbol", "Verdana", "Arial Black",
    "Comic Sans MS", "Impact", "Georgia", "Franklin Gothic Medium", "Palatino Linotype", "Tahoma", "Trebuchet MS",
    "Webdings", "Estrangelo Edessa", "Gautami", "Latha", "Mangal", "MV Boli", "Raavi", "Shruti", "Tunga", "Sylfaen",
    "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "MS UI Gothic", "ＭＳ 明朝", "ＭＳ Ｐ明朝", "Microsoft Sans Serif", "Gulim", "GulimChe", "Dotum",
    "DotumChe", "Batang", "BatangChe", "Gungsuh", "GungsuhChe", "SimSun", "NSimSun", "SimSun-PUA", "SimHei",
    "MingLiU", "PMingLiU", "Arial Narrow", "Book Antiqua", "Bookman Old Style", "Century", "Century Gothic",
    "Garamond", "MS Outlook", "HGｺﾞｼｯｸE", "HGPｺﾞｼｯｸE", "HGSｺﾞｼｯｸE", "HG丸ｺﾞｼｯｸM-PRO", "HG創英角ｺﾞｼｯｸUB",
    "HGP創英角ｺﾞｼｯｸUB", "HGS創英角ｺﾞｼｯｸUB", "HG創英角ﾎﾟｯﾌﾟ体", "HGP創英角ﾎﾟｯﾌﾟ体", "HGS創英角ﾎﾟｯﾌﾟ体", "HG正楷書体-PRO", "InMusicSym",
    "Kartika", "Vrinda", "メイリオ", "MT Extra", "HGｺﾞｼｯｸM", "HGPｺﾞｼｯｸM", "HGSｺﾞｼｯｸM", "HG行書体", "HGP行書体", "HGS行書体",
    "HG教科書体", "HGP教科書体", "HGS教科書体", "HG明朝B", "HGP明朝B", "HGS明朝B", "HG明朝E", "HGP明朝E", "HGS明朝E", "HG創英ﾌﾟﾚｾﾞﾝｽEB",
    "HGP創英ﾌﾟﾚｾﾞﾝｽEB", "HGS創英ﾌﾟﾚｾﾞﾝｽEB", "OCRB", "Sydnie"};
// clang-format on

}  // namespace

// The spans point into constant arrays that last as long as the program, so callers may keep them.
std::span<const cStockRow> StockRows() { return kStock; }
std::span<const cTermRow> TermRows() { return kTerms; }
std::span<const cIniRow> IniRows() { return kIni; }
std::span<const cStatusRow> StatusRows() { return kStatus; }
std::span<const char* const> TitleMenuTexts() { return kTitleMenu; }
std::span<const char* const> WorldMapMenuTexts() { return kWorldMapMenu; }
std::span<const char* const> OptionMenuTexts() { return kOptionMenu; }
// m_Font stores a position in this list, so fonts must not be reordered or removed. The default 60
// is ＭＳ Ｐゴシック.
std::span<const char* const> SystemFonts() { return kFonts; }
