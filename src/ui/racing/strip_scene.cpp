/*
 * Draws the quarter-mile strip and repaints as little of it as it can. show() condenses the Game
 * into a Sight, compares it with the last one and collects the changed places in dirty_, which go
 * to paintEvent() at most about once per display frame. Painting lists sprites from the Game and
 * copies cached pictures at whole device pixels. drawAhead() prepares such pictures while the
 * strip is hidden; they are found again only if both sides ask with the same key and pixel size.
 */
#include "ui/racing/strip_scene.h"

#include "economy/sponsors.h"
#include "racing/dashboard.h"
#include "ui/car_picture_box.h"
#include "ui/pictures.h"
#include "ui/racing/race_scene.h"
#include "ui/sponsor_pictures.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace sprintys::ui {
namespace {

// The scene in twips. The road lies at (3960, 10) of the window; everything here is placed from the road's
// top left corner. The surroundings are drawn ten twips to a unit, with the road in their middle.
constexpr QRectF road{0, 0, 2400, 8640};
// The page's height always stands for this many twips, which fixes the scale: at 1737 pixels high,
// a twip is 1737 / 8685 = 0.2 pixels.
constexpr double sceneHeight = 8685;
constexpr double surroundingsWidth = 20800;
constexpr double surroundingsHeight = 8680;
constexpr QPointF roadInWindow{3960, 10};
constexpr QPointF backgroundInWindow{2560, 0};
constexpr int surroundingsCount = 6;

constexpr QRectF dashboard{120, 3240, 2120, 1840};
// Inside the dashboard.
constexpr std::array<QPointF, 3> lightPlaces{QPointF{120, 0}, QPointF{720, 0}, QPointF{1320, 0}};
constexpr double lightSide = 495;
constexpr QRectF analogTachometer{295, 1080, 1635, 735};
constexpr QRectF digitalTachometer{0, 1080, 2022, 375};
constexpr QRectF gauges{310, 540, 1500, 500};
constexpr std::array<QPointF, 3> gaugeCentres{QPointF{245, 250}, QPointF{745, 250}, QPointF{1245, 250}};
constexpr double gaugeNeedleWidth = 22;
constexpr double tachometerNeedleWidth = 28;
constexpr QRectF dice{1700, 330, 400, 560};
// Measured from the tachometer's corner. Its top is -15 and its height 1000, against the
// tachometer's 735, so it reaches past both edges and addDashboard() cuts it there.
constexpr QRectF rallyWheel{555, 285 - 300, 1000, 1000}; // its 200-pixel square, drawn inside the tachometer

// The nitrous bar lies left of the road at (1440, 120) of the window; its frame holds the bar in its slot.
constexpr QPointF nitrousBar{1440 - roadInWindow.x(), 120 - roadInWindow.y()};
constexpr double nitrousBarHeight = 160;
// Works out at (-2960, -10), 1400 by 440 twips. The negative x is left of the road, and -10 is the
// window's top edge, because the road starts 10 twips down.
constexpr QRectF nitrousFrame{nitrousBar.x() - 440, nitrousBar.y() - 120, 1400, 440};

/// The cars are painted within these twips, to a little past the finish.
constexpr QRectF carsShown = road.adjusted(0, -200, 0, 400);

/// The rows of the extra gauges' tables are fewer than this; a row past a table's end shows its last.
constexpr std::size_t gaugeRows = 12;

// Off leaves the switch for the last return, which also serves a value outside the enumeration.
// With no default label, a compiler can warn when a new light is left out.
const char* lightPicture(Light light) {
    switch (light) {
    case Light::Red: return "race/light_red";
    case Light::Green: return "race/light_green";
    case Light::Off: break;
    }
    return "race/light_off";
}

QRectF carBox(const RaceCar& car) {
    return {car.left, car.top, static_cast<double>(car.width()), static_cast<double>(car.length())};
}

/// The sticker's place on a car of this box, in twips from the car's top left corner.
QRectF stickerOn(const QSizeF& car) {
    // The margins of 0.27 on either side of 0.46 centre the sticker. On a car of 1000 by 2000
    // twips it lies at (270, 1200) and is 460 wide and about 256 high.
    const double width = car.width() * 0.46;
    return {car.width() * 0.27, car.height() * 0.6, width, width * 60 / 108};
}

// Corner and size are rounded apart, so a moving picture keeps its size. A width of 20.4 is 20
// pixels at left 10.4 and at 10.6; rounding both edges would give 21 and then 20, and each new
// size would need a new picture.
QRect wholePixels(const QRectF& exact) {
    return {QPoint(qRound(exact.left()), qRound(exact.top())),
            QSize(qRound(exact.width()), qRound(exact.height()))};
}

/// The strip's places on a page of a size, in device pixels.
class StripPlaces {
public:
    // Takes the page in logical pixels and works in device pixels. road_ is computed from scale_,
    // which must therefore stay declared before it. For a page of 1600 by 1737 at ratio 1 the
    // scale is 0.2, the road is 480 pixels wide, and its corner lies at (800 - 240, 10 * 0.2) =
    // (560, 2).
    StripPlaces(QSize page, qreal ratio)
        : page_(page),
          ratio_(ratio),
          scale_(page.height() / sceneHeight * ratio),
          road_(page.width() / 2.0 * ratio - road.width() / 2 * scale_, roadInWindow.y() * scale_) {}

