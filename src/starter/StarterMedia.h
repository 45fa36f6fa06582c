#pragma once
// The media files of the starter project: every sheet the editor loads, the
// palette files, backgrounds, toolbar pictures, and a few sounds.
#include <string>

namespace starter {

inline constexpr const char* kSkyPicture = "bmp\\back\\Sky.bmp";
inline constexpr const char* kTitlePicture = "bmp\\picture\\Title.bmp";
inline constexpr const char* kGolemPicture = "bmp\\chara_sp\\Golem.bmp";
inline constexpr const char* kSwordPicture = "bmp\\sword\\Sword.bmp";  // for facing left
inline constexpr const char* kSwordRightPicture = "bmp\\sword\\Sword_r.bmp";
inline constexpr const char* kSparkPicture = "bmp\\effect\\Spark.bmp";
inline constexpr const char* kChimeSound = "wave\\free.wav";  // the sound player's default file
inline constexpr const char* kCoinSound = "wave\\coin.wav";
inline constexpr const char* kJumpSound = "wave\\jump.wav";
inline constexpr const char* kTitleMusic = "bgm\\Free.mid";  // the music player's default file
inline constexpr const char* kFieldMusic = "bgm\\Field.mid";
inline constexpr const char* kMeadowMusic = "bgm\\Meadow.ogg";

// Writes them all; an empty string, or the file that could not be written.
std::string WriteStarterMedia();

}  // namespace starter
