#pragma once

#include "common/game.h"

namespace sprintys {

void openEditor(Game& game);
void chooseBody(Game& game, const std::string& fileName);

/// One more star for a group of `perCarKinds`; after five comes one.
void raiseRating(Game& game, std::size_t group);

/// 100 kg more; after 3000 comes 800.
void raiseWeight(Game& game);

Markka repriceOwnCar(const OwnCarDesign& design);

/// Puts the design's body into the shop. The rest of the design is read when the car is bought.
void offerOwnCar(Game& game);

void pointAtOwnCar(Game& game);
void buyOwnCar(Game& game);

} // namespace sprintys
