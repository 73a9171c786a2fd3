/*
 * Tests the ways into a competition: the class window, the national cup button and the world map.
 * The class tests follow the order openClasses, chooseClass, enterChosenClass, where choosing
 * judges the car and entering judges fuel, money and power. Others check what an entry sets up,
 * namely the table of names, the random draws, the strain and the sponsor's money. The world map
 * tests follow the country boxes as they disappear and the final as it appears. Most refusals are
 * checked by the last message together with the windows that stayed open or shut.
 */
#include "knockout/competition_fixture.h"

namespace sprintys::testing {
namespace {

struct ClassRefusal {
    std::string_view name;
    // Fuel is kept as the amount used, so a value of tankSize means an empty tank and 0 a full
    // one.
    double fuelUsed;
    Markka money;
    int power; // as last counted, before "Osallistu" counts it again
    std::string_view message;
};

class ClassEntry : public CompetitionTest, public ::testing::WithParamInterface<ClassRefusal> {};

TEST_P(ClassEntry, RefusesWithTheFirstFailingTestAndChangesNothing) {
    const ClassRefusal& refusal = GetParam();
    openClasses(game);
    chooseClass(game, CarClass::SmallCars);
    // The car has to pass the class check first; otherwise the refusal below could come from the
    // choice and not from the entry.
    ASSERT_TRUE(game.classForm.carAccepted);
    game.career.fuel.used = refusal.fuelUsed;
    game.career.money = refusal.money;
    game.career.performance.power = refusal.power;
    // Taken after the edits above, so the comparison shows that a refusal takes no fee and leaves
    // the rest of the career as it was.
    const CareerState before = game.career;

    enterChosenClass(game);

    EXPECT_EQ(messages.last(), refusal.message);
    EXPECT_EQ(game.career, before);
    EXPECT_TRUE(isShown(Window::Classes));
    EXPECT_FALSE(isShown(Window::Knockout));
}

// The rows pin the order fuel, fee, power. The first row fails all three tests and must report the
// tank, the second has fuel but fails the other two and must report the money, and the third
// covers the fee of 500 exactly and is 1 over the limit of 200.
INSTANTIATE_TEST_SUITE_P(Knockout, ClassEntry,
                         ::testing::Values(ClassRefusal{"EmptyTank", FuelSupply::tankSize, 0, 900,
                                                        "Ei sinulla ole bensaa osallistua kisoihin!!"},
                                           ClassRefusal{"FeeNotCovered", 0, 499, 900,
                                                        "Ei ole varaa osallistus!!"},
                                           ClassRefusal{"PowerAboveLimit", 0, 500, 201,
                                                        "Autosi hevosvoimat ylittävät sallitun rajan"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(CompetitionTest, ExactFeeAndPowerAtTheLimitEnterAndLeaveNoMoney) {
    openClasses(game);
    chooseClass(game, CarClass::SmallCars);
    // Both values sit on the boundary: the fee is 500 and the limit 200, so entry succeeds and 500
    // - 500 leaves 0.
    game.career.money = 500;
    game.career.performance.power = 200;
    enterChosenClass(game);
    EXPECT_TRUE(isShown(Window::Knockout));
    EXPECT_EQ(game.career.money, 0);

    // A running competition blocks another entry, so the first one has to be given up before
    // Russia can be tried.
    abandonKnockout(game);
    game.career.money = 300;
    openClasses(game);
    openWorldMap(game);
    pointAtRound(game, WorldTourRound::Russia);
    // Russia's limit is 150. At 151 the entry is refused and the 300 stays; at 150 it goes through
    // and the fee takes the money to 0.
    game.career.performance.power = 151; // countries take the power as it was last counted
    enterRound(game, WorldTourRound::Russia);
    EXPECT_EQ(messages.last(), "Autosi hevosvoimat ylittävät sallitun rajan");
    game.career.performance.power = 150;
    enterRound(game, WorldTourRound::Russia);
    EXPECT_TRUE(isShown(Window::Knockout));
    EXPECT_EQ(game.career.money, 0);
}

struct Eligibility {
    // Empty stands for a career without a car.
    std::optional<Vehicle> car;
    CarClass carClass;
    bool accepted;
};

class ClassChoice : public CompetitionTest, public ::testing::WithParamInterface<Eligibility> {};

TEST_P(ClassChoice, AdmitsTheCarsOfTheClassListNotTheDealersDriveSet) {
    const Eligibility& eligibility = GetParam();
    if (eligibility.car) {
        giveCar(*eligibility.car);
    } else {
        game.career.car = PlayerCar{};
    }
    openClasses(game);
    chooseClass(game, eligibility.carClass);
    EXPECT_EQ(game.classForm.carAccepted, eligibility.accepted);
    // An accepted car passes without any message, while a refused one brings the class's own
    // refusal text.
    EXPECT_EQ(messages.told.empty(), eligibility.accepted);
    if (!eligibility.accepted) {
        EXPECT_EQ(messages.last(), classCompetition(eligibility.carClass).refusal);
    }
}

using enum Vehicle;
// The Mosse and the Honda Prelude are each tried in both drive classes and fit just one. The last
// two rows have no car at all: the small cars turn the player away, but the naturally aspirated
// class accepts, since a missing car has no turbocharger to object to.
INSTANTIATE_TEST_SUITE_P(Knockout, ClassChoice,
                         ::testing::Values(Eligibility{Mosse, CarClass::RearDrive, true},
                                           Eligibility{Mosse, CarClass::FrontDrive, false},
                                           Eligibility{HondaPrelude, CarClass::FrontDrive, true},
                                           Eligibility{HondaPrelude, CarClass::RearDrive, false},
                                           Eligibility{Saab96, CarClass::SmallCars, true}, // 1400 kg
                                           Eligibility{Bmw523, CarClass::Historic, false},
                                           Eligibility{TopFuel1, CarClass::NaturallyAspirated, true},
                                           Eligibility{std::nullopt, CarClass::SmallCars, false},
                                           Eligibility{std::nullopt, CarClass::NaturallyAspirated, true}));

TEST_F(CompetitionTest, TurboKeepsACarOutOfTheNaturallyAspiratedClass) {
    // A part slot holds the part's name, and any fitted turbocharger here is enough to refuse a
    // car that has not otherwise changed.
    game.career.car.parts[PartKind::Turbocharger] = "Garretin turbo";
    openClasses(game);
    chooseClass(game, CarClass::NaturallyAspirated);
    EXPECT_FALSE(game.classForm.carAccepted);
    EXPECT_EQ(messages.last(), "Sinulla on turbo asennettuna, Tämä on vapaasti hengittävä luokka!!");
}

TEST_F(CompetitionTest, WonClassCannotBeChosenAndReopeningForgetsTheChoice) {
    // Set directly in place of a won competition; a closed class ignores the choice and leaves
    // chosen empty.
    game.career.competitions.classClosed[CarClass::Historic] = true;
    openClasses(game);
    chooseClass(game, CarClass::Historic);
    EXPECT_FALSE(game.classForm.chosen);
    chooseClass(game, CarClass::SmallCars);
    openClasses(game);
    EXPECT_FALSE(game.classForm.chosen);
    EXPECT_FALSE(game.classForm.carAccepted);
    // Reopening clears the choice and the verdict on the car, but the terms last shown remain.
    // Entering must therefore go by the choice, and without one it does nothing.
    EXPECT_EQ(game.classForm.termsShown, CarClass::SmallCars);
    enterChosenClass(game);
    EXPECT_FALSE(isShown(Window::Knockout));
}

TEST_F(CompetitionTest, NationalCupIsFreeAndTheSponsorPaysTwiceItsFee) {
    game.career.sponsor = {.fee = 150, .sticker = Sponsor::Esso};
    const Markka money = game.career.money;
    enter(CompetitionKind::NationalCup);
    EXPECT_EQ(messages.last(), "Sponsori avustaa sinua cup osallistumisesta summalla:300");
    // The cup charges no fee, so the whole change is the sponsor's 2 * 150 = 300.
    EXPECT_EQ(game.career.money, money + 300);
    EXPECT_EQ(game.strip.player.sticker, Sponsor::Esso);
}

TEST_F(CompetitionTest, NationalCupTestsThePartsBeforeTheTankAndNeedsItsButton) {
    // Called directly, without the fixture's enter, which also makes the cup available. While the
    // cup is not open the call returns without a message.
    enterNationalCup(game); // no division won yet
    EXPECT_TRUE(messages.told.empty());
    EXPECT_FALSE(isShown(Window::Knockout));

    // Tyres and fuel are both missing, so the message about the tyres proves that the parts are
    // looked at first. The refusal must leave the cup open for another try.
    game.career.car.parts[PartKind::Tyres].clear();
    game.career.fuel.used = FuelSupply::tankSize;
    enter(CompetitionKind::NationalCup);
    EXPECT_EQ(messages.last(), "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!");
    EXPECT_FALSE(isShown(Window::Knockout));
    EXPECT_TRUE(game.career.competitions.nationalCupOpen);
}

TEST_F(CompetitionTest, NewEntryReplacesTheWholeTable) {
    enter(CompetitionKind::Germany);
    launchHeat(game);
    finishStripRace(game, StripOutcome::Won);
    // One heat has been won, so names already stand beyond the entrants. The table must be given
    // up before the same competition can be entered again.
    abandonKnockout(game);
    game.career.teamName = "Uusi nimi";

    enter(CompetitionKind::Germany);
    const KnockoutTable& table = game.knockout;
    EXPECT_EQ(table.heat, 1);
    EXPECT_EQ(table.names[0], "Uusi nimi");
    for (std::size_t slot = 1; slot < table.names.size(); ++slot) {
        // Slots below entrantCount hold the newly drawn rivals, and the slots for later rounds
        // must be empty again, including the one filled by the heat won before.
        EXPECT_EQ(table.names[slot].empty(), slot >= KnockoutTable::entrantCount) << slot;
    }
}

TEST_F(CompetitionTest, EntryDrawsEachRivalsTwoNamesInTurnThenTheBackgroundAndTheRivalsSticker) {
    openClasses(game);
    chooseClass(game, CarClass::SmallCars);
    for (std::size_t slot = 1; slot < KnockoutTable::entrantCount; ++slot) {
        // Slot 0 is the player and draws nothing, so 15 rivals take 30 draws. 12.5 / 26 is the
        // middle of the thirteenth of 26 equal shares, which keeps rounding from tipping the pick
        // to a neighbouring name.
        random.plan({12.5 / 26, 0.99}); // the 13th first name, the 23rd surname
    }
    random.plan({0.7, 0.2}); // the second background; no sticker on the rivals
    enterChosenClass(game);

    // Nothing may be left over: a missing or additional draw would shift every later value in the
    // planned sequence.
    EXPECT_EQ(random.plannedLeft(), 0U);
    for (std::size_t slot = 1; slot < KnockoutTable::entrantCount; ++slot) {
        EXPECT_EQ(game.knockout.names[slot], "Mikko Virtanen") << slot;
    }
    EXPECT_EQ(game.strip.surroundings, 4);
    EXPECT_FALSE(game.strip.opponent.sticker);
}

TEST_F(CompetitionTest, OnlyTheWorldFinalLeavesTheLevelOutOfTheStrain) {
    game.career.difficulty.playing = Level::Beginner;
    enter(CompetitionKind::England);
    const int countryStrain = game.strip.strain;
    abandonKnockout(game);
    enter(CompetitionKind::WorldFinal);
    // Guards the comparison below, because a strain of 1 would halve to 0 in integer division and
    // the check would say little.
    EXPECT_GT(game.strip.strain, 1);
    // At beginner level the country race has half the strain of the final, which takes no notice
    // of the level.
    EXPECT_EQ(countryStrain, game.strip.strain / 2);
}

TEST_F(CompetitionTest, WorldMapOffersTheFinalOnceEveryCountryIsWon) {
    // A reference into the career, so it shows the state after every later win without being read
    // again.
    const WorldTour& tour = game.career.competitions.worldTour;
    openClasses(game);
    openWorldMap(game);
    ASSERT_TRUE(isShown(Window::WorldMap));
    EXPECT_TRUE(isShown(Window::Classes));
    for (const WorldTourRound round : allOf<WorldTourRound>()) {
        EXPECT_EQ(tour[round].shown, round != WorldTourRound::Final);
    }

    // Hovering the final keeps the last country's flag; the map between the boxes keeps the terms.
    pointAtRound(game, WorldTourRound::Usa);
    pointAtRound(game, WorldTourRound::Final);
    EXPECT_EQ(game.worldMapForm.flag, WorldTourRound::Usa);
    EXPECT_EQ(game.worldMapForm.named, WorldTourRound::Final);
    pointAtMap(game);
    EXPECT_FALSE(game.worldMapForm.flag || game.worldMapForm.named);
    EXPECT_EQ(game.worldMapForm.termsShown, WorldTourRound::Final);

    for (const WorldTourRound country :
         {WorldTourRound::Usa, WorldTourRound::England, WorldTourRound::Germany, WorldTourRound::France,
          WorldTourRound::Russia}) {
        // Checked before each country, so the final must still be hidden after four wins and may
        // appear only with the fifth.
        EXPECT_FALSE(tour[WorldTourRound::Final].shown);
        enter(kindOf(country));
        for (int heat = 1; heat <= 4; ++heat) {
            launchHeat(game);
            finishStripRace(game, StripOutcome::Won);
        }
        EXPECT_FALSE(tour[country].shown);
        openClasses(game);
        openWorldMap(game);
        enterRound(game, country); // a won country's box is gone from the map
        EXPECT_FALSE(isShown(Window::Knockout));
    }
    EXPECT_TRUE(tour[WorldTourRound::Final].shown);
}

TEST_F(CompetitionTest, WorldMapNeedsAReadyCar) {
    // An empty car has no engine, and that is the fault reported when the map is asked for.
    game.career.car = PlayerCar{};
    openClasses(game);
    openWorldMap(game);
    EXPECT_EQ(messages.last(), "Sinulla ei ole moottoria..");
    EXPECT_FALSE(isShown(Window::WorldMap));
}

} // namespace
} // namespace sprintys::testing
