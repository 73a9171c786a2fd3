#pragma once

#include "common/game.h"

namespace sprintys {

// The instruments of the strip's dashboard. Places are twips inside the instrument that holds them.

inline constexpr int highestRevs = 28;

/// Both tachometers show 0 to 28 revs. The analog needle always starts here.
inline constexpr TwipPoint needleStart{330, 320};
int tachometerBarWidth(int revs);
TwipPoint tachometerNeedleEnd(int revs);

/// The needles of the extra gauges, by the rows that `Dashboard` keeps.
TwipPoint fuelNeedleEnd(std::size_t row);
TwipPoint oilNeedleEnd(std::size_t row);
TwipPoint temperatureNeedleEnd(std::size_t row);

/// Shows the revs, strains the engine for too many, and lets them fall by one step.
void runTachometer(Game& game);

/// Moves the needles of the extra gauges.
void runGauges(Game& game);

/// The rally wheel is drawn onto the analog tachometer, and not while the revs are held.
bool showsRallyWheel(const Game& game);

void throwOutDice(Game& game);

} // namespace sprintys
