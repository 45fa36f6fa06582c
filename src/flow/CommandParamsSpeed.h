#pragma once
// The distance-over-speed rule of the straight-style movements ("直線移動",
// "地上折り返し移動", "突撃移動", "誘導移動", "画面外回避移動") while their speed
// type is "速度と距離を指定": distance in dots ÷ speed must be 0.10 or more, or
// -0.10 or less. Clone addends are ignored. Texts are Shift-JIS.
#include <optional>
#include <string>

class cEdCommand;

namespace cmd {

// A movement distance in dots (1 hbl is 16 dots).
int DistanceInDots(int distance, int distanceUnit);

// Distance in dots ÷ speed; 0 for a speed of 0.
double DistanceOverSpeed(int distance, int distanceUnit, int speed);
bool DistanceOverSpeedValid(int distance, int distanceUnit, int speed);

// True when the rule and its two dialog lines apply to the command now.
bool DistanceOverSpeedApplies(const cEdCommand& c);

// The refusal shown when the dialog is confirmed against the rule.
std::string DistanceOverSpeedMessage();

// The two dialog lines: the current ratio, and the rule itself. Shown only
// while DistanceOverSpeedApplies.
std::string DistanceOverSpeedRatioText(const cEdCommand& c);
std::string DistanceOverSpeedNote();

// The refusal message when the command breaks the rule, else nothing.
std::optional<std::string> CheckDistanceOverSpeed(const cEdCommand& c);

}  // namespace cmd
