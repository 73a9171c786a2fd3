/*
 * Checks three things settled before a race: whether the car may start, how much strain its engine
 * is under, and which stickers the cars carry. The readiness tests begin with a complete standard
 * car, spoil it one way at a time and compare the refusal. The strain tests do the same with a 200
 * hp career and compare a sum. The sticker tests count many seeded draws for the opponent, and for
 * the player follow the sponsor.
 */
#include "economy/sponsors.h"
#include "racing/engine_strain.h"
#include "racing/readiness.h"
#include "racing/strip_fixture.h"
#include "racing/strip_setup.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace sprintys::testing {
namespace {

using enum PartKind;

// The members depend on one another in the order they are declared: test uses chance, game refers
// into test, and car refers into game's career. Moving one above another it needs would bind it to
// something not yet built. Since car is a reference, whatever is assigned to it changes the car
// that the check reads.
struct RaceReadiness : ::testing::Test {
    SeededRandom chance{7};
    StripGame test{chance};
    Game& game = test.game;
    PlayerCar& car = game.career.car;

    // Builds a car that passes every check. It has no intake manifold and no turbo, so the rules
    // about those come into play only in the rows that fit one.
    void SetUp() override {
        car.picture = Vehicle::Volvo240;
        car.rearDrive = true;
        car.parts[Engine] = "2.0s-4";
        car.parts[CylinderHead] = "8-venttiilinen";
        car.parts[Camshaft] = "vakio nokka";
        car.parts[FuelSystem] = "vakio kaasari";
        car.parts[Gearbox] = "vakio laatikko";
        car.parts[RearAxle] = "vakio perä";
        car.parts[ExhaustManifold] = "vakio sarja";
        car.parts[Rims] = "13´";
        car.parts[Tyres] = "vakio kumet";
    }

