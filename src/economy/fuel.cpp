#include "economy/fuel.h"

namespace sprintys {

Markka fillUpPrice(const FuelSupply& fuel) {
    return Markka{7} * whole(whole(fuel.used) * 0.02);
}

void fillTank(Game& game) {
    CareerState& career = game.career;
    const Markka price = fillUpPrice(career.fuel);
    if (career.money < price) {
        return game.messages.tell("Ei ole varaa tankata");
    }
    career.money -= price;
    career.fuel.used = 0;
}

Markka fuelContractPrice(const CareerState& career) {
    constexpr EnumArray<QuarterMileDivision, int> factors{{2, 4, 6, 8, 10, 12, 14, 0}};
    const int factor = factors[career.standings.quarterMile.division];
    return whole(career.performance.consumption + factor * 0.3 * career.performance.power);
}

void buyFuelContract(Game& game) {
    CareerState& career = game.career;
    const Markka price = fuelContractPrice(career);
    if (career.fuel.contract) {
        return;
    }
    if (career.money < price) {
        return game.messages.tell("Ei ole varaa sopimuksiin");
    }
    career.money -= price;
    career.fuel.contract = true;
}

void buyNitrousShots(Game& game) {
    constexpr Markka price = 1000;
    if (game.career.money < price) {
        return game.messages.tell("Ei sinulla ole varaa kaasuihin");
    }
    game.career.money -= price;
    game.career.fuel.nitrousShots += 10;
}

} // namespace sprintys
