#include "ui/racing/strip_scene.h"

#include "racing/dashboard.h"
#include "ui/car_picture_box.h"
#include "ui/pictures.h"
#include "ui/sponsor_pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace sprintys::ui {
namespace {

// The scene in twips. The road lies at (3960, 10) of the window; everything here is placed from the road's
// top left corner. The surroundings are drawn ten twips to a unit, with the road in their middle.
constexpr QRectF road{0, 0, 2400, 8640};
constexpr double sceneHeight = 8685;
constexpr double surroundingsWidth = 20800;
constexpr double surroundingsHeight = 8680;
constexpr QPointF roadInWindow{3960, 10};
constexpr QPointF backgroundInWindow{2560, 0};

constexpr QRectF dashboard{120, 3240, 2120, 1840};
constexpr std::array<QPointF, 3> lightPlaces{QPointF{120, 0}, QPointF{720, 0}, QPointF{1320, 0}};
constexpr double lightSide = 495;
constexpr QRectF analogTachometer{295, 1080, 1635, 735};
constexpr QRectF digitalTachometer{0, 1080, 2022, 375};
constexpr QRectF gauges{310, 540, 1500, 500};
constexpr std::array<QPointF, 3> gaugeCentres{QPointF{245, 250}, QPointF{745, 250}, QPointF{1245, 250}};
constexpr QRectF dice{1700, 330, 400, 560};
constexpr QRectF rallyWheel{555, 285 - 300, 1000, 1000}; // its 200-pixel square, drawn inside the tachometer

// The nitrous bar lies left of the road at (1440, 120) of the window; its frame holds the bar in its slot.
constexpr QPointF nitrousBar{1440 - roadInWindow.x(), 120 - roadInWindow.y()};
constexpr double nitrousBarHeight = 160;
constexpr QRectF nitrousFrame{nitrousBar.x() - 440, nitrousBar.y() - 120, 1400, 440};

/// At a 1 ms animation interval a frame for every tick would take the time of the ticks: the scene is
/// painted at most this often, in ms, and a frame shows the latest tick.
constexpr int shortestFrame = 10;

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

/// Pictures of assets/ at about the pixel size that the painter's scale gives them. Sizes are rounded up to
/// a step, so that a mark or a slick that grows every tick is drawn anew only now and then.
void drawPicture(QPainter& painter, const QString& name, const QRectF& twips) {
    const QRectF pixels = painter.transform().mapRect(twips);
    if (pixels.width() < 1 || pixels.height() < 1) {
        return;
    }
    constexpr int step = 16;
    const auto rounded = [](double length) {
        return (static_cast<int>(std::ceil(length)) + step - 1) / step * step;
    };
    const QSize size(rounded(pixels.width()), rounded(pixels.height()));
    const QPixmap drawn = picture(name, size, painter.device()->devicePixelRatioF());
    painter.drawPixmap(twips, drawn, QRectF(QPointF(0, 0), QSizeF(drawn.size())));
}

void drawMarks(QPainter& painter, const TyreMarks& marks) {
    for (const auto& [shown, left] :
         {std::pair{marks.leftShown, marks.leftMark}, {marks.rightShown, marks.rightMark}}) {
        if (shown && marks.length > 0) {
            drawPicture(painter, "race/tyre_mark",
                        {static_cast<double>(left), static_cast<double>(marks.top),
                         static_cast<double>(marks.width), marks.length});
        }
    }
}

void drawCar(QPainter& painter, const RaceCar& car) {
    const QRectF box = carBox(car);
    if (box.top() > road.bottom() + 2000 || car.picture.empty()) {
        return; // far past the finish
    }
    paintCarPicture(painter, box, car.picture);
    if (car.sticker) {
        const double width = box.width() * 0.46;
        const QRectF sticker(box.left() + box.width() * 0.27, box.top() + box.height() * 0.6, width,
                             width * 60 / 108);
        drawPicture(painter, sponsorPicture(*car.sticker), sticker);
    }
}

void drawNeedle(QPainter& painter, QPointF from, TwipPoint to, double width) {
    painter.setPen(QPen(QColor(0xff, 0x4a, 0x2a), width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, QPointF(to.x, to.y));
}

} // namespace

StripScene::StripScene(QWidget* page) : QWidget(page), nextFrame_(new QTimer(this)) {
    setObjectName("katu");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    nextFrame_->setObjectName("nextFrame");
    nextFrame_->setSingleShot(true);
    nextFrame_->setTimerType(Qt::PreciseTimer);
    connect(nextFrame_, &QTimer::timeout, this, &StripScene::updateMoving);
}

void StripScene::show(const Game& game) {
    const bool first = game_ == nullptr || stillSurroundings_ != std::clamp(game.strip.surroundings, 1, 6);
    game_ = &game;
    if (first) {
        lastMoving_ = {};
        return update();
    }
    // Only what moves is painted again: where it stood, and where it stands.
    const QRegion moving = movingRegion(game);
    dirty_ += lastMoving_ + moving;
    lastMoving_ = moving;
    if (nextFrame_->isActive()) {
        return; // the frame to come shows this tick too
    }
    const qint64 since = sincePainted_.isValid() ? sincePainted_.elapsed() : shortestFrame;
    if (since < shortestFrame) {
        return nextFrame_->start(static_cast<int>(shortestFrame - since));
    }
    updateMoving();
}

QRegion StripScene::movingRegion(const Game& game) const {
    const RaceSetup& strip = game.strip;
    const QTransform toWidget = roadToWidget();
    QRegion moving;
    const auto add = [&](const QRectF& twips) {
        if (!twips.isEmpty()) {
            moving += toWidget.mapRect(twips).toAlignedRect().adjusted(-2, -2, 2, 2); // the antialiased edge
        }
    };
    const QRectF onRoad = road.adjusted(0, -200, 0, 400); // where the cars are painted
    add(carBox(strip.opponent) & onRoad);
    add(carBox(strip.player) & onRoad);
    for (const TyreMarks& marks : {strip.playerMarks, strip.opponentMarks}) {
        for (const auto& [shown, left] :
             {std::pair{marks.leftShown, marks.leftMark}, {marks.rightShown, marks.rightMark}}) {
            if (shown) {
                add({static_cast<double>(left), static_cast<double>(marks.top),
                     static_cast<double>(marks.width), marks.length});
            }
        }
    }
    if (strip.slick.shown) {
        add({strip.slick.left, strip.slick.top, static_cast<double>(strip.slick.width),
             static_cast<double>(strip.slick.height)});
    }
    if (strip.dashboard.shown) {
        add(dashboard);
    }
    if (strip.nitrous.shown) {
        add(nitrousFrame);
    }
    return moving;
}

void StripScene::updateMoving() {
    update(dirty_);
    dirty_ = {};
}

QTransform StripScene::roadToWidget() const {
    const double scale = height() / sceneHeight;
    QTransform transform;
    transform.translate(width() / 2.0 - road.width() / 2 * scale, roadInWindow.y() * scale);
    transform.scale(scale, scale);
    return transform;
}

void StripScene::resizeEvent(QResizeEvent*) {
    still_ = {};
}

void StripScene::hideEvent(QHideEvent* event) {
    still_ = {}; // painted again for the next race
    forgetPictures("race");
    QWidget::hideEvent(event);
}

void StripScene::paintStill(QPainter& painter) const {
    // The surroundings' road runs down their middle, under ours.
    const double backgroundTop = backgroundInWindow.y() - roadInWindow.y();
    const QRectF surroundings((road.width() - surroundingsWidth) / 2, backgroundTop, surroundingsWidth,
                              surroundingsHeight);
    drawPicture(painter, QStringLiteral("race/surroundings_%1").arg(stillSurroundings_), surroundings);
    drawPicture(painter, "race/strip_road", road);
}

void StripScene::paintEvent(QPaintEvent* event) {
    sincePainted_.start();
    QPainter painter(this);
    if (!game_) {
        return painter.fillRect(rect(), Qt::black);
    }
    const RaceSetup& strip = game_->strip;
    const qreal ratio = devicePixelRatioF();
    const int surroundings = std::clamp(strip.surroundings, 1, 6);
    if (still_.size() != size() * ratio || stillSurroundings_ != surroundings) {
        stillSurroundings_ = surroundings;
        still_ = QPixmap(size() * ratio);
        still_.setDevicePixelRatio(ratio);
        still_.fill(Qt::black);
        QPainter stillPainter(&still_);
        stillPainter.setRenderHint(QPainter::SmoothPixmapTransform);
        stillPainter.setTransform(roadToWidget());
        paintStill(stillPainter);
    }
    for (const QRect& part : event->region()) {
        painter.drawPixmap(part, still_,
                           QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    }

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(roadToWidget());
    drawMarks(painter, strip.playerMarks);
    drawMarks(painter, strip.opponentMarks);
    if (strip.slick.shown) {
        drawPicture(painter, "race/oil_slick",
                    {strip.slick.left, strip.slick.top, static_cast<double>(strip.slick.width),
                     static_cast<double>(strip.slick.height)});
    }
    painter.save();
    painter.setClipRect(road.adjusted(0, -200, 0, 400));
    drawCar(painter, strip.opponent);
    drawCar(painter, strip.player);
    painter.restore();
    if (strip.dashboard.shown) {
        paintDashboard(painter);
    }
    if (strip.nitrous.shown) { // from the shot on; it stays, burnt down or not
        drawPicture(painter, "race/nitrous_frame", nitrousFrame);
        if (strip.nitrous.width > 0) {
            painter.save();
            const QRectF left(nitrousBar, QSizeF(NitrousBar::fullWidth, nitrousBarHeight));
            painter.setClipRect(QRectF(nitrousBar, QSizeF(strip.nitrous.width, nitrousBarHeight)));
            drawPicture(painter, "race/nitrous_fill", left);
            painter.restore();
        }
    }
}

void StripScene::paintDashboard(QPainter& painter) const {
    const RaceSetup& strip = game_->strip;
    const CareerState& career = game_->career;
    painter.save();
    painter.translate(dashboard.topLeft());
    const QRectF board(QPointF(0, 0), dashboard.size());
    drawPicture(painter, "race/dashboard", board);
    for (std::size_t light = 0; light < lightPlaces.size(); ++light) {
        drawPicture(painter, lightPicture(strip.lights[light]),
                    {lightPlaces[light], QSizeF(lightSide, lightSide)});
    }
    if (career.car.accessories.gauges) {
        drawPicture(painter, "race/gauges", gauges);
        painter.save();
        painter.translate(gauges.topLeft());
        const Dashboard& shown = strip.dashboard;
        drawNeedle(painter, gaugeCentres[0], fuelNeedleEnd(shown.fuelRow), 22);
        drawNeedle(painter, gaugeCentres[1], oilNeedleEnd(shown.oilRow), 22);
        drawNeedle(painter, gaugeCentres[2], temperatureNeedleEnd(shown.temperatureRow), 22);
        painter.restore();
    }
    switch (game_->display.shown) {
    case Tachometer::Analog:
        drawPicture(painter, "race/tacho_analog", analogTachometer);
        painter.save();
        painter.translate(analogTachometer.topLeft());
        drawNeedle(painter, QPointF(needleStart.x, needleStart.y),
                   tachometerNeedleEnd(strip.dashboard.needleRevs), 28);
        painter.restore();
        break;
    case Tachometer::Digital: {
        drawPicture(painter, "race/tacho_digital", digitalTachometer);
        painter.save();
        const double lit = tachometerBarWidth(strip.dashboard.barRevs);
        painter.setClipRect(QRectF(digitalTachometer.topLeft(), QSizeF(lit, digitalTachometer.height())));
        drawPicture(painter, "race/tacho_digital_lit", digitalTachometer);
        painter.restore();
        break;
    }
    case Tachometer::ConstantRevs: break;
    }
    if (showsRallyWheel(*game_)) {
        painter.save();
        painter.setClipRect(analogTachometer);
        drawPicture(painter, "race/rally_wheel", rallyWheel.translated(analogTachometer.topLeft()));
        painter.restore();
    }
    if (career.car.accessories.dice) {
        drawPicture(painter, "race/dice", dice);
    }
    painter.restore();
}

bool StripScene::isOnDice(QPointF point) const {
    if (!game_ || !game_->career.car.accessories.dice || !game_->strip.dashboard.shown) {
        return false;
    }
    return dice.translated(dashboard.topLeft()).contains(roadToWidget().inverted().map(point));
}

void StripScene::mousePressEvent(QMouseEvent* event) {
    if (isOnDice(event->position())) {
        emit diceClicked();
    }
}

void StripScene::mouseMoveEvent(QMouseEvent* event) {
    setCursor(isOnDice(event->position()) ? handPointer() : arrowPointer());
}

} // namespace sprintys::ui
