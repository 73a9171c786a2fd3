/*
 * Gives the knockout tests a career that is ready to enter competitions, with random draws that a
 * test can plan. The fixture builds the game on its own random source, messages and bitmaps, then
 * sets the window, money, team, date and car before the test body runs. A test may change the car,
 * plan draws and enter a competition in one call. When the planned draws run out the seeded ones
 * take over, so a draw nobody planned does not fail by itself; plannedLeft tells whether a plan
 * was used up.
 */
#pragma once

#include "common/vehicle_catalogue.h"
#include "knockout/classes.h"
#include "knockout/competition_table.h"
#include "knockout/knockout.h"
#include "knockout/world_tour.h"
#include "support/no_bitmaps.h"
#include "support/recorded_messages.h"

#include <gtest/gtest.h>

#include <deque>
#include <span>

namespace sprintys::testing {

/// Seeded draws, unless the test has planned the next few.
class PlannedRandom final : public Random {
public:
    void plan(std::span<const double> draws) { planned_.insert(planned_.end(), draws.begin(), draws.end()); }
    // The span refers to the list only during this call; the values are copied into the queue
    // before it returns.
    void plan(std::initializer_list<double> draws) { plan(std::span(draws.begin(), draws.size())); }
    std::size_t plannedLeft() const { return planned_.size(); }

    double draw() override {
        if (planned_.empty()) {
            return seeded_.draw();
        }
        const double value = planned_.front();
        planned_.pop_front();
        return value;
    }

private:
    // The fixed seed makes unplanned draws repeat from run to run. Planned draws do not advance
    // it.
    SeededRandom seeded_{1985};
    std::deque<double> planned_;
};

/// A career at the main window with a stock car that every entry accepts.
class CompetitionTest : public ::testing::Test {
protected:
    CompetitionTest() {
        game.screen.hide(Window::Start);
        game.screen.show(Window::Main);
        game.career.money = 100000;
        game.career.teamName = "Kaasujalka";
        game.career.date = {.week = 4, .month = 12, .year = 1985};
        giveCar(Vehicle::MorrisMini);
    }
    void giveCar(Vehicle vehicle) {
        using enum PartKind;
        const CarModel& model = carModel(vehicle);
        PlayerCar& car = game.career.car;
        // Starts from an empty car, so nothing fitted to the previous one survives a change of
        // vehicle.
        car = PlayerCar{};
        car.picture = vehicle;
        car.weight = model.weight;
        car.tyreLife = 10;
        car.rearDrive = model.machining != MachiningAvailability::FrontDriveSet;
        car.parts[Engine] = model.stock.engine;
        car.parts[CylinderHead] = "vakio kansi";
        car.parts[Camshaft] = "vakio nokka";
        car.parts[FuelSystem] = model.stock.fuelSystem;
        car.parts[Gearbox] = model.stock.gearbox;
        car.parts[ExhaustPipes] = model.stock.pipes;
        car.parts[Rims] = model.stock.rims;
        car.parts[Tyres] = "vakio kumit";
        if (car.rearDrive) {
            car.parts[RearAxle] = "vakio perä";
        }
    }

    /// Enters through the competition's own window, as the player would.
    void enter(CompetitionKind kind) {
        if (kind == CompetitionKind::NationalCup) {
            game.career.competitions.nationalCupOpen = true;
            return enterNationalCup(game);
        }
        if (const std::optional<WorldTourRound> round = roundOf(kind)) {
            if (*round == WorldTourRound::Final) {
                // Marks all the other rounds as won and the final as not won, overwriting results
                // a test has set before.
                for (const WorldTourRound country : allOf<WorldTourRound>()) {
                    game.career.competitions.worldTour[country].won = country != WorldTourRound::Final;
                }
            }
            openClasses(game);
            openWorldMap(game);
            pointAtRound(game, *round);
            return enterRound(game, *round);
        }
        openClasses(game);
        // The distance from SmallCars becomes the class, with SmallCars itself as 0. This works
        // only while both enums list the classes in the same order without gaps.
        chooseClass(game, static_cast<CarClass>(indexOf(kind) - indexOf(CompetitionKind::SmallCars)));
        enterChosenClass(game);
    }

    bool isShown(Window window) const { return game.screen.isShown(window); }

    // These three have to stay above the game: members are initialised in the order of
    // declaration, and the game is constructed from them.
    PlannedRandom random;
    RecordedMessages messages;
    NoBitmaps bitmaps;
    Game game{random, messages, bitmaps, {}};
};

} // namespace sprintys::testing