    QSize page() const { return (QSizeF(page_) * ratio_).toSize(); }
    double scale() const { return scale_; } // device pixels per twip
    /// A picture's place: at whole pixels, its size the same wherever it stands.
    QRect pixels(const QRectF& twips) const { return within(QPoint(0, 0), twips, road_); }
    /// The place of a picture given in twips from the top left corner of another, which lies at `outer`: the
    /// two move as one.
    QRect inside(const QRect& outer, const QRectF& twips) const { return within(outer.topLeft(), twips, {}); }
    /// The road's twips to device pixels, for whatever is painted over the whole scene.
    QTransform transform() const {
        // QTransform applies the later call first: a point is scaled and then moved, so the
        // translation is already in device pixels.
        QTransform toPixels;
        toPixels.translate(road_.x(), road_.y());
        toPixels.scale(scale_, scale_);
        return toPixels;
    }

private:
    // The offset is rounded before the whole-pixel origin is added. A sticker thus keeps the same
    // pixel offset on its car wherever the car stands, instead of shifting by a pixel as it moves.
    QRect within(QPoint origin, const QRectF& twips, QPointF offset) const {
        const QRect whole = wholePixels(QRectF(offset + twips.topLeft() * scale_, twips.size() * scale_));
        return whole.translated(origin);
    }

