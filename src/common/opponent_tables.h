#pragma once

#include "common/leagues.h"

namespace sprintys {

/// A row of an opponent table: a vehicle with its base power and base gearing factor.
struct OpponentCar {
    Vehicle vehicle;
    int power;
    double gearing;
};

/// Row k is the car of opponent k.
using DivisionOpponentTable = std::array<OpponentCar, opponentCount>;
using LongRaceOpponentTable = DivisionOpponentTable;

const DivisionOpponentTable& opponentTable(QuarterMileDivision division);
const LongRaceOpponentTable& opponentTable(LongDistanceDivision division);

OpponentRoster startRoster();
OpponentRoster rosterOf(QuarterMileDivision division);
OpponentRoster rosterOf(LongDistanceDivision division);

} // namespace sprintys
