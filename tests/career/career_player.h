#pragma once

#include "common/game.h"
#include "racing/road.h"
#include "racing/strip.h"

#include <optional>
#include <string_view>
#include <vector>

namespace sprintys::testing {

// The player's hands: every move goes through the rule that a window's control calls, with the window
// opened first where the control lives in one. The player reads the game as the windows show it, and
// writes nothing.

/// The setup window's bars. The boost stays where it is: the planner buys no wastegate, and without one
/// the boost bar changes nothing.
struct Tuning {
    int ignition = -2;      // -6 to 6
    int frontPosition = 30; // clearance bars, 1 (highest) to 30
    int rearPosition = 27;
    int mixture = 3; // nitrous, 0 to 3
    int nozzle = 0;  // 0 to 5
};

/// A part for each named slot: an empty name empties it, and a slot not named keeps what it holds.
struct Build {
    std::vector<std::pair<PartKind, std::string_view>> parts;
    std::vector<Machining> machining;
    Tuning tuning;
};

/// How a knock-out competition ended for the player.
enum class KnockoutResult : std::uint8_t { Won, Lost, NotEntered };

class CareerPlayer {
public:
    explicit CareerPlayer(Game& game) : game_(game) {}

    /// The start window: the name, the level and the decade's row, then the loader to its end.
    void startNewGame(std::string_view team, Level level, std::size_t decadeRow);

    // The dealer.

    /// Sells the spares and the car in hand, then buys the vehicle. False if it is not on offer or the
    /// money does not reach.
    bool changeCar(Vehicle vehicle);

    // The workshop. Each is false when the money does not reach or the catalogue lacks the part.

    /// A new one in place of a fitted one of the same name only when `renew` is set: new tyres.
    bool fitPart(PartKind kind, std::string_view name, bool renew = false);
    void emptySlot(PartKind kind);
    void sellSpares();
    bool machine(Machining work);
    void tune(const Tuning& tuning);

    /// Everything that the build names, in an order that the fitting rules allow. False if something
    /// could not be had; what could be had is fitted.
    bool apply(const Build& build, Markka reserve);

    /// Buys again what a breakdown or a burst took, and new tyres before the old ones burst. False if the
    /// money did not reach.
    bool repair(Markka reserve);

    // The contracts window.

    void refuel();
    bool buyNitrousShots();
    void inspectNitrous();
    /// Signs the best offer, or a better one in place of a running contract.
    void signBestSponsor();

    /// The loan shark's smallest loan, if none is running.
    bool borrow();

    // The races. Each drives one race, or one competition, to its end, and is false if it was refused.

    bool raceQuarterMile();
    bool raceLongDistance();
    KnockoutResult raceNationalCup();
    KnockoutResult raceClass(CarClass carClass);
    KnockoutResult raceWorldRound(WorldTourRound round);

    /// The main window's timer: the completion is checked.
    bool checkCompletion();

    /// Staging ticks from the green light to Space on the strip; Up stays held until then.
    void setReaction(int ticks) { reaction_ = ticks; }

    int racesDriven() const { return races_; }
    /// Counts the races whose tick cap ran out; a race that cannot end is a fault.
    int racesUnfinished() const { return unfinished_; }

private:
    void driveStrip();
    void driveRoad();
    KnockoutResult driveKnockout();
    void openPartsPanelIfClosed();

    Game& game_;
    InstalledParts intended_; // as the car was last built
    int reaction_ = 0;
    int races_ = 0;
    int unfinished_ = 0;
};

/// The row of the part in the list, if it is there.
std::optional<std::size_t> rowOf(const PartNames& list, std::string_view name);

} // namespace sprintys::testing