    QSize page_;
    qreal ratio_;
    double scale_;
    QPointF road_; // where the road's top left corner lies
};

using Piece = RaceArt::Piece;

// The size belongs to the key, so one picture at two sizes is two entries. The dice, 400 by 560
// twips, become "race/dice@80x112" at a scale of 0.2.
QString keyOf(const QString& what, QSize pixels) {
    return QStringLiteral("%1@%2x%3").arg(what).arg(pixels.width()).arg(pixels.height());
}

// Returns a recipe and draws nothing yet. The lambda copies the page size and the transform rather
// than referring to places, so it can run after that object is gone.
Piece stripBackground(int surroundings, const StripPlaces& places) {
    const QSize page = places.page();
    const QTransform toPixels = places.transform();
    return {.key = keyOf(QStringLiteral("strip %1").arg(surroundings), page),
            .draw =
                [surroundings, page, toPixels] {
                    QImage drawn(page, QImage::Format_RGB32);
                    // The format has no transparency, and a very wide page reaches beyond the
                    // surroundings: at a scale of 0.2 they cover 4160 pixels. What lies outside
                    // stays black.
                    drawn.fill(Qt::black);
                    QPainter painter(&drawn);
                    painter.setTransform(toPixels);
                    // The surroundings' road runs down their middle, under ours.
                    const double top = backgroundInWindow.y() - roadInWindow.y();
                    // Runs from x = (2400 - 20800) / 2 = -9200 to 11600, whose middle, 1200, is
                    // also the middle of the road.
                    const QRectF around((road.width() - surroundingsWidth) / 2, top, surroundingsWidth,
                                        surroundingsHeight);
                    paintPicture(painter, QStringLiteral("race/surroundings_%1").arg(surroundings), around);
                    paintPicture(painter, "race/strip_road", road);
                    painter.end();
                    return drawn;
                },
            .packed = true};
}

Piece picturePiece(const QString& name, QSize pixels) {
    return {.key = keyOf(name, pixels), .draw = [name, pixels] { return drawPicture(name, pixels); }};
}

/// A tyre mark is one picture stretched down the strip, drawn once as long as the strip; a mark as long as it
/// has grown is that picture scaled, which takes far less than drawing it anew at every length.
Piece markAlongTheStrip(const StripPlaces& places, int width) {
    // Only the width varies; the height is that of the whole road, for example 1728 pixels at a
    // scale of 0.2.
    return picturePiece("race/tyre_mark", QSize(width, places.pixels(road).height()));
}

Piece markPiece(const QImage& alongTheStrip, QSize pixels) {
    // The word "scaled" keeps this key apart from the full-length mark's, even at an equal size.
    // The image is captured by value, which is cheap because QImage shares its pixels until one
    // copy is changed.
    return {.key = keyOf("race/tyre_mark scaled", pixels), .draw = [alongTheStrip, pixels] {
                return alongTheStrip.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            }};
}

Piece carPiece(const CarPicture& car, QSize pixels) {
    return {.key = keyOf(QStringLiteral("car ") + pictureKey(car), pixels),
            .draw = [car, pixels] { return drawCarPicture(car, pixels); }};
}

/// A picture where it is shown, and the part of the scene that it may cover.
struct Sprite {
    // Not owned: this is the address of the picture that RaceArt returned, so a sprite is meant
    // for the one paint that made it.
    const QImage* picture;
    QRect place;
    QRect within;
};

/// A needle from one point to another, in device pixels, drawn as a picture of its own.
struct Needle {
    Piece piece;
    QRect place;
};

Needle needle(QPointF from, QPointF to, double width) {
    // The end may lie left of or above the start, which normalized() sorts out. The margin of a
    // full width leaves room for the round caps and the soft edge.
    const QRectF bounds = QRectF(from, to).normalized().adjusted(-width, -width, width, width);
    // Rounds outwards to whole pixels. A needle from (10.3, 20) to (4.5, 8.2) of width 2 has
    // bounds from (2.5, 6.2) to (12.3, 22), so its picture starts at (2, 6) and measures 11 by 16.
    const QPoint origin(static_cast<int>(std::floor(bounds.left())),
                        static_cast<int>(std::floor(bounds.top())));
    const QSize size(static_cast<int>(std::ceil(bounds.right())) - origin.x(),
                     static_cast<int>(std::ceil(bounds.bottom())) - origin.y());
    const QPointF start = from - origin;
    const QPointF end = to - origin;
    // The ends are taken relative to the picture, and two decimals tell one needle from another.
    // The same reading on the same page gives the same key, so a needle drawn ahead is found
    // again.
    const QString key = QStringLiteral("needle %1 %2 %3 %4 %5")
                            .arg(start.x(), 0, 'f', 2)
                            .arg(start.y(), 0, 'f', 2)
                            .arg(end.x(), 0, 'f', 2)
                            .arg(end.y(), 0, 'f', 2)
                            .arg(width, 0, 'f', 2);
    return {.piece = {.key = keyOf(key, size),
                      .draw =
                          [start, end, width, size] {
                              QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
                              drawn.fill(Qt::transparent);
                              QPainter painter(&drawn);
                              painter.setRenderHint(QPainter::Antialiasing);
                              painter.setPen(
                                  QPen(QColor(0xff, 0x4a, 0x2a), width, Qt::SolidLine, Qt::RoundCap));
                              painter.drawLine(start, end);
                              painter.end();
                              return drawn;
                          }},
            .place = QRect(origin, size)};
}

/// The dashboard's instruments on a page, in device pixels.
struct DashboardPlaces {
    // board has to stay declared before the instruments, which are placed from its rounded corner.
    // The wheel is given from the tachometer's corner, so it is first moved by (295, 1080) to
    // count from the dashboard's.
    explicit DashboardPlaces(const StripPlaces& places)
        : scale(places.scale()),
          board(places.pixels(dashboard)),
          analog(places.inside(board, analogTachometer)),
          digital(places.inside(board, digitalTachometer)),
          gaugesAt(places.inside(board, gauges)),
          wheel(places.inside(board, rallyWheel.translated(analogTachometer.topLeft()))),
          diceAt(places.inside(board, dice)) {
        for (std::size_t light = 0; light < lights.size(); ++light) {
            lights.at(light) = places.inside(board, {lightPlaces.at(light), QSizeF(lightSide, lightSide)});
        }
    }

