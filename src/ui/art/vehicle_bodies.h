#pragma once

#include "ui/art/vehicle_styles.h"

#include <QPainterPath>

namespace sprintys::vehicle_art {

// Every width here is measured from the centre line, and every other length from the tail.

inline constexpr double tailTip = 3;
inline constexpr double noseTip = 96.5;

struct EndPlan {
    double width;
    /// How far the corners stand back from the tip.
    double sweep;
    double rounding;
};

struct CabinPlan {
    double rear{};
    double roofRear{};
    double roofFront{};
    /// Where the windscreen meets the bonnet.
    double cowl{};
    double width{};
    double roofWidth{};
    /// How much the glass curves.
    double bow{};
    /// 0 for a panelled side, with glass in the door only.
    int sideWindows = 2;
};

enum class Layout { Closed, Open, LoadBed };
enum class Wings { Flush, Flared, Separate };
enum class Engine { Front, Middle, Rear };
/// A drag chassis also has open exhausts, and carries a shell in one piece.
enum class Chassis { Road, WideTyred, Drag };

struct BodyPlan {
    Body body{};
    EndPlan tail{};
    EndPlan nose{};
    double hips = 28.5;
    double waist = 28;
    double shoulders = 28.5;
    CabinPlan cabin;
    Layout layout = Layout::Closed;
    Wings wings = Wings::Flush;
    Engine engine = Engine::Front;
    Chassis chassis = Chassis::Road;
};

inline constexpr double rearAxle = 22;
inline constexpr double frontAxle = 77;

/// Only the cars with a full body have a plan.
const BodyPlan& planOf(Body body);

/// The body without any separate wings.
QPainterPath hullOutline(const BodyPlan& plan);
QPainterPath rightRearWing();
QPainterPath rightFrontWing();
QPainterPath silhouette(const BodyPlan& plan);

} // namespace sprintys::vehicle_art
