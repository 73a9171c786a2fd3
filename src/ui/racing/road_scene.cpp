#include "ui/racing/road_scene.h"

#include "common/opponent_tables.h"
#include "racing/long_distance.h"
#include "ui/car_picture_box.h"
#include "ui/gate.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/sponsor_pictures.h"

#include <QImage>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace sprintys::ui {
namespace {

constexpr double roadWidth = 2415;
constexpr double roadHeight = 7815;

// The road picture is the middle of a tile that repeats down the road, its verges beside it; past them the
// fields. All in twips of the road.
constexpr double tileLeft = -2392;
constexpr double tileWidth = 7200;
constexpr double tileHeight = 1953;
constexpr double fieldsLeft = -9192;
constexpr double fieldsWidth = 20800;

// How far the road is smeared at each step of speed, in twips, and in how many copies.
constexpr std::array<double, 5> blurLengths{0, 150, 300, 480, 700};
constexpr int blurCopies = 12;

// The banner across the road: its panel, and the lights over it.
constexpr double bannerHeight = 650;
constexpr QRectF bannerPanel{215, 60, 1985, 470};
constexpr std::array<double, 3> lightLefts{240, 960, 1680};
constexpr double lightTop = 77;
constexpr double lightSide = 495;
constexpr double advertType = 360; // 18 point

constexpr QRectF distancePlate{840, 0, 735, 330};
constexpr double distanceType = 240; // 12 point

/// Room around a car for its shadow, in its widths.
constexpr double shadowRoom = 0.15;

using Piece = RaceArt::Piece;

QString keyOf(const QString& what, QSizeF logical, qreal ratio) {
    const QSize pixels = (logical * ratio).toSize();
    return QStringLiteral("%1@%2x%3").arg(what).arg(pixels.width()).arg(pixels.height());
}

/// A picture of assets/ at this size, sharp on a screen of this ratio.
Piece picturePiece(const QString& name, QSize logical, qreal ratio) {
    return {.key = keyOf(name, logical, ratio), .draw = [name, logical, ratio] {
                QImage drawn = drawPicture(name, (QSizeF(logical) * ratio).toSize());
                drawn.setDevicePixelRatio(ratio);
                return drawn;
            }};
}

QSize tileSizeAt(double scale) {
    return {std::max(1, qRound(tileWidth * scale)), std::max(1, qRound(tileHeight * scale))};
}

QSizeF carSize(const CarPicture& picture) {
    const Size size = picture.size();
    return QSizeF(size.width, size.height) * twipsPerPixel;
}

RoadSight::Car carSight(const RaceCar& car) {
    RoadSight::Car sight{.place = {}, .picture = car.picture, .sticker = car.sticker};
    const QSizeF size = carSize(car.picture);
    // A rival that drove off alone can be ten billion twips down the road.
    const bool inSight = std::isfinite(car.left) && std::isfinite(car.top) && car.top < roadHeight &&
                         car.top + size.height() > 0 && car.left < tileLeft + tileWidth &&
                         car.left + size.width() > tileLeft;
    if (!car.picture.empty() && inSight) {
        sight.place = QPointF(car.left, car.top);
    }
    return sight;
}

/// Where a car and its shadow are painted; nothing while it is out of sight.
QRectF carArea(const RoadSight::Car& car) {
    if (!car.place) {
        return {};
    }
    const QSizeF size = carSize(car.picture);
    const double room = shadowRoom * size.width();
    return QRectF(*car.place, size).adjusted(-room, -room, room, room);
}

/// Sharp below 400, then a step more every 200 up to 1000.
int blurAt(double speed) {
    return static_cast<int>(std::clamp((speed - 200) / 200, 0.0, blurLengths.size() - 1.0));
}

QString lightPicture(Light light) {
    switch (light) {
    case Light::Red: return "race/light_red";
    case Light::Green: return "race/light_green";
    case Light::Off: break;
    }
    return "race/light_off";
}

QColor colourOf(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

/// Bold type of the given height in pixels, made smaller where the text would not fit the width.
QFont fittedType(const QFont& base, double pixels, const QString& text, double width) {
    QFont font = base;
    font.setBold(true);
    font.setPixelSize(std::max(1, qRound(pixels)));
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    if (advance > width && advance > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(pixels * width / advance)));
    }
    return font;
}

