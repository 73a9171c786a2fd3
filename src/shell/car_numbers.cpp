/*
 * Translates between cars and the numbers that the files hold for them. A number is a row of a
 * table plus one, and there are two tables: one for the garage, which also gives the file's name,
 * and one for saved games. Going from number to car is a checked lookup; going from car to number
 * tries that lookup from the highest number down. The own design is in the garage's table alone,
 * and its picture comes from the shop's slot.
 */
#include "shell/car_numbers.h"

namespace sprintys {

namespace {

using enum Vehicle;

struct GarageRow {
    std::optional<Vehicle> vehicle; // none for the own design
    std::string_view name;
};

// The position is the number, so rows may be added at the end but not moved: the own design is
// number 76 of 83, and garage.cpp repeats both figures. Names need not be unique. Bmw323 and
// BmwRoadster are both "BMW" and so share one file name; the number inside the file tells them
// apart.
constexpr auto garageCarIndex = std::to_array<GarageRow>({
    {Motorcycle, "Moottoripyörä"},
    {MercedesSlk, "Mercedes Kompressor"},
    {ToyotaCelicaSport, "Celica Rally edition"},
    {RenaultTipparellu, "Tippa Rellu"},
    {Bmw523, "BMW 500 mallinen"},
    {MercedesA, "Mercedes A"},
    {PorscheRoadster, "Porche avo"},
    {VolkswagenBora, "WV Bora"},
    {SkodaOctavia, "Skoda Octavia"},
    {FordFiesta, "Ford Fiesta"},
    {ShelbyGt500, "Shelby GT-500"},
    {MorrisMini, "Mini"},
    {AlfaRomeo, "Alfa Romeo"},
    {FiatUno, "Fiat Uno"},
    {Mosse, "Mosse"},
    {VolkswagenKupla, "Kupla"},
    {Saab96, "Saab"},
    {Datsun100A, "Datsun"},
    {OpelKadettC, "Kadett"},
    {Lada, "Lada"},
    {Mazda323, "Mazda 323"},
    {Mazda626, "Mazda 626"},
    {VolkswagenGolf, "Golf"},
    {FordOrion, "Orion"},
    {Volvo240, "Volvo"},
    {ChevyVan, "ChevyVan"},
    {FordEscortRs, "Escort"},
    {MercedesBenz, "Mersu"},
    {FordHotRod, "HotRod"},
    {FordMercury, "Mercury"},
    {HondaPrelude, "Honda"},
    {OpelManta, "Manta"},
    {OpelKadettGsi, "Gsi Kadett"},
    {ChevroletPickUp, "Chevrolet"},
    {Scania, "Scania"},
    {Bmw323, "BMW"},
    {PontiacFirebird46, "Pontiac"},
    {FordMustang, "Mustang"},
    {Peugeot406, "Peugeot"},
    {BmwRoadster, "BMW"},
    {Porsche911, "Porche"},
    {FerrariGto, "Ferrari"},
    {AudiA5, "Audi"},
    {DodgeViper, "Viper"},
    {LamborghiniDiablo, "Lamborghini"},
    {SecurityCar, "Security"},
    {TopFuel2, "TopFuel1"},
    {TopFuel1, "TopFuel2"},
    {TopFuel3, "TopFuel3"},
    {TopFuel4, "TopFuel4"},
    {ToyotaPickUp, "Toyota Lava-auto"},
    {Saab9000, "Saab 9000"},
    {ToyotaCelica, "Toyota Celica"},
    {DodgeChallenger, "Dodge"},
    {VolkswagenJetta, "Jetta"},
    {VolvoAmazon, "Volvo Amazon"},
    {VolkswagenGolfIII, "Golf III"},
    {RenaultClio, "Clio"},
    {MercedesSport, "Mersu Sport"},
    {VolvoEstate, "Volvo"},
    {Talbot, "Talbot"},
    {NissanTouringCar, "Nismo"},
    {JaguarRoadster, "Jaguar"},
    {FunnyCar70, "FunnyCar1"},
    {FunnyCar80, "FunnyCar2"},
    {TouringCar, "FunnyCar3"},
    {SmartFunnyCar, "FunnyCar4"},
    {DodgeChallenger, "FunnyCar5"},
    {MantaFunnyCar, "FunnyCar6"},
    {MustangFunnyCar, "FunnyCar7"},
    {FunnyCar, "FunnyCar8"},
    {Peugeot406Rc, "Rc Edition"},
    {Riemukupla, "Special Edition1"},
    {AustinConcept, "Special Edition2"},
    {FunnyCarSpecial, "Special Edition3"},
    {std::nullopt, "Editoitu"},
    {Fiat127, "Fiat 127"},
    {PontiacFirebird60, "Pontiac Firebird"},
    {FordEscortMk1, "Escort MK1"},
    {ChevroletCoupe, "Chevy Coupe"},
    {Lawnmower, "Murray"},
    {Tractor, "Traktori"},
    {Motorcycle, "Moottoripyörä"},
});

/// A saved game numbers the first 71 as the garage does, and the rest in an order of its own.
constexpr auto saveCarIndex = [] {
    // The rows up to FunnyCar. From number 72 on the tables part: Riemukupla is 72 in a saved game
    // but 73 in the garage, where Peugeot406Rc comes first.
    constexpr std::size_t shared = 71;
    constexpr std::array rest{Riemukupla,        AustinConcept, FunnyCarSpecial, Fiat127,
                              PontiacFirebird60, FordEscortMk1, ChevroletCoupe,  Lawnmower,
                              Tractor,           Motorcycle,    Peugeot406Rc};
    std::array<Vehicle, shared + rest.size()> index{};
    for (std::size_t row = 0; row < index.size(); ++row) {
        // The shared rows all name a vehicle, as the own design lies beyond them, so the fallback
        // is not used. Row 71 takes rest[0], which makes it number 72.
        index[row] = row < shared ? garageCarIndex[row].vehicle.value_or(Vehicle{}) : rest[row - shared];
    }
    return index;
}();

} // namespace

std::optional<int> savedCarNumber(const CarPicture& car) {
    // Downwards, so that the later of two numbers is found first: Motorcycle gives 81 and not 1,
    // DodgeChallenger 68 and not 54. Numbers in this range have a vehicle, so a picture that is
    // identified as none matches nothing.
    for (int number = saveCarIndex.size(); number > 0; --number) {
        if (savedCar(number) == identifyCar(car)) {
            return number;
        }
    }
    return std::nullopt;
}

std::optional<Vehicle> savedCar(int number) {
    // The number may come straight from a file: 0 and 83 are both outside this table of 82.
    if (number < 1 || number > std::ssize(saveCarIndex)) {
        return std::nullopt;
    }
    return saveCarIndex[static_cast<std::size_t>(number - 1)];
}

std::optional<GaragePlace> garagePlaceOf(const CarPicture& car, const OwnCarSlot& ownCar) {
    // An empty picture is kept out of the search. While the shop holds no own design,
    // parkedCar(76) is empty too, and no car at all would pass for the own design.
    for (int number = garageCarIndex.size(); number > 0 && !car.empty(); --number) {
        // Pictures are compared, not vehicles, since the own design has no vehicle to compare.
        if (parkedCar(number, ownCar) == car) {
            return GaragePlace{number, garageCarIndex[static_cast<std::size_t>(number - 1)].name};
        }
    }
    return std::nullopt;
}

CarPicture parkedCar(int number, const OwnCarSlot& ownCar) {
    if (number < 1 || number > std::ssize(garageCarIndex)) {
        return {};
    }
    const std::optional<Vehicle> vehicle = garageCarIndex[static_cast<std::size_t>(number - 1)].vehicle;
    return vehicle ? CarPicture(*vehicle) : ownCar.picture;
}

} // namespace sprintys
