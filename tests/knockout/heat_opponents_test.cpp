/*
 * Pins down which opponent a heat draws for a given competition, heat number and sequence of
 * random values. Each row sets the knockout table by hand, plans its draws, calls drawHeatOpponent
 * and compares car, power and gearing. The national cup and the class competitions normally need
 * one draw to pick a table row, while the world tour takes three. The last test adds the effect of
 * continuations on the gearing.
 */
#include "knockout/competition_fixture.h"
#include "knockout/heat_opponents.h"

namespace sprintys::testing {
namespace {

constexpr double lowest = 0;
// Just below 1, so that scaling by the length of a list lands on its last row and not past the
// end.
constexpr double highest = 0.99999;

struct Draw {
    CompetitionKind kind;
    int heat;
    // Consumed in order. For the world tour they are car, power and gearing: Russia with lowest,
    // highest, lowest gives the Mosse with 150 hp and gearing 4.5.
    std::vector<double> draws;
    Opponent expected;
};

using enum CompetitionKind;
using enum Vehicle;

// Each table's first and last row that a heat can reach, and the world tour's figures at their extremes.
const Draw draws[] = {
    {NationalCup, 1, {lowest}, {RenaultTipparellu, 60, 3.2}},
    {NationalCup, 1, {highest}, {ChevyVan, 220, 5.9}},
    {NationalCup, 2, {lowest}, {Mazda323, 125, 3.5}},
    {NationalCup, 2, {highest}, {BmwRoadster, 340, 9.9}},
    {NationalCup, 3, {lowest}, {MercedesBenz, 200, 5.3}},
    {NationalCup, 3, {highest}, {FunnyCar70, 645, 12.1}},
    {NationalCup, 4, {lowest}, {MercedesSport, 350, 10.3}},
    {NationalCup, 4, {highest}, {TopFuel2, 760, 13.2}},
    {NaturallyAspirated, 3, {highest}, {FunnyCar70, 645, 12.1}},
    {NaturallyAspirated, 4, {highest, 0.5, 0.46}, {Riemukupla, 640, 12}}, // rows 62 and 48 are drawn again
    {SmallCars, 4, {lowest}, {RenaultTipparellu, 80, 3.2}},
    {SmallCars, 1, {highest}, {MercedesA, 200, 5}},
    {Historic, 2, {highest}, {ShelbyGt500, 300, 6}},
    {FrontDrive, 1, {highest}, {SkodaOctavia, 200, 6.6}},
    {FrontDrive, 2, {lowest}, {Datsun100A, 95, 3.6}},
    {FrontDrive, 4, {lowest}, {OpelKadettGsi, 160, 4.6}},
    {FrontDrive, 4, {highest}, {VolkswagenBora, 200, 6.3}},
    {RearDrive, 1, {highest}, {Porsche911, 320, 9.3}},
    {RearDrive, 3, {lowest}, {FordMustang, 220, 5.9}},
    {RearDrive, 4, {highest}, {DodgeViper, 340, 9.9}},
    {England, 4, {highest, lowest, highest}, {AustinConcept, 101, 8.5}},
    {Russia, 1, {lowest, highest, lowest}, {Mosse, 150, 4.5}},
    {France, 2, {highest, lowest, lowest}, {RenaultClio, 51, 4.5}},
    {Usa, 3, {lowest, highest, highest}, {FordHotRod, 500, 9}},
    {Germany, 4, {highest, lowest, lowest}, {PorscheRoadster, 251, 4.5}},
    {WorldFinal, 1, {lowest, highest, highest}, {RenaultTipparellu, 700, 11}},
    {WorldFinal, 2, {highest, lowest, lowest}, {TopFuel2, 601, 6}},
};

class HeatOpponent : public CompetitionTest, public ::testing::WithParamInterface<Draw> {};

TEST_P(HeatOpponent, ComesFromTheCompetitionsOwnStretchOfCars) {
    const Draw& draw = GetParam();
    game.knockout.kind = draw.kind;
    game.knockout.heat = draw.heat;
    random.plan(draw.draws);
    EXPECT_EQ(drawHeatOpponent(game), draw.expected);
    // Also fails when a row is settled with fewer draws than planned, which matters for the
    // redrawn rows.
    EXPECT_EQ(random.plannedLeft(), 0U);
}

// No name generator is given, so the cases are numbered by their position in the table.
INSTANTIATE_TEST_SUITE_P(Knockout, HeatOpponent, ::testing::ValuesIn(draws));

TEST_F(CompetitionTest, EveryContinuationGearsTheOpponentsHigher) {
    // Each continuation adds 1 to the gearing and leaves the power alone: the cup's 3.2 becomes
    // 5.2 and Russia's 4.5 becomes 6.5.
    game.career.difficulty.continuations = 2;
    game.knockout.kind = NationalCup;
    random.plan({lowest});
    // The outer parentheses keep the macro from splitting the braced value at its commas.
    EXPECT_EQ(drawHeatOpponent(game), (Opponent{RenaultTipparellu, 60, 5.2}));
    game.knockout.kind = Russia;
    random.plan({lowest, lowest, lowest});
    EXPECT_EQ(drawHeatOpponent(game), (Opponent{Mosse, 51, 6.5}));
}

} // namespace
} // namespace sprintys::testing