    // Both ends come in twips from the tachometer's corner. Drawing ahead and painting both go
    // through here, which is what makes their keys agree.
    Needle tachometerNeedle(int revs) const {
        const TwipPoint end = tachometerNeedleEnd(revs);
        return needle(analog.topLeft() + QPointF(needleStart.x, needleStart.y) * scale,
                      analog.topLeft() + QPointF(end.x, end.y) * scale, tachometerNeedleWidth * scale);
    }
    Needle gaugeNeedle(std::size_t gauge, TwipPoint end) const {
        return needle(gaugesAt.topLeft() + gaugeCentres.at(gauge) * scale,
                      gaugesAt.topLeft() + QPointF(end.x, end.y) * scale, gaugeNeedleWidth * scale);
    }

    double scale;
    QRect board;
    std::array<QRect, 3> lights{};
    QRect analog;
    QRect digital;
    QRect gaugesAt;
    QRect wheel;
    QRect diceAt;
};

/// The still pictures of the dashboard and the nitrous bar, and every place of the needles.
std::vector<Piece> instruments(const StripPlaces& places) {
    const DashboardPlaces board(places);
    // Each size is worked out as addDashboard() and addNitrous() do it. A size that differed by
    // one pixel would give another key, and the picture would have to be drawn during the race.
    std::vector<Piece> pieces{
        picturePiece("race/dashboard", board.board.size()),
        picturePiece("race/gauges", board.gaugesAt.size()),
        picturePiece("race/tacho_analog", board.analog.size()),
        picturePiece("race/tacho_digital", board.digital.size()),
        picturePiece("race/tacho_digital_lit", board.digital.size()),
        picturePiece("race/rally_wheel", board.wheel.size()),
        picturePiece("race/dice", board.diceAt.size()),
        picturePiece("race/nitrous_frame", places.pixels(nitrousFrame).size()),
        picturePiece(
            "race/nitrous_fill",
            places.pixels(QRectF(nitrousBar, QSizeF(NitrousBar::fullWidth, nitrousBarHeight))).size()),
    };
    for (const Light light : {Light::Off, Light::Red, Light::Green}) {
        // The size of one light serves all three, because wholePixels() rounds a size without
        // regard to its position.
        pieces.push_back(picturePiece(lightPicture(light), board.lights.front().size()));
    }
    // The upper bound is included, so there is one needle for each whole number of revs from 0 to
    // highestRevs.
    for (int revs = 0; revs <= highestRevs; ++revs) {
        pieces.push_back(board.tachometerNeedle(revs).piece);
    }
    // Three needles a row make 36 pieces; rows past the end of a table repeat the key of its last
    // row.
    for (std::size_t row = 0; row < gaugeRows; ++row) {
        pieces.push_back(board.gaugeNeedle(0, fuelNeedleEnd(row)).piece);
        pieces.push_back(board.gaugeNeedle(1, oilNeedleEnd(row)).piece);
        pieces.push_back(board.gaugeNeedle(2, temperatureNeedleEnd(row)).piece);
    }
    return pieces;
}

/// A car's pictures: the car itself, and each sticker it may carry.
void addCar(std::vector<Piece>& pieces, const StripPlaces& places, const CarPicture& car,
            std::span<const Sponsor> stickers) {
    if (car.empty()) {
        return;
    }
    // Only the size of this car is used, so its position does not matter: the rounded size is the
    // same anywhere on the strip.
    const RaceCar standing{.picture = car};
    const QRect place = places.pixels(carBox(standing));
    pieces.push_back(carPiece(car, place.size()));
    const QSize sticker = places.inside(place, stickerOn(carBox(standing).size())).size();
    for (const Sponsor sponsor : stickers) {
        pieces.push_back(picturePiece(sponsorPicture(sponsor), sticker));
    }
}

/// What is shown over the surroundings, in the order it is painted.
class Sprites {
public:
    // Both references are kept, so the art and the places must outlive this object.
    Sprites(RaceArt& art, const StripPlaces& places) : art_(art), places_(places) {}

    const StripPlaces& places() const { return places_; }
    QRect everywhere() const { return {QPoint(0, 0), places_.page()}; }