/// A held arrow steers on as a desktop repeats a key: nothing for about half a second after it goes down,
/// so that a tap is one press, then about 30 presses a second.
constexpr int arrowRepeatDelay = 500;   // ms
constexpr int arrowRepeatInterval = 33; // ms
constexpr std::array<int, 2> arrows{Qt::Key_Left, Qt::Key_Right};
constexpr std::array<const char*, 2> arrowRepeatNames{"leftRepeat", "rightRepeat"};

std::optional<std::size_t> arrowOf(int key) {
    for (std::size_t arrow = 0; arrow < arrows.size(); ++arrow) {
        if (arrows.at(arrow) == key) {
            return arrow;
        }
    }
    return std::nullopt;
}

RoadKey roadKeyOf(int key) {
    switch (key) {
    case Qt::Key_Left: return RoadKey::Left;
    case Qt::Key_Right: return RoadKey::Right;
    case Qt::Key_Space: return RoadKey::Space;
    default: return RoadKey::Other;
    }
}

} // namespace

RoadSight sightOf(const LongRaceSetup& road) {
    RoadSight sight;
    sight.frame = std::clamp(road.shownFrame, 1, LongRaceSetup::frameCount);
    sight.blur = blurAt(road.player.speed);
    if (road.bannerTop < roadHeight && road.bannerTop + bannerHeight > 0) {
        sight.bannerTop = road.bannerTop;
    }
    sight.advert = road.advert;
    sight.lightsShown = road.lightsShown;
    sight.lights = road.lights;
    sight.metresLeft = road.metresLeft;
    sight.player = carSight(road.player);
    sight.rival = carSight(road.rival);
    return sight;
}

RoadScene::RoadScene(Gate& gate, QWidget* parent)
    : RaceScene("tie", QRectF(tileLeft, 0, tileWidth, roadHeight), parent), gate_(gate) {
    setFocusPolicy(Qt::StrongFocus);
    for (std::size_t arrow = 0; arrow < arrows.size(); ++arrow) {
        auto* repeat = new QTimer(this);
        repeat->setObjectName(arrowRepeatNames.at(arrow));
        repeat->setTimerType(Qt::PreciseTimer);
        connect(repeat, &QTimer::timeout, this, [this, arrow] { repeatArrow(arrow); });
        arrowRepeats_.at(arrow) = repeat;
    }
}

void RoadScene::show(const LongRaceSetup& road) {
    RoadSight sight = sightOf(road);
    if (sight == sight_) {
        return;
    }
    // While only the cars move, as on the rival's run alone, only where they were and are is painted.
    RoadSight carsKept = sight;
    carsKept.player = sight_.player;
    carsKept.rival = sight_.rival;
    if (carsKept == sight_) {
        for (const auto& [before, after] :
             {std::pair(&sight_.player, &sight.player), std::pair(&sight_.rival, &sight.rival)}) {
            if (*before != *after) {
                repaintSoon(carArea(*before));
                repaintSoon(carArea(*after));
            }
        }
    } else {
        repaintSoon(movingTwips());
    }
    sight_ = std::move(sight);
}

QRectF RoadScene::movingTwips() const {
    return {tileLeft, 0, tileWidth, roadHeight};
}

RaceArt::Piece RoadScene::still(QSize size, qreal ratio) const {
    const QRectF fields = toPixelsAt(QRectF(fieldsLeft, 0, fieldsWidth, roadHeight), size);
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    return {.key = keyOf("race/road_fields", size, ratio),
            .draw =
                [fields, pixels, ratio] {
                    QImage drawn(pixels, QImage::Format_RGB32);
                    drawn.fill(Qt::black);
                    QPainter painter(&drawn);
                    paintPicture(painter, "race/road_fields",
                                 QRectF(fields.topLeft() * ratio, fields.size() * ratio));
                    painter.end();
                    return drawn;
                },
            .packed = true};
}

