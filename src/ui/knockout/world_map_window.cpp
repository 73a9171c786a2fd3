/*
 * Shows the world tour as a map of clickable boxes above a strip with the name, flag and terms of
 * the round pointed at. `WorldMap` turns pointer moves, tabbing and clicks into game functions for
 * the gate, and the strip is never written from there. `WorldMapWindow::refresh` reads the
 * resulting form and fills the strip, after passing the game to the map so that it can show or
 * hide its boxes.
 */
#include "ui/knockout/world_map_window.h"

#include "knockout/world_tour.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/trophy_pictures.h"
#include "ui/widgets.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace sprintys::ui {

namespace {

// The box places below use the same units, so a change here means moving them as well.
constexpr QSizeF mapSize{1012, 520}; // the units of assets/world/map.svg

// Places are unscaled; the map multiplies position and size by its scale. At 1.3 the first box, 48
// by 30 at (154, 182), becomes 62.4 by 39 at (200.2, 236.6) before rounding to pixels.
struct RoundBox {
    const char* name{};
    QRectF place; // on the map
};

// In the order of `WorldTourRound`: each flag over its country, the final over the Atlantic.
constexpr EnumArray<WorldTourRound, RoundBox> roundBoxes{{{
    {"USA", {154, 182, 48, 30}},
    {"Englanti", {472, 112, 48, 30}},
    {"Saksa", {527, 124, 48, 30}},
    {"Ranska", {487, 157, 48, 30}},
    {"Venäjä", {770, 80, 48, 30}},
    {"Maailmacup", {282, 222, 180, 94}},
}}};

constexpr const char* boxStyle = R"(
QPushButton { border: 1px solid #0b0d0f; border-radius: 2px; padding: 0; background: transparent; }
QPushButton:hover, QPushButton:focus { border: 2px solid #f4c430; }
QPushButton#Maailmacup { border: none; }
QPushButton#Maailmacup:hover, QPushButton#Maailmacup:focus { border: 2px solid #f4c430; border-radius: 8px; }
)";

/// As large as the screen comfortably allows, and never smaller than the map was drawn.
double mapScale() {
    // There can be no primary screen, and then the map keeps its drawn size.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return 1;
    }
    // The width may fill 85% of the free area, and 230 pixels of height are kept back. With 1366
    // by 728 free, the ratios are about 1.15 and 0.96, so the smaller is raised to 1.0; with 1920
    // by 1040 they are about 1.61 and 1.56, and 1.3 caps them.
    const QRect room = screen->availableGeometry();
    return std::clamp(
        std::min(room.width() * 0.85 / mapSize.width(), (room.height() - 230) / mapSize.height()), 1.0, 1.3);
}

} // namespace

/// The map with its boxes. The pointer on the map between them clears the name.
class WorldMap final : public QWidget {
public:
    WorldMap(QWidget* parent, Gate& gate) : QWidget(parent), gate_(gate), scale_(mapScale()) {
        setFixedSize((mapSize * scale_).toSize());
        setMouseTracking(true);
        setStyleSheet(boxStyle);
        for (const WorldTourRound round : allOf<WorldTourRound>()) {
            const RoundBox& look = roundBoxes[round];
            const QRect place = QRectF(look.place.topLeft() * scale_, look.place.size() * scale_).toRect();
            QPushButton* box = button(look.name, {}, this);
            // The icon is two pixels smaller than the box in each direction, which leaves room for
            // the one-pixel border on every side.
            box->setGeometry(place);
            box->setIcon(
                QIcon(picture(roundPicture(round), place.size() - QSize(2, 2), devicePixelRatioF())));
            box->setIconSize(place.size() - QSize(2, 2));
            // Tracking is not inherited from the map, and without it a box would report moves only
            // while a mouse button is held.
            box->setMouseTracking(true);
            box->installEventFilter(this);
            connect(box, &QPushButton::clicked, this,
                    [this, round] { gate_.act([round](Game& g) { enterRound(g, round); }); });
            boxes_[round] = box;
        }
    }

    void refresh(const Game& game) {
        for (const WorldTourRound round : allOf<WorldTourRound>()) {
            boxes_[round]->setVisible(game.career.competitions.worldTour[round].shown);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        // Only focus that comes by Tab or Shift+Tab counts as pointing. Focus for another reason,
        // such as the window becoming active, must not change the round on display. The casts are
        // sound because the event type is tested before them.
        const bool tabbedTo =
            type == QEvent::FocusIn && (static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason ||
                                        static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason);
        if (type != QEvent::Enter && type != QEvent::MouseMove && !tabbedTo) {
            return false;
        }
        for (const WorldTourRound round : allOf<WorldTourRound>()) {
            if (watched == boxes_[round]) {
                pointAt(round);
            }
        }
        // A move over a box is the box's own; the map beneath would take it for a move between the boxes.
        return type == QEvent::MouseMove;
    }

    // With tracking on, this runs for every small move, so the game is called only while a name or
    // flag is left to clear.
    void mouseMoveEvent(QMouseEvent*) override {
        const WorldMapForm& form = gate_.game().worldMapForm;
        if (form.named || form.flag) {
            gate_.act(pointAtMap);
        }
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture("world/map", size(), devicePixelRatioF()));
        // Each box casts a shadow on the map, so that it stands out as something to press.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 110));
        // The map paints before its child buttons, so each box covers its own shadow except for a
        // strip at the right and bottom, from the offset of 2.5 and 3.5. The final has no frame to
        // cast one, and hidden rounds must leave no trace.
        for (const QPushButton* box : boxes_) {
            if (box->isVisible() && box->objectName() != "Maailmacup") {
                painter.drawRoundedRect(QRectF(box->geometry()).translated(2.5, 3.5), 2, 2);
            }
        }
    }

private:
    // Moves over a box repeat, so the game is called only if the form does not yet show this round
    // in full. The flag is not compared for the final; name and terms are enough there.
    void pointAt(WorldTourRound round) {
        const WorldMapForm& form = gate_.game().worldMapForm;
        const bool shown = form.named == round && form.termsShown == round &&
                           (round == WorldTourRound::Final || form.flag == round);
        if (!shown) {
            gate_.act([round](Game& g) { pointAtRound(g, round); });
        }
    }

