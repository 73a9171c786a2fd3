/*
 * Changes values that the game holds in two places, so that both copies stay in step, and puts the
 * team's name into articles.
 */
#include "common/game.h"

#include "common/text.h"

namespace sprintys {

void setCarPicture(Game& game, const CarPicture& picture) {
    game.career.car.picture = picture;
    game.shop.buffer.picture = picture;
    game.shop.buffer.justBought = false;
}

void setPlayingLevel(Game& game, Level level) {
    // Setting the level already played leaves the label alone, even if it shows another.
    if (game.career.difficulty.playing != level) {
        game.career.difficulty.playing = level;
        game.startForm.levelShown = level;
    }
}

std::string aboutTeam(const Game& game, std::string_view article) {
    return fillIn(article, "{team}", game.career.teamName);
}

void publishNews(Game& game, std::string_view article) {
    game.magazine.article = aboutTeam(game, article);
    game.screen.show(Window::Magazine);
}

} // namespace sprintys
