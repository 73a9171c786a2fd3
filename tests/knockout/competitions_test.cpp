/*
 * Plays whole competitions from entry to award against a game built by the shared fixture. A table
 * of journeys gives the car, fee, prize, trophy and closing message for each competition, and one
 * parameterised test enters it, wins four heats and then checks money, wins, trophies, windows and
 * timers. Every heat is a launchHeat followed by finishStripRace, and the knockout table carries
 * the heat number and the names from one to the next. Two further tests cover the magazine article
 * after a cup win and the route through opponents' false starts.
 */
#include "knockout/competition_fixture.h"

namespace sprintys::testing {
namespace {

struct Journey {
    std::string_view name;
    CompetitionKind kind;
    Vehicle car;
    Markka fee;
    Markka prize;
    // Empty for the five country rounds, which pay a prize but award no trophy.
    std::optional<Trophy> trophy;
    std::string_view congratulation;
};

const Journey journeys[] = {
    {"NationalCup", CompetitionKind::NationalCup, Vehicle::MorrisMini, 0, 10000, Trophy::Cup,
     "Onneksi olkoon, voitit koko cup:in, Voittosumma : 10.000 ja cup pokaali."},
    {"SmallCars", CompetitionKind::SmallCars, Vehicle::MorrisMini, 500, 5000, Trophy::SmallCars,
     "Onneksi olkoon, voitit pikkuautojen luokan, Voittosumma : 5000"},
    {"NaturallyAspirated", CompetitionKind::NaturallyAspirated, Vehicle::Scania, 1000, 10000,
     Trophy::NaturallyAspirated, "Onneksi olkoon, voitit vapaasti hengittävien luokan, Voittosumma : 10.000"},
    {"Historic", CompetitionKind::Historic, Vehicle::Mosse, 700, 7000, Trophy::Historic,
     "Onneksi olkoon, voitit historic luokan, Voittosumma : 7000"},
    {"FrontDrive", CompetitionKind::FrontDrive, Vehicle::HondaPrelude, 700, 7000, Trophy::FrontDrive,
     "Onneksi olkoon, voitit etuvetoisten luokan. Voittosumma : 7000"},
    {"RearDrive", CompetitionKind::RearDrive, Vehicle::VolkswagenKupla, 700, 7000, Trophy::RearDrive,
     "Onneksi olkoon, voitit takavetoisten luokan. Voittosumma : 7000"},
    {"Usa", CompetitionKind::Usa, Vehicle::MorrisMini, 1500, 5000, std::nullopt,
     "Onneksi olkoon, voitit Yhdysvaltojen cupin osakilpailun. Voittosumma : 5000"},
    {"England", CompetitionKind::England, Vehicle::MorrisMini, 700, 5000, std::nullopt,
     "Onneksi olkoon, voitit Englannin cupin osakilpailun. Voittosumma : 5000"},
    {"Germany", CompetitionKind::Germany, Vehicle::MorrisMini, 1000, 5000, std::nullopt,
     "Onneksi olkoon, voitit Saksan cupin osakilpailun. Voittosumma : 5000"},
    {"France", CompetitionKind::France, Vehicle::MorrisMini, 500, 5000, std::nullopt,
     "Onneksi olkoon, voitit Ranskan cupin osakilpailun. Voittosumma : 5000"},
    {"Russia", CompetitionKind::Russia, Vehicle::MorrisMini, 300, 5000, std::nullopt,
     "Onneksi olkoon, voitit Venäjän cupin osakilpailun. Voittosumma : 5000"},
    {"WorldFinal", CompetitionKind::WorldFinal, Vehicle::MorrisMini, 5000, 50000, Trophy::World,
     "Onneksi olkoon todella paljon, voitit sprintyskilpailun maailmanmestaruuden. Voittosumma : 50000. Olet "
     "vuoden kuuluisin sprintyskuljettaja!!"},
};

/// Which access the award closes, as the windows show it.
bool isClosed(const CompetitionProgress& progress, CompetitionKind kind) {
    // World tour rounds take this branch. A won country has its box taken off the map, so won is
    // set while shown is cleared; the final must also have closed the whole tour.
    if (const auto round = roundOf(kind)) {
        const RoundState state = progress.worldTour[*round];
        return state.won && !state.shown && (kind != CompetitionKind::WorldFinal || progress.worldTourClosed);
    }
    if (kind == CompetitionKind::NationalCup) {
        return !progress.nationalCupOpen;
    }
    // Turns a competition kind into a car class by its distance from SmallCars, which itself gives
    // 0. This holds only while the class kinds stand together in CompetitionKind, in the same
    // order as in CarClass.
    return progress.classClosed[static_cast<CarClass>(indexOf(kind) - indexOf(CompetitionKind::SmallCars))];
}

class EveryCompetition : public CompetitionTest, public ::testing::WithParamInterface<Journey> {};

TEST_P(EveryCompetition, GoesFromItsEntryThroughFourHeatsToItsAward) {
    const Journey& journey = GetParam();
    CareerState& career = game.career;
    giveCar(journey.car);
    // Read after giveCar and before enter, so the later sums contain the entry fee and the prize
    // and nothing from the setup.
    const Markka money = career.money;
    const int wins = career.wins;

    enter(journey.kind);
    // Stops here if entry was refused, since the heats below need a table; the last message
    // printed then tells the reason.
    ASSERT_TRUE(isShown(Window::Knockout)) << messages.last();
    EXPECT_EQ(game.knockout.kind, journey.kind);
    EXPECT_EQ(career.money, money - journey.fee);
    // The cup is the one row with a zero fee, and its entry is expected to leave the date at the
    // last week of 1985. The paid entries are expected a week later, which also rolls over the
    // month and the year.
    const GameDate entered = journey.fee == 0 ? GameDate{.week = 4, .month = 12, .year = 1985}
                                              : GameDate{.week = 1, .month = 1, .year = 1986};
    EXPECT_EQ(career.date, entered);
    EXPECT_FALSE(isShown(Window::Main));
    EXPECT_FALSE(isShown(Window::Classes));
    EXPECT_FALSE(isShown(Window::WorldMap));
    EXPECT_EQ(game.knockout.names[0], "Kaasujalka");
    EXPECT_EQ(game.knockout.power, career.performance.power);

    for (int heat = 1; heat <= 4; ++heat) {
        ASSERT_EQ(game.knockout.heat, heat);
        launchHeat(game);
        ASSERT_TRUE(isShown(Window::Strip)) << "heat " << heat << ": " << messages.last();
        EXPECT_TRUE(game.timers.staging.isRunning());
        EXPECT_EQ(game.strip.player.power, game.knockout.power);
        finishStripRace(game, StripOutcome::Won);
        EXPECT_FALSE(isShown(Window::Strip));
        // Finds the slot where the winner of the first pair is written. With 16 entrants, heat 1
        // gives 16 + 16 - 16 = 16, heat 2 gives 24, heat 3 gives 28 and heat 4 gives 30, because
        // each heat fills half as many slots as the one before.
        EXPECT_EQ(game.knockout.names.at(KnockoutTable::entrantCount + 16 - (32 >> heat)), "Kaasujalka");
    }

    EXPECT_EQ(messages.last(), journey.congratulation);
    EXPECT_EQ(game.knockout.heat, 5);
    EXPECT_EQ(game.knockout.names.back(), "Kaasujalka");
    EXPECT_EQ(career.money, money - journey.fee + journey.prize);
    EXPECT_EQ(career.wins, wins + 4);
    for (const Trophy trophy : allOf<Trophy>()) {
        // An empty optional equals no trophy, so the country rows expect the whole shelf to stay
        // bare.
        EXPECT_EQ(career.trophies[trophy].won, trophy == journey.trophy) << indexOf(trophy);
    }
    EXPECT_TRUE(isClosed(career.competitions, journey.kind));
    // For the cup row this is the closing itself; for the others it shows that winning elsewhere
    // does not open the cup.
    EXPECT_FALSE(career.competitions.nationalCupOpen);
    EXPECT_FALSE(isShown(Window::Knockout));
    EXPECT_TRUE(isShown(Window::Main));
    EXPECT_FALSE(game.timers.staging.isRunning() || game.timers.stripRace.isRunning());
    EXPECT_FALSE(isShown(Window::Magazine));
    // Only the cup win writes an article, and even then the magazine window stays closed.
    EXPECT_EQ(game.magazine.article.empty(), journey.kind != CompetitionKind::NationalCup);
}

// The row names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Knockout, EveryCompetition, ::testing::ValuesIn(journeys),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(CompetitionTest, NationalCupWinIsReportedInTheNextMagazine) {
    enter(CompetitionKind::NationalCup);
    for (int heat = 1; heat <= 4; ++heat) {
        launchHeat(game);
        finishStripRace(game, StripOutcome::Won);
    }
    EXPECT_EQ(
        game.magazine.article,
        "Loistavaa menestystä cup kisoissa. Kaasujalka voitti viikonvaihteessa sprintyscupin kilpailut ja "
        "keräsi koko potin itselleen. Kaasujalka tuntuu nyt niittävän mainetta ja menestystä ympäri "
        "Suomea. Onkohan tästä kuljettajasta tulossa uusin menestyvä lupaus. Fanit ovat ainakin ottaneet "
        "voiton iloisin mielin vastaan.");
}

TEST_F(CompetitionTest, OpponentsFalseStartWinsEachStageAndPaysFiveHundredInTheSemiFinal) {
    enter(CompetitionKind::SmallCars);
    // Read after entry, so the fee of 500 is already gone and the sum below holds winnings alone.
    const Markka money = game.career.money;
    const std::string_view expected[] = {"Ensimmäiset karsinnat voitettu", "Jatkopaikka varmistettu",
                                         "Semi finaalit voitettu, Finaalipalkinto 500",
                                         "Onneksi olkoon, voitit pikkuautojen luokan, Voittosumma : 5000"};
    for (const std::string_view message : expected) {
        launchHeat(game);
        finishStripRace(game, StripOutcome::WonByFalseStart);
        EXPECT_EQ(messages.last(), message);
    }
    // The extra 500 comes with the semi-final won through a false start. The journeys above win
    // every heat at the finish, and their totals contain the final prize only.
    EXPECT_EQ(game.career.money, money + 500 + 5000);
    EXPECT_EQ(game.career.wins, 0); // the strip counts these wins itself
    EXPECT_TRUE(game.career.trophies[Trophy::SmallCars].won);
}

} // namespace
} // namespace sprintys::testing