    /// The piece at its place, shown only within `within`.
    void add(const Piece& piece, const QRect& place, const QRect& within) {
        // The test comes before the picture is asked for, so nothing is drawn for a sprite that
        // would be out of sight.
        if (!place.isEmpty() && place.intersects(within)) {
            shown_.push_back({&art_.picture(piece), place, within});
        }
    }
    void add(const QString& picture, const QRect& place, const QRect& within) {
        add(picturePiece(picture, place.size()), place, within);
    }
    void add(const QString& picture, const QRect& place) { add(picture, place, everywhere()); }
    void add(const Needle& needle) { add(needle.piece, needle.place, everywhere()); }
    void addMark(const QRect& place) {
        // A mark that rounds to no width or no length has no picture to scale.
        if (!place.isEmpty()) {
            add(markPiece(art_.picture(markAlongTheStrip(places_, place.width())), place.size()), place,
                everywhere());
        }
    }

    /// Whatever lies in this area of the page, in device pixels.
    void paint(QPainter& painter, const QRect& area) const {
        // Sprites are painted in the order they were added, later ones over earlier ones.
        for (const Sprite& sprite : shown_) {
            // The visible part is moved back into the picture's own coordinates to find its
            // source. For a sprite at (100, 50) of which the part from (110, 60) shows, copying
            // starts at (10, 10) of the picture.
            const QRect shown = sprite.place & sprite.within & area;
            if (!shown.isEmpty()) {
                painter.drawImage(shown.topLeft(), *sprite.picture,
                                  shown.translated(-sprite.place.topLeft()));
            }
        }
    }

private:
    RaceArt& art_;
    const StripPlaces& places_;
    std::vector<Sprite> shown_;
};

/// On the road: the tyre marks, the slick and the cars.
void addTrack(Sprites& sprites, const Game& game) {
    const RaceSetup& strip = game.strip;
    const StripPlaces& places = sprites.places();
    for (const TyreMarks& marks : {strip.playerMarks, strip.opponentMarks}) {
        for (const auto& [shown, left] :
             {std::pair{marks.leftShown, marks.leftMark}, {marks.rightShown, marks.rightMark}}) {
            if (shown) {
                sprites.addMark(places.pixels({static_cast<double>(left), static_cast<double>(marks.top),
                                               static_cast<double>(marks.width), marks.length}));
            }
        }
    }
    if (strip.slick.shown) {
        sprites.add("race/oil_slick",
                    places.pixels({strip.slick.left, strip.slick.top, static_cast<double>(strip.slick.width),
                                   static_cast<double>(strip.slick.height)}));
    }
    const QRect carsWithin = places.pixels(carsShown);
    // The opponent comes first, so the player's car is painted over it where they overlap.
    for (const RaceCar* car : {&strip.opponent, &strip.player}) {
        const QRectF box = carBox(*car);
        // The limit is 8640 + 2000 = 10640 twips, while carsShown ends at 9040, so a car skipped
        // here could not have been seen.
        if (box.top() > road.bottom() + 2000 || car->picture.empty()) {
            continue; // far past the finish
        }
        const QRect place = places.pixels(box);
        sprites.add(carPiece(car->picture, place.size()), place, carsWithin);
        if (car->sticker) {
            sprites.add(sponsorPicture(*car->sticker), places.inside(place, stickerOn(box.size())),
                        carsWithin);
        }
    }
}

void addTachometer(Sprites& sprites, const Game& game, const DashboardPlaces& board) {
    const Dashboard& shown = game.strip.dashboard;
    switch (game.display.shown) {
    case Tachometer::Analog:
        sprites.add("race/tacho_analog", board.analog);
        sprites.add(board.tachometerNeedle(shown.needleRevs));
        break;
    case Tachometer::Digital: {
        sprites.add("race/tacho_digital", board.digital);
        // The lit picture is always the full size and is only cut to this width, so a moving bar
        // needs no new pictures. A bar of 1000 twips shows 200 pixels at a scale of 0.2.
        const int lit = qRound(tachometerBarWidth(shown.barRevs) * sprites.places().scale());
        sprites.add("race/tacho_digital_lit", board.digital,
                    QRect(board.digital.topLeft(), QSize(lit, board.digital.height())));
        break;
    }
    case Tachometer::ConstantRevs: break;
    }
}

void addDashboard(Sprites& sprites, const Game& game) {
    const RaceSetup& strip = game.strip;
    if (!strip.dashboard.shown) {
        return;
    }
    const CarAccessories& accessories = game.career.car.accessories;
    const DashboardPlaces board(sprites.places());
    sprites.add("race/dashboard", board.board);
    for (std::size_t light = 0; light < board.lights.size(); ++light) {
        sprites.add(lightPicture(strip.lights.at(light)), board.lights.at(light));
    }
    if (accessories.gauges) {
        const Dashboard& shown = strip.dashboard;
        sprites.add("race/gauges", board.gaugesAt);
        sprites.add(board.gaugeNeedle(0, fuelNeedleEnd(shown.fuelRow)));
        sprites.add(board.gaugeNeedle(1, oilNeedleEnd(shown.oilRow)));
        sprites.add(board.gaugeNeedle(2, temperatureNeedleEnd(shown.temperatureRow)));
    }
    addTachometer(sprites, game, board);
    if (showsRallyWheel(game)) {
        // Added after the tachometer to lie over it, and clipped to the analog tachometer's
        // rectangle.
        sprites.add("race/rally_wheel", board.wheel, board.analog);
    }
    if (accessories.dice) {
        sprites.add("race/dice", board.diceAt);
    }
}

/// From the shot on; it stays, burnt down or not.
void addNitrous(Sprites& sprites, const NitrousBar& nitrous) {
    if (!nitrous.shown) {
        return;
    }
    const StripPlaces& places = sprites.places();
    sprites.add("race/nitrous_frame", places.pixels(nitrousFrame));
    // The bar keeps its full width here, matching the piece drawn ahead; the clip below shortens
    // it as the width falls.
    const QRect bar = places.pixels(QRectF(nitrousBar, QSizeF(NitrousBar::fullWidth, nitrousBarHeight)));
    const int burning = qRound(nitrous.width * places.scale());
    sprites.add("race/nitrous_fill", bar, QRect(bar.topLeft(), QSize(burning, bar.height())));
}

} // namespace

