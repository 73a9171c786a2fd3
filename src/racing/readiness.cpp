/*
 * Checks whether the player's car may start and tells the player the first thing that stops it.
 * Each test is a condition for refusal with its message, and `passes` turns the pair into a yes or
 * no. `checkRaceReadiness` chains the groups: the parts first, then a recount of the performance,
 * then the manifold and head tests that read the fresh figures.
 */
#include "racing/readiness.h"

#include "car/performance.h"

#include <algorithm>

namespace sprintys {

namespace {

// All the conditions of a list are worked out when the list is built, before the first message.
// Each must therefore be valid to evaluate even if an earlier one refuses.
struct Test {
    bool refused;
    std::string_view refusal;
};

// Stops at the first refusal, so the player gets one message at a time and the order of the list
// is the order of importance.
bool passesAll(Game& game, std::initializer_list<Test> tests) {
    return std::ranges::all_of(tests,
                               [&](const Test& test) { return passes(game, test.refused, test.refusal); });
}

// The two heads besides the stock one that suit an engine of this many cylinders. A name can stand
// in several rows, as "16-v twincam" does for 4 and 8, so a head has to be looked up together with
// the cylinder count.
struct HeadChoice {
    int cylinders;
    std::array<std::string_view, 2> heads;
};

constexpr auto headChoices = std::to_array<HeadChoice>({
    {1, {"2-venttiilinen", "4-venttiilinen twincam"}},
    {2, {"4-venttiilinen twincam", "8-venttiilinen twincam"}},
    {4, {"8-venttiilinen", "16-v twincam"}},
    {5, {"10-venttiilinen", "20-v twincam"}},
    {6, {"12-venttiilinen", "24-v twincam"}},
    {8, {"16-v twincam", "32-v twincam"}},
    {10, {"20-v twincam", "40-v twincam"}},
    {12, {"24-v twincam", "48-v twincam"}},
});

} // namespace

bool passes(Game& game, bool refused, std::string_view refusal) {
    if (refused) {
        game.messages.tell(refusal);
    }
    return !refused;
}

// True here means stop, the reverse of the other tests, and the message has then already been
// shown.
bool isTankEmpty(Game& game) {
    return !passes(game, game.career.fuel.isEmpty(), "Ei sinulla ole bensaa osallistua kisoihin!!");
}

bool hasEssentialParts(Game& game) {
    using enum PartKind;
    const PlayerCar& car = game.career.car;
    // Two tests depend on the build: the rear axle is asked for with rear drive alone, and a
    // missing exhaust manifold matters just when a turbocharger is fitted.
    return passesAll(game,
                     {
                         {!car.has(Engine), "Sinulla ei ole moottoria.."},
                         {!car.has(CylinderHead), "Sinulla ei ole kantta.."},
                         {car.rearDrive && !car.has(RearAxle), "Peräsi on viallinen.."},
                         {!car.has(Gearbox), "Ei sinulla ole laatikkoa.."},
                         {!car.has(Rims), "Ei sinulla ole edes renkaita!!"},
                         {!car.has(Camshaft), "Mihis se nokka-akseli on unohtunu??"},
                         {!car.has(FuelSystem), "Se on ikävä ajaa ilman kaasutinta.."},
                         {car.has(Turbocharger) && !car.has(ExhaustManifold),
                          "Ilman pakosarjaa voi kyllä ajaa,mutta irrota edes se irrallinen turbo!!"},
                         {!car.has(Tyres), "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!"},
                     });
}

bool intakeManifoldFits(Game& game) {
    using enum IntakeType;
    const std::string& manifold = game.career.car.parts[PartKind::IntakeManifold];
    const IntakeType intake = game.career.performance.intake;
    const bool turbo = game.career.car.has(PartKind::Turbocharger);
    // The manifold is compared by its exact part name, so a renamed part would slip past its test.
    // A name that matches none of the five passes.
    return passesAll(
        game, {
                  {manifold == "vakio imusarja" && intake != Carburettor,
                   "Sinulla on tuplakaasuttimet, mutta imusarja ei ole yhteensopiva."},
                  {manifold == "imusarja tuplille" && intake != TwinCarburettors,
                   "Sinulla on 1-k tai 2-k kaasutin. Imusarjasi ei ole yhteensopiva."},
                  {manifold == "turbon imusarja" && !turbo,
                   "Sinulla on turbon imusarja, mutta ei turboa! Asenna toimiva yhdistelmä."},
                  {manifold == "ruiskun imusarja" && intake != Injection,
                   "Sinulla on ruiskun imusarja, mutta ei ruiskua. Asenna toimiva yhdistelmä."},
                  {manifold == "ruiskuturbon imusarja" && intake != Injection && !turbo,
                   "Sinulla on ruiskuturbon imusarja, mutta tekniikkasi kokoonpano ei ole yhteensopiva."},
              });
}

// The stock head passes with every engine. Any other must stand in the row of the engine's own
// cylinder count, and that row must not be below `fewestCylinders`. With the default of 4, a
// two-cylinder engine can therefore race with the stock head alone, although the table has a row
// for it.
bool headFitsEngine(Game& game, int fewestCylinders) {
    const std::string& head = game.career.car.parts[PartKind::CylinderHead];
    const auto fits = [&](const HeadChoice& choice) {
        return choice.cylinders >= fewestCylinders && choice.cylinders == game.career.performance.cylinders &&
               std::ranges::count(choice.heads, head) > 0;
    };
    return passes(game, head != "vakio kansi" && std::ranges::none_of(headChoices, fits),
                  "Kantesi ei täsmää moottoriin, vaihda kansi..");
}

bool checkRaceReadiness(Game& game) {
    if (!hasEssentialParts(game)) {
        return false;
    }
    // Parts may have changed since the last count, and the two tests below would otherwise judge
    // the old engine and intake. A car that lacks an essential part is refused before the recount.
    recountPerformance(game.career);
    return intakeManifoldFits(game) && headFitsEngine(game);
}

} // namespace sprintys
