/*
 * Turns a click on a logo into a fee offer, the offer into a contract and the contract into
 * payments. An offer lives in game.sponsorForm until signSponsor copies its amount and logo into
 * career.sponsor, which the payments read. The form's canSign and canCancel are set as opposites,
 * and signing and cancelling test them before they act. openSponsors sets both from the career and
 * reveals the logos that the division attracts; constant tables give the rates, deductions and
 * penalties.
 */
#include "economy/sponsors.h"

#include "car/performance.h"
#include "common/text.h"
#include "economy/fuel.h"

namespace sprintys {
namespace {

using enum SponsorGroup;

// clang-format off
constexpr auto brands = enumTable<SponsorBrand>({
    {Sponsor::Esso,       "Picture39", "Esso",           Everyone},
    {Sponsor::Neste,      "Picture40", "Neste",          Everyone},
    {Sponsor::Tikkurila,  "Picture57", "Tikkurila",      Everyone},
    {Sponsor::Finnair,    "Picture44", "Finnair",        Everyone},
    {Sponsor::Sony,       "Picture1",  "SONY",           Everyone, true},
    {Sponsor::Defa,       "Picture43", "Defa",           Everyone},
    {Sponsor::CerwinVega, "Picture60", "Cerwin Vega",    Everyone},
    {Sponsor::HiFiClubi,  "Picture45", "Hi-Fi Clubi",    Everyone, true},
    {Sponsor::Pioneer,    "Picture42", "Pioneer",        Everyone, true},
    {Sponsor::V8Magazine, "Picture5",  "V8 Magazine",    Everyone},
    {Sponsor::Nokia,      "Picture41", "Nokia",          Everyone},
    {Sponsor::Valvoline,  "Picture37", "Valvoline",      Everyone},
    {Sponsor::LAndM,      "Picture50", "L&M",            Everyone},
    {Sponsor::Koff,       "Picture51", "Koff",           Everyone},
    {Sponsor::Elf,        "Picture4",  "ELF",            Everyone},
    {Sponsor::Jbl,        "Picture53", "JBL",            MiddleDivisions},
    {Sponsor::Champion,   "Picture54", "Champion",       MiddleDivisions},
    {Sponsor::Olvi,       "Picture55", "Olvi CXX",       MiddleDivisions},
    {Sponsor::Osaset,     "Picture59", "Osaset",         MiddleDivisions},
    {Sponsor::Camel,      "Picture2",  "Camel",          MiddleDivisions},
    {Sponsor::Nbk,        "Picture58", "N.B.K",          TopDivisions},
    {Sponsor::Taffel,     "Picture56", "Taffel",         TopDivisions},
    {Sponsor::West,       "Picture49", "West",           TopDivisions},
    {Sponsor::Marlboro,   "Picture48", "Marlboro",       TopDivisions},
    {Sponsor::Carlsberg,  "Picture3",  "Carlsberg Beer", TopDivisions},
    {Sponsor::Mestari,    "yksi",      "Mestari",        Champions},
});
// clang-format on

struct GroupTerms {
    SponsorGroup id;
    double perHorsepower;
    int spread;
};

// The first three groups pay the same rate and differ only in the bound of the random part.
// Champions pay 2 per hp: 200 hp is worth 400 there and 160 elsewhere, before the draw and the
// deduction.
constexpr auto groupTerms = enumTable<GroupTerms>({
    {Everyone, 0.8, 5},
    {MiddleDivisions, 0.8, 6},
    {TopDivisions, 0.8, 7},
    {Champions, 2, 9},
});

struct DivisionTerms {
    QuarterMileDivision id;
    // Taken 8 times from an ordinary offer and 7 times from a hi-fi one: Five loses 40 or 35,
    // while the -1 of TopFuel adds 8 or 7.
    int handicap; // the lower the division, the more comes off an offer
    int penalty;  // for cancelling
    // No row names Champions, so openSponsors never reveals that group; showChampionsSponsor does.
    SponsorGroup attracts;
};

constexpr auto divisionTerms = enumTable<DivisionTerms>({
    {QuarterMileDivision::Five, 5, 100, Everyone},
    {QuarterMileDivision::Four, 4, 200, MiddleDivisions},
    {QuarterMileDivision::Three, 3, 300, MiddleDivisions},
    {QuarterMileDivision::Two, 2, 400, MiddleDivisions},
    {QuarterMileDivision::One, 1, 500, TopDivisions},
    {QuarterMileDivision::Funny, 0, 600, TopDivisions},
    {QuarterMileDivision::TopFuel, -1, 700, TopDivisions},
    {QuarterMileDivision::Unranked, 0, 0, Everyone},
});

// Looks the division up at each call, so a contract signed in one division is cancelled at the
// penalty of the division held by then.
const DivisionTerms& termsOf(const CareerState& career) {
    return divisionTerms[career.standings.quarterMile.division];
}

void showContractRunning(SponsorForm& form, bool running) {
    form.canSign = !running;
    form.canCancel = running;
}

void clearOffer(SponsorForm& form) {
    form.brand = {};
    form.amount = 0;
}

} // namespace

const SponsorBrand& sponsorBrand(Sponsor sponsor) {
    return brands[sponsor];
}

void openSponsors(Game& game) {
    if (!hasCar(game.career)) {
        return game.messages.tell("Osta ensin auto..");
    }
    SponsorForm& form = game.sponsorForm;
    clearOffer(form);
    form.logo.reset();
    showOnlyView(game.screen, Window::Sponsors);
    form.groupShown[termsOf(game.career).attracts] = true; // once shown, a group stays
    // A fee below 1 counts as no contract.
    showContractRunning(form, game.career.sponsor.fee >= 1);
    // askForOffer reads the power counted here and does not recount it.
    recountPerformance(game.career);
    showFuelPrices(game); // after the recount, so that the contract's button shows what a press costs
}

void showChampionsSponsor(Game& game) {
    game.sponsorForm.groupShown[Champions] = true;
    game.screen.show(Window::Sponsors);
}

void askForOffer(Game& game, Sponsor sponsor) {
    const SponsorBrand& brand = brands[sponsor];
    if (!game.sponsorForm.groupShown[brand.group]) {
        return;
    }
    const GroupTerms& group = groupTerms[brand.group];
    const int power = game.career.performance.power;
    const int handicap = termsOf(game.career).handicap;

    SponsorForm& form = game.sponsorForm;
    form.brand = brand.name;
    // 100 hp in division Four with a middle-division brand: 0.8 * 100 is 80, a draw of 3 makes 83,
    // and 8 * 4 off leaves 51.
    form.amount =
        stored(stored(group.perHorsepower * power + game.random.below(group.spread)) - 8 * handicap);
    if (brand.sellsHiFi && game.career.car.accessories.hiFi) {
        game.messages.tell("Siistit stereot sulla autossa. Me maksetaan sulle kunnolla, kuhan mainostat "
                           "vielä meijän hi-fi laitteita, ok.");
        // Replaces the ordinary offer with a full markka per hp and a smaller deduction: 100 hp in
        // division Four gives 100 - 28 = 72 plus a new draw, against 80 - 32 = 48 plus the draw
        // above.
        form.amount = power + game.random.below(5) - 7 * handicap;
    }
    form.logo = sponsor;
}

void signSponsor(Game& game) {
    SponsorForm& form = game.sponsorForm;
    if (!form.canSign) {
        return;
    }
    if (!form.logo) {
        return game.messages.tell("Valitse ensin Sponsori");
    }
    // The fee is fixed from here on: a later change of power or division leaves it as signed.
    game.career.sponsor = {.fee = form.amount, .sticker = form.logo};
    game.messages.tell(
        "Sinulla on uusi tarra sponsori konepellissä. Maksu joka kisan yhteydessä riippumatta voitosta.");
    showContractRunning(form, true);
}

void pointAtCancel(Game& game) {
    if (!game.sponsorForm.canCancel) { // a disabled button feels no pointer
        return;
    }
    const DivisionTerms& terms = termsOf(game.career);
    if (terms.penalty > 0) {
        // Borrows the box of the offered fee. signSponsor cannot take the penalty for a fee,
        // because canSign is false while a contract runs, and cancelSponsor clears the box.
        game.sponsorForm.amount = terms.penalty;
    }
    if (terms.id != QuarterMileDivision::Funny && terms.id != QuarterMileDivision::TopFuel) {
        game.sponsorForm.brand = "Peru sponsorisi";
    }
}

void cancelSponsor(Game& game) {
    if (!game.sponsorForm.canCancel) {
        return;
    }
    if (game.career.money < 100) { // whatever the penalty
        return game.messages.tell("Ei ole varaa rikkoa sopimusta");
    }
    const int penalty = termsOf(game.career).penalty;
    dropSponsor(game.career);
    game.messages.tell(
        concat("Edellinen sponsori peruttu. Jouduit maksamaan sopimuksen rikkomisesta:", penalty));
    addMoney(game.career.money, -penalty);
    showContractRunning(game.sponsorForm, false);
    clearOffer(game.sponsorForm);
}

void closeSponsors(Game& game) {
    game.screen.hide(Window::Sponsors);
}

void paySponsorFee(CareerState& career) {
    addMoney(career.money, whole(career.sponsor.fee));
}

void payCupSupport(Game& game) {
    // Without a contract the fee is 0, and the cup is entered with no message and no payment. A
    // fee of 51 brings 102.
    if (const double support = 2 * game.career.sponsor.fee; support > 0) {
        game.messages.tell(concat("Sponsori avustaa sinua cup osallistumisesta summalla:", support));
        addMoney(game.career.money, whole(support));
    }
}

} // namespace sprintys
