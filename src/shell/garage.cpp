/*
 * Parks the career's car in a file of its own and takes it out again. Parking gathers the car into
 * a ParkedCar, tries its text by reading it back, creates the file and only then clears the car
 * from the career. Taking out reads and checks the file, finds the picture, removes the file and
 * only then fills the career. In both directions the file operation comes before the change to the
 * career, so a refusal leaves the car where it was.
 */
#include "shell/garage.h"

#include "car/machining.h"
#include "car/part_lists.h"
#include "car/performance.h"
#include "car/setup.h"
#include "common/files.h"
#include "shell/car_numbers.h"

#include <string_view>
#include <unordered_map>

namespace sprintys {
namespace {

constexpr std::size_t largestFile = 1'000'000; // bytes; a real one is a few kilobytes
constexpr std::string_view extension = ".tal";
// The number of rows in the garage's table of car_numbers.cpp; it has to grow with that table, or
// the files of new cars are refused.
constexpr int highestCarNumber = 83;
constexpr int ownDesignNumber = 76; // the shop's place for a car of the player's own

/// The parked spares as they were, then those that the player has bought since: each parked spare stands
/// for the first of its name that is held. Counted by name, so that a long list comes out at once.
PartNames sparesAfterTakeOut(const PartNames& parked, const PartNames& held) {
    // The keys are views into `parked`, which stays unchanged here; views into `spares` could be
    // lost when push_back moves its strings.
    std::unordered_map<std::string_view, std::size_t> alreadyParked;
    for (const std::string& spare : parked) {
        ++alreadyParked[spare];
    }
    // Parked A, A, B and held A, C, A, A give A, A, B, C, A: two of the held A's are used up by
    // the parked ones, the third is new.
    PartNames spares = parked;
    for (const std::string& spare : held) {
        const auto same = alreadyParked.find(spare);
        if (same != alreadyParked.end() && same->second > 0) {
            --same->second;
        } else {
            spares.push_back(spare);
        }
    }
    return spares;
}

// Does not itself empty the spares or the catalogues; sparesAfterTakeOut later keeps spares still
// held from being counted twice. The caller recounts the performance afterwards.
void leaveWithoutCar(Game& game) {
    PlayerCar& car = game.career.car;
    game.garageForm.carShown = false;
    setCarPicture(game, {});
    car.weight = 0;
    car.parts = {};
    resetCarSetup(game);
    withdrawMachining(car.machining);
    car.rearDrive = true;
}

} // namespace

std::string garageFile(const ParkedCar& parked) {
    LineWriter file;
    // The same order as in readGarageFile. With the 43 lines of the block and seven empty lists,
    // the shortest file has 53 lines.
    file.text(numberText(parked.power));
    file.numberOrEmpty(parked.car);
    file.text(numberText(parked.weight));
    writeCarBlock(file, parked.carBlock);
    writeCarLists(file, parked.lists);
    return file.bytes();
}

std::optional<ParkedCar> readGarageFile(std::string_view bytes) {
    LineReader file(bytes);
    ParkedCar parked;
    parked.power = file.wholeText();
    parked.car = file.wholeNumberOrEmpty(1, highestCarNumber);
    parked.weight = file.wholeText();
    parked.carBlock = readCarBlock(file);
    parked.lists = readCarLists(file);
    // What it would write back must fit too: LF alone grows to CR LF, "5" to " 5 ".
    if (!file.succeeded() || garageFile(parked).size() > largestFile) {
        return std::nullopt;
    }
    return parked;
}

void refreshGarageList(Game& game) {
    game.garageForm.parkedCars = listFiles(game.folder, extension);
}

void parkCar(Game& game) {
    CareerState& career = game.career;
    if (!hasCar(career)) {
        return game.messages.tell("Ei ole mitään mitä ajaa!");
    }
    const auto place = garagePlaceOf(career.car.picture, game.shop.ownCar);
    if (!place) {
        return game.messages.tell(
            "Autoa, jonka kuva on avattu .bmp tiedostosta, ei voi ajaa talliin, koska se "
            "ei tulisi sieltä enää ulos.");
    }
    // The name comes from the table, not from the player: VolkswagenKupla gives "Kupla.tal".
    const std::string fileName = std::string(place->name) + std::string(extension);
    const ParkedCar parked{.power = career.performance.power,
                           .car = place->number,
                           .weight = career.car.weight,
                           .carBlock = carBlockOf(career),
                           .lists = carListsOf(career.car)};
    const std::string file = garageFile(parked);
    // A trial reading before anything is written: what takeOutCar would refuse later, by size or
    // by a value out of range, is turned down while the career still has the car.
    if (!readGarageFile(file)) {
        return game.messages.tell("Autoa ei ajettu talliin, koska tiedosto olisi liian suuri avattavaksi. "
                                  "Myy ensin varaosia.");
    }
    // Made only where no file is, so that a car that another copy of the game parks meanwhile stays too.
    switch (createFile(game.folder, fileName, file)) {
    case Written::Done: break;
    case Written::NameTaken:
        refreshGarageList(game); // another copy of the game may have parked it there just now
        return game.messages.tell("Tallissa on jo auto nimellä " + fileName +
                                  ". Ota se ensin ulos tallista.");
    case Written::NameTooLong:
    case Written::Failed:
        return game.messages.tell("Autoa ei voitu ajaa talliin: tiedostoa ei voitu kirjoittaa.");
    }
    // After the file is made, so that the picks do not alter what was parked, and before the car
    // is cleared away.
    pickThroughLists(game);
    leaveWithoutCar(game);
    recountPerformance(career);
    game.messages.tell("Auto ajettu talliin");
    refreshGarageList(game);
}

void takeOutCar(Game& game) {
    CareerState& career = game.career;
    GarageForm& form = game.garageForm;
    if (hasCar(career)) {
        return game.messages.tell("Aja ensin käytössä oleva autosi talliin..");
    }
    if (form.pickedCar.empty()) {
        return game.messages.tell("Et ole valinnut yhtään autoa tallistasi");
    }
    // A picked name with another extension is not opened, and so not removed further down either.
    const auto file = hasExtension(form.pickedCar, extension)
                          ? readFile(game.folder, form.pickedCar, largestFile)
                          : std::nullopt;
    const auto parked = file ? readGarageFile(*file) : std::nullopt;
    if (!parked) {
        return game.messages.tell("Autoa ei voitu ottaa tallista: tiedosto puuttuu tai on vioittunut.");
    }
    // A file may hold no car number; that ends in the same refusal as a number without a picture.
    const CarPicture picture = parked->car ? parkedCar(*parked->car, game.shop.ownCar) : CarPicture();
    if (picture.empty()) {
        return game.messages.tell(parked->car == ownDesignNumber
                                      ? "Oma autosi ei ole nyt autokaupan listalla, joten sitä ei saa ulos "
                                        "tallista. Lisää se ensin myyntilistalle editorissa."
                                      : "Tämän auton kuvaa ei löydy, joten sitä ei saa ulos tallista.");
    }
    // Removed before the career changes: if this fails, the car stays in the garage alone and does
    // not exist twice.
    if (!removeFile(game.folder, form.pickedCar)) {
        return game.messages.tell("Autoa ei voitu ottaa tallista: tiedostoa ei voitu poistaa.");
    }
    form.pickedCar.clear();
    form.carShown = true;

    // Merged from the spares held now, so it has to read them before they are replaced.
    replaceSpares(game, sparesAfterTakeOut(parked->lists.spares, career.car.spares));
    career.car.lists = parked->lists.lists;
    career.performance.power = parked->power;
    career.car.weight = parked->weight;
    restoreCarBlock(career, parked->carBlock);
    setCarPicture(game, picture);

    refreshGarageList(game);
    // Comes after the parts, the machining and the setup are back, so that it counts the restored
    // car.
    recountPerformance(career);
    game.messages.tell("Auto ajettu tallista");
}

} // namespace sprintys
