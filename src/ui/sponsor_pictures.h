#pragma once

#include "common/finances.h"

#include <QString>

namespace sprintys::ui {

/// The logo of assets/sponsors/ that is the sponsor's sticker.
QString sponsorPicture(Sponsor sponsor);

} // namespace sprintys::ui
