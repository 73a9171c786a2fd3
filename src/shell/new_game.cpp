#include "shell/new_game.h"

#include "car/part_lists.h"
#include "common/opponent_tables.h"

namespace sprintys {

void resetCareer(Game& game) {
    CareerState& career = game.career;
    setCarPicture(game, {});
    career.standings.quarterMile.division = QuarterMileDivision::Five;
    career.standings.longDistance.division = LongDistanceDivision::Four;
    career.standings.quarterMile.racesLeft = racesPerSeason;
    career.standings.longDistance.racesLeft = racesPerSeason;
    career.standings.quarterMile.points = 0;
    career.standings.longDistance.points = 0;
    dropSponsor(career);

    career.car.weight = 0;
    career.trophies = {};
    career.completionScored = false;
    career.competitions.worldTour = {};

    career.performance.cylinders.reset();
    career.car.parts = {};
    career.setup.front.height = Clearance{}.height; // the bars stay where they are
    career.setup.rear.height = Clearance{}.height;
    career.setup.boost = 0;

    career.standings.quarterMile.opponentPoints = {};
    career.car.machining[Machining::Nitrous].done = false; // no purchase: nothing is charged
    replaceSpares(game, {});

    constexpr int freshTyres = 10; // races
    constexpr int firstMarkWidth = 60;
    career.car.tyreLife = freshTyres;
    career.standings.roster = startRoster();
    career.nextOpponent.car = {.picture = Vehicle::Mosse, .power = 45, .gearing = 3.5};
    career.car.tyreMarkWidth = firstMarkWidth;
}

} // namespace sprintys
