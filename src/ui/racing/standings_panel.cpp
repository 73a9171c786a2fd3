/*
 * Builds the standings window once and then keeps its widgets in step with the game state. The
 * constructor creates the widgets, ties each button to an action passed through the gate, and
 * registers the panel last. The buttons do not touch the widgets: they act on the Game, and
 * refresh() copies the Game back into the labels, boxes and list. Both leagues' headings exist all
 * the time, and switching league only changes which one is visible.
 */
#include "ui/racing/standings_panel.h"

#include "racing/standings.h"
#include "ui/car_picture_box.h"
#include "ui/qt_text.h"
#include "ui/shell/main_page.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <utility>

namespace sprintys::ui {
namespace {

// The width cap leaves spare room to the stretch at the end of a heading row instead of widening
// the box.
QLineEdit* lockedBox(const char* name, const char* tooltip, QWidget* parent) {
    QLineEdit* box = shownValue(name, parent);
    box->setToolTip(tooltip);
    box->setAlignment(Qt::AlignCenter);
    box->setMaximumWidth(110);
    return box;
}

} // namespace

// Members are initialised in the order the struct declares them, and row stands first there
// because the other four take it as their parent. Declared later, it would still be unset when
// they read it.
StandingsPanel::Heading::Heading(const Names& names, QWidget* parent)
    : row(new QWidget(parent)),
      title(label(names.titleText, row, "heading")),
      division(lockedBox(names.division, names.divisionTip, row)),
      caption(label(names.racesCaption, row, "caption")),
      racesLeft(lockedBox(names.racesLeft, names.racesTip, row)) {
    title->setObjectName(names.title);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addSpacing(8);
    layout->addWidget(division);
    layout->addSpacing(12);
    layout->addWidget(caption);
    layout->addWidget(racesLeft);
    layout->addStretch();
}

StandingsPanel::StandingsPanel(MainPage& page, Gate& gate)
    : Panel("taulukko", "Taulukko", &page),
      gate_(gate),
      quarterMile_({"Label5", "divisioona", "aika", "Divisioona", "Ajoja",
                    "Mihin divisioonaan taulukko kuuluu", "Kuinka monta ajoa on vielä tällä kaudella"},
                   this),
      longDistance_({"Label9", "divisioonat", "aikat", "1000m sarja", "ajoja"}, this) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(10);

    // The 1000 m title and boxes take the place of the quarter-mile ones while that league is shown.
    layout->addWidget(quarterMile_.row, 0, 0, 1, 3);
    // Both rows fill cell (0, 0) across three columns. The grid allows that, and it reads well
    // because refresh() leaves exactly one of them visible.
    layout->addWidget(longDistance_.row, 0, 0, 1, 3);
    longDistance_.row->hide();
    // Each title and caption as wide as the other league's, so that the boxes do not move between the two.
    for (const auto& [one, other] : {std::pair(quarterMile_.title, longDistance_.title),
                                     std::pair(quarterMile_.caption, longDistance_.caption)}) {
        // Qt settles a widget's styled font when it polishes it, normally just before it is first
        // shown. Without this call the size hints could be measured with another font than the one
        // displayed.
        one->ensurePolished();
        other->ensurePolished();
        // With hints of 90 and 120 pixels, both labels get a minimum of 120.
        const int width = std::max(one->sizeHint().width(), other->sizeHint().width());
        one->setMinimumWidth(width);
        other->setMinimumWidth(width);
    }

    list_ = new QListWidget(this);
    list_->setObjectName("lista");
    list_->setToolTip("Piste-Taulukko");
    list_->setMinimumSize(420, 290);
    // The list is only read, so a click on it leaves the keyboard focus where it was.
    list_->setFocusPolicy(Qt::NoFocus);
    QFont listFont = list_->font();
    listFont.setPointSizeF(11.5);
    list_->setFont(listFont);
    layout->addWidget(list_, 1, 0, 1, 3);

