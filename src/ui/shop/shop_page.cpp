/*
 * Builds the dealer's page once, with a bay for each vehicle of the catalogue, one more for the
 * player's own car and a desk at the side, and from then on only copies the game's state into
 * those widgets. Pointing, stepping and clicking alter nothing on the page: the handlers pass a
 * rule to the gate, and what the rule changed in the game shows when `refresh` runs. Plain buttons
 * have no signal for a moving pointer, so the page filters their events and looks the rule up in
 * `pointers_`.
 */
#include "ui/shop/shop_page.h"

#include "shop/car_sale.h"
#include "shop/own_car.h"
#include "shop/showroom.h"
#include "ui/car_picture_box.h"
#include "ui/frame.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/shop/showroom_floor.h"
#include "ui/shop/showroom_pictures.h"
#include "ui/shop/vehicle_bay.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sprintys::ui {
namespace {

constexpr int narrowestDesk = 320;
constexpr int widestDesk = 420;
constexpr double largestBought = 3.2; // logical pixels per picture pixel

// Hands the label back, so that a call can wrap `label(...)` where the widget is made.
QLabel* sized(QLabel* shown, double points) {
    QFont font = shown->font();
    font.setPointSizeF(points);
    shown->setFont(font);
    return shown;
}

} // namespace

ShopPage::ShopPage(Frame& frame, Gate& gate) : Backdrop("shell/showroom", &frame), gate_(gate) {
    setObjectName("Kauppa");
    setWindowTitle("Autokauppa");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(18);

    // The rows come first, so that the keyboard walks the cars before the desk.
    floor_ = new ShowroomFloor(this);
    for (const CarModel& model : vehicleCatalogue()) {
        VehicleBay* bay = floor_->addBay(toQt(model.box));
        // The handlers run long after this loop, so they carry their own copy of the id instead of
        // a reference to `model`.
        const Vehicle vehicle = model.id;
        bay->setPicture(vehicle);
        const auto point = [this, vehicle] { gate_.act([vehicle](Game& g) { pointAtVehicle(g, vehicle); }); };
        connect(bay, &VehicleBay::pointed, this, point);
        connect(bay, &VehicleBay::reached, this, point);
        connect(bay, &VehicleBay::clicked, this,
                [this, vehicle] { gate_.act([vehicle](Game& g) { buyVehicle(g, vehicle); }); });
        // `refresh` looks up a bay for every value of `Vehicle` and uses it unchecked, so the
        // catalogue must hold a row for each one.
        bays_[vehicle] = bay;
    }
    // Kept outside `bays_`: `refresh` changes its picture but never hides it, whatever is on
    // offer.
    ownCar_ = floor_->addBay("Oma");
    connect(ownCar_, &VehicleBay::pointed, this, [this] { gate_.act(pointAtOwnCar); });
    connect(ownCar_, &VehicleBay::reached, this, [this] { gate_.act(pointAtOwnCar); });
    connect(ownCar_, &VehicleBay::clicked, this, [this] { gate_.act(buyOwnCar); });
    layout->addWidget(floor_, 1);
    desk_ = makeDesk();
    layout->addWidget(desk_);

    // Registered last, because `refresh` uses the bays and the desk's labels without checking that
    // they exist.
    frame.addPage(Window::Shop, *this);
    gate.addView(*this);
}

