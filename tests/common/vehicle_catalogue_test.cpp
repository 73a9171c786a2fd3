/*
 * Checks the vehicle table against the code that uses it. Each model is bought in the shop and put
 * through the readiness check for a race, its part lists are looked up in the part catalogue, and
 * its picture is used to tell which vehicle a car is.
 */
#include "common/vehicle_catalogue.h"
#include "racing/readiness.h"
#include "shop/showroom.h"
#include "support/no_bitmaps.h"
#include "support/recorded_messages.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace sprintys {
namespace {

using enum Vehicle;

TEST(VehicleCatalogue, ExactlyElevenVehiclesCannotRaceAsTheyCome) {
    const std::string axle = "Peräsi on viallinen..";
    const std::string head = "Kantesi ei täsmää moottoriin, vaihda kansi..";
    const std::map<Vehicle, std::string> expected{
        {HondaPrelude, axle}, {ChevyVan, "Sinulla on tuplakaasuttimet, mutta imusarja ei ole yhteensopiva."},
        {Porsche911, head},   {AlfaRomeo, axle},
        {AudiA5, head},       {PorscheRoadster, head},
        {MercedesA, head},    {Lawnmower, axle},
        {Riemukupla, head},   {AustinConcept, head},
        {SecurityCar, head},
    };

    std::map<Vehicle, std::string> refused;
    for (const CarModel& model : vehicleCatalogue()) {
        testing::ScriptedRandom random{};
        testing::RecordedMessages messages;
        testing::NoBitmaps bitmaps;
        Game game{random, messages, bitmaps, {}};
        // Exactly the price, so the purchase must also go through when it leaves nothing.
        game.career.money = model.price;
        openShop(game);
        buyVehicle(game, model.id);
        closeShop(game);
        ASSERT_EQ(game.career.car.picture, CarPicture(model.id)) << model.name;
        // Drops whatever the purchase told, so that the messages counted below come from the
        // readiness check alone.
        messages.told.clear();
        if (!checkRaceReadiness(game)) {
            // A refusal gives a single reason, even where a car might have several faults.
            ASSERT_EQ(messages.told.size(), 1U) << model.name;
            refused[model.id] = messages.last();
        }
    }
    // Comparing whole maps catches a vehicle refused for another reason, one that is newly refused
    // and one that has become raceworthy.
    EXPECT_EQ(refused, expected);
}

TEST(VehicleCatalogue, ListsNameCataloguePartsAndHoldTheStockParts) {
    std::set<std::string_view> boxes;
    for (const CarModel& model : vehicleCatalogue()) {
        EXPECT_TRUE(boxes.insert(model.box).second) << model.box;
        // A model without a resale value counts as 0 here, so it passes if it has a price above
        // zero.
        EXPECT_LT(model.resale.value.value_or(0), model.price) << model.name;
        // Must stay in the order of perCarKinds, since one index is used for both and for the
        // model's lists. The sixth kind has no stock part to look for.
        const std::array<std::string_view, perCarKinds.size()> stock{
            model.stock.engine,  model.stock.head,  model.stock.fuelSystem,
            model.stock.gearbox, model.stock.turbo, ""};
        for (std::size_t index = 0; index < perCarKinds.size(); ++index) {
            const PartList list = model.lists[index];
            EXPECT_FALSE(list.empty()) << model.name;
            for (const std::string_view name : list) {
                EXPECT_TRUE(findPart(name, perCarKinds[index])) << model.name << ": " << name;
                EXPECT_EQ(std::ranges::count(list, name), 1) << model.name << ": " << name;
            }
            // The dealer cannot sell the 8.0 Funnycar its own engine and turbo again.
            const bool offAllLists = model.id == FunnyCar80 && (index == 0 || index == 4);
            // An empty name means that the car comes without that part, so there is nothing to
            // find in the list.
            if (!stock[index].empty() && !offAllLists) {
                EXPECT_EQ(std::ranges::count(list, stock[index]), 1) << model.name << ": " << stock[index];
            }
        }
    }
    EXPECT_EQ(std::ranges::count(carModel(FunnyCar80).lists[0], "8.0v-10"), 0);
    EXPECT_EQ(std::ranges::count(carModel(FunnyCar80).lists[4], "Kisa TwinTurbo"), 0);
}

TEST(VehicleCatalogue, OnlyTheVehiclesOwnPictureIsThatVehicle) {
    EXPECT_EQ(identifyCar(CarPicture(TopFuel2)), TopFuel2);
    // Two models of the same family still need pictures that differ, or a car could be taken for
    // the other one.
    EXPECT_NE(CarPicture(TopFuel2), CarPicture(TopFuel4));
    // A bitmap that belongs to no model must give no vehicle rather than a nearest match.
    EXPECT_EQ(
        identifyCar(CarPicture(Bitmap{.size = {38, 56}, .pixels = std::vector<std::uint32_t>(38 * 56)})),
        std::nullopt);
    EXPECT_EQ(identifyCar({}), std::nullopt);
}

} // namespace
} // namespace sprintys
