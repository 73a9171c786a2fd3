#include "racing/road_contacts.h"

namespace sprintys {

namespace {

/// Whether the cars overlap, with the rival less than `ahead` ahead of the player and less than `behind`
/// behind.
bool touch(const LongRaceSetup& road, int ahead, int behind) {
    constexpr int carWidth = 570;
    const RaceCar& player = road.player;
    const RaceCar& rival = road.rival;
    return player.top + ahead > rival.top && rival.top + behind > player.top &&
           player.left + carWidth > rival.left && rival.left + carWidth > player.left;
}

void shove(RaceCar& car, int across, int along) {
    car.left += across;
    car.top = stored(car.top + along);
}

/// The heavier the player's car, the further the rival is thrown aside and back.
void bounceOff(LongRaceSetup& road, int weight) {
    if (touch(road, 840, 840)) {
        const int push = whole(weight * 0.03);
        road.sideways = -road.sideways;
        road.player.left += 2 * road.sideways;
        road.rival.left = whole(road.rival.left) + push;
        road.rival.top = whole(road.rival.top) - push;
    }
}

/// Pushed back to the top of the screen, the player is squeezed towards the middle of the road.
void squeezePast(LongRaceSetup& road, Side playersHalf) {
    const bool inThatHalf = (road.player.left < 960) == (playersHalf == Side::Left);
    if (inThatHalf && road.player.top < 200 && touch(road, 800, 800)) {
        const int inwards = playersHalf == Side::Left ? 30 : -30;
        shove(road.player, inwards, -1);
        shove(road.rival, -inwards, 50);
    }
}

void bumpNoseToTail(LongRaceSetup& road, Random& random) {
    if (road.player.top > 99 && touch(road, 800, 100)) {
        shove(road.player, 2 * road.sideways, -3);
        shove(road.rival, 0, 35);
    }
    if (touch(road, 200, 800)) {
        shove(road.player, -2 * road.sideways, 5);
        shove(road.rival, random.below(10) - 8, -40);
    }
}

/// A rival that leads blocks the player's lane; one that trails pulls out of it.
void steerRival(const RaceCar& player, RaceCar& rival) {
    if (rival.top > player.top) {
        rival.left -= rival.left > player.left ? 8 : 0;
        rival.left += player.left > rival.left ? 8 : 0;
    } else if (player.top > rival.top) {
        rival.left += rival.left < 1500 && rival.left + 100 > player.left ? 10 : 0;
        rival.left -= rival.left > 300 && player.left > rival.left + 100 ? 10 : 0;
    }
}

} // namespace

void raceSideBySide(Game& game) {
    LongRaceSetup& road = game.road;
    if (road.rival.left > rightmostPlace || road.rival.left < 0) {
        road.rival.left += road.rival.left < 0 ? 10 : -10;
    }
    bounceOff(road, game.career.car.weight);
    squeezePast(road, Side::Left);
    squeezePast(road, Side::Right);
    bumpNoseToTail(road, game.random);
    steerRival(road.player, road.rival);
    if (std::abs(road.sideways) > 1) {
        road.sideways += road.sideways < 0 ? 2 : -2;
    }
}

} // namespace sprintys
