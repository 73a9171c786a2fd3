/*
 * Builds the main page and connects its controls to the game's rules. A status bar with the date
 * and the money runs along the top, a column of buttons made from a table stands on the left, and
 * the remaining area is shared by the panels that register through addPanel. Clicks go to the gate
 * as actions. In return, refresh writes the date and money and decides whether the betting button
 * is enabled and the cup button visible.
 */
#include "ui/shell/main_page.h"

#include "car/machining.h"
#include "car/part_lists.h"
#include "car/setup.h"
#include "economy/betting.h"
#include "economy/loans.h"
#include "economy/magazine.h"
#include "economy/sponsors.h"
#include "knockout/classes.h"
#include "knockout/knockout.h"
#include "racing/long_distance.h"
#include "racing/quarter_mile.h"
#include "racing/standings.h"
#include "shell/completion.h"
#include "shell/main_window.h"
#include "shell/saved_games.h"
#include "shop/showroom.h"
#include "ui/frame.h"
#include "ui/game_timer.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sprintys::ui {
namespace {

// One button of the column. The object name is also what makeButtonColumn uses to pick out the two
// buttons that refresh changes.
struct ViewButton {
    const char* name;
    const char* caption;
    const char* tooltip;
    const char* picture; // none for the race and competition buttons
    Gate::Action open;   // none while its view is still to come
};

// The table is built at the first call and then shared. Its order is the order down the column.
const std::array<ViewButton, 14>& viewButtons() {
    static const std::array<ViewButton, 14> buttons{{
        {"Command22", "Tilanne", "Avaa, tallenna, uusi tilanne.", "buttons/saves", showSavedGames},
        {"Command1", "Automyynti", "Paikallinen autoliike.", "buttons/shop", openShop},
        {"Command2", "Tekniikka", "Tilaa uutta tekniikkaa autoosi", "buttons/parts", openPartsPanel},
        {"Command3", "Työstö", "Työstä tekniikkasi loppuun", "buttons/machining", openMachiningPanel},
        {"Command26", "Säädöt", "Säädätä autosi parhaaseen iskuun", "buttons/setup", openSetup},
        {"Command4", "Sopimukset", "Sponsoreiden sopimukset", "buttons/contracts", openSponsors},
        {"Command7", "Talli", "Tilanne katsaus tallin puolelle.", "buttons/garage", openGarage},
        {"Command12", "Taulukko", "Pistetilasto kauden kisoista", "buttons/standings", openStandings},
        {"Command29", "Veikkaus", "Sprintyskisojen pitkäveto", "buttons/betting", openBetting},
        {"Command19", "Lue lehti", "Sprintysmagazine. Hinta 10", "buttons/magazine", readMagazine},
        {"command", "Osakilpailu", "Eri luokkien osakilpailut", "buttons/classes", openClasses},
        {"Command23", "Pikämatka", "Pitkän matkan kilpailu", "buttons/long_race", launchLongDistance},
        {"Command5", "Varttimaili", "Varttimailin kilpailu", "buttons/quarter_mile", launchQuarterMile},
        {"Cuppi", "Cup kisat", "Viimekauden voittajien cup", "buttons/cup", enterNationalCup},
    }};
    return buttons;
}

// Counted from zero, this is "Command23". It and the buttons after it get a gap above them and the
// race role, so a row added or removed before it must move this number.
constexpr std::size_t firstRaceButton = 11;

} // namespace