QWidget* ShopPage::makeDesk() {
    auto* desk = new QFrame(this);
    desk->setObjectName("desk");
    desk->setFixedWidth(narrowestDesk);
    desk->setStyleSheet(
        "QFrame#desk { background: rgba(12, 14, 16, 205); border: 1px solid #0b0d0f; border-radius: 8px; }"
        "QFrame#board { background: #111316; border: 2px solid #f4c430; border-radius: 6px; }"
        "QLabel#text1 { color: #ece8dc; font-weight: bold; }"
        "QLabel#maksaa { color: #f4c430; font-weight: bold; }");
    auto* layout = new QVBoxLayout(desk);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);

    QLabel* sign = sized(label("Autokauppa", desk, "heading"), 20);
    sign->setAlignment(Qt::AlignCenter);
    layout->addWidget(sign);

    auto* wallet = new QHBoxLayout;
    auto* banknote = new QLabel(desk);
    banknote->setPixmap(pictureOfWidth("shell/banknote", 52, devicePixelRatioF()));
    wallet->addStretch();
    wallet->addWidget(banknote);
    money_ = label({}, desk, "money");
    money_->setObjectName("money");
    wallet->addWidget(money_);
    wallet->addWidget(label("mk", desk, "status"));
    wallet->addStretch();
    layout->addLayout(wallet);

    // The board: what the vehicle under the pointer is, and what it costs.
    auto* board = new QFrame(desk);
    board->setObjectName("board");
    auto* boardLayout = new QVBoxLayout(board);
    boardLayout->setContentsMargins(14, 12, 14, 12);
    name_ = sized(label({}, board), 14);
    name_->setObjectName("text1");
    name_->setWordWrap(true);
    name_->setAlignment(Qt::AlignCenter);
    // Measured after `sized` has set the font. With three lines reserved, a name that wraps does
    // not push the price down as the pointer goes from car to car.
    name_->setMinimumHeight(name_->fontMetrics().lineSpacing() * 3);
    boardLayout->addWidget(name_);
    auto* priceRow = new QHBoxLayout;
    price_ = sized(label({}, board), 24);
    price_->setObjectName("maksaa");
    priceRow->addStretch();
    priceRow->addWidget(price_);
    priceRow->addWidget(sized(label("mk", board, "status"), 14), 0, Qt::AlignBaseline);
    priceRow->addStretch();
    boardLayout->addLayout(priceRow);
    layout->addWidget(board);

    layout->addSpacing(6);
    QLabel* caption = label("Omistamasi auto", desk, "caption");
    caption->setAlignment(Qt::AlignCenter);
    const CarBay bay = carBay("Auto", {140, 150}, {36, 22, 36, 22}, desk);
    bought_ = bay.car;
    bought_->setMinimumSize(40, 60);
    // As large as it stands in the garage, not blown up to fill a tall desk.
    const QSizeF room = VehicleBay::roomInPicturePixels() * largestBought;
    bought_->setMaximumSize(room.toSize());
    bay.bay->layout()->setAlignment(bought_, Qt::AlignCenter);
    layout->addWidget(bay.bay, 1);
    layout->addWidget(caption);
    layout->addSpacing(6);

    QPushButton* sale = button("Command19", "Myy oma auto (Ei koria)", desk);
    connect(sale, &QPushButton::clicked, this, [this] { gate_.act(sellCar); });
    pointWith(sale, pointAtSale);
    layout->addWidget(sale);
    QPushButton* editor = button("Command36", "Editoidut autot", desk);
    connect(editor, &QPushButton::clicked, this, [this] { gate_.act(openEditor); });
    pointWith(editor, pointAtEditorButton);
    layout->addWidget(editor);
    QPushButton* close = leavesWithEscape(button("Command6", "Sulje", desk));
    connect(close, &QPushButton::clicked, this, [this] { gate_.act(closeShop); });
    pointWith(close, pointAtCloseButton);
    layout->addWidget(close);
    return desk;
}

void ShopPage::resizeEvent(QResizeEvent* event) {
    // A fifth of the page, within the limits: 1280 wide gives 256, raised to 320; 1920 gives 384;
    // 2560 gives 512, cut to 420. The floor gets the rest.
    desk_->setFixedWidth(std::clamp(width() / 5, narrowestDesk, widestDesk));
    Backdrop::resizeEvent(event);
}

void ShopPage::pointWith(QPushButton* control, const Gate::Action& rule) {
    // Without tracking, Qt reports moves only while a mouse button is held down.
    control->setMouseTracking(true);
    control->installEventFilter(this);
    pointers_.insert(control, rule);
}

bool ShopPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (const auto rule = pointers_.constFind(watched); rule != pointers_.constEnd()) {
            gate_.act(*rule);
        }
    }
    // The move is only observed, not consumed, so the button still gets it.
    return Backdrop::eventFilter(watched, event);
}

void ShopPage::refresh(const Game& game) {
    // Stands before the early return below, so that the drawings are prepared while the shop is
    // still closed.
    if (game.screen.allLoaded()) {
        drawAheadOfTime(devicePixelRatioF(), game.screen.isRacing());
    }
    // Both must be false to skip: a shop just opened in the game is filled before its widget
    // shows, and one still on the screen stays up to date.
    if (!game.screen.isShown(Window::Shop) && !isVisible()) {
        return;
    }
    const ShopState& shop = game.shop;
    bool moved = false;
    for (const Vehicle vehicle : allOf<Vehicle>()) {
        VehicleBay* bay = bays_[vehicle];
        // Equal means out of step: hidden though on offer, or shown though not. `isVisible` would
        // not do here, since it is also false for every bay while the page itself is closed.
        if (bay->isHidden() == shop.onOffer[vehicle]) {
            bay->setVisible(shop.onOffer[vehicle]);
            moved = true;
        }
    }
    if (moved) {
        floor_->arrange();
    }
    ownCar_->setPicture(shop.ownCar.picture);
    money_->setText(QString::number(game.career.money));
    name_->setText(toQt(shop.nameShown));
    price_->setText(QString::number(shop.priceShown));
    bought_->setPicture(shop.buffer.picture);
}

} // namespace sprintys::ui
