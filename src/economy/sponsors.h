#pragma once

#include "common/game.h"

namespace sprintys {

struct SponsorBrand {
    Sponsor id;
    std::string_view box; // the object name of its logo
    std::string_view name;
    SponsorGroup group;
    bool sellsHiFi = false;
};

const SponsorBrand& sponsorBrand(Sponsor sponsor);

using OpponentStickerList = std::array<Sponsor, 15>;

/// The logos that a rival may carry.
inline constexpr OpponentStickerList opponentStickers{
    Sponsor::Defa, Sponsor::CerwinVega, Sponsor::HiFiClubi, Sponsor::Pioneer,   Sponsor::V8Magazine,
    Sponsor::Elf,  Sponsor::Koff,       Sponsor::LAndM,     Sponsor::Valvoline, Sponsor::Nokia,
    Sponsor::Jbl,  Sponsor::Champion,   Sponsor::Olvi,      Sponsor::Osaset,    Sponsor::Camel};

void openSponsors(Game& game);
void askForOffer(Game& game, Sponsor sponsor);
void signSponsor(Game& game);
void pointAtCancel(Game& game);
void cancelSponsor(Game& game);

/// At the launch of every league race.
void paySponsorFee(CareerState& career);

/// Twice the fee, once, for entering the national cup.
void payCupSupport(Game& game);

} // namespace sprintys