RaceArt::Piece RoadScene::roadTile(int blur, QSize size, qreal ratio) const {
    const double length = blurLengths.at(static_cast<std::size_t>(blur)) * scaleAt(size) * ratio;
    const QSize tile = tileSizeAt(scaleAt(size));
    const QSize pixels = (QSizeF(tile) * ratio).toSize();
    return {.key = keyOf(QStringLiteral("race/road_tile blurred %1").arg(blur), tile, ratio),
            .draw =
                [blur, length, pixels, ratio] {
                    // Opaque, so that it is copied onto the screen rather than blended. At speed, the average
                    // of copies along the road, each shifted a little further; the tile wraps round.
                    const QImage sharp = drawPicture("race/road_tile", pixels);
                    QImage drawn(pixels, QImage::Format_RGB32);
                    drawn.fill(Qt::black);
                    {
                        QPainter painter(&drawn);
                        const int copies = blur == 0 ? 1 : blurCopies;
                        for (int copy = 0; copy < copies; ++copy) {
                            painter.setOpacity(1.0 / (copy + 1));
                            painter.setBrushOrigin(
                                QPointF(0, copies > 1 ? -length * copy / (copies - 1) : 0));
                            painter.fillRect(QRect(QPoint(0, 0), pixels), QBrush(sharp));
                        }
                    }
                    drawn.setDevicePixelRatio(ratio);
                    return drawn;
                },
            .packed = true};
}

void RoadScene::paintMoving(QPainter& painter) {
    const qreal ratio = devicePixelRatioF();
    // All at once, so that no step of speed has to wait for its picture in the middle of a race.
    for (int blur = 0; blur < static_cast<int>(blurLengths.size()); ++blur) {
        art().picture(roadTile(blur, size(), ratio));
    }
    const QImage& tile = art().picture(roadTile(sight_.blur, size(), ratio));
    const QSizeF tileSize = tile.deviceIndependentSize();
    const QRectF column = toPixels(movingTwips());
    const QRect covered = column.toAlignedRect();
    // Each frame shows the road a ninth of a tile further on: it runs up past the cars.
    const double along = tileSize.height() * (sight_.frame - 1) / LongRaceSetup::frameCount;
    painter.save();
    painter.setClipRect(covered);
    for (double top = column.top() - along; top < covered.bottom() + 1; top += tileSize.height()) {
        for (double left = column.left(); left < covered.right() + 1; left += tileSize.width()) {
            painter.drawImage(QPointF(std::round(left), std::round(top)), tile);
        }
    }
    painter.restore();

    paintCar(painter, sight_.rival);
    paintCar(painter, sight_.player);
    if (sight_.bannerTop) {
        paintBanner(painter, *sight_.bannerTop);
    }
    paintDistance(painter);
}

