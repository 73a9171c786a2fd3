#pragma once

#include "common/career_state.h"

namespace sprintys {

// What the windows hold besides the career: picks, previews and typed texts. None of it is saved.

using FileNames = std::vector<std::string>;

struct StartForm {
    std::string teamName = "Pelaaja";
    Level levelShown = Level::Normal;
    int year = 1980;
    std::optional<std::size_t> decade; // the row picked in the list
    bool loading = false;
    int loaderTicks = 0;
    int barWidth = 135;
    std::string_view loaderCaption;
};

struct SavePreview {
    bool shown = false; // a file previewed since the window opened or the last delete
    std::string teamName;
    CarPicture car;
    int power = 0;
    Markka money = 0;
    std::optional<QuarterMileDivision> division;
    std::string file; // that the preview was read from
};

struct SavedGamesForm {
    std::string name;
    bool canSave = true;
    FileNames files;
    SavePreview preview;
};

struct GarageForm {
    bool carShown = true;
    FileNames parkedCars;
    std::string pickedCar;
    FileNames bitmaps;
    std::string bitmapName = "Kirjoita tähän nimi";
    CarPicture bitmapPreview;
    std::string bitmapPreviewFile; // that the preview was read from
};

struct HighScore {
    std::string name;
    std::optional<int> score; // none in an emptied row
    bool operator==(const HighScore&) const = default;
};

/// Best first.
using HighScoreTable = std::array<HighScore, 10>;

inline HighScoreTable firstHighScores() {
    HighScoreTable table;
    for (int score = 100; HighScore & row : table) {
        row = {"Ei nimeä", score};
        score -= 10;
    }
    return table;
}

/// What the table has had done to it since it was read from its file. Another copy of the game in the same
/// folder may write the file meanwhile, so the same is done again to the file as it stands when it is
/// written.
struct HighScoreChanges {
    std::vector<HighScore> placed;      // entries of completed careers
    bool emptied = false;               // "Tyhjennä"
    std::vector<HighScore> emptiedRows; // what it emptied of the file, which may hold it still
    bool any() const { return emptied || !placed.empty(); }
    bool operator==(const HighScoreChanges&) const = default;
};

/// The end panel keeps the text of the level completed, whatever career is started or opened behind it.
struct EndForm {
    Level completedAt = Level::Normal;
};

/// The part that the parts panel's buttons act on.
struct PartPick {
    std::string name; // empty for none
    bool fromSpares = false;
    Markka price = 0; // to buy, or for a spare to sell
    bool operator==(const PartPick&) const = default;
};

struct PartsForm {
    CarPartLists fixedLists;                   // the kinds that are the same for every car
    EnumArray<PartKind, std::string> listText; // each list's last pick; empty shows its placeholder
    bool turbosOnSale = true;
    bool intercoolersOnSale = true;
    std::optional<std::size_t> selectedSpare;
    PartPick pick;
    bool autoInstall = false;
    bool operator==(const PartsForm&) const = default;
};

/// Settled when the machining panel opens.
struct MachiningForm {
    std::optional<int> pricedCylinders;
    EnumArray<Machining, bool> notYetInvented;
};

enum class Stance : std::uint8_t { Level, NoseDown, NoseUp };

struct SideView {
    RimMaterial wheels = RimMaterial::Steel;
    Stance stance = Stance::Level;
    int rideHeight = 0; // pixels
    bool operator==(const SideView&) const = default;
};

struct SetupForm {
    bool nitrousSectionShown = true;
    std::optional<SideView> sideView; // none until a clearance has been changed
};

enum class League : std::uint8_t { QuarterMile, LongDistance };

struct StandingsLine {
    int points = 0;
    std::string name;
    bool isPlayer = false;
};

struct StandingsForm {
    League heading = League::QuarterMile;
    std::vector<StandingsLine> lines;
};

struct ClassForm {
    std::optional<CarClass> chosen;
    std::optional<CarClass> termsShown; // the fee and limit stay from the last choice
    bool carAccepted = false;
};

struct WorldMapForm {
    std::optional<WorldTourRound> named;
    std::optional<WorldTourRound> termsShown;
    std::optional<WorldTourRound> flag;
};

enum class SponsorGroup : std::uint8_t { Everyone, MiddleDivisions, TopDivisions, Champions };
template <>
inline constexpr std::size_t enumCount<SponsorGroup> = 4;

struct SponsorForm {
    EnumArray<SponsorGroup, bool> groupShown{{true, false, false, false}};
    std::optional<Sponsor> logo;
    std::string_view brand;
    double amount = 0; // the fee on offer, or the penalty under the pointer
    bool canSign = true;
    bool canCancel = true;
    // The prices on the fuel buttons as last written; none until the window is first opened.
    std::optional<Markka> fillUpPriceShown;
    std::optional<Markka> contractPriceShown;
    bool operator==(const SponsorForm&) const = default;
};

/// As of the loan panel's last refresh: the open panel does not see a collection.
struct LoanForm {
    Markka debtShown = 0;
    bool operator==(const LoanForm&) const = default;
};

struct MagazinePages {
    std::string article;
    std::optional<int> picture;   // 1 to 4
    std::vector<std::size_t> ads; // rows of the ad table
    Markka postage = 50;
    std::optional<std::size_t> selectedLine;
    std::optional<std::size_t> pickedAd;
    std::string_view partShown = "??";
    Markka total = 50; // changes only with a pick
    bool operator==(const MagazinePages&) const = default;
};

} // namespace sprintys
