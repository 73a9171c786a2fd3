/*
 * Checks that openUnwonCompetitions reopens the car classes and the world tour according to the
 * trophies a career holds. Each case closes everything by hand, sets up the shelf, calls the
 * function and reads the competition flags back.
 */
#include "knockout/competition_table.h"

#include <gtest/gtest.h>

namespace sprintys {
namespace {

TEST(CompetitionProgress, OpeningAGameOpensEveryCompetitionWhoseTrophyItDoesNotHold) {
    CareerState career;
    for (const CarClass carClass : allOf<CarClass>()) {
        career.competitions.classClosed[carClass] = true;
    }
    career.competitions.worldTourClosed = true;
    awardTrophy(career.trophies, Trophy::Historic);
    // The cup trophy belongs to no car class, so it must not keep a class or the world tour shut.
    awardTrophy(career.trophies, Trophy::Cup);

    openUnwonCompetitions(career);
    for (const CarClass carClass : allOf<CarClass>()) {
        EXPECT_EQ(career.competitions.classClosed[carClass], carClass == CarClass::Historic)
            << indexOf(carClass);
    }
    EXPECT_FALSE(career.competitions.worldTourClosed);

    awardTrophy(career.trophies, Trophy::World);
    career.competitions.worldTourClosed = true;
    openUnwonCompetitions(career);
    EXPECT_TRUE(career.competitions.worldTourClosed);
}

TEST(CompetitionProgress, ANewCareerWithAnEmptyShelfCanWinEverythingAgain) {
    CareerState career;
    for (const CarClass carClass : allOf<CarClass>()) {
        career.competitions.classClosed[carClass] = true;
    }
    career.competitions.worldTourClosed = true;
    openUnwonCompetitions(career);
    // Comparing with a default value also covers the progress fields that the setup never touched.
    EXPECT_EQ(career.competitions, CompetitionProgress{});
}

} // namespace
} // namespace sprintys
