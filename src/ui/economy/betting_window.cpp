/*
 * Shows the betting coupon and turns clicks into actions on the game. The window keeps no betting
 * state of its own: a click passes a function to the gate, and refresh copies the coupon from the
 * game's career into the widgets. The constructor builds the rows of cars and the stake column,
 * which fill the pointers that refresh uses, and only then registers the window as a view. The car
 * buttons paint themselves, while the rest takes its look from the slip style sheet.
 */
#include "ui/economy/betting_window.h"

#include "economy/betting.h"
#include "ui/car_picture_box.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionButton>

namespace sprintys::ui {
namespace {

constexpr QSize carRoom{72, 84};

// A betting slip: green print on pale paper, the picks in red pen.
constexpr const char* slip = R"(
QLabel { color: #1f4d2c; }
QLabel#Label1 { color: #1f4d2c; font-size: 14pt; font-weight: bold; }
QLabel[role="status"] { color: #1f4d2c; font-weight: bold; font-style: italic; }
QLabel[role="caption"] { color: #3f5f49; font-weight: bold; }
QPushButton[pick="true"] {
    font-size: 20pt; font-weight: bold; color: #c62f22; padding: 0;
    background: #fbfdf8; border: 2px solid #1f4d2c; border-radius: 4px;
}
QPushButton[pick="true"]:hover, QPushButton[pick="true"]:focus { border: 2px solid #c62f22; }
QLineEdit { background: #fbfdf8; color: #14161a; border: 2px solid #1f4d2c; }
)";
const QColor ink(0x1f, 0x4d, 0x2c);
const QColor pen(0xc6, 0x2f, 0x22);

/// Slot s of the coupon, counted from 1: row r pairs the slots 2r - 1 and 2r.
QString slotName(const char* prefix, std::size_t row, Side side) {
    // Here the row counts from 0: row 2 gives 5 for the side with index 0 and 6 for the side with
    // index 1.
    return QStringLiteral("%1%2").arg(prefix).arg(2 * row + 1 + indexOf(side));
}

QLineEdit* lockedBox(const char* name, QWidget* parent) {
    QLineEdit* box = shownValue(name, parent);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(110);
    QFont bold = box->font();
    bold.setBold(true);
    bold.setPointSizeF(12);
    box->setFont(bold);
    return box;
}

} // namespace

CouponCarButton::CouponCarButton(const QString& name, QWidget* parent) : QPushButton(parent) {
    setObjectName(name);
    setCursor(handPointer());
    setFixedSize(carRoom);
    // Makes Qt repaint the button as the pointer enters and leaves; paintEvent depends on that to
    // show its pointed look.
    setAttribute(Qt::WA_Hover);
}

void CouponCarButton::setCar(const CouponCar& car, bool picked) {
    // A refresh calls this for every car on the coupon, so only those that changed are painted
    // again.
    if (car != car_ || picked != picked_) {
        car_ = car;
        picked_ = picked;
        update();
    }
}

// Replaces the button's usual painting altogether, so hover, focus and the pick all have to be
// shown here.
void CouponCarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half of the widest pen, 3, so that the rim is not cut off at the widget's edge. The 72 x 84
    // button leaves a frame of 69 x 81.
    const QRectF room = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const bool pointed = underMouse() || hasFocus();
    painter.setPen(QPen(picked_ ? pen : ink, picked_ || pointed ? 3 : 1.5));
    painter.setBrush(picked_ ? QColor(0xff, 0xf1, 0xcf) : QColor(0xfb, 0xfd, 0xf8, pointed ? 255 : 200));
    painter.drawRoundedRect(room, 6, 6);
    // A slot without a vehicle shows just its empty frame. Otherwise the car gets 53 x 69 inside
    // the rim and keeps its proportions there.
    if (car_.vehicle) {
        paintCarPicture(painter, room.adjusted(8, 6, -8, -6), CarPicture(*car_.vehicle));
    }
}

BettingWindow::BettingWindow(QWidget* frame, Gate& gate)
    : SmallWindow(frame, "veikkaus", "Veikkaus kuponki", gate, closeBetting) {
    setCursor(markerPointer());
    auto* backdrop = new Backdrop("betting/coupon", this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Ties the window to the size its contents ask for, so the player cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addWidget(backdrop);

    backdrop->setStyleSheet(slip);
    auto* layout = new QGridLayout(backdrop);
    layout->setContentsMargins(22, 16, 22, 18);
    layout->setHorizontalSpacing(20);
    layout->setVerticalSpacing(10);
    QLabel* title = label("Veikkaa 3-5 voittaja autoa", backdrop, "heading");
    title->setObjectName("Label1");
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title, 0, 0, 1, 2);
    // Both parts are made as children of the window; adding them to this layout moves them under
    // the backdrop, and so under its style sheet.
    layout->addWidget(makeRows(), 1, 0);
    layout->addWidget(makeStake(), 1, 1);
    // Comes last because refresh uses the odds, cars, picks, stake and win widgets without
    // checking for null.
    gate.addView(*this);
}

QWidget* BettingWindow::makeRows() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    for (std::size_t row = 0; row < picks_.size(); ++row) {
        // Each coupon row takes two grid rows, the odds above and the cars below: coupon row 3
        // uses grid rows 6 and 7. The button in the third column shows the pick and clears it.
        const int top = 2 * static_cast<int>(row);
        for (const Side side : allOf<Side>()) {
            const int column = static_cast<int>(indexOf(side));
            QLabel* odds = label({}, box, "status");
            odds->setObjectName(slotName("k", row, side));
            odds->setAlignment(Qt::AlignCenter);
            grid->addWidget(odds, top, column);
            odds_[side][row] = odds;
            auto* car = new CouponCarButton(slotName("Picture", row, side), box);
            // The row and side are captured by value, as the click comes long after the loop has
            // ended.
            connect(car, &QPushButton::clicked, this,
                    [this, row, side] { gate().act([row, side](Game& g) { pickCouponCar(g, row, side); }); });
            grid->addWidget(car, top + 1, column);
            cars_[side][row] = car;
        }
        QPushButton* pick = button(QStringLiteral("veto%1").arg(row + 1), {}, box);
        pick->setToolTip("Peru veikkaus");
        pick->setFixedSize(56, 56);
        // The slip style sheet finds these buttons by this property; without it they lose the red
        // pen look.
        pick->setProperty("pick", true);
        connect(pick, &QPushButton::clicked, this,
                [this, row] { gate().act([row](Game& g) { clearCouponPick(g, row); }); });
        grid->addWidget(pick, top + 1, 2, Qt::AlignVCenter);
        picks_[row] = pick;
        // 84 for the car and 6 to spare, so each row of cars is at least 90 high.
        grid->setRowMinimumHeight(top + 1, carRoom.height() + 6);
    }
    grid->setColumnMinimumWidth(2, 70);
    return box;
}

QWidget* BettingWindow::makeStake() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    QPushButton* info = button("Command5", "Info?", box);
    connect(info, &QPushButton::clicked, this, [this] { gate().act(showBettingRules); });
    column->addWidget(info);
    column->addSpacing(30);

    column->addWidget(label("Panos", box, "caption"), 0, Qt::AlignHCenter);
    stake_ = lockedBox("veto", box);
    column->addWidget(stake_, 0, Qt::AlignHCenter);
    auto* steps = new QHBoxLayout;
    QPushButton* lower = button("Command2", "<", box);
    // The buttons do not touch the stake box themselves; the new stake appears there when refresh
    // reads it from the coupon.
    connect(lower, &QPushButton::clicked, this, [this] { gate().act(lowerStake); });
    QPushButton* raise = button("Command3", ">", box);
    connect(raise, &QPushButton::clicked, this, [this] { gate().act(raiseStake); });
    steps->addWidget(lower);
    steps->addWidget(raise);
    column->addLayout(steps);
    column->addSpacing(20);

    column->addWidget(label("Voitto", box, "caption"), 0, Qt::AlignHCenter);
    win_ = lockedBox("voitto", box);
    column->addWidget(win_, 0, Qt::AlignHCenter);
    column->addStretch();

    QPushButton* cancel = button("Command4", "Peru kuponki", box);
    connect(cancel, &QPushButton::clicked, this, [this] { gate().act(closeBetting); });
    column->addWidget(cancel);
    QPushButton* ready = button("Command1", "Kuponki valmis", box);
    ready->setProperty("role", "race");
    connect(ready, &QPushButton::clicked, this, [this] { gate().act(handInCoupon); });
    column->addWidget(ready);
    return box;
}

void BettingWindow::refresh(const Game& game) {
    // Skipped only when the window is hidden and the game does not want it shown. Testing both
    // lets the coupon be filled in before the window appears, and a hidden window may hold old
    // values until then.
    if (!isVisible() && !game.screen.isShown(Window::Betting)) {
        return;
    }
    const BettingCoupon& coupon = game.career.coupon;
    for (std::size_t row = 0; row < coupon.rows.size(); ++row) {
        const CouponRow& shown = coupon.rows[row];
        for (const Side side : allOf<Side>()) {
            const CouponCar& car = shown.cars[side];
            odds_[side][row]->setText(toQt(oddsText(car.odds)));
            // A row without a pick compares unequal to both sides, so neither car is marked.
            cars_[side][row]->setCar(car, shown.pick == side);
        }
        // The number is the car's place within its pair, not its slot on the coupon: index 0 shows
        // as 1. Without a pick the button is blank.
        const QString pick = shown.pick ? QString::number(indexOf(*shown.pick) + 1) : QString();
        picks_[row]->setText(pick);
    }
    stake_->setText(QString::number(coupon.stake));
    // Worked out from the coupon at each refresh, so it follows changes in both the picks and the
    // stake.
    win_->setText(QString::number(potentialWin(coupon)));
}

} // namespace sprintys::ui
