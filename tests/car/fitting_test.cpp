/*
 * Checks fitting spares into the car and taking parts and accessories back out. A test arranges a
 * game, queues the random draws the action will use, selects a spare and fits it or removes a
 * part, then compares the car, the spares, the pick in the parts form and the messages told. The
 * selection and the pick are separate state: fitting goes by the selection, and a removal can
 * empty the pick's name while the selection stays. Draws must be queued in the order they are
 * used.
 */
#include "car/fitting.h"
#include "car/part_lists.h"
#include "car/test_car.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace sprintys {
namespace {

using testing::giveFiatUno;
using testing::TestGame;

// A draw that makes the random part of a spare's resale price 0 mk, so the prices expected below
// are the bare ones.
constexpr double bonus0 = 0.9;

/// A Fiat Uno whose spare-part list holds `spares`, the first of them selected.
struct Garage : TestGame {
    explicit Garage(PartNames spares) {
        giveFiatUno(game);
        game.career.car.spares = std::move(spares);
        // Selecting a spare prices it, which takes one draw, so the draw has to be queued first.
        random.add(bonus0);
        selectSpare(game, 0);
    }
};

// A filled slot refuses a new part until the old one is out. Cases of that kind with no arrange
// step rely on the parts the Fiat Uno comes with; its rear axle and turbocharger slots start
// empty, so those cases fill them first.
TEST(FittingParts, EachRefusalSaysWhyAndChangesNothing) {
    struct Case {
        std::string spare;
        std::string_view expected;
        std::function<void(PlayerCar&)> arrange = [](PlayerCar&) {};
    };
    const std::vector<Case> cases{
        {"Iso cooler", "Mitä sinä coolerilla ilman turboa???"},
        {"Amis Peltisarja", "Et voi asentaa peltisarjaa turbon kanssa!!",
         [](PlayerCar& car) { car.parts[PartKind::Turbocharger] = "Garret 1"; }},
        {"Garret 1", "Et voi asentaa turboa peltisarjan kanssa!!",
         [](PlayerCar& car) { car.parts[PartKind::ExhaustManifold] = "Ralli Peltisarja"; }},
        {"2.0s-4", "Irroita ensin vanha pannu"},
        {"16-v twincam", "Irroita ensin vanha kantesi"},
        {"180 nokka", "Irroita ensin vanha nokkasi"},
        {"vakio kaasari", "Irroita ensin vanha kaasarisi"},
        {"5-v", "Irroita ensin vanha lootasi"},
        {"superlyhyt", "Irroita ensin vanha peräsi",
         [](PlayerCar& car) { car.parts[PartKind::RearAxle] = "vakio perä"; }},
        {"Garret 1", "Irroita ensin vanha turbosi",
         [](PlayerCar& car) { car.parts[PartKind::Turbocharger] = "Twinturbo"; }},
        {"Iso cooler", "Irroita ensin vanha coolerisi",
         [](PlayerCar& car) {
             // The turbocharger is needed here too: without it the cooler would be refused for the
             // missing turbo, as in the first case, and the filled slot would not be reached.
             car.parts[PartKind::Turbocharger] = "Twinturbo";
             car.parts[PartKind::Intercooler] = "Pieni cooler";
         }},
        {"Turbon pakosarja", "Irroita ensin vanha pakosarjasi"},
        {"4´x2 Remus", "Irroita ensin vanha putkistosi"},
        {"15´-Aluvanteet", "Irroita ensin vanha vanteesi"},
        {"vakio kumet", "Irroita ensin vanha kumesi"},
        {"2.0s-4", "Eihän sinulla ole edes autoa!", [](PlayerCar& car) { car.picture = {}; }},
    };
    for (const Case& c : cases) {
        Garage garage({c.spare});
        c.arrange(garage.game.career.car);
        // Copied after the arranging, so the comparison covers only what the refused fitting did.
        const CareerState career = garage.game.career;
        const PartsForm form = garage.game.partsForm;

        fitSelectedSpare(garage.game);
        // One message is expected even where two refusals apply: the last case clears only the
        // picture and leaves the old engine in its slot, and the missing car is what gets told.
        EXPECT_EQ(garage.messages.told, std::vector<std::string>{std::string(c.expected)}) << c.spare;
        EXPECT_EQ(garage.game.career, career) << c.expected;
        EXPECT_EQ(garage.game.partsForm, form) << c.expected;
    }
}

TEST(FittingParts, NothingSelectedFitsNothing) {
    TestGame test;
    giveFiatUno(test.game);
    test.game.career.car.spares = {"2.0s-4"};
    const CareerState career = test.game.career;
    fitSelectedSpare(test.game);
    EXPECT_EQ(test.messages.told, std::vector<std::string>{"Ei ole yhtään osaa valittuna"});
    EXPECT_EQ(test.game.career, career);
}

// The intake manifold swaps where the filled slots in the table above refuse. The new part leaves
// the front of the spares, the old one joins the back, and the spare now first becomes the pick:
// vakio kumet at 5 mk with a bonus of 0.
TEST(FittingParts, AnIntakeManifoldOverAFittedOneShelvesTheOldOne) {
    Garage garage({"turbon imusarja", "vakio kumet"});
    garage.random.add(bonus0); // the next first spare is priced
    fitSelectedSpare(garage.game);
    const PlayerCar& car = garage.game.career.car;
    EXPECT_TRUE(garage.messages.told.empty());
    EXPECT_EQ(car.parts[PartKind::IntakeManifold], "turbon imusarja");
    EXPECT_EQ(car.spares, (PartNames{"vakio kumet", "ruiskun imusarja"}));
    EXPECT_EQ(garage.game.partsForm.pick, (PartPick{"vakio kumet", true, 5}));
}

// Fitting a part resets the machining tied to its slot to not done and on offer: 16-v twincam does
// so for the skimmed head, ports and valves. An engine, cylinder head or camshaft also draws a new
// ignition setting; the other parts in the table leave it alone.
TEST(FittingParts, ANewPartOffersAgainTheMachiningThatBelongsToItsSlot) {
    using enum Machining;
    struct Case {
        std::string spare;
        std::vector<Machining> offeredAgain;
        bool newIgnition;
    };
    const std::vector<Case> cases{
        {"2.0s-4", {Balancing}, true},
        {"16-v twincam", {SkimmedHead, Ports, Valves}, true},
        {"180 nokka", {}, true},
        {"Kisa viritys ruisku", {InjectionChip}, false},
        {"40mm/40mm 2-k Dellorto", {}, false},
        {"superlyhyt", {LockingAxle}, false},
        {"Garret 1", {Wastegate}, false},
        {"4´x2 Remus", {}, false},
    };
    for (const Case& c : cases) {
        Garage garage({c.spare});
        PlayerCar& car = garage.game.career.car;
        const PartKind kind = findPart(c.spare)->kind;
        // An empty slot avoids the refusal and leaves no old part to shelve, so the spares must
        // end up empty.
        car.parts[kind].clear();
        // All work starts as done and no longer offered, so whatever the fitting resets stands
        // out.
        for (MachiningState& state : car.machining.values) {
            state = {.done = true, .offered = false};
        }
        // A new setting drawn with 0.0 comes out as -5, so a 6 still there afterwards shows that
        // the fitting left it alone.
        garage.game.career.setup.ignition = 6;
        if (c.newIgnition) {
            garage.random.add(0.0);
        }

        fitSelectedSpare(garage.game);
        SCOPED_TRACE(c.spare);
        EXPECT_EQ(car.parts[kind], c.spare);
        EXPECT_TRUE(car.spares.empty());
        for (const Machining work : allOf<Machining>()) {
            const bool offeredAgain = std::ranges::find(c.offeredAgain, work) != c.offeredAgain.end();
            // A new engine clears the forged pistons without offering them again, unlike
            // balancing, which it both clears and offers.
            const MachiningState expected = offeredAgain ? MachiningState{false, true}
                                            : work == ForgedPistons && kind == PartKind::Engine
                                                ? MachiningState{false, false} // unticked, still not offered
                                                : MachiningState{true, false};
            EXPECT_EQ(car.machining[work], expected) << static_cast<int>(work);
        }
        EXPECT_EQ(garage.game.career.setup.ignition, c.newIgnition ? -5 : 6);
        EXPECT_EQ(garage.random.left(), 0U);
    }
}

// The fitted set decides the width of the marks, 100 for this one, while the wear stays as it was.
// Tyre life is renewed by buying, not by fitting: a purchase sets it to 20.
TEST(FittingParts, TyresSetTheMarksButNotTheLife) {
    Garage garage({"305 Pehmeäseos"});
    garage.game.career.car.parts[PartKind::Tyres].clear();
    fitSelectedSpare(garage.game);
    EXPECT_EQ(garage.game.career.car.parts[PartKind::Tyres], "305 Pehmeäseos");
    EXPECT_EQ(garage.game.career.car.tyreMarkWidth, 100);
    EXPECT_EQ(garage.game.career.car.tyreLife, 14);
}

// Fitting does not ask which wheels are driven; removePart does, and refuses to take a rear axle
// out of a front-drive car.
TEST(FittingParts, ARearAxleFitsAFrontDriveCarToo) {
    Garage garage({"superlyhyt"});
    fitSelectedSpare(garage.game);
    EXPECT_EQ(garage.game.career.car.parts[PartKind::RearAxle], "superlyhyt");
}

// Fitting an accessory sets its flag and takes the item off the spares. The list is then empty, so
// the pick goes back to its default and no further draw is queued.
TEST(FittingParts, AccessoriesAreUsedUpAndFitted) {
    struct Case {
        std::string item;
        bool CarAccessories::*accessory;
        std::vector<std::string> told;
    };
    const std::vector<Case> cases{
        {"Auto hi-fi laitteet", &CarAccessories::hiFi, {}},
        {"Nopat ja kuuset", &CarAccessories::dice, {"Kylläpä tuli hieno ja haisee oikeen amis autolle"}},
        {"Ralli ratti & penkki",
         &CarAccessories::rallyWheel,
         {"Ralliratti ja kuppipenkit asennettu. Kyllä nyt kelpaa ajella näillä varusteilla."}},
        {"Sports mittaristo", &CarAccessories::gauges, {"Uudet mittarit asennettu."}},
    };
    for (const Case& c : cases) {
        Garage garage({c.item});
        fitSelectedSpare(garage.game);
        CarAccessories expected;
        // The pointer to member sets one flag on a default set, so comparing whole sets also shows
        // that no other accessory was switched on.
        expected.*c.accessory = true;
        EXPECT_EQ(garage.game.career.car.accessories, expected) << c.item;
        EXPECT_EQ(garage.messages.told, c.told);
        EXPECT_TRUE(garage.game.career.car.spares.empty());
        EXPECT_EQ(garage.game.partsForm.pick, PartPick{});
    }
}

// The car stays as it was, but the form still returns to the first spare and prices it afresh,
// hence the second queued draw.
TEST(FittingParts, JokesAndStockRimsStayOnTheShelf) {
    struct Case {
        std::string item;
        std::vector<std::string> told;
        Markka resale; // of the item, which is the first spare again
    };
    const std::vector<Case> cases{
        {"Paukkulaakerit",
         {"Joku taas pisti sinua halvalla. Ei pakoputken paukkulaakereilla ole mitään virkaa!"},
         15},
        {"Kampikammion valo",
         {"Mikäs hemmetin valo se tällanen on? Ei tätä kyllä mihinkään saa asennettua!"},
         10},
        {"Kissanpentuja", {"Ihan kivoja, mutta ei niitä konehuoneeseen voi laittaa!"}, 10},
        {"Tekomännät",
         {"Nämä tekomännät ovat tehty muovista, niillä ei tee yksinkertaisesti yhtään mitään!"},
         0},
        {"13´", {}, 0},
    };
    for (const Case& c : cases) {
        Garage garage({c.item, "2.0s-4"});
        // With the slot empty, the 13´ rims cannot be turned away because of an old set; they stay
        // on the shelf even so.
        garage.game.career.car.parts[PartKind::Rims].clear();
        const PlayerCar before = garage.game.career.car;
        garage.random.add(bonus0);
        fitSelectedSpare(garage.game);
        EXPECT_EQ(garage.messages.told, c.told) << c.item;
        EXPECT_EQ(garage.game.career.car, before);
        EXPECT_EQ(garage.game.partsForm.pick, (PartPick{c.item, true, c.resale}));
    }
}

// A removal adds the part to the end of the spares and blanks the pick's name, but keeps its
// price, its own-spare mark and the selection underneath. A second removal finds the slot empty
// and adds nothing.
TEST(RemovingParts, ShelvesThePartAndEmptiesOnlyThePickName) {
    Garage garage({"2.0s-4"});
    const PartPick picked = garage.game.partsForm.pick;
    removePart(garage.game, PartKind::Rims);
    const PlayerCar& car = garage.game.career.car;
    EXPECT_EQ(garage.messages.told, std::vector<std::string>{"Vanteet irroitettu ja lisätty osiin"});
    EXPECT_FALSE(car.has(PartKind::Rims));
    EXPECT_EQ(car.spares, (PartNames{"2.0s-4", "13´"}));
    EXPECT_EQ(garage.game.partsForm.pick, (PartPick{"", true, picked.price}));
    EXPECT_EQ(*selectedSpare(garage.game), "2.0s-4");

    removePart(garage.game, PartKind::Rims);
    EXPECT_EQ(garage.messages.last(), "Ei ole mitään irroitettavaa");
    EXPECT_EQ(car.spares.size(), 2U);
}

// Shows why a removal must keep the selection: the spare chosen before the old engine came out can
// be fitted without selecting it again. The shelf goes from 2.0s-4 to 2.0s-4 and 1.3s-4, then to
// 1.3s-4 alone.
TEST(RemovingParts, TheOldEngineOutTheSelectedOneIn) {
    Garage garage({"2.0s-4"});
    fitSelectedSpare(garage.game);
    EXPECT_EQ(garage.messages.last(), "Irroita ensin vanha pannu");
    removePart(garage.game, PartKind::Engine);
    EXPECT_EQ(garage.messages.last(), "Moottori irroitettu ja lisätty osiin");

    garage.random.add(0.5); // the ignition
    garage.random.add(bonus0);
    fitSelectedSpare(garage.game); // the removal emptied the pick, not the selection
    EXPECT_EQ(garage.game.career.car.parts[PartKind::Engine], "2.0s-4");
    EXPECT_EQ(garage.game.career.car.spares, PartNames{"1.3s-4"});
}

// An empty slot is reported first; only with an axle in place does the front-wheel drive lead to
// the refusal.
TEST(RemovingParts, AFrontDriveCarKeepsItsRearAxle) {
    TestGame test;
    giveFiatUno(test.game);
    removePart(test.game, PartKind::RearAxle);
    EXPECT_EQ(test.messages.last(), "Ei ole mitään irroitettavaa");

    test.game.career.car.parts[PartKind::RearAxle] = "vakio perä";
    const CareerState career = test.game.career;
    removePart(test.game, PartKind::RearAxle);
    EXPECT_EQ(test.messages.last(), "No eikai etuvetosten (perää) kukaan osta");
    EXPECT_EQ(test.game.career, career);
}

// A cooler cannot be fitted without a turbo, but one already in place stays when the turbo goes.
// The wastegate work stays done as well; it is fitting a turbo that offers it again, not removing
// one.
TEST(RemovingParts, MachiningAndOtherSlotsStayAsTheyWere) {
    TestGame test;
    giveFiatUno(test.game);
    PlayerCar& car = test.game.career.car;
    car.parts[PartKind::Turbocharger] = "Garret 1";
    car.parts[PartKind::Intercooler] = "Iso cooler";
    car.machining[Machining::Wastegate] = {.done = true, .offered = false};
    removePart(test.game, PartKind::Turbocharger);
    EXPECT_EQ(car.parts[PartKind::Intercooler], "Iso cooler");
    EXPECT_EQ(car.machining[Machining::Wastegate], (MachiningState{true, false}));
}

// The hi-fi is a flag among the accessories and not a part slot, so it has a removal of its own
// instead of a PartKind.
TEST(RemovingParts, TheHiFiSetComesOutAndCanGoBackIn) {
    TestGame test;
    giveFiatUno(test.game);
    test.game.career.car.accessories.hiFi = true;
    removeHiFi(test.game);
    EXPECT_EQ(test.messages.last(), "Auto hi-fi laitteisto irroitettu ja lisätty osiin");
    EXPECT_FALSE(test.game.career.car.accessories.hiFi);
    EXPECT_EQ(test.game.career.car.spares, PartNames{"Auto hi-fi laitteet"});

    test.random.add(bonus0);
    selectSpare(test.game, 0);
    fitSelectedSpare(test.game);
    EXPECT_TRUE(test.game.career.car.accessories.hiFi);
}

TEST(RemovingParts, TheTyresTellTheirWear) {
    PlayerCar car;
    car.tyreLife = 14;
    EXPECT_EQ(tyreWearText(car), "Renkaat ovat kuluneet: 14%/10-20%. Irroitatko ne??");
}

} // namespace
} // namespace sprintys
