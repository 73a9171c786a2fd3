#pragma once

#include "common/vehicle.h"

#include <QRgb>

namespace sprintys::vehicle_art {

enum class Body {
    // Cars with a full body, which all share one way of painting.
    Microcar,
    Hatchback,
    RoundHatchback,
    Liftback,
    OneBox,
    Beetle,
    Teardrop,
    VintageCoupe,
    Cruiser,
    ClassicSaloon,
    BoxSaloon,
    Saloon,
    Estate,
    Coupe,
    Fastback,
    Muscle,
    RearEngined,
    Supercar,
    Roadster,
    ClassicRoadster,
    Speedster,
    Pickup,
    ClassicPickup,
    Van,
    TouringCar,
    FunnyCar,
    BubbleFunnyCar,
    // Vehicles with a drawing of their own, which have no body plan.
    HotRod,
    Lorry,
    Dragster,
    Slingshot,
    Lawnmower,
    Tractor,
    Motorcycle,
};

enum class Livery {
    Plain,
    TwinStripes,
    WideStripe,
    OffsetStripes,
    SideStripes,
    Flanks,
    TailBand,
    BonnetPanel,
    Arrow,
    Chevrons,
    Sash,
    Chequers,
    Flames,
    Scallops,
    Lightning,
    Rays,
    Stars,
    Flowers,
    Rust,
};

enum class Lamps { Square, Round, TwinRound, Rally, Slim, Swept, Oval, PopUp };
enum class Bumpers { Painted, Plastic, Chrome, Splitter, BullBar };
enum class Bonnet { Plain, Creased, ChromeStrip, Bulge, Scoop, TwinScoops, Louvres, Vents, Blower };
enum class Roof {
    Plain,
    Contrast,
    Sunroof,
    Glass,
    TBar,
    Folding,
    Ribbed,
    Rails,
    Luggage,
    SkiBox,
    Surfboard,
    Aerial,
    Vent,
    TaxiSign,
    LightBar
};
enum class Tail {
    Plain,
    Lip,
    RoofSpoiler,
    Wing,
    RaceWing,
    DragWing,
    WhaleTail,
    Slats,
    EngineGrille,
    Fins,
    SpareWheel,
    Timber
};

struct Style {
    Vehicle vehicle{};
    Body body{};
    QRgb paint{};
    /// The colour of the livery, and of seats, wings and a contrasting roof.
    QRgb accent = 0xf4f5f2;
    Livery livery = Livery::Plain;
    Lamps lamps = Lamps::Square;
    Bumpers bumpers = Bumpers::Painted;
    Bonnet bonnet = Bonnet::Plain;
    Roof roof = Roof::Plain;
    Tail tail = Tail::Plain;
    /// 0 for a vehicle that carries none.
    int raceNumber = 0;
};

const Style& styleOf(Vehicle vehicle);

} // namespace sprintys::vehicle_art
