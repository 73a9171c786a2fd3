/*
 * Places the player and the rival on the road, runs the contact rules and compares where both end
 * up. Most tests call raceSideBySide directly, so that one call gives one exact result; the last
 * goes through a whole tick to show when the rules are not applied at all. A larger top means
 * further ahead, and sideways is the drift, whose sign is its direction.
 */
#include "racing/road_contacts.h"
#include "road_fixture.h"

namespace sprintys::testing {
namespace {

using RoadContacts = RoadTest;

struct Place {
    double left;
    double top;
};

// One row for the tables of two tests: the places and the drift before a single call, and those
// expected after it.
struct Case {
    std::string_view what;
    int weight;
    Place player;
    Place rival;
    int sideways;
    Place playerAfter;
    Place rivalAfter;
    int sidewaysAfter;
};

// In a bump the drift turns round and ends 2 nearer zero, so 30 becomes -28. Doubling the weight
// from 1000 to 2000 leaves the player's own result alone but throws the rival further, to 870 and
// not 822. In the squeezed rows the player is moved 30 inwards, to the right from 500 and to the
// left from 1200.
TEST_F(RoadContacts, TouchingCarsBumpAndThePlayersWeightThrowsTheRivalAside) {
    for (const Case& c : {
             Case{"side by side", 1000, {360, 360}, {800, 360}, 30, {240, 357}, {822, 365}, -28},
             Case{"a heavier car", 2000, {360, 360}, {800, 360}, 30, {240, 357}, {870, 335}, -28},
             Case{"squeezed at the top, left half",
                  1000,
                  {500, 150},
                  {700, 600},
                  0,
                  {530, 146},
                  {692, 655},
                  0},
             Case{"squeezed at the top, right half",
                  1000,
                  {1200, 150},
                  {1000, 600},
                  0,
                  {1170, 146},
                  {1068, 655},
                  0},
         }) {
        game.career.car.weight = c.weight;
        road.player = {.left = c.player.left, .top = c.player.top};
        road.rival = {.left = c.rival.left, .top = c.rival.top};
        road.sideways = c.sideways;
        raceSideBySide(game);
        EXPECT_EQ(road.player.left, c.playerAfter.left) << c.what;
        EXPECT_EQ(road.player.top, c.playerAfter.top) << c.what;
        EXPECT_EQ(road.rival.left, c.rivalAfter.left) << c.what;
        EXPECT_EQ(road.rival.top, c.rivalAfter.top) << c.what;
        EXPECT_EQ(road.sideways, c.sidewaysAfter) << c.what;
    }
}

// The rival overlaps the player from behind and falls back by 70, from -300 to -370, while the
// player is nudged 5 forward. The drift of 10 turns round to -8, and the contact uses exactly one
// draw.
TEST_F(RoadContacts, ARivalRightBehindIsPushedBackAndJostledByADraw) {
    road.player = {.left = 360, .top = 360};
    road.rival = {.left = 400, .top = -300};
    road.sideways = 10;
    draws({0.35});
    raceSideBySide(game);
    EXPECT_EQ(road.player.left, 360);
    EXPECT_EQ(road.player.top, 365);
    EXPECT_EQ(road.rival.left, 435); // Int(10 x 0.35) - 8, then 10 out of the player's lane
    EXPECT_EQ(road.rival.top, -370);
    EXPECT_EQ(road.sideways, -8);
    EXPECT_EQ(random.left(), 0U);
}

// A rival ahead steers 8 towards the player, and one close behind in the lane moves 10 away from
// it. Off the road, another 10 inwards is added to the 8: 1810 - 18 = 1792 and -5 + 18 = 13. The
// drift loses 2 a call until it is smaller than 2, so 5 becomes 3 while -1 stays.
TEST_F(RoadContacts, ARivalAheadBlocksThePlayersLaneAndOneBehindPullsOutOfIt) {
    for (const Case& c : {
             Case{"ahead, to the right", 1000, {360, 360}, {1200, 2000}, 0, {360, 360}, {1192, 2000}, 0},
             Case{"ahead, to the left", 1000, {1500, 360}, {300, 2000}, 0, {1500, 360}, {308, 2000}, 0},
             Case{"behind, in the lane", 1000, {360, 2000}, {1000, 360}, 0, {360, 2000}, {1010, 360}, 0},
             Case{"behind, to the left", 1000, {1500, 2000}, {500, 360}, 0, {1500, 2000}, {490, 360}, 0},
             Case{"behind, far to the right", 1000, {360, 2000}, {1500, 360}, 0, {360, 2000}, {1500, 360}, 0},
             Case{"level", 1000, {0, 360}, {1200, 360}, 0, {0, 360}, {1200, 360}, 0},
             Case{
                 "off the road on the right", 1000, {360, 360}, {1810, 2000}, 0, {360, 360}, {1792, 2000}, 0},
             Case{"off the road on the left", 1000, {1500, 360}, {-5, 2000}, 0, {1500, 360}, {13, 2000}, 0},
             Case{"a drift dies down", 1000, {0, 360}, {1200, 360}, 5, {0, 360}, {1200, 360}, 3},
             Case{"to the left too", 1000, {0, 360}, {1200, 360}, -6, {0, 360}, {1200, 360}, -4},
             Case{"but not below 2", 1000, {0, 360}, {1200, 360}, -1, {0, 360}, {1200, 360}, -1},
             Case{"an even one to nothing", 1000, {0, 360}, {1200, 360}, 2, {0, 360}, {1200, 360}, 0},
         }) {
        road.player = {.left = c.player.left, .top = c.player.top};
        road.rival = {.left = c.rival.left, .top = c.rival.top};
        road.sideways = c.sideways;
        raceSideBySide(game);
        EXPECT_EQ(road.player.left, c.playerAfter.left) << c.what;
        EXPECT_EQ(road.rival.left, c.rivalAfter.left) << c.what;
        EXPECT_EQ(road.rival.top, c.rivalAfter.top) << c.what;
        EXPECT_EQ(road.sideways, c.sidewaysAfter) << c.what;
    }
}

// Each row has a single reason for being left alone: in the first the rival is 8001 ahead, in the
// second it is level and near but the player's power is only 9. An untouched drift of 6 is the
// proof, as one call of the contact rules would have made it 4.
TEST_F(RoadContacts, ARivalFarAheadOrAPlayerWithoutPowerIsLeftAlone) {
    startRacing();
    for (const auto& [rivalTop, power] : {std::pair(8361.0, 100), std::pair(360.0, 9)}) {
        road.player = {.left = 360, .top = 360, .power = power};
        road.rival = {.left = 500, .top = rivalTop};
        road.sideways = 6;
        quietTick();
        EXPECT_EQ(road.rival.left, 500) << rivalTop;
        EXPECT_EQ(road.sideways, 6) << rivalTop;
    }
}

} // namespace
} // namespace sprintys::testing