    rival_ = new CarPictureBox("vastus", this);
    rival_->setFixedSize(74, 110);
    // Spans rows 2 and 3, beside the caption and the button for the figures.
    layout->addWidget(rival_, 2, 0, 2, 1);
    QLabel* rivalCaption = label("Seuraava vastus", this, "heading");
    rivalCaption->setObjectName("vastusnimi");
    layout->addWidget(rivalCaption, 2, 1, 1, 2);
    QPushButton* figures = button("Command16", "Tiedot 100 mk", this);
    connect(figures, &QPushButton::clicked, this, [this] { gate_.act(buyOpponentFigures); });
    layout->addWidget(figures, 3, 1);
    // Kept as a member, unlike the other buttons, because refresh() enables and disables it.
    sabotage_ = button("Sabo", "Sabotoi 500", this);
    connect(sabotage_, &QPushButton::clicked, this, [this] { gate_.act(orderSabotage); });

    QPushButton* quarterMile = button("Command15", "1/4 Maili", this);
    connect(quarterMile, &QPushButton::clicked, this,
            [this] { gate_.act([](Game& g) { showLeague(g, League::QuarterMile); }); });
    QPushButton* longDistance = button("Command24", "Pitkä matka", this);
    connect(longDistance, &QPushButton::clicked, this,
            [this] { gate_.act([](Game& g) { showLeague(g, League::LongDistance); }); });
    QPushButton* close = leavesWithEscape(button("Command13", "Sulje", this));
    connect(close, &QPushButton::clicked, this, [this] { gate_.act(closeStandings); });
    // The two leagues side by side, and under them the sabotage and the close button.
    auto* buttons = new QGridLayout;
    buttons->addWidget(quarterMile, 0, 0);
    buttons->addWidget(longDistance, 0, 2);
    buttons->addWidget(sabotage_, 1, 0);
    buttons->addWidget(close, 1, 2);
    // The shares 2, 1 and 2 leave the empty middle column about a fifth of the width as a gap.
    buttons->setColumnStretch(0, 2);
    buttons->setColumnStretch(1, 1);
    buttons->setColumnStretch(2, 2);
    layout->addLayout(buttons, 4, 0, 1, 3);

    // Registration comes last: list_, rival_ and sabotage_ have no default value, so a refresh()
    // before this point would follow unset pointers.
    page.addPanel(Window::StandingsPanel, *this);
    gate.addView(*this);
}

// Skipping a hidden panel loses nothing, since each call that gets past the check copies the whole
// state, not just a difference.
void StandingsPanel::refresh(const Game& game) {
    if (!game.screen.isShown(Window::StandingsPanel)) {
        return;
    }
    const DivisionStandings& standings = game.career.standings;
    const bool longDistance = game.standingsForm.heading == League::LongDistance;
    quarterMile_.row->setVisible(!longDistance);
    longDistance_.row->setVisible(longDistance);
    quarterMile_.division->setText(toQt(divisionName(standings.quarterMile.division)));
    quarterMile_.racesLeft->setText(QString::number(standings.quarterMile.racesLeft));
    longDistance_.division->setText(toQt(divisionName(standings.longDistance.division)));
    longDistance_.racesLeft->setText(QString::number(standings.longDistance.racesLeft));
    QStringList lines;
    for (const StandingsLine& line : game.standingsForm.lines) {
        lines << toQt(standingsText(line));
    }
    // The rows on screen serve as the record of the last fill. The list is rebuilt only when the
    // texts differ, because clearing it on each refresh would also lose the scroll position.
    QStringList shown;
    for (int row = 0; row < list_->count(); ++row) {
        shown << list_->item(row)->text();
    }
    if (lines != shown) {
        list_->clear();
        list_->addItems(lines);
        for (int row = 0; row < list_->count(); ++row) {
            // addItems() keeps the order, so row n of the list is line n of the form.
            if (game.standingsForm.lines[static_cast<std::size_t>(row)].isPlayer) {
                list_->item(row)->setForeground(QColor(0xf4, 0xc4, 0x30));
            }
        }
    }
    rival_->setPicture(game.career.nextOpponent.car.picture);
    sabotage_->setEnabled(game.career.nextOpponent.sabotageOffered);
}

} // namespace sprintys::ui
