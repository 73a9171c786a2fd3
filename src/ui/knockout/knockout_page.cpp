/*
 * Lays out the page of a running knockout competition: a heading with the caption and heat number,
 * the bracket, and a row of buttons. The buttons only pass game functions to the gate, while
 * `refresh` reads the game's knockout table and fills the heading and the bracket from it. The
 * competition's kind decides both the caption and the prize picture, so one page serves the cup,
 * the classes and the world tour.
 */
#include "ui/knockout/knockout_page.h"

#include "knockout/competition_table.h"
#include "knockout/knockout.h"
#include "ui/frame.h"
#include "ui/knockout/bracket_view.h"
#include "ui/qt_text.h"
#include "ui/trophy_pictures.h"

#include <QLabel>
#include <QVBoxLayout>

namespace sprintys::ui {
namespace {

/// The trophy of the cup or the class, a country's flag, or the globe of the final.
QString prizePicture(CompetitionKind kind) {
    // World tour rounds are sorted out first, so only other kinds reach the trophy lookup. A
    // competition there with no trophy of its own gets the one of the cup.
    if (const std::optional<WorldTourRound> round = roundOf(kind)) {
        return roundPicture(*round);
    }
    return trophyPicture(competition(kind).trophy.value_or(Trophy::Cup));
}

// The style is tied to the object name because `QLabel` is itself a `QFrame`: a plain `QFrame`
// rule would also give the labels inside the bar its background and yellow line. The name must
// therefore be valid in a style sheet selector.
QFrame* bar(const char* name, QWidget* parent) {
    auto* result = new QFrame(parent);
    result->setObjectName(name);
    result->setStyleSheet(QStringLiteral("QFrame#%1 { background: rgba(12, 14, 16, 205); border-radius: 8px;"
                                         " border-bottom: 2px solid #f4c430; }")
                              .arg(name));
    return result;
}

} // namespace

KnockoutPage::KnockoutPage(Frame& frame, Gate& gate) : Backdrop("shell/tarmac", &frame), gate_(gate) {
    setObjectName("cup");
    setWindowTitle("SprintysCup sijoitustaulukko");
    bracket_ = new BracketView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 14, 24, 16);
    layout->setSpacing(12);
    layout->addWidget(makeHeading());
    layout->addWidget(bracket_, 1);
    layout->addWidget(makeButtons());
    // `launch_` is set by `makeButtons`, so this must come after that call. Focus given to the
    // page then lands on the button for the next heat.
    setFocusProxy(launch_);
    frame.addPage(Window::Knockout, *this);
    gate.addView(*this);
}

QWidget* KnockoutPage::makeHeading() {
    QFrame* heading = bar("otsikko", this);
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(20, 8, 20, 8);
    caption_ = label({}, heading, "heading");
    caption_->setObjectName("kilpailu");
    caption_->setStyleSheet("QLabel { font-size: 20pt; }");
    row->addWidget(caption_, 1);
    QLabel* heatCaption = label("Sprintys erä", heading, "status");
    heatCaption->setObjectName("Label32");
    heatCaption->setStyleSheet("QLabel { font-size: 14pt; color: #ece8dc; }");
    row->addWidget(heatCaption);
    heat_ = label({}, heading);
    heat_->setObjectName("ajo");
    heat_->setAlignment(Qt::AlignCenter);
    heat_->setMinimumSize(52, 44);
    heat_->setStyleSheet("QLabel { font-size: 22pt; font-weight: bold; color: #14161a; border-radius: 6px;"
                         " border: 1px solid #5a4208; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                         " stop:0 #ffe07a, stop:0.5 #f4c430, stop:1 #c9940f); }");
    row->addWidget(heat_);
    return heading;
}

QWidget* KnockoutPage::makeButtons() {
    QFrame* buttons = bar("napit", this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(12);
    QPushButton* info = button("Command2", "Info", buttons);
    connect(info, &QPushButton::clicked, this, [this] { gate_.act(showKnockoutInfo); });
    QPushButton* abandon = button("Command1", "Keskeytä", buttons);
    connect(abandon, &QPushButton::clicked, this, [this] { gate_.act(abandonKnockout); });
    launch_ = button("commandbox", "Seuraava sprintys", buttons);
    launch_->setProperty("role", "race");
    launch_->setMinimumSize(260, 46);
    launch_->setStyleSheet("QPushButton { font-size: 15pt; }");
    connect(launch_, &QPushButton::clicked, this, [this] { gate_.act(launchHeat); });
    for (QPushButton* small : {info, abandon}) {
        small->setMinimumSize(150, 46);
        small->setStyleSheet("QPushButton { font-size: 12pt; }");
    }
    row->addWidget(info);
    row->addWidget(abandon);
    row->addStretch();
    row->addWidget(launch_);
    // The keyboard order runs against the order on screen: from the launch button at the right to
    // abandoning, then to the info button at the left.
    setTabOrder(launch_, abandon);
    setTabOrder(abandon, info);
    return buttons;
}

void KnockoutPage::refresh(const Game& game) {
    // The page needs both conditions to redraw: it is the shown window and no race is running.
    // Unlike the small windows, it does not look at its own visibility.
    if (!game.screen.isShown(Window::Knockout) || game.screen.isRacing()) {
        return; // behind the strip, or kept as the last competition left it until the next entry
    }
    const KnockoutTable& table = game.knockout;
    const QString caption = toQt(competition(table.kind).caption);
    setWindowTitle(caption);
    caption_->setText(caption);
    heat_->setText(QString::number(table.heat));
    // The bracket gets the whole table along with the picture, so the heat in the heading and the
    // state drawn below come from the same table.
    bracket_->showTable(table, prizePicture(table.kind));
}

} // namespace sprintys::ui
