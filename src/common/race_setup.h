#pragma once

#include "common/car_picture.h"
#include "common/finances.h"

namespace sprintys {

// Places and sizes of both races are in twips inside the road. The cars drive downwards.

inline constexpr int twipsPerPixel = 15;

struct TwipPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TwipPoint&) const = default;
};

enum class Light : std::uint8_t { Off, Red, Green };
using StartLights = std::array<Light, 3>;

struct RaceCar {
    double left = 0;
    double top = 0;
    CarPicture picture{};
    std::optional<Sponsor> sticker{};
    int power = 0; // hp
    double gearing = 0;
    double speed = 0;

    int width() const { return picture.size().width * twipsPerPixel; }
    int length() const { return picture.size().height * twipsPerPixel; }
};

struct TyreMarks {
    int leftMark = 0; // where each of the two begins across the road
    int rightMark = 0;
    int width = 75;
    int top = 120;
    double length = 0;
    bool leftShown = true;
    bool rightShown = true;
};

struct OilSlick {
    bool shown = false;
    int growthLeft = 0; // ticks
    double left = 0;
    double top = 0;
    int width = 200;
    int height = 100;
};

struct NitrousBar {
    static constexpr int fullWidth = 900;

    bool shown = true; // a shot has been fired
    int width = 855;
    int push = 0; // twips a tick
};

/// The revs and rows at which the instruments last stood; they stay put at values off their scales.
/// `racing/dashboard.h` turns them into the bar's width and the needles' ends.
struct Dashboard {
    bool shown = true;
    int barRevs = 0;
    int needleRevs = 0;
    std::size_t fuelRow = 0;
    std::size_t oilRow = 0;
    std::size_t temperatureRow = 0;
    bool operator==(const Dashboard&) const = default;
};

/// The quarter-mile strip. It outlives a race, and a knock-out heat takes some of it over as it is.
struct RaceSetup {
    static constexpr int playerLane = 240;
    static constexpr int opponentLane = 1560;

    RaceCar player{.left = playerLane};
    RaceCar opponent{.left = opponentLane};
    bool opponentStarted = false;
    double grip = 0;
    int strain = 0;
    int opponentFailure = 0;
    int revs = 1;
    int revStep = 0;
    int stagingTicks = 0;
    int raceTicks = 0;
    NitrousBar nitrous;

    int surroundings = 1; // 1, a country road, to 6, a stadium
    StartLights lights{};
    Dashboard dashboard;
    TyreMarks playerMarks{.leftMark = 250, .rightMark = 600};
    TyreMarks opponentMarks{.leftMark = 1580, .rightMark = 1935};
    OilSlick slick;
};

/// The 1000 m road. The sideways speed and the frame go on from one race to the next.
struct LongRaceSetup {
    static constexpr int frameCount = 9;

    RaceCar player{.left = 360, .top = 360};
    RaceCar rival{.left = 1560, .top = 360};
    int strain = 0;
    int steeringStep = 30;
    int sideways = 0; // twips a tick, negative to the left
    int lightTicks = 0;
    int raceTicks = 0;
    int metresLeft = 1000;

    int frame = 0;      // counts 1 to 9 once racing
    int shownFrame = 1; // the first until the car moves
    StartLights lights{};
    bool lightsShown = true;
    double bannerTop = 1200;
    std::optional<std::size_t> advert;
};

} // namespace sprintys
