#pragma once

#include "common/game.h"

namespace sprintys {

struct BoostStep {
    double bar = 0;
    Effect effect{};
    int stripStrain = 0;
    int roadStrain = 0;
};

/// No effect and no strain at a pressure that the boost bar does not have.
BoostStep boostStepAt(double bar);

struct AnimationSpeed {
    std::string_view caption;
    int interval; // ms: a faster computer waits longer
};

inline constexpr auto animationSpeeds = std::to_array<AnimationSpeed>({
    {"386-486 50 Mhz", 1},
    {"100-300 Mhz", 11},
    {"300-600 Mhz", 40},
    {"600-1000 Mhz", 150},
    {"Yli 1000 Mhz", 400},
});

enum class Axle : std::uint8_t { Front, Rear };

void openSetup(Game& game);
void closeSetup(Game& game);

// The scroll bars. A position outside a bar's range is no move.

/// `position` is 1 (highest) to 30.
void moveClearanceBar(Game& game, Axle axle, int position);
/// 0 to the fitted turbo's highest step.
void moveBoostBar(Game& game, int step);
void moveIgnitionBar(Game& game, int position);
void moveMixtureBar(Game& game, int position);
void moveNozzleBar(Game& game, int position);
void moveSpeedBar(Game& game, int step);

void clickTachometerBox(Game& game, Tachometer box);

std::string_view mixtureText(const CarSetup& setup);

/// The labels that explain themselves when clicked.
enum class SetupHelp : std::uint8_t { FrontClearance, RearClearance, Gauges, AnimationSpeed };
void showSetupHelp(Game& game, SetupHelp topic);

void inspectNitrous(Game& game);
void buySetupTips(Game& game);

void randomizeIgnition(Game& game);

/// When the car leaves the player.
void resetCarSetup(Game& game);

} // namespace sprintys
