/*
 * Follows a sponsor's contract from the offer through signing and payment to cancelling.
 * askForOffer fills the sponsor form, signSponsor turns the form into the contract kept in the
 * career, and the payments take their fee from there. The form keeps state between calls: groups
 * once shown stay shown, and the logo is still there after a cancellation, so the order of calls
 * matters. An offer from a shown logo takes draws, which have to be planned before it is asked
 * for.
 */
#include "economy/sponsors.h"
#include "economy_fixture.h"

namespace sprintys::testing {
namespace {

using enum QuarterMileDivision;

class Sponsors : public EconomyTest {
protected:
    /// The window as "Sopimukset" leaves it, with the given power for the offers that follow.
    void open(int power) {
        // The power is set after the opening, so the offers use this figure whatever opening the
        // window does to the performance.
        openSponsors(game);
        game.career.performance.power = power;
    }
};

constexpr std::string_view stereoMessage = "Siistit stereot sulla autossa. Me maksetaan sulle kunnolla, "
                                           "kuhan mainostat vielä meijän hi-fi laitteita, "
                                           "ok.";

TEST_F(Sponsors, AnOfferGoesByPowerSpreadAndDivision) {
    struct Case {
        Sponsor sponsor;
        QuarterMileDivision division;
        int power;
        // With a hi-fi brand this changes the offer: the full power counts instead of 0.8 of it, a
        // second draw is taken and the division's amount differs. Pioneer at 100 in Three gives
        // 100 + 4 - 21 = 83, and TopFuel adds 7 for HiFiClubi where Nokia gets 8.
        bool stereo;
        std::vector<double> draws;
        double offer;
    };
    // An ordinary offer is 0.8 times the power, plus a drawn spread, plus an amount for the
    // division. Esso at 123 in Funny gives 98.4 with nothing added; at 35 in Five it gives 28 - 40
    // = -12. A draw of 0 adds no spread, while 0.99 adds 4 for Koff: 28 + 4 - 40 = -8. Mestari
    // counts the power twice, 300 for 150.
    for (const Case& c : {
             Case{Sponsor::Esso, Funny, 123, false, {0}, 98.4},
             Case{Sponsor::Esso, Five, 35, false, {0}, -12},
             Case{Sponsor::Koff, Five, 35, false, {0.99}, -8},
             Case{Sponsor::Jbl, Two, 100, false, {0.99}, 80 + 5 - 16},
             Case{Sponsor::Marlboro, TopFuel, 200, false, {0.99}, 160 + 6 + 8},
             Case{Sponsor::Mestari, One, 150, false, {0.99}, 300 + 8 - 8},
             Case{Sponsor::Sony, Five, 100, false, {0}, 40},    // no stereo: an ordinary offer
             Case{Sponsor::Nokia, TopFuel, 100, true, {0}, 88}, // no hi-fi brand: an ordinary offer
             Case{Sponsor::Pioneer, Three, 100, true, {0.99, 0.99}, 100 + 4 - 21},
             Case{Sponsor::HiFiClubi, TopFuel, 100, true, {0, 0}, 107},
         }) {
        startAfresh();
        SCOPED_TRACE(sponsorBrand(c.sponsor).name);
        game.career.standings.quarterMile.division = c.division;
        game.career.car.accessories.hiFi = c.stereo;
        // Shows every group, because a hidden logo makes no offer and would leave the planned
        // draws unused.
        game.sponsorForm.groupShown = {{true, true, true, true}};
        game.career.performance.power = c.power;
        for (const double draw : c.draws) {
            random.add(draw);
        }
        askForOffer(game, c.sponsor);
        EXPECT_EQ(random.left(), 0u);
        EXPECT_DOUBLE_EQ(game.sponsorForm.amount, c.offer);
        EXPECT_EQ(game.sponsorForm.brand, sponsorBrand(c.sponsor).name);
        EXPECT_EQ(game.sponsorForm.logo, c.sponsor);
        // Two planned draws mark the stereo offers, and those alone come with a message.
        EXPECT_EQ(messages.told,
                  c.draws.size() == 2 ? std::vector{std::string(stereoMessage)} : std::vector<std::string>{});
    }
}

TEST_F(Sponsors, TheDivisionsGroupsAppearAtOpeningAndStayAndOnlyShownLogosOffer) {
    game.career.standings.quarterMile.division = Two;
    openSponsors(game);
    // The second opening does not take back what the first one showed. The fourth group stays
    // hidden in both divisions, and Mestari makes no offer until showChampionsSponsor is called.
    game.career.standings.quarterMile.division = One;
    openSponsors(game);
    EXPECT_EQ(game.sponsorForm.groupShown, (EnumArray<SponsorGroup, bool>{{true, true, true, false}}));

    askForOffer(game, Sponsor::Mestari); // hidden: draws nothing
    EXPECT_FALSE(game.sponsorForm.logo);
    showChampionsSponsor(game);
    EXPECT_TRUE(game.screen.isShown(Window::Sponsors));
    random.add(0);
    askForOffer(game, Sponsor::Mestari);
    EXPECT_EQ(game.sponsorForm.logo, Sponsor::Mestari);
}

TEST_F(Sponsors, OpeningClearsTheOfferAndSetsTheButtonsByTheFee) {
    struct Case {
        double fee;
        bool canSign;
    };
    // A fee of 1 blocks signing and allows cancelling. One of 0.8, which pays nothing at a launch,
    // leaves signing open, and so do zero and a negative fee.
    for (const Case& c : {Case{58, false}, Case{1, false}, Case{0.8, true}, Case{0, true}, Case{-12, true}}) {
        startAfresh();
        game.screen.show(Window::Betting);
        game.sponsorForm.logo = Sponsor::Esso;
        game.sponsorForm.brand = "Esso";
        game.sponsorForm.amount = 40;
        game.career.sponsor = {c.fee, Sponsor::Koff};
        openSponsors(game);
        EXPECT_EQ(game.sponsorForm.canSign, c.canSign) << c.fee;
        EXPECT_EQ(game.sponsorForm.canCancel, !c.canSign) << c.fee;
        EXPECT_FALSE(game.sponsorForm.logo);
        EXPECT_EQ(game.sponsorForm.brand, "");
        EXPECT_EQ(game.sponsorForm.amount, 0);
        EXPECT_TRUE(game.screen.isShown(Window::Sponsors));
        EXPECT_FALSE(game.screen.isShown(Window::Betting));
    }
}

TEST_F(Sponsors, ASignedSponsorPaysTheWholePartOfItsFeeAtEveryLaunch) {
    open(123);
    random.add(0);
    askForOffer(game, Sponsor::Esso); // 98.4 - 40
    signSponsor(game);
    EXPECT_EQ(game.career.sponsor, (SponsorContract{58.4, Sponsor::Esso}));
    EXPECT_EQ(messages.last(), "Sinulla on uusi tarra sponsori konepellissä. Maksu joka kisan yhteydessä "
                               "riippumatta voitosta.");
    EXPECT_FALSE(game.sponsorForm.canSign);
    EXPECT_TRUE(game.sponsorForm.canCancel);

    // Fees are rounded down and not towards zero: -12.8 costs 13, while 0.8 pays nothing. A
    // negative fee takes money at the launch.
    for (const auto& [fee, paid] : {std::pair{58.4, 58}, {-12.8, -13}, {0.8, 0}, {-12.0, -12}}) {
        game.career.sponsor.fee = fee;
        game.career.money = 1000;
        paySponsorFee(game.career);
        EXPECT_EQ(game.career.money, 1000 + paid) << fee;
    }
}

TEST_F(Sponsors, CancellingChargesTheDivisionsPenaltyAndTheLastLogoCanBeSignedAgainForNothing) {
    game.career.standings.quarterMile.division = TopFuel;
    open(100);
    random.add(0);
    askForOffer(game, Sponsor::Koff);
    signSponsor(game);
    // The penalty in TopFuel is 700, so 150 - 700 = -550: cancelling may take the balance below
    // zero.
    game.career.money = 150;
    cancelSponsor(game);
    EXPECT_EQ(game.career.money, -550);
    EXPECT_EQ(messages.last(), "Edellinen sponsori peruttu. Jouduit maksamaan sopimuksen rikkomisesta:700");
    EXPECT_EQ(game.career.sponsor, SponsorContract{});
    EXPECT_TRUE(game.sponsorForm.canSign);
    EXPECT_FALSE(game.sponsorForm.canCancel);
    EXPECT_EQ(game.sponsorForm.amount, 0);
    EXPECT_EQ(game.sponsorForm.brand, "");

    // Cancelling emptied the amount and the brand but left the logo on the form, so signing works
    // without a new offer and gives a contract with a fee of 0.
    signSponsor(game);
    EXPECT_EQ(game.career.sponsor, (SponsorContract{0, Sponsor::Koff}));
}

TEST_F(Sponsors, PointingAtCancelShowsThePenalty) {
    struct Case {
        QuarterMileDivision division;
        double shown;
        std::string_view brand;
    };
    // The penalty grows with the division, from 100 in Five to 700 in TopFuel. Funny and TopFuel
    // leave the brand's name standing, whereas Unranked changes the text but leaves the amount at
    // 45.
    for (const Case& c : {Case{Five, 100, "Peru sponsorisi"}, Case{Three, 300, "Peru sponsorisi"},
                          Case{One, 500, "Peru sponsorisi"}, Case{Funny, 600, "Koff"},
                          Case{TopFuel, 700, "Koff"}, Case{Unranked, 45, "Peru sponsorisi"}}) {
        // The rows do not set canCancel, so they rely on it being on after a new start.
        startAfresh();
        game.career.standings.quarterMile.division = c.division;
        game.sponsorForm.brand = "Koff";
        game.sponsorForm.amount = 45;
        pointAtCancel(game);
        EXPECT_EQ(game.sponsorForm.amount, c.shown) << divisionName(c.division);
        EXPECT_EQ(game.sponsorForm.brand, c.brand) << divisionName(c.division);
    }
    game.sponsorForm.canCancel = false; // a disabled button reports no pointer
    game.sponsorForm.brand = "Koff";
    pointAtCancel(game);
    EXPECT_EQ(game.sponsorForm.brand, "Koff");
}

TEST_F(Sponsors, TheNationalCupPaysTwiceThePositiveFeeOnce) {
    game.career.money = 1000;
    // Twice 58.4 is 116.8. The message gives that figure, but only the whole part is paid: 1000 +
    // 116 = 1116.
    game.career.sponsor = {58.4, Sponsor::Elf};
    payCupSupport(game);
    EXPECT_EQ(messages.told,
              std::vector<std::string>{"Sponsori avustaa sinua cup osallistumisesta summalla:116.8"});
    EXPECT_EQ(game.career.money, 1116);

    // Zero and negative fees bring neither a message nor a charge here, unlike at a launch, where
    // a negative fee costs money.
    for (const double fee : {0.0, -12.0}) {
        game.career.sponsor.fee = fee;
        payCupSupport(game);
    }
    EXPECT_EQ(messages.told.size(), 1u);
    EXPECT_EQ(game.career.money, 1116);
}

} // namespace
} // namespace sprintys::testing