RaceArt::Piece RoadScene::carLook(const CarPicture& picture, std::optional<Sponsor> sticker, QSize size,
                                  qreal ratio) const {
    const QSizeF place = carSize(picture) * scaleAt(size);
    const double room = shadowRoom * place.width();
    const QSizeF look = place + QSizeF(2 * room, 2 * room);
    const QString key = QStringLiteral("road car %1 sticker %2")
                            .arg(pictureKey(picture))
                            .arg(sticker ? static_cast<int>(*sticker) : -1);
    return {
        .key = keyOf(key, look, ratio), .draw = [picture, sticker, place, room, look, ratio] {
            QImage drawn((look * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            drawn.setDevicePixelRatio(ratio);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF box(QPointF(room, room), place);

            // The sun stands high and a little behind: a soft shadow down the road and to the right.
            painter.setPen(Qt::NoPen);
            const QRectF body = box.adjusted(box.width() * 0.08, box.height() * 0.03, -box.width() * 0.08,
                                             -box.height() * 0.03)
                                    .translated(box.width() * 0.09, box.height() * 0.05);
            const double radius = box.width() * 0.3;
            for (const auto& [grow, alpha] : {std::pair(0.08, 20), std::pair(0.04, 26), std::pair(0.0, 34)}) {
                painter.setBrush(QColor(8, 12, 16, alpha));
                const double by = box.width() * grow;
                painter.drawRoundedRect(body.adjusted(-by, -by, by, by), radius, radius);
            }

            QImage car = drawCarPicture(picture, (box.size() * ratio).toSize());
            car.setDevicePixelRatio(ratio);
            painter.drawImage(box.topLeft(), car);
            if (sticker) {
                const double width = 0.46 * box.width();
                const QRectF on(box.left() + 0.27 * box.width(), box.top() + 0.6 * box.height(), width,
                                width * 60 / 108);
                QImage logo = drawPicture(sponsorPicture(*sticker), (on.size() * ratio).toSize());
                logo.setDevicePixelRatio(ratio);
                painter.drawImage(on.topLeft(), logo);
            }
            painter.end();
            return drawn;
        }};
}

void RoadScene::paintCar(QPainter& painter, const RoadSight::Car& car) {
    if (!car.place) {
        return;
    }
    const QRectF place = toPixels(QRectF(*car.place, carSize(car.picture)));
    const double room = shadowRoom * place.width();
    painter.drawImage(place.topLeft() - QPointF(room, room),
                      art().picture(carLook(car.picture, car.sticker, size(), devicePixelRatioF())));
}

void RoadScene::drawAhead(const Game& game, QSize page, qreal ratio) {
    const CareerState& career = game.career;
    Ahead ahead{.page = page,
                .ratio = ratio,
                .player = career.car.picture,
                .sticker = career.sponsor.sticker,
                .division = career.standings.longDistance.division};
    if (page.isEmpty() || (ahead == ahead_ && art().keepsWhatWasDrawnAhead()) || !art().pageSettled(page)) {
        return;
    }
    ahead_ = std::move(ahead);
    const double scale = scaleAt(page);
    std::vector<Piece> pieces{
        still(page, ratio),
        picturePiece("race/banner", (QSizeF(roadWidth, bannerHeight) * scale).toSize(), ratio)};
    for (int blur = 0; blur < static_cast<int>(blurLengths.size()); ++blur) {
        pieces.push_back(roadTile(blur, page, ratio));
    }
    for (const Light light : {Light::Off, Light::Red, Light::Green}) {
        pieces.push_back(
            picturePiece(lightPicture(light), (QSizeF(lightSide, lightSide) * scale).toSize(), ratio));
    }
    if (!ahead_.player.empty()) {
        pieces.push_back(carLook(ahead_.player, ahead_.sticker, page, ratio));
    }
    for (const OpponentCar& rival : opponentTable(ahead_.division)) { // the launch draws one of these
        pieces.push_back(carLook(rival.vehicle, std::nullopt, page, ratio));
    }
    art().drawAhead((QSizeF(page) * ratio).toSize(), pieces);
}

void RoadScene::paintBanner(QPainter& painter, double top) {
    const qreal ratio = devicePixelRatioF();
    const QRectF banner = toPixels(QRectF(0, top, roadWidth, bannerHeight));
    painter.drawImage(banner.topLeft(),
                      art().picture(picturePiece("race/banner", banner.size().toSize(), ratio)));

    // A blank banner has the black of a button's text.
    QColor background = Qt::black;
    QColor ink = Qt::white;
    QString caption;
    if (sight_.advert && *sight_.advert < adverts.size()) {
        const Advert& advert = adverts.at(*sight_.advert);
        background = colourOf(advert.background);
        ink = colourOf(advert.textColour);
        caption = toQt(advert.text);
    }
    const QRectF panel = toPixels(bannerPanel.translated(0, top));
    painter.fillRect(panel, background);
    QLinearGradient sheen(panel.topLeft(), panel.bottomLeft());
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 18));
    sheen.setColorAt(0.46, QColor(0, 0, 0, 0));
    sheen.setColorAt(1, QColor(0, 0, 0, 50));
    painter.fillRect(panel, sheen);
    if (!caption.isEmpty()) {
        painter.setFont(fittedType(font(), advertType * scale(), caption, panel.width() * 0.92));
        painter.setPen(QColor(0, 0, 0, 110));
        painter.drawText(panel.translated(0, std::max(1.0, panel.height() * 0.03)), Qt::AlignCenter, caption);
        painter.setPen(ink);
        painter.drawText(panel, Qt::AlignCenter, caption);
    }

    if (sight_.lightsShown) {
        for (std::size_t light = 0; light < lightLefts.size(); ++light) {
            const QRectF place = toPixels(QRectF(lightLefts[light], top + lightTop, lightSide, lightSide));
            painter.drawImage(place.topLeft(),
                              art().picture(picturePiece(lightPicture(sight_.lights.at(light)),
                                                         place.size().toSize(), ratio)));
        }
    }
}

