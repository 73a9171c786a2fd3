/*
 * Checks that an action refused for want of money, a choice or a car tells one message and leaves
 * the game as it was. Each row of the table prepares a game started afresh, acts once and names
 * the text expected. The career, the sponsor form, the magazine and the screen are copied between
 * these two steps and compared afterwards, so changes made by the set-up do not count but those
 * made by the action do.
 */
#include "economy/betting.h"
#include "economy/classified_ads.h"
#include "economy/fuel.h"
#include "economy/sponsors.h"
#include "economy_fixture.h"

#include <functional>

namespace sprintys::testing {
namespace {

class Refusals : public EconomyTest {};

TEST_F(Refusals, EachRefusalShowsItsOwnTextAndChangesNothing) {
    struct Case {
        // A std::function, because some set-ups capture an amount of money, which a plain pointer
        // like act cannot carry.
        std::function<void(Game&)> setUp;
        void (*act)(Game&);
        std::string told;
    };
    // The amount is captured by value, since the returned lambda runs in the loop below, when this
    // call's parameter is gone.
    const auto broke = [](Markka money) { return [money](Game& theGame) { theGame.career.money = money; }; };
    const auto coupon = [](Markka money, int picks) {
        return [money, picks](Game& theGame) {
            theGame.career.money = money;
            theGame.career.coupon.dealt = true;
            theGame.career.coupon.stake = 300;
            for (int row = 0; row < picks; ++row) {
                theGame.career.coupon.rows[static_cast<std::size_t>(row)] = {
                    {{CouponCar{Vehicle::Lada, 150}, CouponCar{Vehicle::Mosse, 200}}}, Side::Right};
            }
            theGame.screen.show(Window::Betting);
        };
    };
    const auto pickedAd = [](Markka money) {
        return [money](Game& theGame) {
            theGame.career.money = money;
            theGame.magazine.ads = {18}; // forged pistons, 3000
            pickAd(theGame, 0);
        };
    };
    // Where two reasons apply, the money comes first: 299 against the stake of 300 gives the same
    // text with 2 picks as with 4. The 10000 in the rows about a missing choice rules out money as
    // the cause. 3049 would pay for the pistons alone, but the postage counts as well.
    for (const Case& c : std::initializer_list<Case>{
             {coupon(299, 4), handInCoupon, "Sinulla ei ole varaa noin suureen panokseen"},
             {coupon(299, 2), handInCoupon, "Sinulla ei ole varaa noin suureen panokseen"},
             {coupon(300, 2), handInCoupon, "Täytyy olla vähintään 3 veikkausta kupongissa"},
             {[](Game& theGame) { theGame.career.car.picture = {}; }, openSponsors, "Osta ensin auto.."},
             {broke(10000), signSponsor, "Valitse ensin Sponsori"},
             {[](Game& theGame) {
                  theGame.career.money = 99;
                  theGame.career.sponsor = {58, Sponsor::Koff};
                  theGame.sponsorForm.canSign = false;
              },
              cancelSponsor, "Ei ole varaa rikkoa sopimusta"},
             {[](Game& theGame) {
                  theGame.career.money = 139;
                  theGame.career.fuel.used = 1005;
              },
              fillTank, "Ei ole varaa tankata"},
             {[](Game& theGame) {
                  theGame.career.money = -1;
                  theGame.career.fuel.used = 10;
              },
              fillTank, "Ei ole varaa tankata"},
             {[](Game& theGame) {
                  theGame.career.money = 69;
                  theGame.career.performance = {.power = 100, .consumption = 10};
              },
              buyFuelContract, "Ei ole varaa sopimuksiin"},
             {broke(999), buyNitrousShots, "Ei sinulla ole varaa kaasuihin"},
             {pickedAd(3049), orderPickedAd, "Ei sinulla ole varaa tilata tuota osaa..."},
             {broke(10000), orderPickedAd, "Ei ole yhtään osaa valittuna"},
         }) {
        SCOPED_TRACE(c.told);
        startAfresh();
        c.setUp(game);
        const CareerState career = game.career;
        const SponsorForm sponsorForm = game.sponsorForm;
        const MagazinePages magazine = game.magazine;
        const Screen screen = game.screen;

        c.act(game);
        // The whole list is compared, so a set-up, pickAd included, must not tell anything itself.
        EXPECT_EQ(messages.told, std::vector{c.told});
        EXPECT_EQ(game.career, career);
        EXPECT_EQ(game.sponsorForm, sponsorForm);
        EXPECT_EQ(game.magazine, magazine);
        EXPECT_EQ(game.screen, screen);
    }
}

} // namespace
} // namespace sprintys::testing