StripScene::StripScene(QWidget* page) : QWidget(page), nextFrame_(new QTimer(this)) {
    setObjectName("katu");
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is down, and the cursor would not change
    // over the dice.
    setMouseTracking(true);
    // Qt then does not clear the area before painting, so paintEvent() has to cover each pixel it
    // is asked for. It does so with the black fill or the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    nextFrame_->setObjectName("nextFrame");
    nextFrame_->setSingleShot(true);
    nextFrame_->setTimerType(Qt::PreciseTimer);
    connect(nextFrame_, &QTimer::timeout, this, &StripScene::updateMoving);
}

void StripScene::show(const Game& game) {
    // Pictures exist for the numbers 1 to 6 only: 0 becomes 1, and 9 becomes 6.
    const int surroundings = std::clamp(game.strip.surroundings, 1, surroundingsCount);
    // New surroundings change what lies under everything, so comparing sights is not enough and
    // the whole widget is painted.
    const bool first = game_ == nullptr || shownSurroundings_ != surroundings;
    // Only the address is kept, and paintEvent() reads through it later, so the Game must stay
    // alive while the scene can be painted.
    game_ = &game;
    shownSurroundings_ = surroundings;
    Sight sight = sightOf(game);
    if (first) {
        sight_ = std::move(sight);
        return update();
    }
    // Only what changed is painted again: where it stood, and where it stands.
    dirty_ += changed(sight_, sight);
    // The sight moves on even when no frame follows, so dirty_ has to gather the places of the
    // skipped ticks. A car going from A to B to C between two frames leaves all three in it.
    sight_ = std::move(sight);
    if (dirty_.isEmpty() || nextFrame_->isActive()) {
        return; // the frame to come shows this tick too
    }
    // At a 1 ms animation interval a frame for every tick would take the time of the ticks.
    const int frame = displayFrame(*this);
    // Before the first paint the clock is not valid, and counting a full frame as passed lets the
    // update go ahead at once. With a frame of 16 ms and 5 ms passed, the timer waits 11.
    const qint64 since = sincePainted_.isValid() ? sincePainted_.elapsed() : frame;
    if (since < frame) {
        return nextFrame_->start(static_cast<int>(frame - since));
    }
    updateMoving();
}

