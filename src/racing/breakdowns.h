#pragma once

#include "common/game.h"

namespace sprintys {

/// In the order of the draw. The gearbox, which comes last, breaks only on the strip.
inline constexpr std::array breakableParts{PartKind::Engine,   PartKind::CylinderHead, PartKind::Camshaft,
                                           PartKind::RearAxle, PartKind::Turbocharger, PartKind::Gearbox};

/// Tells the player, and the part is lost. False if the car has no such axle or turbo to lose.
bool breakPart(Game& game, PartKind part, bool axleAtRisk);

} // namespace sprintys