void RoadScene::paintDistance(QPainter& painter) {
    const QRectF plate = toPixels(distancePlate);
    painter.setPen(QPen(QColor(20, 22, 25), std::max(1.0, 12 * scale())));
    painter.setBrush(QColor(64, 64, 64));
    painter.drawRect(plate);
    const QString metres = QString::number(sight_.metresLeft);
    painter.setFont(fittedType(font(), distanceType * scale(), metres, plate.width() * 0.9));
    painter.setPen(QColor(255, 255, 0));
    painter.drawText(plate, Qt::AlignCenter, metres);
}

bool RoadScene::event(QEvent* event) {
    // Tab is a key of the race like any other, not a step to another control.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return RaceScene::event(event);
}

void RoadScene::keyPressEvent(QKeyEvent* event) {
    event->accept();
    const bool pressed = held_.press(*event);
    // Before the press, which may end the race and hide the road: the hiding stops the repeat again.
    if (const auto arrow = arrowOf(event->key())) {
        QTimer& repeat = *arrowRepeats_.at(*arrow);
        if (pressed) {
            repeat.start(arrowRepeatDelay);
        } else if (!repeat.isActive()) {
            // Held from before the road had the keyboard, which only the desktop's repeats tell of: held
            // longer than the pause already.
            repeat.start(arrowRepeatInterval);
        }
    }
    if (pressed) {
        pressKey(event->key());
    }
}

void RoadScene::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    held_.release(*event);
    if (const auto arrow = arrowOf(event->key()); arrow && !held_.isHeld(event->key())) {
        arrowRepeats_.at(*arrow)->stop(); // the next press of it waits the whole pause again
    }
}

void RoadScene::pressKey(int key) {
    const RoadKey pressed = roadKeyOf(key);
    gate_.act([pressed](Game& game) { pressRoadKey(game, pressed); });
}

void RoadScene::repeatArrow(std::size_t arrow) {
    QTimer& repeat = *arrowRepeats_.at(arrow);
    if (!held_.isHeld(arrows.at(arrow))) {
        return repeat.stop();
    }
    if (repeat.interval() != arrowRepeatInterval) {
        repeat.setInterval(arrowRepeatInterval); // past the pause
    }
    pressKey(arrows.at(arrow));
}

void RoadScene::letGo() {
    held_.letGo();
    for (QTimer* repeat : arrowRepeats_) {
        repeat->stop();
    }
}

void RoadScene::focusOutEvent(QFocusEvent* event) {
    letGo();
    RaceScene::focusOutEvent(event);
}

void RoadScene::hideEvent(QHideEvent* event) {
    letGo();
    RaceScene::hideEvent(event);
}

} // namespace sprintys::ui
