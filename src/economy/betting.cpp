/*
 * Deals, stakes and settles a betting coupon whose rows each set two cars against each other. The
 * coupon lives in the career, and its two flags steer the course: opening deals cars when none are
 * dealt, handing in takes the stake and locks the coupon, and settling races the picked rows, pays
 * a win and unlocks it. The win is worked out from the picks whenever it is needed and is not
 * stored, so picks and stake must stay untouched between handing in and settling.
 */
#include "economy/betting.h"

#include "common/text.h"

#include <algorithm>

namespace sprintys {
namespace {

using enum Vehicle;

/// A car's odds are `lowest` and up to `spread` - 1 more, in hundredths, but never below evens.
struct CouponEntry {
    Vehicle vehicle;
    int lowest;
    int spread;
};

using CouponCarTable = std::array<CouponEntry, 36>;

// clang-format off
constexpr CouponCarTable couponCars{{
    {FiatUno,           195, 400},
    {Mosse,             190, 395},
    {VolkswagenKupla,   185, 390},
    {Saab96,            180, 385},
    {Datsun100A,        175, 380},
    {OpelKadettC,       170, 375},
    {Lada,              165, 370},
    {Mazda323,          160, 365},
    {Mazda626,          155, 360},
    {VolkswagenGolf,    150, 355},
    {FordOrion,         145, 350},
    {Volvo240,          140, 345},
    {ChevyVan,          135, 340},
    {FordEscortRs,      130, 335},
    {MercedesBenz,      125, 330},
    {FordHotRod,        120, 325},
    {FordMercury,       115, 320},
    {HondaPrelude,      110, 315},
    {OpelManta,         105, 310},
    {OpelKadettGsi,     100, 300},
    {ChevroletPickUp,   95,  295},
    {Scania,            90,  290},
    {Bmw323,            85,  285},
    {PontiacFirebird46, 80,  280},
    {FordMustang,       75,  275},
    {Peugeot406,        70,  270},
    {BmwRoadster,       65,  265},
    {Porsche911,        60,  260},
    {MercedesA,         55,  255},
    {RenaultClio,       50,  250},
    {Talbot,            45,  245},
    {ToyotaPickUp,      40,  240},
    {ToyotaCelica,      35,  235},
    {VolkswagenJetta,   30,  230},
    {FordFiesta,        25,  225},
    {VolvoEstate,       20,  220},
}};
// clang-format on

constexpr int evenOdds = 100;
constexpr Markka lowestStake = 100;
constexpr Markka stakeStep = 50;
// The message in handInCoupon and the rules text write this number out, so they must change with
// it.
constexpr int leastPicks = 3;

// Replaces the cars and clears the picks but leaves the stake alone. Each side draws from the
// whole table, so nothing keeps one vehicle from turning up twice, even in the same row.
void dealCoupon(BettingCoupon& coupon, Random& random) {
    coupon.dealt = true;
    for (CouponRow& row : coupon.rows) {
        row.pick.reset();
        for (const Side side : allOf<Side>()) {
            const CouponEntry& entry = random.pick(couponCars);
            // A VolvoEstate draws 20 to 239, and whatever falls below 100 is raised to 100. A
            // FiatUno draws 195 to 594 and never needs raising.
            row.cars[side] = {entry.vehicle, std::max(evenOdds, random.below(entry.spread) + entry.lowest)};
        }
    }
}

// Trophies go before the division: a Top Fuel trophy allows 3000 and a national one 2000, whatever
// division the player is in now.
Markka highestStake(const CareerState& career) {
    constexpr EnumArray<QuarterMileDivision, Markka> byDivision{{500, 700, 900, 1100, 1500, 500, 500, 500}};
    if (career.trophies[Trophy::TopFuel].won) {
        return 3000;
    }
    return career.trophies[Trophy::National].won ? 2000 : byDivision[career.standings.quarterMile.division];
}

/// The lower time wins, and a tie suits either pick. Both cars run at twice their odds, in every row.
bool comesOutAsPicked(const CouponRow& row, Random& random, int noiseRange) {
    // Each car's time is drawn below twice its odds plus its own noise. Without noise, odds of
    // 3.00 give a bound of 6 and odds of 1.00 a bound of 2, so low odds mark the likelier winner.
    // A wide noise range makes the odds count for less.
    const int rightNoise = random.below(noiseRange);
    const int leftNoise = random.below(noiseRange);
    const int left = random.below(2.0 * row.cars[Side::Left].odds / evenOdds + leftNoise);
    const int right = random.below(2.0 * row.cars[Side::Right].odds / evenOdds + rightNoise);
    // An unset pick would be treated as the right-hand car here, so raceCoupon asks for a pick
    // first.
    return row.pick == Side::Left ? left <= right : right <= left;
}

std::size_t pickCount(const BettingCoupon& coupon) {
    return static_cast<std::size_t>(
        std::ranges::count_if(coupon.rows, [](const CouponRow& row) { return row.pick.has_value(); }));
}

void raceCoupon(Game& game, int noiseRange) {
    const BettingCoupon& coupon = game.career.coupon;
    // Rows without a pick are not raced but still count, so the number told is the row's place on
    // the coupon. The first wrong pick ends the race, and later rows are not drawn.
    for (int number = 1; const CouponRow& row : coupon.rows) {
        if (row.pick && !comesOutAsPicked(row, game.random, noiseRange)) {
            return game.messages.tell(concat("Veikkauksessa rivi ", number, " meni väärin"));
        }
        ++number;
    }
    game.messages.tell(concat("Sait koko veikkausrivisi oikein!! Voitit juuri:", potentialWin(coupon)));
    // The stake was taken when the coupon was handed in, so the win is paid whole, with nothing
    // deducted.
    addMoney(game.career.money, potentialWin(coupon));
}

} // namespace

void openBetting(Game& game) {
    BettingCoupon& coupon = game.career.coupon;
    if (!canOpenBetting(coupon)) {
        return;
    }
    // A coupon that was closed without being handed in comes back with the same cars and picks.
    if (!coupon.dealt) {
        dealCoupon(coupon, game.random);
    }
    showOnlyView(game.screen, Window::Betting); // the loan panel is no view and stays
}

void closeBetting(Game& game) {
    game.screen.hide(Window::Betting);
    game.screen.show(Window::Main);
}

std::string oddsText(int hundredths) {
    std::string text = std::to_string(hundredths / evenOdds);
    if (const int fraction = hundredths % evenOdds; fraction != 0) {
        text += '.';
        // The tenths are written even when they are 0, and the hundredths only when they are not:
        // 105 becomes "1.05" and 150 becomes "1.5".
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            text += static_cast<char>('0' + fraction % 10);
        }
    }
    return text;
}