MainPage::MainPage(Frame& frame, Gate& gate) : Backdrop("shell/garage", &frame), frame_(frame), gate_(gate) {
    setObjectName("Sprintys");
    // The page itself takes the keyboard when it comes back from a race, so that a key still held from the
    // strip lands on no button.
    setFocusPolicy(Qt::ClickFocus);
    setWindowTitle(frame.windowTitle());
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(18, 12, 18, 18);
    layout->setHorizontalSpacing(18);
    QWidget* status = makeStatusBar();
    layout->addWidget(status, 0, 0, 1, 2);
    frame.keepInSight(*status);
    layout->addWidget(makeButtonColumn(), 1, 0);
    // Exists before any panel can be added, because addPanel puts panels straight into it.
    area_ = new QGridLayout;
    area_->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(area_, 1, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    new GameTimer(this, "Timer1", gate, &Timers::completion, [](Game& game) { checkGameCompletion(game); });
    frame.addPage(Window::Main, *this);
    // Registered once the labels and buttons exist, since refresh uses them without null checks.
    gate.addView(*this);
}

QWidget* MainPage::makeStatusBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName("tila");
    bar->setStyleSheet("QFrame#tila { background: rgba(12, 14, 16, 200); border-bottom: 2px solid #f4c430;"
                       " border-radius: 6px; }");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 8, 16, 8);
    row->addWidget(label("Päivämäärä:", bar, "caption"));
    const auto status = [bar](const char* name) {
        QLabel* field = label({}, bar, "status");
        field->setObjectName(name);
        QFont font = field->font();
        font.setPointSize(14);
        field->setFont(font);
        return field;
    };
    // Creating a label does not place it. The addWidget calls below set the order, each caption
    // before its value.
    week_ = status("Viikko");
    month_ = status("Kuukausi");
    year_ = status("Vuosi");
    row->addWidget(label("viikko", bar, "caption"));
    row->addWidget(week_);
    row->addWidget(label("kuukausi", bar, "caption"));
    row->addWidget(month_);
    row->addWidget(label("vuosi", bar, "caption"));
    row->addWidget(year_);
    row->addSpacing(40);
    banknote_ = new QPushButton(bar);
    banknote_->setObjectName("Picture37");
    banknote_->setProperty("role", "picture");
    banknote_->setCursor(handPointer());
    QIcon note;
    // The icon holds the banknote for plain and for double pixel density, and Qt takes the one
    // that suits the screen.
    for (const qreal ratio : {1.0, 2.0}) {
        note.addPixmap(pictureOfWidth("shell/banknote", 62, ratio));
    }
    banknote_->setIcon(note);
    banknote_->setIconSize({62, 30});
    connect(banknote_, &QPushButton::clicked, this, [this] { gate_.act(openLoanPanel); });
    row->addWidget(banknote_);
    money_ = label({}, bar, "money");
    money_->setObjectName("raha");
    row->addWidget(money_);
    row->addWidget(label("mk", bar, "status"));
    row->addStretch();
    QPushButton* quit = button("Command14", "Lopeta peli", bar);
    connect(quit, &QPushButton::clicked, this, [this] { gate_.act(askToQuit); });
    row->addWidget(quit);
    return bar;
}

QWidget* MainPage::makeButtonColumn() {
    auto* column = new QFrame(this);
    column->setObjectName("napit");
    column->setStyleSheet("QFrame#napit { background: rgba(12, 14, 16, 170); border-radius: 8px; }");
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);
    for (std::size_t index = 0; index < viewButtons().size(); ++index) {
        const ViewButton& view = viewButtons()[index];
        if (index == firstRaceButton) {
            layout->addSpacing(14);
        }
        QPushButton* pressed = pictureButton(view.name, view.caption, view.picture, view.tooltip, column);
        pressed->setMinimumWidth(200);
        // The column runs down the whole page: on a tall screen the buttons grow, up to a comfortable size.
        pressed->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        pressed->setMaximumHeight(66);
        pressed->setIconSize({36, 36});
        if (index >= firstRaceButton) {
            pressed->setProperty("role", "race");
        }
        // A row with an empty action gives a greyed button with nothing connected to it.
        pressed->setEnabled(static_cast<bool>(view.open));
        if (view.open) {
            connect(pressed, &QPushButton::clicked, this, [this, open = view.open] { gate_.act(open); });
        }
        // Compared as string_view because == on two char pointers would compare addresses. If
        // these names change in the table, they must change here too, or refresh is left without
        // its two buttons.
        if (std::string_view(view.name) == "Cuppi") {
            cup_ = pressed;
        }
        if (std::string_view(view.name) == "Command29") {
            betting_ = pressed;
        }
        layout->addWidget(pressed);
    }
    return column;
}

// The panels all go into the same grid cell and so lie in one place, while the frame is told which
// window each belongs to.
void MainPage::addPanel(Window window, Panel& panel, Qt::Alignment placed) {
    panel.setParent(this);
    area_->addWidget(&panel, 0, 0, placed);
    frame_.addPanel(window, panel);
}

void MainPage::refresh(const Game& game) {
    // While the game is not showing the main page, the widgets keep their last values.
    if (!game.screen.isShown(Window::Main)) {
        return;
    }
    const CareerState& career = game.career;
    week_->setText(QString::number(career.date.week));
    month_->setText(QString::number(career.date.month));
    year_->setText(QString::number(career.date.year));
    money_->setText(QString::number(career.money));
    banknote_->setToolTip(toQt(banknoteText(career.loan)));
    betting_->setEnabled(canOpenBetting(career.coupon));
    // Hidden rather than greyed, and without keeping its place, so the other buttons can take up
    // the room.
    cup_->setVisible(career.competitions.nationalCupOpen);
}

} // namespace sprintys::ui
