#pragma once

#include "common/career_state.h"
#include "common/forms.h"
#include "common/messages.h"
#include "common/race_setup.h"
#include "common/random.h"
#include "common/screen.h"
#include "common/shop_state.h"

#include <filesystem>
#include <utility>

namespace sprintys {

/// The whole running game. Rules are free functions over it; windows only show it.
struct Game {
    Random& random;
    Messages& messages;
    BitmapCodec& bitmaps;
    std::filesystem::path folder; // of the saved games, parked cars, high scores and pictures

    CareerState career{};
    DisplaySettings display{};
    Screen screen{};
    Timers timers{};

    RaceSetup strip{};
    LongRaceSetup road{};
    KnockoutTable knockout{};
    ShopState shop{};
    MagazinePages magazine{};
    HighScoreTable highScores = firstHighScores();
    HighScoreChanges highScoreChanges{};
    EndForm endForm{};

    StartForm startForm{};
    SavedGamesForm savedGamesForm{};
    GarageForm garageForm{};
    PartsForm partsForm{};
    MachiningForm machiningForm{};
    SetupForm setupForm{};
    StandingsForm standingsForm{};
    ClassForm classForm{};
    WorldMapForm worldMapForm{};
    SponsorForm sponsorForm{};
    LoanForm loanForm{};
};

/// Gives the player this car's picture, or none, outside the shop. The shop's copy follows.
void setCarPicture(Game& game, const CarPicture& picture);

/// Sets the level that the races read; the start window's label follows.
void setPlayingLevel(Game& game, Level level);

/// An article with the team's name in place of every "{team}".
std::string aboutTeam(const Game& game, std::string_view article);

/// Shows the magazine with `aboutTeam` of the article.
void publishNews(Game& game, std::string_view article);

/// A competition runs from its entry until its table is closed. Meanwhile every strip race is a heat.
inline bool isCompetitionRunning(const Game& game) {
    return game.screen.isShown(Window::Knockout);
}

} // namespace sprintys
