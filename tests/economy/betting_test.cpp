/*
 * Follows a betting coupon from the deal, through picks and stake, to handing in and the races
 * that settle it at the next launch. Chance is scripted, so the number and order of draws are part
 * of what is tested. The coupon is kept in the career, where the tests prepare it directly and
 * then read it back along with money, messages and open windows.
 */
#include "economy/betting.h"
#include "economy_fixture.h"

namespace sprintys::testing {
namespace {

class Betting : public EconomyTest {
protected:
    /// A handed-in coupon with these odds in hundredths and picks, one entry per row.
    void handIn(std::initializer_list<std::pair<std::array<int, 2>, std::optional<Side>>> rows) {
        BettingCoupon& coupon = game.career.coupon;
        // Marks the coupon as dealt by hand, so that no random draws are spent on cars and odds.
        coupon.dealt = true;
        for (std::size_t row = 0; const auto& [odds, pick] : rows) {
            coupon.rows[row].cars = {{CouponCar{Vehicle::Lada, odds[0]}, CouponCar{Vehicle::Mosse, odds[1]}}};
            coupon.rows[row++].pick = pick;
        }
        // This takes the stake from the money, so a test has to set the stake first and read its
        // starting balance afterwards.
        handInCoupon(game);
        ASSERT_TRUE(coupon.handedIn);
    }

