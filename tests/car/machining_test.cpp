/*
 * Checks the panel where work on the car is bought: when it opens, what it offers and what a press
 * costs. The fixture sets the car, engine, money and year and then opens the panel; the tests
 * press options through buyMachining and read the money, the machining state and the screen. A
 * MachiningState holds two flags, done and still on offer: a one-time job ends as done and not
 * offered, while a toggle stays on offer and flips. Running short means buying on credit, except
 * for nitrous.
 */
#include "car/machining.h"
#include "car/test_car.h"

#include <gtest/gtest.h>

namespace sprintys {
namespace {

using testing::giveFiatUno;
using testing::TestGame;

/// A car with every option on offer and none done.
struct MachiningPanel : TestGame {
    explicit MachiningPanel(Markka money, std::string_view engine = "1.3s-4") {
        giveFiatUno(game);
        game.career.car.parts[PartKind::Engine] = engine;
        // Money and year are set before the opening, which turns away a player with 49 mk and
        // decides from the year which options are hidden.
        game.career.money = money;
        game.career.date.year = 1990;
        openMachiningPanel(game);
    }

    MachiningState state(Machining work) const { return game.career.car.machining[work]; }
};

// The two refusals treat the screen differently: without a car the view that was open stays, while
// with 49 mk it is closed and the machining panel does not take its place.
TEST(MachiningPanel, OpensOnlyForACarAndFiftyMarks) {
    TestGame test;
    test.game.screen.show(Window::PartsPanel);
    const Screen before = test.game.screen;
    openMachiningPanel(test.game);
    EXPECT_EQ(test.messages.told, std::vector<std::string>{"Sinulla ei ole autoa..."});
    EXPECT_EQ(test.game.screen, before);

    giveFiatUno(test.game);
    test.game.career.money = 49;
    openMachiningPanel(test.game);
    EXPECT_EQ(test.messages.last(), "Ei ole varaa..");
    EXPECT_FALSE(test.game.screen.isShown(Window::MachiningPanel));
    EXPECT_FALSE(test.game.screen.isShown(Window::PartsPanel)); // no view is left open
    EXPECT_EQ(test.game.career.money, 49);
}

// Four jobs are priced by the cylinder: balancing 400, valves 150, ports 250 and forged pistons
// 500 mk. Balancing thus costs 4 x 400 = 1600 on the first engine and 12 x 400 = 4800 on the
// second, while skimming the head costs 500 on both.
TEST(MachiningPanel, PricesTheEngineWorkByTheCylinder) {
    using enum Machining;
    struct Case {
        std::string_view engine;
        std::array<std::string_view, 4> captions;
    };
    const std::vector<Case> cases{
        {"1.3s-4",
         {"Moottorin tasapainotus 1600", "Muotoile venttiilit 600", "Avarruta imu ja pako aukot 1000",
          "Asenna Takomännät 2000"}},
        {"10.5v-12",
         {"Moottorin tasapainotus 4800", "Muotoile venttiilit 1800", "Avarruta imu ja pako aukot 3000",
          "Asenna Takomännät 6000"}},
    };
    for (const Case& c : cases) {
        MachiningPanel panel(100000, c.engine);
        EXPECT_TRUE(panel.game.screen.isShown(Window::MachiningPanel));
        // The jobs must stand in the order of the captions array, since index only counts along.
        for (std::size_t index = 0; const Machining work : {Balancing, Valves, Ports, ForgedPistons}) {
            EXPECT_EQ(machiningCaption(panel.game, work), c.captions[index++]);
        }
        EXPECT_EQ(machiningCaption(panel.game, SkimmedHead), "Laske kantta 500 mk");
    }
}

// Forged pistons for six cylinders cost 6 x 500 = 3000, so 500 mk turns into a debt of 2500. The
// work is done all the same.
TEST(MachiningPanel, ALackOfMoneyBuysOnCreditAndClosesThePanel) {
    MachiningPanel panel(500, "2.5s-6");
    buyMachining(panel.game, Machining::ForgedPistons);
    EXPECT_EQ(panel.messages.told, std::vector<std::string>{"Jouduit ostamaan velaksi"});
    EXPECT_FALSE(panel.game.screen.isShown(Window::MachiningPanel));
    EXPECT_EQ(panel.game.career.money, -2500);
    EXPECT_EQ(panel.state(Machining::ForgedPistons), (MachiningState{true, false}));

    buyMachining(panel.game, Machining::ForgedPistons); // a disabled box takes no press
    EXPECT_EQ(panel.game.career.money, -2500);
}

// The price is exactly 1500, and ending on 0 does not count as credit, so the panel stays open.
TEST(MachiningPanel, WithMoneyEnoughBuysQuietly) {
    MachiningPanel panel(1500);
    buyMachining(panel.game, Machining::LightBody);
    EXPECT_TRUE(panel.messages.told.empty());
    EXPECT_EQ(panel.game.career.money, 0);
    EXPECT_EQ(panel.game.career.car.weight, 1000);
    EXPECT_EQ(panel.state(Machining::LightBody), (MachiningState{true, false}));
    EXPECT_TRUE(panel.game.screen.isShown(Window::MachiningPanel));
}

// Undoing a toggle costs as much as doing it. With 60 mk, the first press on the rev limiter
// leaves 10 and the second leaves -40; only the second runs into credit, so a single message is
// told.
TEST(MachiningPanel, TheTogglesFlipAndChargeEveryPress) {
    struct Case {
        Machining work;
        Markka price;
        std::string_view onCredit;
    };
    for (const Case c : {Case{Machining::RevLimiterRemoved, 50,
                              "Hah, jo on huonosti raha-asiat jos 50 joutuu ottaan velaksi"},
                         Case{Machining::AirFilter, 700, "Rahat loppu."}}) {
        MachiningPanel panel(c.price + 10);
        buyMachining(panel.game, c.work);
        EXPECT_EQ(panel.state(c.work), (MachiningState{true, true}));
        buyMachining(panel.game, c.work);
        EXPECT_EQ(panel.state(c.work), (MachiningState{false, true}));
        EXPECT_EQ(panel.game.career.money, 10 - c.price);
        EXPECT_EQ(panel.messages.told, std::vector<std::string>{std::string(c.onCredit)});
        EXPECT_FALSE(panel.game.screen.isShown(Window::MachiningPanel));
    }
}

// Nitrous cannot be had on credit: with 9999 mk, one short of its price, a press does nothing.
TEST(MachiningPanel, NitrousIsOfferedFromTenThousandMarks) {
    MachiningPanel poor(9999);
    EXPECT_FALSE(canBuyMachining(poor.game, Machining::Nitrous));
    buyMachining(poor.game, Machining::Nitrous);
    EXPECT_EQ(poor.game.career.money, 9999);

    MachiningPanel rich(10000);
    buyMachining(rich.game, Machining::Nitrous);
    EXPECT_TRUE(rich.messages.told.empty());
    EXPECT_EQ(rich.game.career.money, 0);
    EXPECT_EQ(rich.state(Machining::Nitrous), (MachiningState{true, false}));
    EXPECT_FALSE(rich.game.career.setup.inspectionDue);
}

// With 20000 mk at hand the price is no obstacle, so a press on nitrous that does nothing is down
// to the year: it fails in 1984 and works in 1985.
TEST(MachiningPanel, NewerOptionsWaitForTheirYear) {
    struct Case {
        int year;
        std::array<bool, 3> hidden; // wastegate, injection chip, nitrous
    };
    for (const Case c : {Case{1977, {true, true, true}}, Case{1979, {false, true, true}},
                         Case{1984, {false, false, true}}, Case{1985, {false, false, false}}}) {
        TestGame test;
        giveFiatUno(test.game);
        test.game.career.money = 20000;
        test.game.career.date.year = c.year;
        openMachiningPanel(test.game);
        const auto& hidden = test.game.machiningForm.notYetInvented;
        EXPECT_EQ(hidden[Machining::Wastegate], c.hidden[0]) << c.year;
        EXPECT_EQ(hidden[Machining::InjectionChip], c.hidden[1]) << c.year;
        EXPECT_EQ(hidden[Machining::Nitrous], c.hidden[2]) << c.year;
        EXPECT_FALSE(hidden[Machining::Balancing]);

        buyMachining(test.game, Machining::Nitrous);
        EXPECT_EQ(test.game.career.car.has(Machining::Nitrous), !c.hidden[2]);
    }
}

TEST(MachiningPanel, UncountedCylindersLeaveTheEngineWorkUnpriced) {
    MachiningPanel panel(10000, "125 Cu s-1"); // no engine that the count knows
    // Both counts are cleared, the one in the performance figures and the one in the form. Work
    // priced by the cylinder then cannot be bought, even with 10000 mk, while the flywheel still
    // can.
    panel.game.career.performance.cylinders.reset();
    panel.game.machiningForm.pricedCylinders.reset();
    // The unpriced caption is a text of its own, not the priced one cut short: it reads
    // tasapainoitus where the other reads tasapainotus.
    EXPECT_EQ(machiningCaption(panel.game, Machining::Balancing), "Moottorin tasapainoitus");
    EXPECT_EQ(machiningCaption(panel.game, Machining::ForgedPistons), "Asenna Takomännät");
    EXPECT_FALSE(canBuyMachining(panel.game, Machining::Balancing));

    const CareerState career = panel.game.career;
    buyMachining(panel.game, Machining::Balancing);
    EXPECT_EQ(panel.game.career, career);
    EXPECT_TRUE(canBuyMachining(panel.game, Machining::Flywheel));
}

} // namespace
} // namespace sprintys
