#pragma once

#include "common/game.h"

namespace sprintys {

// A race on the 1000 m road. The player's car stays near the top; the road and the rival move against it.
// A tick or a key that ends the race stops both timers and returns how it ended.

enum class RoadOutcome : std::uint8_t {
    Won,
    Lost,
    FalseStart,
    LostOnKey, // a key pressed with the distance done and the rival level or ahead
};

/// Nothing while the race goes on.
using RoadEnd = std::optional<RoadOutcome>;

enum class RoadKey : std::uint8_t { Left, Right, Space, Other };

inline constexpr int greenLightTick = 4;

/// An advert of the banner that scrolls past. Colours are 0xRRGGBB.
struct Advert {
    std::string_view text;
    std::uint32_t textColour;
    std::uint32_t background;
};

inline constexpr auto adverts = [] {
    constexpr std::uint32_t yellow = 0xffff00;
    constexpr std::uint32_t blue = 0x0000ff;
    constexpr std::uint32_t red = 0xff0000;
    constexpr std::uint32_t white = 0xffffff;
    constexpr std::uint32_t green = 0x00c000;
    constexpr std::uint32_t darkGrey = 0x404040;
    return std::to_array<Advert>({
        {"+ Battery +", yellow, darkGrey},
        {"Mobil 1", blue, darkGrey},
        {"ILTALEHTI", red, darkGrey},
        {"Play Station", white, darkGrey},
        {"Outokumpu", 0xffc080, darkGrey},
        {"Neste", green, darkGrey},
        {"Esso", white, red},
        {"Shell", red, yellow},
        {"Finnair", white, blue},
        {"N.B.K", red, green},
    });
}();

/// The lights, and after green the rival until the player launches. Does nothing unless its timer runs.
void lightTick(Game& game);

/// Sets its own next interval: the faster the car, the sooner. Does nothing unless its timer runs.
RoadEnd roadTick(Game& game);

/// The arrows steer, Space launches or before green jumps the start. Only while the road is shown.
RoadEnd roadKey(Game& game, RoadKey key);

} // namespace sprintys