    /// One row's race: the right car's noise, the left car's noise, then the left and right values.
    void scriptRow(double rightNoise, double leftNoise, double left, double right) {
        // The order of this list is the order of the draws. The noise comes right car first, but
        // the values come left car first.
        for (const double value : {rightNoise, leftNoise, left, right}) {
            random.add(value);
        }
    }
};

TEST_F(Betting, EachSlotDrawsItsCarThenItsOddsAndTheCouponStaysUntilTheNextLaunch) {
    random.add(choose(1, 36)); // "Fiat Uno 1.3i", 195 + 0 .. 399
    // Just below 1, for the top of the range: Int(0.9999 x 400) = 399, and 195 + 399 = 594.
    random.add(0.9999);
    random.add(choose(36, 36)); // "Volvo farmari", 20 + 0 .. 219, never below evens
    // The bottom of the range would give odds of 20, which are raised to 100.
    random.add(0);
    // Five rows of two cars take two draws a car, 20 in all; four are scripted above.
    for (int draw = 0; draw < 16; ++draw) {
        random.add(0.5);
    }
    // A pick from before the deal, which the deal must clear.
    game.career.coupon.rows[0].pick = Side::Left;
    game.screen.show(Window::Sponsors);

    openBetting(game);
    const BettingCoupon dealt = game.career.coupon;
    EXPECT_EQ(dealt.rows[0].cars[Side::Left], (CouponCar{Vehicle::FiatUno, 594}));
    EXPECT_EQ(dealt.rows[0].cars[Side::Right], (CouponCar{Vehicle::VolvoEstate, 100}));
    EXPECT_FALSE(dealt.rows[0].pick);
    EXPECT_EQ(potentialWin(dealt), 0);
    EXPECT_TRUE(game.screen.isShown(Window::Betting));
    EXPECT_FALSE(game.screen.isShown(Window::Sponsors));

    closeBetting(game);
    openBetting(game); // no draws left: a second deal would fail the test
    EXPECT_EQ(game.career.coupon, dealt);

    // Settling marks the coupon as not dealt, so the next opening deals a new one.
    settleBets(game, 7);
    EXPECT_FALSE(game.career.coupon.dealt);
}

TEST_F(Betting, OddsAreWrittenWithoutTrailingZeros) {
    for (const auto& [hundredths, text] :
         {std::pair{195, "1.95"}, {150, "1.5"}, {100, "1"}, {105, "1.05"}, {594, "5.94"}, {300, "3"}}) {
        EXPECT_EQ(oddsText(hundredths), text);
    }
}

TEST_F(Betting, PotentialWinCountsOnlyTheLastPickedOddsWithItsFractionInExactHundredths) {
    struct Case {
        std::vector<int> odds; // of the picked left cars, rows from the top
        Markka stake;
        Markka win;
    };
    // Earlier picks add only their whole part: 1.95, 2.50 and 3.10 count as 1 + 2 + 3.10 = 6.10,
    // so a stake of 100 wins 610. The single 1.15 shows why hundredths are kept as integers: in
    // floating point 1.15 x 100 falls just short of 115 and would be cut to 114.
    for (const Case& c : {Case{{195, 250, 310}, 100, 610}, Case{{594}, 100, 594}, Case{{115}, 100, 115},
                          Case{{195, 101}, 100, 201}, Case{{101, 101, 101, 101, 101}, 3000, 15030}}) {
        BettingCoupon coupon;
        coupon.stake = c.stake;
        for (std::size_t row = 0; row < c.odds.size(); ++row) {
            coupon.rows[row].cars[Side::Left].odds = c.odds[row];
            coupon.rows[row].pick = Side::Left;
        }
        EXPECT_EQ(potentialWin(coupon), c.win) << c.odds.back() << " at " << c.stake;
    }
}

TEST_F(Betting, AClickOnACarReplacesItsRowsPickAndAClickOnThePickClearsIt) {
    game.career.coupon.rows[1].cars = {{CouponCar{Vehicle::Lada, 150}, CouponCar{Vehicle::Mosse, 320}}};
    pickCouponCar(game, 1, Side::Left);
    // With a single pick the win equals the odds in hundredths, as a new coupon's stake is 100.
    EXPECT_EQ(potentialWin(game.career.coupon), 150);
    pickCouponCar(game, 1, Side::Right);
    EXPECT_EQ(game.career.coupon.rows[1].pick, Side::Right);
    EXPECT_EQ(potentialWin(game.career.coupon), 320);
    clearCouponPick(game, 1);
    EXPECT_FALSE(game.career.coupon.rows[1].pick);
    EXPECT_EQ(potentialWin(game.career.coupon), 0);
}

TEST_F(Betting, TheStakeRisesTo500AndTheDivisionsOrTrophysBonus) {
    using enum QuarterMileDivision;
    struct Case {
        QuarterMileDivision division;
        std::optional<Trophy> trophy;
        Markka highest;
    };
    for (const Case& c : {Case{Five, {}, 500}, Case{Four, {}, 700}, Case{Two, {}, 1100}, Case{One, {}, 1500},
                          Case{Funny, {}, 500}, Case{TopFuel, {}, 500}, Case{Three, Trophy::National, 2000},
                          Case{Five, Trophy::TopFuel, 3000}}) {
        // Clears the trophy and stake of the case before, which would otherwise raise this one's
        // bound.
        startAfresh();
        game.career.standings.quarterMile.division = c.division;
        if (c.trophy) {
            game.career.trophies[*c.trophy].won = true;
        }
        game.career.coupon.stake = 100;
        // More presses than needed, so that the stake is seen to stop at its bound.
        for (int press = 0; press < 70; ++press) {
            raiseStake(game);
        }
        EXPECT_EQ(game.career.coupon.stake, c.highest) << divisionName(c.division);
    }
    // The last case left the stake at 3000. At 50 a press the lowest stake is reached after 58
    // presses, and the rest must change nothing.
    for (int press = 0; press < 70; ++press) {
        lowerStake(game);
    }
    EXPECT_EQ(game.career.coupon.stake, 100);
}

TEST_F(Betting, AStakeLeftAboveTheBoundAfterARelegationStaysUntilLowered) {
    game.career.standings.quarterMile.division = QuarterMileDivision::Three;
    game.career.coupon.stake = 1100;
    raiseStake(game);
    // Raising neither adds to a stake above the bound nor pulls it down to the bound.
    EXPECT_EQ(game.career.coupon.stake, 1100);
    lowerStake(game);
    EXPECT_EQ(game.career.coupon.stake, 1050);
}

TEST_F(Betting, HandingInPaysTheStakeAndLocksTheButtonThroughKnockoutsUntilTheNextLaunch) {
    game.career.coupon.stake = 200;
    game.screen.show(Window::Betting);
    handIn({{{195, 100}, Side::Left}, {{250, 100}, Side::Left}, {{310, 100}, Side::Left}});
    EXPECT_EQ(game.career.money, 9800);
    // The odds count as 1 + 2 + 3.10 = 6.10, times the stake of 200.
    EXPECT_EQ(potentialWin(game.career.coupon), 1220);
    EXPECT_FALSE(game.screen.isShown(Window::Betting));
    EXPECT_FALSE(canOpenBetting(game.career.coupon));
    // With a coupon handed in, opening does nothing: no window and no new deal.
    openBetting(game);
    EXPECT_FALSE(game.screen.isShown(Window::Betting));
}

TEST_F(Betting, SettlementRacesThePickedRowsInOrderAndStopsAtTheFirstWrongOne) {
    struct Case {
        const char* what;
        std::vector<std::array<double, 4>> draws; // per picked row, in the order of the race
        std::optional<Side> row3Pick;
        std::string told;
        Markka paid;
    };
    // Each row: left odds 1 and right odds 1, so a car's value is Int(draw x (2 + its noise)).
    const std::string allRight = "Sait koko veikkausrivisi oikein!! Voitit juuri:300";
    // The lower value wins. In the first case row 1 gives left Int(0.1 x 2) = 0 against right
    // Int(0.9 x 2) = 1, so the pick on the left is right. Three right rows at odds of 1 pay 3 x
    // 100.
    for (const Case& c : std::initializer_list<Case>{
             {"every row right",
              {{0, 0, 0.1, 0.9}, {0, 0, 0, 0}, {0, 0, 0.9, 0.1}},
              Side::Right,
              allRight,
              300},
             {"a tie suits either pick",
              {{0, 0, 0.5, 0.5}, {0, 0, 0.5, 0.5}, {0, 0, 0.5, 0.5}},
              Side::Right,
              allRight,
              300},
             {"rows 1 and 3 wrong: only row 1 is raced",
              {{0, 0, 0.9, 0.1}},
              Side::Left,
              "Veikkauksessa rivi 1 meni väärin",
              0},
             {"row 3 wrong",
              {{0, 0, 0.1, 0.9}, {0, 0, 0, 0}, {0, 0, 0.9, 0.1}},
              Side::Left,
              "Veikkauksessa rivi 3 meni väärin",
              0},
             // The first noise is the right car's: 2 + 6 against 2 + 0 makes 1 against 1, a tie.
             {"the first noise belongs to the right car",
              {{0.99, 0, 0.5, 0.2}, {0, 0, 0, 0}, {0, 0, 0, 0}},
              Side::Left,
              allRight,
              300},
         }) {
        SCOPED_TRACE(c.what);
        startAfresh();
        game.career.coupon.stake = 100;
        handIn({{{100, 100}, Side::Left}, {{100, 100}, Side::Left}, {{100, 100}, c.row3Pick}});
        for (const auto& row : c.draws) {
            scriptRow(row[0], row[1], row[2], row[3]);
        }
        // Read after handing in, so the stake is already gone and only the winnings make a
        // difference.
        const Markka before = game.career.money;
        settleBets(game, 7);
        // Each scripted draw was used. In the case that fails on row 1 only four were scripted, so
        // racing another row would have run out of draws.
        EXPECT_EQ(random.left(), 0u);
        EXPECT_EQ(messages.told, std::vector{c.told});
        EXPECT_EQ(game.career.money, before + c.paid);
        EXPECT_TRUE(canOpenBetting(game.career.coupon));
        EXPECT_EQ(potentialWin(game.career.coupon), 0);

        settleBets(game, 7); // nothing left to settle, nor to draw
        EXPECT_EQ(game.career.money, before + c.paid);
    }
}

TEST_F(Betting, BothCarsOfTheFirstRowRunAtTwiceTheirOdds) {
    game.career.coupon.stake = 100;
    handIn({{{100, 300}, Side::Left}, {{100, 100}, Side::Left}, {{100, 100}, Side::Left}});
    // Left: Int(0.75 x 2) = 1. Right at twice 3: Int(0.25 x 6) = 1, a tie; counted once it would be 0.
    scriptRow(0, 0, 0.75, 0.25);
    // Draws of 0 give both cars the value 0, a tie, so only the first row can decide the coupon.
    scriptRow(0, 0, 0, 0);
    scriptRow(0, 0, 0, 0);
    settleBets(game, 7);
    EXPECT_EQ(messages.last(), "Sait koko veikkausrivisi oikein!! Voitit juuri:300");
}

TEST_F(Betting, ALaunchWithACouponThatWasNotHandedInRacesNothingAndClearsItsPicks) {
    game.career.coupon.dealt = true;
    game.career.coupon.rows[0].pick = Side::Left;
    game.screen.show(Window::Betting);
    // No draws are scripted, so racing a row here would fail the test.
    settleBets(game, 6);
    EXPECT_FALSE(game.career.coupon.rows[0].pick);
    EXPECT_FALSE(game.career.coupon.dealt);
    EXPECT_EQ(game.career.money, 10000);
    EXPECT_TRUE(messages.told.empty());
    EXPECT_TRUE(game.screen.isShown(Window::Betting)); // the launch leaves an open coupon open
}

} // namespace
} // namespace sprintys::testing
