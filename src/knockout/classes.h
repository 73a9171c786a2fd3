#pragma once

#include "common/game.h"

namespace sprintys {

/// What a class or a round of the world tour asks of an entrant.
struct EntryTerms {
    Markka fee = 0;
    int powerLimit = 0; // hp
};

struct ClassCompetition {
    CarClass id;
    std::string_view name;
    EntryTerms terms;
    std::span<const Vehicle> cars; // the `ClassCarList`; without one, any car that has no turbo
    std::string_view refusal;
    std::string_view rules; // as told to the player; only the above is enforced
};

const ClassCompetition& classCompetition(CarClass carClass);

/// Tests the money, then the power as it was last counted.
bool meetsTerms(Game& game, const EntryTerms& terms, std::string_view tooPoor);

/// "Osakilpailu": the window opens with no class chosen.
void openClasses(Game& game);
/// "Poistu", which closes the world map too.
void closeClasses(Game& game);
/// A class button: shows its terms, and whether the car may enter.
void chooseClass(Game& game, CarClass carClass);
/// "Osallistu".
void enterChosenClass(Game& game);
/// "Info?".
void showClassInfo(Game& game);

} // namespace sprintys
