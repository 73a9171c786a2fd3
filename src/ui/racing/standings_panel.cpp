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

namespace sprintys::ui {
namespace {

QLineEdit* lockedBox(const char* name, const char* tooltip, QWidget* parent) {
    QLineEdit* box = shownValue(name, parent);
    box->setToolTip(tooltip);
    box->setAlignment(Qt::AlignCenter);
    box->setMaximumWidth(110);
    return box;
}

} // namespace

StandingsPanel::StandingsPanel(MainPage& page, Gate& gate)
    : Panel("taulukko", "Taulukko", &page), gate_(gate) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(10);

    title_ = label({}, this, "heading");
    title_->setObjectName("Label5");
    division_ = lockedBox("divisioona", "Mihin divisioonaan taulukko kuuluu", this);
    racesLeft_ = lockedBox("aika", "Kuinka monta ajoa on vielä tällä kaudella", this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(title_);
    heading->addSpacing(8);
    heading->addWidget(division_);
    heading->addSpacing(12);
    heading->addWidget(label("Ajoja", this, "caption"));
    heading->addWidget(racesLeft_);
    heading->addStretch();
    layout->addLayout(heading, 0, 0, 1, 3);

    list_ = new QListWidget(this);
    list_->setObjectName("lista");
    list_->setToolTip("Piste-Taulukko");
    list_->setMinimumSize(420, 290);
    list_->setFocusPolicy(Qt::NoFocus);
    QFont listFont = list_->font();
    listFont.setPointSizeF(11.5);
    list_->setFont(listFont);
    layout->addWidget(list_, 1, 0, 1, 3);

    rival_ = new CarPictureBox("vastus", this);
    rival_->setFixedSize(74, 110);
    layout->addWidget(rival_, 2, 0, 2, 1);
    QLabel* rivalCaption = label("Seuraava vastus", this, "heading");
    rivalCaption->setObjectName("vastusnimi");
    layout->addWidget(rivalCaption, 2, 1, 1, 2);
    QPushButton* figures = button("Command16", "Tiedot 100 mk", this);
    connect(figures, &QPushButton::clicked, this, [this] { gate_.act(buyOpponentFigures); });
    layout->addWidget(figures, 3, 1);
    sabotage_ = button("Sabo", "Sabotoi 500", this);
    connect(sabotage_, &QPushButton::clicked, this, [this] { gate_.act(orderSabotage); });
    layout->addWidget(sabotage_, 3, 2);

    QPushButton* quarterMile = button("Command15", "1/4 Maili", this);
    connect(quarterMile, &QPushButton::clicked, this,
            [this] { gate_.act([](Game& g) { showLeague(g, League::QuarterMile); }); });
    QPushButton* longDistance = button("Command24", "Pitkä matka", this);
    connect(longDistance, &QPushButton::clicked, this,
            [this] { gate_.act([](Game& g) { showLeague(g, League::LongDistance); }); });
    QPushButton* close = button("Command13", "Sulje", this);
    connect(close, &QPushButton::clicked, this, [this] { gate_.act(closeStandings); });
    // The two leagues side by side, the close button apart from them.
    auto* leagues = new QHBoxLayout;
    leagues->addWidget(quarterMile, 1);
    leagues->addWidget(longDistance, 1);
    leagues->addStretch(1);
    leagues->addWidget(close, 1);
    layout->addLayout(leagues, 4, 0, 1, 3);

    page.addPanel(Window::StandingsPanel, *this);
    gate.addView(*this);
}

void StandingsPanel::refresh(const Game& game) {
    if (!game.screen.isShown(Window::StandingsPanel)) {
        return;
    }
    const DivisionStandings& standings = game.career.standings;
    const bool longDistance = game.standingsForm.heading == League::LongDistance;
    title_->setText(longDistance ? "1000m sarja" : "Divisioona");
    division_->setText(toQt(longDistance ? divisionName(standings.longDistance.division)
                                         : std::string(divisionName(standings.quarterMile.division))));
    racesLeft_->setText(
        QString::number(longDistance ? standings.longDistance.racesLeft : standings.quarterMile.racesLeft));
    QStringList lines;
    for (const StandingsLine& line : game.standingsForm.lines) {
        lines << toQt(standingsText(line));
    }
    QStringList shown;
    for (int row = 0; row < list_->count(); ++row) {
        shown << list_->item(row)->text();
    }
    if (lines != shown) {
        list_->clear();
        list_->addItems(lines);
        for (int row = 0; row < list_->count(); ++row) {
            if (game.standingsForm.lines[static_cast<std::size_t>(row)].isPlayer) {
                list_->item(row)->setForeground(QColor(0xf4, 0xc4, 0x30));
            }
        }
    }
    rival_->setPicture(game.career.nextOpponent.car.picture);
    sabotage_->setEnabled(game.career.nextOpponent.sabotageOffered);
}

} // namespace sprintys::ui
