/*
 * Builds the setup window from four groups, chassis, engine, display and nitrous, and ties their
 * controls to the game. Each scroll bar made by bar() sends its new position through the gate to a
 * move function, and each help button sends its topic the same way. In the other direction refresh
 * copies the car's setup and the display settings into the widgets. Since a scroll bar reports a
 * value set by code just as it reports the player's, refresh has to silence the bars while it
 * writes.
 */
#include "ui/car/setup_window.h"

#include "car/setup.h"
#include "ui/car/side_view_box.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace sprintys::ui {
namespace {

constexpr const char* look = R"(
QPushButton[role="help"] {
    background: transparent; border: 1px solid transparent; padding: 2px 6px; color: #f4c430; font-weight: bold;
}
QPushButton[role="help"]:hover { border-color: #8a6d12; }
QPushButton[role="help"]:focus { border-color: #f4c430; }
QPushButton#maavara1, QPushButton#maavara2 {
    font-size: 14pt; background: #111316; border: 1px solid #0b0d0f; min-width: 40px;
}
QScrollBar:vertical { width: 20px; margin: 20px 0; background: #111316; border: 1px solid #0b0d0f; }
QScrollBar::handle:vertical { background: #f4c430; min-height: 26px; border-radius: 3px; }
QScrollBar::sub-line:vertical, QScrollBar::add-line:vertical {
    subcontrol-origin: margin; height: 20px; border: 1px solid #0b0d0f;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a525b, stop:1 #262b31);
}
QScrollBar::sub-line:vertical { subcontrol-position: top; }
QScrollBar::add-line:vertical { subcontrol-position: bottom; }
QScrollBar::up-arrow { image: url(:/assets/setup/arrow_up.svg); width: 14px; height: 14px; }
QScrollBar::down-arrow { image: url(:/assets/setup/arrow_down.svg); width: 14px; height: 14px; }
QCheckBox { color: #ece8dc; spacing: 8px; }
QCheckBox:focus { color: #f4c430; }
QLineEdit#Text1 { font-weight: bold; font-size: 12pt; }
)";

} // namespace

SetupWindow::SetupWindow(QWidget* frame, Gate& gate)
    : SmallWindow(frame, "Säädöt", "Autosi säädöt", gate, closeSetup) {
    setWindowIcon(pictureIcon("buttons/setup"));
    QGridLayout* layout = steelBackdrop(this, look);
    // The buttons made here need the backdrop as their parent, and the returned layout is the way
    // to reach it.
    QWidget* backdrop = layout->parentWidget();
    layout->addWidget(makeChassis(), 0, 0);
    layout->addWidget(makeEngine(), 1, 0);
    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    right->addWidget(makeDisplay());
    right->addWidget(makeNitrous());
    right->addStretch();
    layout->addLayout(right, 0, 1, 2, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* tips = button("Command30", "Info 5 mk", backdrop);
    // Inside the constructor the parameter gate hides the inherited gate() function, so the call
    // has to go through this.
    connect(tips, &QPushButton::clicked, this, [this] { this->gate().act(buySetupTips); });
    QPushButton* close = button("Command1", "Sulje", backdrop);
    close->setMinimumWidth(110);
    connect(close, &QPushButton::clicked, this, [this] { this->gate().act(closeSetup); });
    buttons->addStretch();
    buttons->addWidget(tips);
    buttons->addWidget(close);
    layout->addLayout(buttons, 2, 0, 1, 2);
    // Comes after all four groups are built, because refresh uses their widgets without checking
    // for null.
    gate.addView(*this);
}

QScrollBar* SetupWindow::bar(const char* name, Qt::Orientation orientation, int lowest, int highest,
                             std::function<void(Game&, int)> moved) {
    auto* scroll = new QScrollBar(orientation, this);
    scroll->setObjectName(name);
    scroll->setRange(lowest, highest);
    // A click beside the handle moves one step. Qt's default page step of 10 would carry a bar
    // with the range 0 to 5 from end to end.
    scroll->setPageStep(1);
    // A scroll bar takes its keys the other way round; the right arrow key should move the handle right.
    scroll->setInvertedControls(orientation == Qt::Vertical);
    // Scroll bars take no keyboard focus by default, so without this Tab would pass over them and
    // the arrow keys would have no effect.
    scroll->setFocusPolicy(Qt::StrongFocus);
    scroll->setCursor(handPointer());
    // Connected only after setRange. A new bar stands at 0, so a range of 1 to 30 moves it to 1 at
    // once, and an earlier connection would send that to the game as a move. The callback is kept
    // inside the connection, which the inner lambda refers to on each change.
    connect(scroll, &QScrollBar::valueChanged, this, [this, moved = std::move(moved)](int value) {
        this->gate().act([&moved, value](Game& g) { moved(g, value); });
    });
    return scroll;
}

// Several of these buttons also display a value: refresh writes the clearance heights and the
// speed caption on them, while a click still opens the help topic fixed here.
QPushButton* SetupWindow::helpButton(const char* name, const QString& caption, SetupHelp topic) {
    QPushButton* help = button(name, caption, this);
    help->setProperty("role", "help");
    connect(help, &QPushButton::clicked, this,
            [this, topic] { this->gate().act([topic](Game& g) { showSetupHelp(g, topic); }); });
    return help;
}

QWidget* SetupWindow::makeChassis() {
    QFrame* box = group(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setHorizontalSpacing(10);
    for (const Axle axle : {Axle::Front, Axle::Rear}) {
        const bool front = axle == Axle::Front;
        // The caption is a starting text until refresh writes the real height. The array index
        // comes from the axle, and refresh uses the same indexOf to find the pair again.
        heights_[indexOf(axle)] = helpButton(front ? "maavara1" : "maavara2", "20",
                                             front ? SetupHelp::FrontClearance : SetupHelp::RearClearance);
        clearances_[indexOf(axle)] =
            bar(front ? "säätö1" : "säätö2", Qt::Vertical, 1, 30,
                [axle](Game& g, int position) { moveClearanceBar(g, axle, position); });
        // Column 1 is left for the side view, which stands between the front controls on the left
        // and the rear ones on the right.
        const int column = front ? 0 : 2;
        layout->addWidget(heights_[indexOf(axle)], 0, column, Qt::AlignHCenter);
        layout->addWidget(clearances_[indexOf(axle)], 1, column, Qt::AlignHCenter);
    }
    sideView_ = new SideViewBox(box);
    layout->addWidget(sideView_, 0, 1, 2, 1);
    layout->setRowStretch(1, 1);
    return box;
}

QWidget* SetupWindow::makeEngine() {
    QFrame* box = group(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setHorizontalSpacing(10);

    // The upper limit of 5 is provisional: refresh replaces it with the highest boost step in the
    // setup.
    boost_ = bar("bsäätö", Qt::Horizontal, 0, 5, moveBoostBar);
    boost_->setTracking(false); // a refusal speaks once, when the handle is let go
    boost_->setMinimumWidth(220);
    boostShown_ = label("0", box, "status");
    boostShown_->setObjectName("bar");
    boostShown_->setMinimumWidth(36);
    boostShown_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(boost_, 0, 0);
    layout->addWidget(boostShown_, 0, 1);
    layout->addWidget(label("Bar", box), 0, 2);

    // Zero is the middle of thirteen positions. Negative steps lie to the left, which the tooltip
    // calls ennakkoon, or advanced.
    ignition_ = bar("jakaja", Qt::Horizontal, -6, 6, moveIgnitionBar);
    auto* distributor = new QLabel(box);
    distributor->setPixmap(picture("setup/distributor", {64, 64}, devicePixelRatioF()));
    distributor->setToolTip("Virranjakajan säätö: Vasemmalle=Ennakkoon. Oikealle=Myöhäseen.");
    ignition_->setToolTip(distributor->toolTip());
    layout->addWidget(ignition_, 1, 0);
    layout->addWidget(distributor, 1, 1, 1, 2, Qt::AlignCenter);
    layout->setColumnStretch(0, 1);
    return box;
}

QWidget* SetupWindow::makeDisplay() {
    QFrame* box = group(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    speedShown_ = helpButton("teksti", "100-300 Mhz", SetupHelp::AnimationSpeed);
    speedShown_->setToolTip("Tietokoneesi nopeus");
    speed_ = bar("Nopeus", Qt::Horizontal, 0, 4, moveSpeedBar);
    speed_->setMinimumWidth(200);
    layout->addWidget(speedShown_, 0, Qt::AlignLeft);
    layout->addWidget(speed_);
    layout->addSpacing(10);
    layout->addWidget(helpButton("Label9", "Mittaristo", SetupHelp::Gauges), 0, Qt::AlignLeft);
    // Object name and caption for each box. The pairs are looked up by Tachometer value, so they
    // must stand in the order of its enumerators.
    constexpr EnumArray<Tachometer, std::pair<const char*, const char*>> gauges{{{
        {"Check1", "Digitaali mittari"},
        {"Check2", "Analogi mittari"},
        {"Check3", "Vakio kierrokset"},
    }}};
    for (const Tachometer gauge : allOf<Tachometer>()) {
        auto* tick = new QCheckBox(gauges[gauge].second, box);
        tick->setObjectName(gauges[gauge].first);
        tick->setCursor(handPointer());
        // Only the gauge is sent, not the new tick. The box flips itself on the click, and refresh
        // then sets all the boxes from display.ticked, so the game decides which ones stay ticked.
        connect(tick, &QCheckBox::clicked, this,
                [this, gauge] { this->gate().act([gauge](Game& g) { clickTachometerBox(g, gauge); }); });
        gauges_[gauge] = tick;
        layout->addWidget(tick);
    }
    return box;
}

QWidget* SetupWindow::makeNitrous() {
    // The frame is kept in a member so that refresh can show or hide the whole section with one
    // call.
    nitrous_ = group(this);
    nitrous_->setObjectName("ilokaasusäädöt");
    auto* layout = new QGridLayout(nitrous_);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setVerticalSpacing(8);
    layout->addWidget(label("Ilokaasujärjestelmän Säädöt", nitrous_, "heading"), 0, 0, 1, 3);
    layout->addWidget(label("Kaasun seos", nitrous_, "caption"), 1, 0, 1, 3);
    mixture_ = bar("Seos", Qt::Horizontal, 0, 3, moveMixtureBar);
    mixture_->setMinimumWidth(160);
    layout->addWidget(label("Ilmaa", nitrous_), 2, 0);
    layout->addWidget(mixture_, 2, 1);
    layout->addWidget(label("Kaasua", nitrous_), 2, 2);
    mixtureShown_ = shownValue("Text1", nitrous_);
    mixtureShown_->setAlignment(Qt::AlignCenter);
    mixtureShown_->setMaximumWidth(80);
    mixtureShown_->setToolTip("Ilman suhde kaasuseokseen");
    layout->addWidget(mixtureShown_, 3, 1, Qt::AlignHCenter);

    layout->addWidget(label("Suutinventtiili", nitrous_, "caption"), 4, 0, 1, 3);
    nozzle_ = bar("Suutin", Qt::Horizontal, 0, 5, moveNozzleBar);
    layout->addWidget(label("Kiinni", nitrous_), 5, 0);
    layout->addWidget(nozzle_, 5, 1);
    layout->addWidget(label("Auki", nitrous_), 5, 2);

    inspection_ = button("Ilovarmuus", "Tarkastuta järjestelmä 100 mk", nitrous_);
    connect(inspection_, &QPushButton::clicked, this, [this] { this->gate().act(inspectNitrous); });
    layout->addWidget(inspection_, 6, 0, 1, 3);
    return nitrous_;
}

void SetupWindow::refresh(const Game& game) {
    if (!isVisible() && !game.screen.isShown(Window::Setup)) {
        return;
    }
    const CarSetup& setup = game.career.setup;
    const auto place = [](QScrollBar* scroll, int lowest, int highest, int value) {
        // Without the blocker, setRange and setValue would emit valueChanged, and drawing the
        // game's state would send it back through the gate as a move by the player.
        const QSignalBlocker block(scroll);
        // The range goes first because setValue clamps to the range in force. If the highest boost
        // step rose from 3 to 5 and the value 5 were set first, the bar would stop at 3 and stay
        // there.
        scroll->setRange(lowest, highest);
        scroll->setValue(value);
    };
    for (const Axle axle : {Axle::Front, Axle::Rear}) {
        const Clearance& clearance = axle == Axle::Front ? setup.front : setup.rear;
        // The bar's position and the displayed height are separate fields of Clearance; the number
        // on the button is not worked out from the bar.
        place(clearances_[indexOf(axle)], 1, 30, clearance.barPosition);
        heights_[indexOf(axle)]->setText(QString::number(clearance.height));
    }
    sideView_->setView(game.setupForm.sideView);
    place(boost_, 0, setup.highestBoostStep, setup.boostStep);
    boostShown_->setText(toQt(numberText(setup.boost)));
    place(ignition_, -6, 6, setup.ignition);

    place(mixture_, 0, 3, setup.nitrousMixture);
    mixtureShown_->setText(toQt(mixtureText(setup)));
    place(nozzle_, 0, 5, setup.nitrousNozzle);
    inspection_->setEnabled(setup.inspectionDue);
    nitrous_->setVisible(game.setupForm.nitrousSectionShown);

    const DisplaySettings& display = game.display;
    place(speed_, 0, 4, display.speedStep);
    // The step is used as an index, and at() throws on one outside the table. The bar's limits of
    // 0 to 4 have to agree with the table's entries.
    speedShown_->setText(toQt(animationSpeeds.at(static_cast<std::size_t>(display.speedStep)).caption));
    for (const Tachometer gauge : allOf<Tachometer>()) {
        const QSignalBlocker block(gauges_[gauge]);
        gauges_[gauge]->setChecked(display.ticked[gauge]);
    }
}

} // namespace sprintys::ui
