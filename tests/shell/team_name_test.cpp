#include "shell/new_game.h"
#include "shell/team_name.h"
#include "support/game_in_folder.h"

#include <gtest/gtest.h>

namespace sprintys {
namespace {

struct TeamName : ::testing::Test {
    SeededRandom random{1};
    testing::GameInFolder files{random};
    Game& game = files.game;
    CareerState& career = game.career;
};

TEST_F(TeamName, EachCodeGrantsItsEffectAndMarksACheater) {
    struct Case {
        std::string code;
        bool (*granted)(const Game&);
        std::string message;
    };
    const auto cases = std::to_array<Case>({
        {"Sprintyskassa", [](const Game& g) { return g.career.money == 100000; },
         "Sprintysajojen toiminta kassa nostettu..."},
        {"Sprintysvaunu",
         [](const Game& g) {
             return g.shop.onOffer[Vehicle::Peugeot406Rc] && g.shop.onOffer[Vehicle::TopFuel4] &&
                    g.screen.isShown(Window::Shop);
         },
         "Sprintysautot lisätty listaan.."},
        {"Sprintysmaalit", [](const Game& g) { return g.career.standings.quarterMile.points == 100; },
         "Sadan pisteen johto lisätty"},
        {"Sprintyskoneistoja",
         [](const Game& g) {
             const auto& lists = g.career.car.lists;
             return lists[PartKind::Engine].size() == 19 && lists[PartKind::Engine].back() == "10.5v-12" &&
                    lists[PartKind::FuelSystem].size() == 16 &&
                    g.partsForm.fixedLists[PartKind::Camshaft].back() == "400 super nokka" &&
                    g.partsForm.fixedLists[PartKind::Tyres].size() == 18 &&
                    g.screen.isShown(Window::PartsPanel);
         },
         "Kaikki osat lisätty listoihin, mutta jos suljet tekniikka ikkunan, osa viritysosista saattaa "
         "kadota "
         "kunnes kirjoitat koodin uudestaan"},
        {"Sprintysviilaus",
         [](const Game& g) {
             return g.career.money == 4000 + 12250 && g.career.car.has(Machining::Nitrous) &&
                    g.career.car.machining[Machining::Wastegate].offered;
         },
         "Kaikki työstöt lisätty, jopa mahdottomatkin."},
        {"Sprintysmaljakko",
         [](const Game& g) {
             return g.career.trophies[Trophy::TopFuel].won && !g.career.trophies[Trophy::Cup].won;
         },
         "Kaikki muut pokaalit, paitsi Cup, MM ja Osakilpailupokaalit lisätty palkintohyllyyn."},
        {"Sprintystukijoita",
         [](const Game& g) {
             return g.sponsorForm.groupShown[SponsorGroup::Champions] && g.screen.isShown(Window::Sponsors);
         },
         "Mestareiden sponsori lisätty"},
        {"Sprintyskisa", [](const Game& g) { return g.career.competitions.nationalCupOpen; },
         "Osallistuminen Cup kisoihin lisätty"},
        {"Sprintysmoottis", [](const Game& g) { return g.shop.onOffer[Vehicle::Motorcycle]; },
         "Moottoripyörä lisätty kauppaan"},
        {"Sprintysniittaa", [](const Game& g) { return g.shop.onOffer[Vehicle::Lawnmower]; }, ""},
        {"Sprintyskultamalja", [](const Game& g) { return g.career.trophies[Trophy::World].shown; }, ""},
        {"Sprintysjyskeet", [](const Game& g) { return g.career.car.accessories.hiFi; },
         "Soitin kiinni ja bassot asennettu takaluukkuun."},
        {"Sprintyslisaosaset",
         [](const Game& g) {
             const CarAccessories& fitted = g.career.car.accessories;
             return fitted.dice && fitted.gauges && fitted.rallyWheel;
         },
         "Lisävarusteet asennettu autoon."},
    });
    for (const Case& c : cases) {
        career = {};
        game.shop = {};
        game.screen = {};
        files.messages.told.clear();
        renameTeam(game, c.code);
        EXPECT_TRUE(c.granted(game)) << c.code;
        EXPECT_TRUE(career.cheater) << c.code;
        EXPECT_EQ(files.messages.last(), c.message) << c.code;
    }
}

TEST_F(TeamName, AtTheTopLevelTheFirstWordWipesTheName) {
    career.difficulty.playing = Level::Professional;
    for (const char* typed : {"S", "Sprint", "Sprintys"}) {
        renameTeam(game, typed);
    }
    EXPECT_EQ(career.teamName, "");
    EXPECT_EQ(files.messages.told, (std::vector<std::string>{"Vaikeimmalla tasolla eivät huijaukset toimi"}));
    EXPECT_FALSE(career.cheater);

    renameTeam(game, "Sprintyskassa"); // pasted whole
    EXPECT_EQ(career.money, 100000);
}

TEST_F(TeamName, TheSameNameAgainOrAnyOtherNameDoesNothing) {
    renameTeam(game, "Sprintyskassa");
    career.money = 5;
    files.messages.told.clear();
    renameTeam(game, "Sprintyskassa");
    renameTeam(game, "Sprintyskassa *");
    career.difficulty.playing = Level::Normal;
    renameTeam(game, "Sprintys");
    EXPECT_EQ(career.money, 5);
    EXPECT_TRUE(files.messages.told.empty());
}

TEST_F(TeamName, BothBoxesTakeANameInTheFilesLettersAndNoLongerThanItMayBeTyped) {
    const auto times = [](std::size_t count, std::string_view letter) {
        std::string text;
        for (std::size_t at = 0; at < count; ++at) {
            text += letter;
        }
        return text;
    };
    const std::string marked = "Kaasujalka Racing Team *";
    struct Case {
        std::string what;
        std::string shown;
        std::string typed;
        std::string held;
    };
    for (const Case& c : {
             Case{"22 letters", "Pelaaja", times(22, "W"), times(22, "W")},
             Case{"a 23rd letter", times(22, "W"), times(23, "W"), times(22, "W")},
             Case{"22 letters of two bytes", "Pelaaja", times(22, "ä"), times(22, "ä")},
             Case{"23 letters of two bytes", "Pelaaja", times(23, "ä"), "Pelaaja"},
             Case{"22 emoji, of four bytes and two UTF-16 units", "Pelaaja", times(22, "😀"), times(22, "?")},
             Case{"23 emoji", "Pelaaja", times(23, "😀"), "Pelaaja"},
             Case{"letters that the files lack", "Pelaaja", "Łódź ☃ Racing\n", "?ód? ? Racing?"},
             Case{"a letter after a cheater's name shown", marked, marked + "x", marked},
             Case{"its mark typed over", marked, "Kaasujalka Racing Team x", "Kaasujalka Racing Team x"},
             Case{"its mark deleted", marked, "Kaasujalka Racing Team", "Kaasujalka Racing Team"},
             Case{"all of it typed over", marked, "x", "x"},
         }) {
        career.teamName = c.shown;
        typeTeamName(game, c.typed);
        EXPECT_EQ(career.teamName, c.held) << "the garage: " << c.what;
        game.startForm.teamName = c.shown;
        typeStartName(game, c.typed);
        EXPECT_EQ(game.startForm.teamName, c.held) << "the start window: " << c.what;
    }
}

TEST_F(TeamName, ANameWrittenByARuleIsHeldInTheFilesLetters) {
    renameTeam(game, "Łódź\tRacing\r\n€");
    EXPECT_EQ(career.teamName, "?ód?\tRacing??€");
}

} // namespace
} // namespace sprintys