void pickCouponCar(Game& game, std::size_t row, Side side) {
    if (row < game.career.coupon.rows.size()) {
        // A row holds one pick, so choosing the other car replaces the first choice. A row number
        // off the coupon is ignored.
        game.career.coupon.rows[row].pick = side;
    }
}

void clearCouponPick(Game& game, std::size_t row) {
    if (row < game.career.coupon.rows.size()) {
        game.career.coupon.rows[row].pick.reset();
    }
}

void lowerStake(Game& game) {
    if (game.career.coupon.stake > lowestStake) {
        game.career.coupon.stake -= stakeStep;
    }
}

void raiseStake(Game& game) {
    // The limit is looked up at each press, so a new division or trophy counts at once.
    if (game.career.coupon.stake < highestStake(game.career)) {
        game.career.coupon.stake += stakeStep;
    }
}

Markka potentialWin(const BettingCoupon& coupon) {
    int sum = 0;
    for (const CouponRow& row : coupon.rows) {
        if (row.pick) {
            // The sum is cut to whole odds before the next pick is added, so only the last picked
            // row keeps its fraction. Picks of 1.95, 1.50 and 1.40 go 195, 250, 340, and a stake
            // of 200 then wins 680. The order of the rows therefore matters.
            sum = sum - sum % evenOdds + row.cars[*row.pick].odds;
        }
    }
    // Multiplying before dividing lets the remaining fraction count: 340 at a stake of 150 gives
    // 510, not 450. Without picks the result is 0.
    return sum * coupon.stake / evenOdds;
}

void handInCoupon(Game& game) {
    BettingCoupon& coupon = game.career.coupon;
    if (coupon.handedIn) {
        return;
    }
    if (game.career.money < coupon.stake) { // asked first, so it also answers a coupon of two picks
        return game.messages.tell("Sinulla ei ole varaa noin suureen panokseen");
    }
    if (pickCount(coupon) < leastPicks) {
        return game.messages.tell("Täytyy olla vähintään 3 veikkausta kupongissa");
    }
    // The picks are kept for settleBets to race. Clearing `dealt` makes the next opening deal new
    // cars, but canOpenBetting refuses that opening until `handedIn` is cleared.
    coupon.handedIn = true;
    coupon.dealt = false;
    game.screen.hide(Window::Betting);
    addMoney(game.career.money, -coupon.stake);
}

void showBettingRules(Game& game) {
    game.messages.tell("Sinun täytyy valita vähintään 3 veikkauskohdetta, enintään 5. Kohde valitaan "
                       "painamalla auton kuvaa jota veikataan. Kohteen voi perua painamalla numeroa jota on "
                       "veikattu. Panos vaihtelee riippuen siitä missä divisioonassa olet. Alkudivisioonissa "
                       "panos on 200, kun ylemmillä sarjoilla panos voi olla 3000.");
}

void settleBets(Game& game, int noiseRange) {
    BettingCoupon& coupon = game.career.coupon;
    // Odds are at least 100, so a result of 0 here means there is nothing to race for.
    if (coupon.handedIn && potentialWin(coupon) != 0) {
        raceCoupon(game, noiseRange);
    }
    // The clearing comes after the race, which still needs the picks. It also runs when no coupon
    // was handed in, so one left open loses its cars and picks at this point, while the stake
    // carries over.
    coupon.dealt = false;
    coupon.handedIn = false;
    for (CouponRow& row : coupon.rows) {
        row.pick.reset();
    }
}

} // namespace sprintys
