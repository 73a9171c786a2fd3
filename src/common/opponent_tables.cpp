/*
 * Holds the rivals' cars and names for each division of both leagues and hands them out by
 * division. Cars are returned as references to constant tables that live as long as the program,
 * while names are copied into a new OpponentRoster that the caller owns. The quarter-mile tables
 * are searched by division, after an unranked career has been turned into division One; the
 * long-distance tables are indexed directly. Long-distance divisions One to Four borrow the names
 * of the quarter-mile division with the same number, but have cars of their own.
 */
#include "common/opponent_tables.h"

#include <algorithm>

namespace sprintys {
namespace {

using enum Vehicle;
using Names = std::array<std::string_view, opponentCount>;

// One quarter-mile division with its names and cars. `id` is what fieldOf searches by, so the
// order of the rows does not matter, but each division except Unranked needs one. A list with
// fewer than nine names still compiles and leaves empty ones at its end. Names may have up to
// `longestRosterName` letters, 26, a length that division Three already reaches; a longer one
// needs that constant raised.
struct QuarterMileField {
    QuarterMileDivision id;
    Names names;
    DivisionOpponentTable cars;
};

// One long-distance division and its cars. It has no names, because rosterOf finds them elsewhere.
// The member must be called `id`, as enumTable reads the enum's type and the row's place from it.
struct LongDistanceField {
    LongDistanceDivision id;
    LongRaceOpponentTable cars;
};

// clang-format off
constexpr auto quarterMileFields = std::to_array<QuarterMileField>({
    {QuarterMileDivision::Five,
     {"V.Huono - Mopo team", "T.Surkea - Mopo team", "P.Paska - Mopo team", "M.Hidas - Mopo team",
      "S.Läjä - Kart team", "R.Mopo - Kart team", "J.Saha - Kart team", "P.Hukassa - Kart team",
      "E.I.Kule- Renault"},
     {{
        {RenaultTipparellu, 60,  3.4},
        {Mosse,             65,  3.5},
        {VolkswagenKupla,   70,  3.6},
        {Saab96,            75,  3.7},
        {Datsun100A,        80,  3.8},
        {OpelKadettC,       90,  3.9},
        {Lada,              100, 4},
        {FiatUno,           110, 4.1},
        {Talbot,            120, 4.2},
     }}},
    {QuarterMileDivision::Four,
     {"P.Vaihde - Zidev Evored ", "T.Kangas- VW Motorsport", "S.Svensson - Saab Team",
      "K.Kuusi - Datsun Racing", "S.Koski - Opel Power", "V.Vladimir - Lada Soviet", "S.Ranta - Ford Team",
      "N.Vuori - Fiat Racing", "T.K.Meno- Mazda In Sports"},
     {{
        {Mazda323,        125, 3.5},
        {ToyotaPickUp,    130, 3.6},
        {FordOrion,       140, 3.7},
        {VolkswagenGolf,  150, 3.8},
        {Volvo240,        160, 3.9},
        {VolkswagenJetta, 170, 4.3},
        {ToyotaCelica,    180, 4.6},
        {FordEscortRs,    190, 4.9},
        {MercedesBenz,    200, 5.3},
     }}},
    {QuarterMileDivision::Three,
     {"P.Jaska - VW MotorSport ", "E.Mäki - Ford RacingTeam", "J.Joki - Volvo In Sports",
      "D.Smith - Chevrolet Tuning", "R.Kallio - Ford RacingTeam", "T.Schnider - Mercedes MS",
      "P.Johnsson - Ford Tuning", "F.Gump- Ford Tuning", "S.Takajo - Honda Mugen"},
     {{
        {VolvoEstate,     210, 5.6},
        {ChevyVan,        220, 5.9},
        {ChevroletPickUp, 230, 6.3},
        {OpelManta,       240, 6.6},
        {OpelKadettGsi,   250, 6.9},
        {HondaPrelude,    260, 7.3},
        {Scania,          270, 7.6},
        {FordHotRod,      280, 7.9},
        {FordMercury,     290, 8.3},
     }}},
    {QuarterMileDivision::Two,
     {"I.Saari - Opel RacingTeam ", "U.Mänty - Opel RacingTeam", "B.Wood - Chevroler Tuning",
      "P.Andersson - Scania Team", "D.Kolben - BMW Motorsport", "R.Wayne - Pontiac Tuning",
      "T.Davison - Ford Tuning", "D.Papin - Peugeor Racing", "T.Deuche - BMW Motorsport"},
     {{
        {Saab9000,          300, 8.6},
        {Bmw323,            310, 8.9},
        {AudiA5,            320, 9.3},
        {Peugeot406,        330, 9.6},
        {BmwRoadster,       340, 9.9},
        {MercedesSport,     350, 10.3},
        {PontiacFirebird46, 360, 10.6},
        {DodgeChallenger,   370, 10.9},
        {FordMustang,       400, 11},
     }}},
    {QuarterMileDivision::One,
     {"M.Laakso - Mercedes Benz", "T.Romando - Porche Ruf", "V.Kuoppa - Ferrari Sports",
      "F.Black - Audi MotorSport", "R.Pelle - Dodge Tuning", "J.Vahti - FunnyCar", "J.Vahti - Security Team",
      "B.Kankku - FunnyCar", "A.King - Peugeot Racing"},
     {{
        {SecurityCar,       430, 11.4},
        {JaguarRoadster,    450, 11.5},
        {Porsche911,        480, 11.7},
        {NissanTouringCar,  500, 11.9},
        {FerrariGto,        530, 12},
        {DodgeViper,        550, 12.1},
        {LamborghiniDiablo, 580, 12.2},
        {AustinConcept,     610, 12.3},
        {Riemukupla,        630, 12.4},
     }}},
    {QuarterMileDivision::Funny,
     {"M.Kone - FunnyCar", "T.Mäki - FunnyCar", "V.Monttu - FunnyCar", "S.Joki - FunnyCar",
      "R.Nopea - FunnyCar", "J.Vauhti - FunnyCar", "T.Kova - FunnyCar", "B.Huippu - FunnyCar",
      "A.Mestari - FunnyCar"},
     {{
        {Riemukupla,      640, 12},
        {FunnyCar70,      645, 12.1},
        {FunnyCar80,      650, 12.2},
        {Peugeot406Rc,    660, 12.3},
        {TouringCar,      670, 12.4},
        {SmartFunnyCar,   675, 12.5},
        {MantaFunnyCar,   670, 12.6},
        {FunnyCar,        680, 12.7},
        {MustangFunnyCar, 690, 12.8},
     }}},
    {QuarterMileDivision::TopFuel,
     {"M.Joki - TopFuel", "T.Salmi - TopFuel", "V.Lahti - TopFuel", "S.Meri - TopFuel", "R.Koski - TopFuel",
      "J.Nafta - TopFuel", "T.Löyly - TopFuel", "B.Ensa - TopFuel", "A.Fuel - TopFuel"},
     {{
        {TopFuel1, 710, 12.5},
        {TopFuel3, 720, 12.6},
        {TopFuel4, 730, 12.7},
        {TopFuel2, 740, 12.8},
        {TopFuel1, 745, 12.9},
        {TopFuel3, 750, 13},
        {TopFuel4, 755, 13.1},
        {TopFuel2, 760, 13.2},
        {TopFuel2, 765, 13.3},
     }}},
});

// The rows must stand in the order of the enum, from Zero, the top division, down to Four, where a
// career starts. Each division's value is then its index: Two has the value 2 and finds the third
// row. enumTable checks this while compiling, so a missing or swapped row stops the build. The
// quarter-mile table cannot be made this way, since its enum has eight values and Unranked has no
// row.
constexpr auto longDistanceFields = enumTable<LongDistanceField>({
    {LongDistanceDivision::Zero,
     {{
        {Peugeot406Rc,    720, 12.2},
        {TouringCar,      730, 12.4},
        {Riemukupla,      740, 12.5},
        {AustinConcept,   750, 12.6},
        {DodgeChallenger, 765, 12.7},
        {FunnyCar,        770, 12.8},
        {MantaFunnyCar,   775, 12.9},
        {SmartFunnyCar,   770, 13},
        {MustangFunnyCar, 775, 13.1},
     }}},
    {LongDistanceDivision::One,
     {{
        {MercedesSport, 400, 11.4},
        {Porsche911,    400, 11.5},
        {FerrariGto,    430, 11.7},
        {AudiA5,        460, 11.9},
        {DodgeViper,    500, 12},
        {FunnyCar70,    530, 12.1},
        {SecurityCar,   560, 12.2},
        {FunnyCar80,    610, 12.3},
        {Peugeot406Rc,  630, 12.4},
     }}},
    {LongDistanceDivision::Two,
     {{
        {OpelManta,         250, 8.6},
        {OpelKadettGsi,     270, 8.9},
        {ChevroletPickUp,   350, 8.3},
        {Scania,            350, 8},
        {Bmw323,            310, 9.9},
        {PontiacFirebird46, 320, 10.3},
        {FordMustang,       335, 10.6},
        {Peugeot406,        350, 10.9},
        {BmwRoadster,       380, 11},
     }}},
    {LongDistanceDivision::Three,
     {{
        {VolkswagenGolf, 140, 5.6},
        {FordOrion,      150, 5.9},
        {Volvo240,       160, 6.3},
        {ChevyVan,       200, 5},
        {FordEscortRs,   180, 6.9},
        {MercedesBenz,   190, 7.3},
        {FordHotRod,     230, 6.5},
        {FordMercury,    240, 6.1},
        {HondaPrelude,   200, 8.3},
     }}},
    {LongDistanceDivision::Four,
     {{
        {Mosse,           55,  2.6},
        {VolkswagenKupla, 60,  2.9},
        {Saab96,          70,  3.3},
        {Datsun100A,      80,  3.6},
        {OpelKadettC,     90,  3.9},
        {FiatUno,         100, 4.3},
        {Lada,            110, 4.6},
        {Mazda323,        120, 4.9},
        {Mazda626,        130, 5.3},
     }}},
});

// The names handed out by startRoster. They belong to no division, and differ from those that
// rosterOf gives for division Five.
constexpr Names startNames
    {"V.Huono - Renault Sport", "T.Surkea - Mosse team", "P.Asko - VW racing", "M.Hidas - Saab Power",
     "S.Läjä - Datsun Racing", "R.Mopo - Kadett Racing", "M.Saha - Lada Tuning", "P.Hukassa - Mazda Sports",
     "E.I.Kule- Fiat Tuning"};

// The names for long-distance division Zero, which has no quarter-mile division of the same number
// to borrow from.
constexpr Names longDistanceChampions
    {"M.Joki - FunnyCar", "T.Salmi - Touring", "V.Lahti - FunnyCar", "S.Meri - RC-Car", "R.Koski - Touring",
     "J.Nafta - ConseptCar", "T.Löyly - FunnyCar", "B.Ensa - Touring", "A.Fuel - FunnyCar"};
// clang-format on

const QuarterMileField& fieldOf(QuarterMileDivision division) {
    // The result of the search is used without a test for the end, which holds only while each
    // division that racedAs can return has a row. Unranked becomes One there, and the other seven
    // have theirs. A division added to the enum needs a row here as well.
    return *std::ranges::find(quarterMileFields, racedAs(division), &QuarterMileField::id);
}

OpponentRoster toRoster(const Names& names) {
    OpponentRoster roster;
    // Turns the views into strings of their own, in the same order, so a roster can be changed or
    // saved without touching the tables.
    std::ranges::copy(names, roster.begin());
    return roster;
}

} // namespace

const DivisionOpponentTable& opponentTable(QuarterMileDivision division) {
    // An unranked career gets the cars of division One, through fieldOf.
    return fieldOf(division).cars;
}

const LongRaceOpponentTable& opponentTable(LongDistanceDivision division) {
    // Indexed without a check of the range, so `division` must be one of the five named values.
    return longDistanceFields[division].cars;
}

OpponentRoster startRoster() {
    return toRoster(startNames);
}

OpponentRoster rosterOf(QuarterMileDivision division) {
    // Unranked gives the names of division One here too, matching its cars.
    return toRoster(fieldOf(division).names);
}

OpponentRoster rosterOf(LongDistanceDivision division) {
    // Matched by name, because the values of the two enums differ: One is 1 in long distance but 4
    // in the quarter mile, where 1 is Four. A cast would pick the wrong roster.
    switch (division) {
    case LongDistanceDivision::One: return rosterOf(QuarterMileDivision::One);
    case LongDistanceDivision::Two: return rosterOf(QuarterMileDivision::Two);
    case LongDistanceDivision::Three: return rosterOf(QuarterMileDivision::Three);
    case LongDistanceDivision::Four: return rosterOf(QuarterMileDivision::Four);
    // Leaves the switch for the return below it, which hands out the separate list of names.
    case LongDistanceDivision::Zero: break;
    }
    return toRoster(longDistanceChampions);
}

} // namespace sprintys