    /// The message of the refusal, or nothing when the car may race.
    std::string refusal() {
        // Clears the messages of the previous row, which would otherwise be taken for a new
        // refusal.
        test.messages.told.clear();
        const bool ready = checkRaceReadiness(game);
        // Holds both ways: a car that may race gets no message, and a refused one always gets one.
        EXPECT_EQ(ready, test.messages.told.empty());
        return test.messages.last();
    }
};

// An empty refusal in a row means that the car may race. Rows with one fault fix the wording, and
// the row without engine and head fixes the order: the engine is asked about first.
TEST_F(RaceReadiness, EachTestRefusesWithItsOwnMessageAndTheFirstFailureWins) {
    struct Case {
        std::string_view what;
        std::function<void(PlayerCar&)> change;
        std::string_view refusal;
    };
    const std::vector<Case> cases{
        {"as it is", [](PlayerCar&) {}, ""},
        {"no engine", [](PlayerCar& c) { c.parts[Engine].clear(); }, "Sinulla ei ole moottoria.."},
        {"no engine and no head",
         [](PlayerCar& c) {
             c.parts[Engine].clear();
             c.parts[CylinderHead].clear();
         },
         "Sinulla ei ole moottoria.."},
        {"no head", [](PlayerCar& c) { c.parts[CylinderHead].clear(); }, "Sinulla ei ole kantta.."},
        {"rear drive, no axle", [](PlayerCar& c) { c.parts[RearAxle].clear(); }, "Peräsi on viallinen.."},
        {"front drive, no axle",
         [](PlayerCar& c) {
             // The rear axle matters only with rear drive, so the same missing part that is
             // refused above passes here.
             c.rearDrive = false;
             c.parts[RearAxle].clear();
         },
         ""},
        {"no gearbox", [](PlayerCar& c) { c.parts[Gearbox].clear(); }, "Ei sinulla ole laatikkoa.."},
        {"no rims", [](PlayerCar& c) { c.parts[Rims].clear(); }, "Ei sinulla ole edes renkaita!!"},
        {"no camshaft", [](PlayerCar& c) { c.parts[Camshaft].clear(); },
         "Mihis se nokka-akseli on unohtunu??"},
        {"no carburettor", [](PlayerCar& c) { c.parts[FuelSystem].clear(); },
         "Se on ikävä ajaa ilman kaasutinta.."},
        {"turbo, no manifold",
         [](PlayerCar& c) {
             // A missing exhaust manifold is refused only together with a turbo. The row after
             // this one drops the turbo and passes.
             c.parts[Turbocharger] = "Saksalainen turbo";
             c.parts[ExhaustManifold].clear();
         },
         "Ilman pakosarjaa voi kyllä ajaa,mutta irrota edes se irrallinen turbo!!"},
        {"neither turbo nor manifold", [](PlayerCar& c) { c.parts[ExhaustManifold].clear(); }, ""},
        {"no tyres", [](PlayerCar& c) { c.parts[Tyres].clear(); },
         "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!"},
        {"standard manifold, twin carburettors",
         [](PlayerCar& c) {
             c.parts[IntakeManifold] = "vakio imusarja";
             c.parts[FuelSystem] = "2x45mm Weberin tuplat";
         },
         "Sinulla on tuplakaasuttimet, mutta imusarja ei ole yhteensopiva."},
        {"standard manifold, injection",
         [](PlayerCar& c) {
             // Injection on a standard manifold gets the same message as twin carburettors,
             // although its wording speaks only of the latter.
             c.parts[IntakeManifold] = "vakio imusarja";
             c.parts[FuelSystem] = "vakio ruisku";
         },
         "Sinulla on tuplakaasuttimet, mutta imusarja ei ole yhteensopiva."},
        {"standard manifold, carburettor", [](PlayerCar& c) { c.parts[IntakeManifold] = "vakio imusarja"; },
         ""},
        {"twin manifold, carburettor", [](PlayerCar& c) { c.parts[IntakeManifold] = "imusarja tuplille"; },
         "Sinulla on 1-k tai 2-k kaasutin. Imusarjasi ei ole yhteensopiva."},
        {"twin manifold, twin carburettors",
         [](PlayerCar& c) {
             c.parts[IntakeManifold] = "imusarja tuplille";
             c.parts[FuelSystem] = "2x35mm Solexin tuplat";
         },
         ""},
        {"turbo manifold, no turbo", [](PlayerCar& c) { c.parts[IntakeManifold] = "turbon imusarja"; },
         "Sinulla on turbon imusarja, mutta ei turboa! Asenna toimiva yhdistelmä."},
        {"turbo manifold, turbo and carburettor",
         [](PlayerCar& c) {
             c.parts[IntakeManifold] = "turbon imusarja";
             c.parts[Turbocharger] = "Saksalainen turbo";
         },
         ""},
        {"injection manifold, carburettor",
         [](PlayerCar& c) { c.parts[IntakeManifold] = "ruiskun imusarja"; },
         "Sinulla on ruiskun imusarja, mutta ei ruiskua. Asenna toimiva yhdistelmä."},
        {"injection-turbo manifold, neither",
         [](PlayerCar& c) { c.parts[IntakeManifold] = "ruiskuturbon imusarja"; },
         "Sinulla on ruiskuturbon imusarja, mutta tekniikkasi kokoonpano ei ole yhteensopiva."},
        {"injection-turbo manifold, injection only",
         [](PlayerCar& c) {
             // This manifold accepts either injection or a turbo, as this row and the next show.
             // Only a car with neither is refused.
             c.parts[IntakeManifold] = "ruiskuturbon imusarja";
             c.parts[FuelSystem] = "vakio ruisku";
         },
         ""},
        {"injection-turbo manifold, turbo only",
         [](PlayerCar& c) {
             c.parts[IntakeManifold] = "ruiskuturbon imusarja";
             c.parts[Turbocharger] = "Saksalainen turbo";
         },
         ""},
        {"a four's head on a six", [](PlayerCar& c) { c.parts[Engine] = "2.0s-6"; },
         "Kantesi ei täsmää moottoriin, vaihda kansi.."},
        {"a six's head on a six",
         [](PlayerCar& c) {
             // The standard car's eight-valve head is refused on the six of the row above, while
             // the 24-valve head fits it. The 16-valve head passes on both a four and an eight.
             c.parts[Engine] = "2.0s-6";
             c.parts[CylinderHead] = "24-v twincam";
         },
         ""},
        {"16 valves on a four", [](PlayerCar& c) { c.parts[CylinderHead] = "16-v twincam"; }, ""},
        {"16 valves on an eight",
         [](PlayerCar& c) {
             c.parts[Engine] = "5.0v-8";
             c.parts[CylinderHead] = "16-v twincam";
         },
         ""},
        {"the standard head on a twelve",
         [](PlayerCar& c) {
             c.parts[Engine] = "10.0v-12";
             c.parts[CylinderHead] = "vakio kansi";
         },
         ""},
    };
    const PlayerCar ready = car;
    // Puts the complete car back first, so that faults do not pile up from row to row. It assigns
    // through the reference and so replaces the car in the career.
    for (const Case& c : cases) {
        car = ready;
        c.change(car);
        EXPECT_EQ(refusal(), c.refusal) << c.what;
    }
}

// The counted figures in the career may be older than the parts in the car. Read as they stand,
// the injection set below would be refused with the standard manifold, as a row of the table above
// shows. The car passes only because the check counts again first, and it leaves the new count of
// 6 cylinders in the career.
TEST_F(RaceReadiness, TheIntakeAndHeadRulesReadAFreshRecount) {
    car.parts[Engine] = "2.0s-6";
    car.parts[CylinderHead] = "12-venttiilinen";
    game.career.performance.cylinders = 4; // as it was counted before the engine went in
    game.career.performance.intake = IntakeType::Injection;
    car.parts[IntakeManifold] = "vakio imusarja";
    EXPECT_EQ(refusal(), "");
    EXPECT_EQ(game.career.performance.cylinders, 6);
}

// Each row changes one thing from a base of 200 hp at Professional, which gives 200 x 3 = 600. The
// other levels multiply the power differently: 800 is 200 x 4 at Normal and 300 is 200 x 1.5 at
// Beginner.
TEST(EngineStrain, AddsUpFromPowerMachiningBoostAndLevel) {
    struct Case {
        std::string_view what;
        std::function<void(CareerState&)> change;
        int strain;
    };
    const std::vector<Case> cases{
        {"200 hp at level 2", [](CareerState&) {}, 600},
        {"at level 1", [](CareerState& c) { c.difficulty.playing = Level::Normal; }, 800},
        {"at level 0", [](CareerState& c) { c.difficulty.playing = Level::Beginner; }, 300},
        {"odd, at level 0",
         [](CareerState& c) {
             c.difficulty.playing = Level::Beginner;
             // 201 x 1.5 is 301.5, and the expected 301 shows that the half is dropped and not
             // rounded up.
             c.performance.power = 201;
         },
         301},
        {"every work",
         [](CareerState& c) {
             // The four works add 390 between them, for a total of 990. Forged pistons are left
             // out because they lower the strain, and have rows of their own.
             for (const Machining work : {Machining::RevLimiterRemoved, Machining::LockingAxle,
                                          Machining::SkimmedHead, Machining::Ports}) {
                 c.car.machining[work].done = true;
             }
         },
         600 + 200 + 40 + 100 + 50},
        {"0.7 bar", [](CareerState& c) { c.setup.boost = 0.7; }, 600},
        {"1.3 bar", [](CareerState& c) { c.setup.boost = 1.3; }, 850},
        {"3 bar", [](CareerState& c) { c.setup.boost = 3; }, 1600},
        {"inspection due, no kit", [](CareerState& c) { c.setup.inspectionDue = true; }, 850},
        {"pistons", [](CareerState& c) { c.car.machining[Machining::ForgedPistons].done = true; }, 500},
        {"pistons on exactly 100",
         [](CareerState& c) {
             // Without power the strain comes from the boost alone, exactly 100 at 1.2 bar.
             // Pistons take off 100 only above that limit, so the result stays at 100 and does not
             // drop to 0.
             c.performance.power = 0;
             c.setup.boost = 1.2;
             c.car.machining[Machining::ForgedPistons].done = true;
         },
         100},
        {"intercooler", [](CareerState& c) { c.car.parts[Intercooler] = "Pieni cooleri"; }, 550},
        {"intercooler on exactly 50",
         [](CareerState& c) {
             // The same edge for the intercooler: 1 bar alone gives 50, and the 50 it takes off
             // the base of 600 is not taken here.
             c.performance.power = 0;
             c.setup.boost = 1;
             c.car.parts[Intercooler] = "Pieni cooleri";
         },
         50},
    };
    for (const Case& c : cases) {
        CareerState career;
        career.difficulty.playing = Level::Professional;
        career.performance.power = 200;
        // An inspection that is due adds 250, as one of the rows shows, so the base has to rule it
        // out.
        career.setup.inspectionDue = false;
        c.change(career);
        EXPECT_EQ(computeEngineStrain(career), c.strain) << c.what;
    }
}

// With 30000 races about 15000 opponents should be bare and each of the fifteen logos should
// appear about 1000 times, which is races / 30. The margins are several standard deviations wide,
// and the fixed seed makes every run count the same.
TEST(Stickers, HalfTheOpponentsCarryOneOfTheFifteenLogosEquallyOften) {
    SeededRandom chance(11);
    StripGame test(chance);
    std::map<Sponsor, int> logos;
    int bare = 0;
    constexpr int races = 30000;
    for (int race = 0; race < races; ++race) {
        placeOpponentSticker(test.game);
        if (const auto& sticker = test.game.strip.opponent.sticker) {
            ++logos[*sticker];
        } else {
            ++bare;
        }
    }
    EXPECT_NEAR(bare, races / 2, 400);
    // The map holds only logos that were drawn at least once. A logo that never came up would be
    // missing from the loop below, and only this check would notice it.
    EXPECT_EQ(logos.size(), opponentStickers.size());
    for (const auto& [logo, count] : logos) {
        EXPECT_NEAR(count, races / 30, 200);
    }
}

// A new career has no sponsor, so the first call must leave the car bare. Once there is one, its
// sticker goes on at 0.27 of the car's width and 0.6 of its length, both made whole.
TEST(Stickers, ThePlayersIsTheSponsorsAndNoneWithoutOne) {
    CareerState career;
    RaceCar car{.picture = Vehicle::FiatUno};
    placePlayerSticker(career, car);
    EXPECT_FALSE(car.sticker);
    career.sponsor = {.fee = 100, .sticker = Sponsor::Koff};
    placePlayerSticker(career, car);
    EXPECT_EQ(car.sticker, Sponsor::Koff);
    EXPECT_EQ(stickerPlace(car), (TwipPoint{whole(car.width() * 0.27), whole(car.length() * 0.6)}));
}

} // namespace
} // namespace sprintys::testing
