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

/// "Sopimukset": refused without a car.
void openSponsors(Game& game);

/// The team-name code that offers the champions' logo: the window comes up without its opening steps.
void showChampionsSponsor(Game& game);

/// A click on a visible logo offers a fee by the car's power and the division.
void askForOffer(Game& game, Sponsor sponsor);

/// "Hyväksy": signs what the fee box shows.
void signSponsor(Game& game);

/// The pointer over "Peru Edellinen" shows the penalty.
void pointAtCancel(Game& game);

/// "Peru Edellinen": 100 mk are needed in every division, though the penalty may be more.
void cancelSponsor(Game& game);

/// "Sulje".
void closeSponsors(Game& game);

/// At the launch of every league race.
void paySponsorFee(CareerState& career);

/// Twice the fee, once, for entering the national cup.
void payCupSupport(Game& game);

} // namespace sprintys