void StripScene::drawAhead(const Game& game, QSize page, qreal ratio) {
    const CareerState& career = game.career;
    // Gathers what the prepared pictures depend on, so that comparing it with the last request
    // tells whether they still fit.
    Ahead ahead{.page = page,
                .ratio = ratio,
                .player = career.car.picture,
                .sticker = career.sponsor.sticker,
                .opponent = career.nextOpponent.car.picture,
                .markWidths = {career.car.tyreMarkWidth, game.strip.playerMarks.width,
                               game.strip.opponentMarks.width}};
    // ahead_ is replaced only after these checks, so a request turned away because the page has
    // not settled is tried again at a later call.
    if (page.isEmpty() || (ahead == ahead_ && art_.keepsWhatWasDrawnAhead()) || !art_.pageSettled(page)) {
        return;
    }
    ahead_ = std::move(ahead);
    const StripPlaces places(page, ratio);
    std::vector<Piece> pieces = instruments(places);
    for (int surroundings = 1; surroundings <= surroundingsCount; ++surroundings) {
        pieces.push_back(stripBackground(surroundings, places));
    }
    std::vector<Sponsor> sticker;
    if (ahead_.sticker) {
        sticker.push_back(*ahead_.sticker);
    }
    for (const int width : ahead_.markWidths) {
        // Takes the same rounding path as a mark in addTrack(), so the pixel width agrees. Equal
        // widths only repeat a key.
        pieces.push_back(markAlongTheStrip(places, places.pixels(QRectF(0, 0, width, 1)).width()));
    }
    addCar(pieces, places, ahead_.player, sticker);
    // The opponent's sticker is not looked up here, so each one in opponentStickers is prepared.
    addCar(pieces, places, ahead_.opponent, opponentStickers);
    // The art works in device pixels, unlike the logical page size kept in ahead_.
    art_.drawAhead(places.page(), pieces);
}

// Holds what the painting reads from the Game and may change between ticks. Anything new that is
// painted has to be added here as well, or a change in it will not cause a repaint.
StripScene::Sight StripScene::sightOf(const Game& game) {
    const RaceSetup& strip = game.strip;
    const auto carSight = [](const RaceCar& car) {
        // The box is cut to the visible stretch, so a car moving wholly outside it keeps the same
        // empty box and costs no repaint.
        return Sight::Car{.box = carBox(car) & carsShown, .picture = car.picture, .sticker = car.sticker};
    };
    // A hidden mark is empty whatever its numbers are, so changes to it go unnoticed until it is
    // shown.
    const auto markSight = [](const TyreMarks& marks, bool shown, int left) -> std::optional<QRectF> {
        return shown ? std::optional(QRectF(left, marks.top, marks.width, marks.length)) : std::nullopt;
    };
    const TyreMarks& player = strip.playerMarks;
    const TyreMarks& opponent = strip.opponentMarks;
    Sight sight{.cars = {carSight(strip.opponent), carSight(strip.player)},
                .marks = {markSight(player, player.leftShown, player.leftMark),
                          markSight(player, player.rightShown, player.rightMark),
                          markSight(opponent, opponent.leftShown, opponent.leftMark),
                          markSight(opponent, opponent.rightShown, opponent.rightMark)},
                .slick = {},
                .board = {},
                .nitrous = {}};
    if (strip.slick.shown) {
        sight.slick = QRectF(strip.slick.left, strip.slick.top, strip.slick.width, strip.slick.height);
    }
    if (strip.dashboard.shown) {
        sight.board = Sight::Board{.dashboard = strip.dashboard,
                                   .lights = strip.lights,
                                   .shown = game.display.shown,
                                   .accessories = game.career.car.accessories,
                                   .wheel = showsRallyWheel(game)};
    }
    if (strip.nitrous.shown) {
        sight.nitrous = strip.nitrous.width;
    }
    return sight;
}

