#pragma once

#include "common/game.h"

namespace sprintys {

/// Brings both cars to the line and starts the staging tick. This is all that a knock-out heat resets.
void stageCars(Game& game, int power, double gearing);

/// Copies the opponent onto the strip, with tyre marks to match.
void placeOpponent(RaceSetup& strip, const Opponent& opponent);

/// Every other opponent carries a sponsor's logo.
void placeOpponentSticker(Game& game);
/// The sponsor's sticker, none without a sponsor.
void placePlayerSticker(const CareerState& career, RaceCar& car);

/// Where a car carries its sticker, in twips from the car picture's corner.
TwipPoint stickerPlace(const RaceCar& car);

/// The whole strip, made ready for a division race against the `NextOpponent`.
void prepareStrip(Game& game);

} // namespace sprintys
