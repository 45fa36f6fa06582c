// The database of the starter project: an entry on every page, each naming
// a file the starter writes or a frame of its sheets.
#include <initializer_list>
#include <vector>

#include "database/EffectKinds.h"
#include "starter/Art.h"
#include "starter/Colours.h"
#include "starter/StarterMedia.h"
#include "starter/StarterParts.h"
#include "text/Sjis.h"

namespace starter {
namespace {

constexpr uint16_t kHeroGraphic = 1;  // the hero's row of the first character sheet
constexpr uint16_t kGolemBitmap = 1;  // its entry among the special character bitmaps

struct cFrame {
    int32_t cell;  // a column of the sample's sheet
    int32_t time;  // tenths of a second
};

template <class T>
void SetMedia(std::vector<T>& list, std::size_t index, const char* name, const char* path) {
    if (list.size() <= index) list.resize(index + 1);
    list[index].m_Name = name;
    list[index].m_NameFromFile = 0;
    list[index].m_Path = path;
}

void SetFrames(cEdAnime& anime, uint8_t sheet, uint16_t number, const std::vector<cFrame>& frames) {
    anime.m_SampleSheet = sheet;
    anime.m_SampleNumber = number;
    anime.m_SampleStart = 0;
    anime.m_Frames.clear();
    for (const cFrame& f : frames) {
        cEdAnimeFrame frame;
        frame.m_Cell = f.cell;
        frame.m_Time = f.time;
        anime.m_Frames.push_back(frame);
    }
}

cEdAnime Anime(const char* name, uint8_t sheet, uint16_t number, const std::vector<cFrame>& frames) {
    cEdAnime anime;
    anime.m_Name = text::Sjis(name);
    SetFrames(anime, sheet, number, frames);
    return anime;
}

// The hero's walk: a stride, the legs together, the other stride.
std::vector<cFrame> HeroWalk() { return {{kWalkA, 2}, {kStand2, 2}, {kWalkB, 2}, {kStand, 2}}; }

cEdAnimeSet HeroAnimeSet() {
    cEdAnimeSet set;
    set.m_Name = text::Sjis("主人公");
    // The character sheets hold no frames of their own for invincibility or
    // guarding: the same frames serve.
    set.m_InvincibleShift = 0;
    set.m_GuardShift = 0;
    SetFrames(set.m_States[kStateStand], kSheetChara, kHeroGraphic, {{kStand, 10}});
    SetFrames(set.m_States[kStateStandMove], kSheetChara, kHeroGraphic, HeroWalk());
    SetFrames(set.m_States[kStateFly], kSheetChara, kHeroGraphic, {{kJump, 10}});
    SetFrames(set.m_States[kStateFlyMove], kSheetChara, kHeroGraphic, {{kJump, 2}, {kWalkA, 2}});
    return set;
}

cEdCharaBmp GolemBitmap() {
    cEdCharaBmp bmp;
    bmp.m_Name = text::Sjis("ゴーレム");
    bmp.m_Path = kGolemPicture;
    bmp.m_Giant = 1;
    bmp.m_GiantScale = kGolemScale;
    return bmp;
}

cEdSwordPos SwordPos(eSwordDirection direction, eSwordPose pose, int32_t x, int32_t y, int32_t time) {
    cEdSwordPos pos;
    pos.m_Direction = direction;
    pos.m_OffsetX = x;
    pos.m_OffsetY = y;
    pos.m_SourceX = pose * kTile;
    pos.m_SourceY = 0;
    pos.m_Width = kTile;
    pos.m_Height = kTile;
    pos.m_Time = time;
    return pos;
}

// A swing from raised before the face, through straight ahead, to lowered.
// The offsets put the hilt of each pose in the hand of the hero's attack
// frame, facing left.
cEdSwordType Sword() {
    cEdSwordType sword;
    sword.m_Name = text::Sjis("ソード");
    sword.m_LeftBitmap = kSwordPicture;
    sword.m_RightBitmap = kSwordRightPicture;
    sword.m_Positions = {SwordPos(kSwordUp, kSwordRaised, -10, -11, 1), SwordPos(kSwordFront, kSwordForward, -26, 2, 2),
                         SwordPos(kSwordDown, kSwordLowered, -21, 12, 1)};
    return sword;
}

cEdEffect Spark() {
    cEdEffect effect;
    effect.m_Name = text::Sjis("火花");
    effect.m_Path = kSparkPicture;
    effect.m_CellWidth = kTile;
    effect.m_CellHeight = kTile;
    for (int32_t cell = 0; cell < kSparkFrames; ++cell) {
        cEdEffectFrame frame;
        frame.m_Cell = cell;
        frame.m_Time = 1;
        effect.m_Frames.push_back(frame);
    }
    return effect;
}

// A character or screen effect of `kind` with that kind's parameters.
template <class T>
T KindEffect(const char* name, int32_t kind) {
    T effect;
    effect.m_Name = text::Sjis(name);
    effect.m_Kind = kEffectKindNone;  // so that every kind, the first too, brings its own parameters
    ChangeKind(effect, kind);
    return effect;
}

// Replaces the entries from 1 on with `entries`.
template <class T>
void SetEntries(std::vector<T>& list, std::initializer_list<T> entries) {
    list.resize(1);
    list.insert(list.end(), entries);
}

}  // namespace

void FillStarterDatabase(cEdDatabase& db) {
    db.m_AnimeSets = {HeroAnimeSet()};
    SetEntries(db.m_Animes, {Anime("歩く", kSheetChara, kHeroGraphic, HeroWalk()),
                             Anime("攻撃", kSheetChara, kHeroGraphic, {{kAttack, 3}, {kStand, 2}}),
                             Anime("やられ", kSheetChara, kHeroGraphic, {{kHurt, 3}, {kDown, 10}}),
                             Anime("ゴーレム歩く", kSheetCharaBmp, kGolemBitmap,
                                   {{kGolemWalkA, 3}, {kGolemStand, 3}, {kGolemWalkB, 3}, {kGolemStand, 3}})});
    SetEntries(db.m_CharaBmps, {GolemBitmap()});
    db.m_SwordTypes = {Sword()};
    SetEntries(db.m_Effects, {Spark()});

    // The parameters each kind labels (EffectKinds.cpp), from its defaults.
    cEdCharaEffect flash = KindEffect<cEdCharaEffect>("フラッシュ", kCharaEffectColourChange);
    flash.m_Params[0] = 5;                  // time: a short flash
    flash.m_Params[1] = 4;                  // from the strongest blend
    flash.m_Params[3] = Shade(kYellow, 7);  // to a warm white
    // "拡大", down to nothing.
    cEdCharaEffect vanish = KindEffect<cEdCharaEffect>("消える", 11);
    vanish.m_Params[0] = 5;
    vanish.m_Params[2] = 0;
    SetEntries(db.m_CharaEffects, {KindEffect<cEdCharaEffect>("点滅", 6), flash, vanish});

    // "振動（横）": six swings in six tenths of a second.
    cEdScrEffect shake = KindEffect<cEdScrEffect>("揺れ", 2);
    shake.m_Params[0] = 6;
    shake.m_Params[2] = 6;
    SetEntries(db.m_ScrEffects,
               {shake, KindEffect<cEdScrEffect>("レンズ", 12), KindEffect<cEdScrEffect>("モザイク", 13)});

    SetMedia(db.m_Pictures, 1, "Title", kTitlePicture);
    SetMedia(db.m_Sounds, kCoinSoundEntry, "coin", kCoinSound);
    SetMedia(db.m_Sounds, kJumpSoundEntry, "jump", kJumpSound);
    SetMedia(db.m_Sounds, kChimeSoundEntry, "chime", kChimeSound);
    SetMedia(db.m_Bgms, kFieldBgm, "Field", kFieldMusic);
    SetMedia(db.m_Bgms, kTitleBgm, "Title", kTitleMusic);
    SetMedia(db.m_Bgms, kMeadowBgm, "Meadow", kMeadowMusic);
}

}  // namespace starter