QRegion StripScene::changed(const Sight& before, const Sight& after) const {
    const QTransform toWidget = roadToWidget();
    QRegion region;
    const auto add = [&](const QRectF& twips) {
        if (!twips.isEmpty()) {
            // With the road at (560, 2) and a scale of 0.2, a box at (100, 1000) of 500 by 1500
            // twips maps to (580, 202), 100 by 300 pixels, and grows to (578, 200), 104 by 304.
            region += toWidget.mapRect(twips).toAlignedRect().adjusted(-2, -2, 2, 2); // the antialiased edge
        }
    };
    for (std::size_t car = 0; car < after.cars.size(); ++car) {
        if (before.cars.at(car) != after.cars.at(car)) {
            // The old place must be painted too, or the car would stay behind there as well.
            add(before.cars.at(car).box);
            add(after.cars.at(car).box);
        }
    }
    for (std::size_t mark = 0; mark < after.marks.size(); ++mark) {
        if (before.marks.at(mark) != after.marks.at(mark)) {
            // A mark that is absent on one side becomes an empty rectangle, which add() skips.
            add(before.marks.at(mark).value_or(QRectF()));
            add(after.marks.at(mark).value_or(QRectF()));
        }
    }
    if (before.slick != after.slick) {
        add(before.slick.value_or(QRectF()));
        add(after.slick.value_or(QRectF()));
    }
    if (before.board != after.board) {
        // One changed needle or light repaints the whole dashboard; its parts are not compared one
        // by one.
        add(dashboard);
    }
    if (before.nitrous != after.nitrous) {
        add(nitrousFrame);
    }
    return region;
}

void StripScene::updateMoving() {
    update(dirty_);
    // update() has taken its own copy of the region, so the next frame can start from an empty
    // one.
    dirty_ = {};
}

// The counterpart of StripPlaces::transform() in logical pixels, which update regions and mouse
// positions use. The two must keep the same geometry, or repaints and clicks would miss what is
// drawn.
QTransform StripScene::roadToWidget() const {
    const double scale = height() / sceneHeight;
    QTransform transform;
    transform.translate(width() / 2.0 - road.width() / 2 * scale, roadInWindow.y() * scale);
    transform.scale(scale, scale);
    return transform;
}

void StripScene::hideEvent(QHideEvent* event) {
    art_.letGoOfUnpacked(); // the packed surroundings stay for the next race
    QWidget::hideEvent(event);
}

void StripScene::paintEvent(QPaintEvent* event) {
    // Restarted before the work, so the time spent painting counts towards the frame.
    sincePainted_.start();
    QPainter painter(this);
    if (!game_) {
        return painter.fillRect(rect(), Qt::black);
    }
    const qreal ratio = devicePixelRatioF();
    const StripPlaces places(size(), ratio);
    // Never used by name, but it lives to the end of the function and so spans each request for a
    // picture and the copying.
    const RaceArt::Paint paint(art_, places.page());
    Sprites sprites(art_, places);
    // The dashboard lies on the road, so it has to come after the cars to cover them.
    addTrack(sprites, *game_);
    addDashboard(sprites, *game_);
    addNitrous(sprites, game_->strip.nitrous);

    // Only copies, at whole device pixels and each within one rectangle, which Qt's raster engine does
    // at once on this thread rather than resampling on its pool of threads.
    const QImage& background = art_.picture(stripBackground(shownSurroundings_, places));
    // Undoes Qt's scaling, so that one painter unit is one device pixel.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (const QRect& logical : event->region()) {
        // Rounds outwards: at ratio 1.5 a span from 3 with length 5 becomes 4.5 to 12, and then 4
        // to 12. Neighbouring areas may overlap by a pixel, which does no harm because each starts
        // again from the background.
        const QRect area =
            QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
        painter.setClipRect(area);
        painter.drawImage(area.topLeft(), background, area);
        sprites.paint(painter, area);
    }
}

bool StripScene::isOnDice(QPointF point) const {
    // The same conditions under which addDashboard() paints the dice, so dice that are not drawn
    // cannot be clicked.
    if (!game_ || !game_->career.car.accessories.dice || !game_->strip.dashboard.shown) {
        return false;
    }
    // The dice are placed from the dashboard's corner, which puts them at (1820, 3570) of the
    // road. The point is mapped back from widget pixels to twips to be compared with that.
    return dice.translated(dashboard.topLeft()).contains(roadToWidget().inverted().map(point));
}

void StripScene::mousePressEvent(QMouseEvent* event) {
    // Any mouse button counts.
    if (isOnDice(event->position())) {
        emit diceClicked();
    }
}

void StripScene::mouseMoveEvent(QMouseEvent* event) {
    setCursor(isOnDice(event->position()) ? handPointer() : arrowPointer());
}

} // namespace sprintys::ui
