/*
 * Draws the car that the player meets in a knock-out heat. The competition's kind chooses the
 * table, and where a table has stretches the heat number chooses the rows that may come up, so
 * that later heats start further down. Country cups and the world final draw a body first and then
 * roll its power and gearing. Nothing is stored in the game: only its random stream moves on, so
 * each call may give another car.
 */
#include "knockout/heat_opponents.h"

#include "common/opponent_tables.h"

#include <algorithm>
#include <span>

namespace sprintys {

namespace {

using enum Vehicle;

// The row count written beside a list must equal the number of cars in it, or the build fails,
// because arrays of different sizes do not convert.
template <std::size_t Rows>
using KnockoutOpponentTable = std::array<OpponentCar, Rows>;

// The bottom of the national table: the cars of division "5", the first four geared lower than in the league.
constexpr DivisionOpponentTable nationalBottom{{
    {RenaultTipparellu, 60, 3.2},
    {Mosse, 65, 3.3},
    {VolkswagenKupla, 70, 3.5},
    {Saab96, 75, 3.6},
    {Datsun100A, 80, 3.8},
    {OpelKadettC, 90, 3.9},
    {Lada, 100, 4},
    {FiatUno, 110, 4.1},
    {Talbot, 120, 4.2},
}};

constexpr std::array nationalDivisionsAbove{QuarterMileDivision::Four,  QuarterMileDivision::Three,
                                            QuarterMileDivision::Two,   QuarterMileDivision::One,
                                            QuarterMileDivision::Funny, QuarterMileDivision::TopFuel};

// Seven divisions of nine cars make 63 rows. A division added above enlarges the table by itself,
// but `nationalStretches` and `naturallyAspiratedRows` are plain row numbers and have to be set
// anew.
constexpr std::size_t nationalRows = opponentCount * (1 + nationalDivisionsAbove.size());
using NationalTable = KnockoutOpponentTable<nationalRows>;

/// Nine cars for each division of the league, from "5" up to "TopFuel": above the bottom, the league's own.
const NationalTable& nationalCars() {
    // Built at the first call and kept, so the returned reference stays valid. `next` carries the
    // end of one division into the next copy, so the order of `nationalDivisionsAbove` fixes the
    // row numbers that the stretches count on.
    static const NationalTable table = [] {
        NationalTable cars{};
        auto* next = std::ranges::copy(nationalBottom, cars.begin()).out;
        for (const QuarterMileDivision division : nationalDivisionsAbove) {
            next = std::ranges::copy(opponentTable(division), next).out;
        }
        return cars;
    }();
    return table;
}

// Picked from whole in every heat, so the order of the rows means nothing and the first heat can
// bring the strongest car. The historic table is used the same way.
constexpr KnockoutOpponentTable<17> smallCars = std::to_array<OpponentCar>({
    {RenaultTipparellu, 80, 3.2},
    {Mosse, 90, 3.3},
    {VolkswagenKupla, 100, 3.5},
    {Saab96, 110, 3.6},
    {Datsun100A, 115, 3.8},
    {OpelKadettC, 110, 3.9},
    {Lada, 95, 4.2},
    {Mazda323, 98, 4},
    {MorrisMini, 120, 3.8},
    {FiatUno, 130, 3.6},
    {VolkswagenGolf, 128, 3.8},
    {FordFiesta, 130, 4},
    {OpelKadettGsi, 140, 4.2},
    {BmwRoadster, 150, 4.4},
    {RenaultClio, 175, 4.6},
    {VolkswagenGolfIII, 190, 4.8},
    {MercedesA, 200, 5},
});

constexpr KnockoutOpponentTable<11> historicCars = std::to_array<OpponentCar>({
    {Saab96, 90, 3.5},
    {Mosse, 100, 3.7},
    {VolvoAmazon, 150, 3.9},
    {JaguarRoadster, 250, 4.5},
    {MorrisMini, 110, 3.7},
    {VolkswagenKupla, 120, 4.3},
    {FordHotRod, 260, 4.8},
    {FordMercury, 220, 4.5},
    {ChevroletPickUp, 200, 5},
    {FordMustang, 280, 5.5},
    {ShelbyGt500, 300, 6},
});

// The order matters here and in the rear-drive table, because later heats leave out rows from the
// top. Heat 4 starts at row 13, the OpelKadettGsi with 160 hp.
constexpr KnockoutOpponentTable<22> frontDriveCars = std::to_array<OpponentCar>({
    {RenaultTipparellu, 80, 3.2}, {MorrisMini, 85, 3.3},         {Saab96, 90, 3.5},
    {Datsun100A, 95, 3.6},        {FiatUno, 100, 3.8},           {Talbot, 105, 3.9},
    {VolkswagenGolf, 110, 4},     {FordOrion, 115, 4.1},         {Mazda626, 120, 4.2},
    {VolkswagenJetta, 125, 4.5},  {FordEscortRs, 130, 4.3},      {HondaPrelude, 140, 4.4},
    {FordFiesta, 150, 4.5},       {OpelKadettGsi, 160, 4.6},     {Saab9000, 170, 4.7},
    {AudiA5, 180, 4.8},           {Peugeot406, 190, 4.9},        {AlfaRomeo, 200, 5.3},
    {RenaultClio, 200, 5.6},      {VolkswagenGolfIII, 200, 5.9}, {VolkswagenBora, 200, 6.3},
    {SkodaOctavia, 200, 6.6},
});

constexpr KnockoutOpponentTable<36> rearDriveCars = std::to_array<OpponentCar>({
    {VolkswagenKupla, 60, 3.2},
    {Mosse, 65, 3.3},
    {OpelKadettC, 70, 3.5},
    {Lada, 75, 3.6},
    {Mazda323, 80, 3.8},
    {ToyotaPickUp, 90, 3.9},
    {ToyotaCelica, 100, 4},
    {Volvo240, 110, 4.1},
    {MercedesBenz, 120, 4.2},
    {FordHotRod, 125, 3.5},
    {FordMercury, 130, 3.6},
    {VolvoEstate, 140, 3.7},
    {OpelManta, 150, 3.8},
    {ChevyVan, 160, 3.9},
    {ChevroletPickUp, 170, 4.3},
    {Bmw323, 180, 4.6},
    {BmwRoadster, 190, 4.9},
    {MercedesSport, 200, 5.3},
    {PontiacFirebird46, 210, 5.6},
    {FordMustang, 220, 5.9},
    {DodgeChallenger, 230, 6.3},
    {PontiacFirebird46, 240, 6.6},
    {FordMustang, 250, 6.9},
    {DodgeChallenger, 260, 7.3},
    {VolvoAmazon, 270, 7.6},
    {Bmw523, 280, 7.9},
    {PorscheRoadster, 290, 8.3},
    {MercedesSlk, 300, 8.6},
    {JaguarRoadster, 310, 8.9},
    {Porsche911, 320, 9.3},
    {ShelbyGt500, 330, 9.6},
    {NissanTouringCar, 340, 9.9},
    {ToyotaCelicaSport, 350, 10.3},
    {FerrariGto, 330, 9.6},
    {DodgeViper, 340, 9.9},
    {LamborghiniDiablo, 350, 10.3},
});

constexpr std::array englishCars{MorrisMini, JaguarRoadster, AustinConcept};
constexpr std::array russianCars{Mosse, Lada, FunnyCar70};
constexpr std::array frenchCars{RenaultTipparellu, Peugeot406, Peugeot406Rc, RenaultClio};
constexpr std::array americanCars{FordHotRod,        FordMercury, ChevyVan,        ChevroletPickUp,
                                  PontiacFirebird46, FordMustang, DodgeChallenger, PontiacFirebird60,
                                  ChevroletCoupe,    DodgeViper};
constexpr std::array germanCars{
    VolkswagenKupla, OpelKadettC, VolkswagenGolf, VolkswagenJetta, MercedesBenz,  OpelManta,
    OpelKadettGsi,   Bmw323,      AudiA5,         BmwRoadster,     MercedesSport, VolkswagenGolfIII,
    Bmw523,          MercedesA,   VolkswagenBora, MercedesSlk,     Porsche911,    PorscheRoadster};

/// The naturally aspirated class meets nothing above the 7-litre Funny Car.
constexpr std::size_t naturallyAspiratedRows = 47;

/// The stretch of a table that each of the four heats draws from.
struct Stretch {
    std::size_t first;
    std::size_t count;
};
using Stretches = std::array<Stretch, 4>;

// Heat 1 draws rows 0 to 19, heat 2 rows 9 to 31, heat 3 rows 17 to 46 and heat 4 rows 32 to 61.
// `first + count` must not pass the end of the table, or `at` can throw.
constexpr Stretches nationalStretches{{{0, 20}, {9, 23}, {17, 30}, {32, 30}}};
constexpr Stretches rearDriveStretches{{{0, 30}, {15, 20}, {19, 16}, {25, 10}}};
constexpr Stretches frontDriveStretches{{{0, 22}, {3, 18}, {7, 14}, {13, 8}}};

// Heats count from 1, and one outside 1 to 4 throws. In the rear-drive cup heat 4 gives 25 plus 0
// to 9, which is rows 25 to 34.
std::size_t drawRow(Game& game, const Stretches& stretches) {
    const Stretch& stretch = stretches.at(static_cast<std::size_t>(game.knockout.heat - 1));
    return stretch.first + game.random.index(stretch.count);
}

// Redraws until the row is admitted. The loop can end only because every stretch begins below
// `rowsAdmitted`. With 47 rows only heat 4 ever redraws, keeping rows 32 to 46; the national cup
// admits the whole table and takes its first draw.
OpponentCar drawNationalCar(Game& game, std::size_t rowsAdmitted) {
    std::size_t row = drawRow(game, nationalStretches);
    while (row >= rowsAdmitted) {
        row = drawRow(game, nationalStretches);
    }
    return nationalCars().at(row);
}

/// A country's cars come with no figures of their own: power and gearing are drawn for each heat.
struct CountryCarList {
    std::span<const Vehicle> cars;
    int powerBase;      // hp, below the 1 to 100 drawn
    double gearingBase; // below the 1 to `gearingSpread` drawn
    int gearingSpread;
};

constexpr CountryCarList englandList{englishCars, 100, 3.5, 5};
constexpr CountryCarList russiaList{russianCars, 50, 3.5, 5};
constexpr CountryCarList franceList{frenchCars, 50, 3.5, 5};
constexpr CountryCarList usaList{americanCars, 400, 4, 5};
constexpr CountryCarList germanyList{germanCars, 250, 3.5, 5};
// The final shows any car of the national table, whatever it is given.
constexpr CountryCarList worldFinalList{{}, 600, 5, 6};

// Both figures are a base plus a roll that starts at 1: `usaList` gives 401 to 500 hp and a
// gearing of 5 to 9 in whole steps, `worldFinalList` 601 to 700 hp and 6 to 11.
OpponentCar tuned(Random& random, Vehicle body, const CountryCarList& list) {
    const int power = list.powerBase + random.roll(100);
    return {body, power, list.gearingBase + random.roll(list.gearingSpread)};
}

// Needs a list with cars in it. `worldFinalList` has none, which is why the world final picks its
// body from the national table and calls `tuned` itself.
OpponentCar drawCountryCar(Random& random, const CountryCarList& list) {
    const Vehicle body = random.pick(list.cars);
    return tuned(random, body, list);
}

OpponentCar drawCar(Game& game) {
    using enum CompetitionKind;
    Random& random = game.random;
    switch (game.knockout.kind) {
    case NationalCup: break;
    case NaturallyAspirated: return drawNationalCar(game, naturallyAspiratedRows);
    case SmallCars: return random.pick(smallCars);
    case Historic: return random.pick(historicCars);
    case FrontDrive: return frontDriveCars.at(drawRow(game, frontDriveStretches));
    case RearDrive: return rearDriveCars.at(drawRow(game, rearDriveStretches));
    case Usa: return drawCountryCar(random, usaList);
    case England: return drawCountryCar(random, englandList);
    case Germany: return drawCountryCar(random, germanyList);
    case France: return drawCountryCar(random, franceList);
    case Russia: return drawCountryCar(random, russiaList);
    case WorldFinal: {
        const Vehicle body = random.pick(nationalCars()).vehicle;
        return tuned(random, body, worldFinalList);
    }
    }
    return drawNationalCar(game, nationalCars().size());
}

} // namespace

Opponent drawHeatOpponent(Game& game) {
    const OpponentCar car = drawCar(game);
    // Each continuation adds 1 to the gearing drawn: 3.2 becomes 5.2 after two, before `stored`
    // takes it. Power is left as drawn.
    return {car.vehicle, car.power, stored(car.gearing + game.career.difficulty.continuations)};
}

} // namespace sprintys