    Gate& gate_;
    // Fixed at construction, so that the map's size and the places of its boxes always agree.
    double scale_;
    EnumArray<WorldTourRound, QPushButton*> boxes_{};
};

WorldMapWindow::WorldMapWindow(QWidget* frame, Gate& gate)
    : SmallWindow(frame, "Maailma", "Osakilpailut maailman eri maissa", gate, closeWorldMap) {
    map_ = new WorldMap(this, gate);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(map_);
    layout->addWidget(makeDisplay());
    // The window takes the size its layout asks for and cannot be resized, which fits a map of
    // fixed size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    gate.addView(*this);
}

QWidget* WorldMapWindow::makeDisplay() {
    auto* strip = new QFrame(this);
    strip->setObjectName("tiedot");
    strip->setStyleSheet("QFrame#tiedot { background: #14161a; border-top: 2px solid #f4c430; }");
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(18, 10, 18, 10);
    row->setSpacing(10);
    flag_ = new QLabel(strip);
    flag_->setObjectName("Lippu");
    flag_->setFixedSize(62, 38);
    // A hidden widget normally gives up its space in the layout. Keeping it stops the name and
    // terms from jumping sideways when the flag comes and goes.
    QSizePolicy keepsItsPlace = flag_->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    flag_->setSizePolicy(keepsItsPlace);
    row->addWidget(flag_);
    name_ = label("Valitse osallistumis maa", strip);
    name_->setObjectName("Nimi");
    name_->setAlignment(Qt::AlignCenter);
    name_->setMinimumWidth(300);
    name_->setStyleSheet("QLabel { color: #ffff00; background: black; font-weight: bold; font-size: 12pt;"
                         " padding: 6px 12px; border: 1px solid #3a3f45; border-radius: 4px; }");
    row->addWidget(name_);
    row->addSpacing(16);
    const auto value = [strip](const char* name) {
        QLabel* shown = label("0", strip, "status");
        shown->setObjectName(name);
        shown->setAlignment(Qt::AlignCenter);
        shown->setMinimumWidth(56);
        shown->setStyleSheet("QLabel { font-size: 13pt; }");
        return shown;
    };
    limit_ = value("HPRaja");
    fee_ = value("Maksaa");
    QLabel* limitCaption = label("HP Raja =", strip);
    limitCaption->setObjectName("Label1");
    QLabel* feeCaption = label("Maksaa :", strip);
    feeCaption->setObjectName("Label3");
    row->addWidget(limitCaption);
    row->addWidget(limit_);
    row->addSpacing(10);
    row->addWidget(feeCaption);
    row->addWidget(fee_);
    row->addStretch();
    QPushButton* close = button("Command1", "Sulje", strip);
    close->setMinimumWidth(110);
    connect(close, &QPushButton::clicked, this, [this] { this->gate().act(closeWorldMap); });
    row->addWidget(close);
    return strip;
}

void WorldMapWindow::refresh(const Game& game) {
    // Being visible, or listed as shown by the game, is enough for a refresh outside a race.
    if (game.screen.isRacing() || (!isVisible() && !game.screen.isShown(Window::WorldMap))) {
        return; // stepped aside for the race, or closed
    }
    map_->refresh(game);
    const WorldMapForm& form = game.worldMapForm;
    // Name, terms and flag are separate optional values, so each part of the strip falls back by
    // itself: to the prompt, to zeros, or to an empty place.
    name_->setText(form.named ? toQt(tourRound(*form.named).name)
                              : QStringLiteral("Valitse osallistumis maa"));
    if (form.termsShown) {
        const EntryTerms& terms = tourRound(*form.termsShown).terms;
        limit_->setText(QString::number(terms.powerLimit));
        fee_->setText(QString::number(terms.fee));
    } else {
        limit_->setText("0");
        fee_->setText("0");
    }
    // The picture is set before the label is shown. With no flag the old pixmap stays in the
    // label, but hidden.
    if (form.flag) {
        flag_->setPixmap(picture(roundPicture(*form.flag), flag_->size(), devicePixelRatioF()));
    }
    flag_->setVisible(form.flag.has_value());
}

} // namespace sprintys::ui
