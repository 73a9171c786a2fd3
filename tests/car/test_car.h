#pragma once

#include "common/game.h"
#include "support/recorded_messages.h"
#include "support/scripted_random.h"

namespace sprintys::testing {

/// Any file that starts like a Windows bitmap decodes to a tiny picture; anything else is damaged.
class TinyBitmaps final : public BitmapCodec {
public:
    std::optional<Bitmap> decode(std::string_view file) override {
        if (!file.starts_with("BM")) {
            return std::nullopt;
        }
        return Bitmap{{2, 2}, {0, 0, 0, 0}};
    }
    std::string encode(const CarPicture&) override { return "BM"; }
};

/// A game whose every draw is scripted, with the main window up.
struct TestGame {
    ScriptedRandom random{};
    RecordedMessages messages;
    TinyBitmaps bitmaps;
    Game game{random, messages, bitmaps, {}};

    TestGame() { game.screen.show(Window::Main); }
};

/// A front-wheel-drive Fiat Uno with a full set of parts, as it leaves the dealer.
inline void giveFiatUno(Game& game) {
    PlayerCar& car = game.career.car;
    car.picture = Vehicle::FiatUno;
    car.weight = 1200;
    car.rearDrive = false;
    car.parts[PartKind::Engine] = "1.3s-4";
    car.parts[PartKind::CylinderHead] = "vakio kansi";
    car.parts[PartKind::Camshaft] = "vakio nokka";
    car.parts[PartKind::FuelSystem] = "vakio ruisku";
    car.parts[PartKind::Gearbox] = "4-v";
    car.parts[PartKind::ExhaustManifold] = "vakio sarja";
    car.parts[PartKind::ExhaustPipes] = "vakio putkisto";
    car.parts[PartKind::Rims] = "13´";
    car.parts[PartKind::Tyres] = "vakio kumet";
    car.parts[PartKind::IntakeManifold] = "ruiskun imusarja";
    car.tyreLife = 14;
    game.shop.buffer.picture = car.picture;
}

} // namespace sprintys::testing
