/*
 * Carries the car's picture between the career and bitmap files in the game's folder. Export
 * encodes the picture and writes it under the name in the box. Import takes two steps that share
 * the garage form: pickBitmap loads a file into the preview, and importCarPicture hands the
 * previewed picture to the car.
 */
#include "shell/car_bitmaps.h"

#include "common/files.h"

namespace sprintys {
namespace {

constexpr std::string_view extension = ".bmp";

} // namespace

void togglePicturePanel(Game& game) {
    game.screen.toggle(Window::PicturePanel);
    // Asked after the toggle, so the folder is read again on opening and not on closing.
    if (game.screen.isShown(Window::PicturePanel)) {
        refreshBitmapList(game);
    }
}

void closePicturePanel(Game& game) {
    game.screen.hide(Window::PicturePanel);
}

void explainPictureFiles(Game& game) {
    game.messages.tell(
        "Tällä editointi-ikkunalla voit ensin tallentaa autosi .bpm muotoon, josta voit sitten "
        "MS-paintilla maalata/rakentaa autosi ulkonäköä. Auton ulkonäkö ei tallennu mihinkään "
        "jos et tee uutta autoa editoudusta autostasi autokaupassa, silloin voit myydä ja "
        "tallentaa autosi.");
}

void refreshBitmapList(Game& game) {
    game.garageForm.bitmaps = listFiles(game.folder, extension);
}

void nameBitmap(Game& game, std::string name) {
    game.garageForm.bitmapName = std::move(name);
}

void exportCarPicture(Game& game) {
    const CarPicture& car = game.career.car.picture;
    if (car.empty()) {
        return game.messages.tell("Sinulla ei ole autoa, jonka kuvan voisi tallentaa.");
    }
    GarageForm& form = game.garageForm;
    // Added before the check, so a refused name stays in the box with its ending.
    form.bitmapName += extension;
    if (!isPlainFileName(form.bitmapName)) {
        return game.messages.tell("Nimessä ei saa olla kauttaviivoja eikä erikoismerkkejä");
    }
    const std::string bitmap = game.bitmaps.encode(car);
    // An empty result from the encoder counts as a failed write, and replaceFile is not reached: a
    // file already there keeps its picture.
    switch (bitmap.empty() ? Written::Failed : replaceFile(game.folder, form.bitmapName, bitmap)) {
    case Written::Done: return refreshBitmapList(game);
    case Written::NameTooLong:
        return game.messages.tell(
            "Kuvaa ei voitu tallentaa, koska nimi on liian pitkä. Kirjoita lyhyempi nimi.");
    case Written::NameTaken:
    case Written::Failed:
        return game.messages.tell(
            "Kuvaa ei voitu tallentaa. Kansio voi olla kirjoitussuojattu tai levy täynnä.");
    }
}

void pickBitmap(Game& game, std::string_view fileName) {
    GarageForm& form = game.garageForm;
    form.bitmapName = fileName;
    // A file that does not load changes the name box alone: the preview and its file name stay
    // with the last picture that loaded.
    if (auto picture = loadCarBodyBitmap(game, fileName)) {
        form.bitmapPreview = std::move(*picture);
        form.bitmapPreviewFile = fileName;
    }
}

void importCarPicture(Game& game) {
    const CarPicture& picture = game.garageForm.bitmapPreview;
    if (picture.empty()) {
        return game.messages.tell("Valitse ensin .bmp tiedosto listasta.");
    }
    setCarPicture(game, picture);
    game.garageForm.carShown = true; // also over a garage that showed no car
}

} // namespace sprintys
