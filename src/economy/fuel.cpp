/*
 * Sells fuel, a fuel contract and nitrous shots, and keeps the prices written on the sponsor
 * window's buttons. Each purchase works out its price from the career, refuses with a message if
 * the money falls short, and only then pays and changes the fuel supply. The prices on the buttons
 * are copies for display, and no purchase reads them back.
 */
#include "economy/fuel.h"

#include "common/text.h"

namespace sprintys {

Markka fillUpPrice(const FuelSupply& fuel) {
    // Fractions are dropped before the multiplication by 7: 149 used gives 2.98, counted as 2, so
    // 14 mk. Below 50 the fill-up costs nothing.
    return Markka{7} * whole(whole(fuel.used) * 0.02);
}

void fillTank(Game& game) {
    CareerState& career = game.career;
    const Markka price = fillUpPrice(career.fuel);
    if (career.money < price) {
        return game.messages.tell("Ei ole varaa tankata");
    }
    addMoney(career.money, -price);
    career.fuel.used = 0;
    // The tank has just been filled, so the button now shows 0.
    game.sponsorForm.fillUpPriceShown = fillUpPrice(career.fuel);
}

Markka fuelContractPrice(const CareerState& career) {
    constexpr EnumArray<QuarterMileDivision, int> factors{{2, 4, 6, 8, 10, 12, 14, 0}};
    const int factor = factors[career.standings.quarterMile.division];
    // Power weighs more in later divisions, except in the last, whose factor of 0 leaves
    // consumption alone. With a factor of 4, a consumption of 100 and a power of 200 the price is
    // 100 + 240 = 340.
    return whole(career.performance.consumption + factor * 0.3 * career.performance.power);
}

void buyFuelContract(Game& game) {
    CareerState& career = game.career;
    if (career.fuel.contract) { // the button is disabled while a contract runs
        return;
    }
    const Markka price = fuelContractPrice(career);
    if (career.money < price) {
        return game.messages.tell("Ei ole varaa sopimuksiin");
    }
    addMoney(career.money, -price);
    career.fuel.contract = true;
    game.sponsorForm.contractPriceShown = price;
}

void buyNitrousShots(Game& game) {
    constexpr Markka price = 1000;
    if (game.career.money < price) {
        return game.messages.tell("Ei sinulla ole varaa kaasuihin");
    }
    addMoney(game.career.money, -price);
    addToCount(game.career.fuel.nitrousShots, 10);
}

void showFuelPrices(Game& game) {
    game.sponsorForm.fillUpPriceShown = fillUpPrice(game.career.fuel);
    // The price that a press charges, not a higher one for show.
    game.sponsorForm.contractPriceShown = fuelContractPrice(game.career);
}

std::string fillUpCaption(const SponsorForm& form) {
    return form.fillUpPriceShown ? concat("Tankki täyteet ", *form.fillUpPriceShown) : "Tankki täyteen";
}

std::string fuelContractCaption(const SponsorForm& form) {
    return form.contractPriceShown ? concat("Tee Bensasopimus ", *form.contractPriceShown)
                                   : "Tee bensasopimus";
}

} // namespace sprintys
