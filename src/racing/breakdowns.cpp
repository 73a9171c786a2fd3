/*
 * Breaks one part of the player's car, unless it is an axle or turbo that cannot be lost now.
 */
#include "racing/breakdowns.h"

#include <algorithm>

namespace sprintys {

bool breakPart(Game& game, PartKind part, bool axleAtRisk) {
    constexpr std::array<std::string_view, breakableParts.size()> messages{
        "Moottorin alakerta laukesi.",   "Kierrätit kantesi kieroon.",
        "Nokka-akselisi meni sileäksi.", "Peräsi laukesi.",
        "Turbosi laakerit laukesi.",     "Hajoitit juuri laatikkosi."};

    PlayerCar& car = game.career.car;
    if ((part == PartKind::RearAxle && !(axleAtRisk && car.has(part))) ||
        (part == PartKind::Turbocharger && !car.has(part))) {
        return false;
    }
    // The messages stand in the order of `breakableParts`: the camshaft is found at 2 and reads
    // the third. A part outside that list throws here, before anything is cleared.
    game.messages.tell(messages.at(
        static_cast<std::size_t>(std::ranges::find(breakableParts, part) - breakableParts.begin())));
    car.parts[part].clear();
    return true;
}

} // namespace sprintys
