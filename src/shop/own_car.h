#pragma once

#include "common/game.h"

namespace sprintys {

/// Reads the bitmap files afresh, so that a picture saved a moment ago is on the list.
void openEditor(Game& game);
void closeEditor(Game& game);
void showEditorInfo(Game& game);

/// A file that is no readable bitmap is told of and changes nothing.
void chooseBody(Game& game, const std::string& fileName);

/// One more star for a group of `perCarKinds`; after five comes one.
void raiseRating(Game& game, std::size_t group);

/// 100 kg more; after 3000 comes 800.
void raiseWeight(Game& game);

/// Front-wheel drive and rear-wheel drive in turn. The price does not depend on it.
void toggleOwnCarDrive(Game& game);

/// What the design costs, from 3000 to 109400; the first design, all one star at 1000 kg, costs 7000.
Markka repriceOwnCar(const OwnCarDesign& design);

/// Puts the design's body into the shop. The rest of the design is read when the car is bought.
void offerOwnCar(Game& game);

void pointAtOwnCar(Game& game);
void buyOwnCar(Game& game);

} // namespace sprintys
