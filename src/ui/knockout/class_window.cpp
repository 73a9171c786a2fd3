/*
 * Builds the window for choosing a class competition and keeps it in step with the game. The
 * constructor makes the bottom row of buttons, then two helpers make the class buttons and the
 * rules with their terms, all of which must exist before the tab order is chained. No click
 * handler changes a widget: each hands a function to the gate to run on the game, and `refresh`
 * copies the class form and the career's progress into the widgets.
 */
#include "ui/knockout/class_window.h"

#include "knockout/classes.h"
#include "knockout/competition_table.h"
#include "knockout/world_tour.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/trophy_pictures.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>

namespace sprintys::ui {
namespace {

// Entries are looked up by `CarClass`, so a new class needs its entry at the same position as in
// the enum, or buttons would carry another class's caption.
struct ClassButton {
    const char* name;
    const char* caption;
};

// In the order of `CarClass`.
constexpr EnumArray<CarClass, ClassButton> classButtons{{{
    {"Command1", "Pikkuautojen luokka"},
    {"Command2", "Vapaasti hengittävät"},
    {"Command3", "Historic luokka"},
    {"Command4", "Etuvetoiset"},
    {"Command5", "Takavetoiset"},
}}};

// The yellow look hangs on the dynamic property `chosen`, which `refresh` sets on the class
// buttons. The border is 2px wide in both states, so a button's content does not shift when its
// class is chosen.
constexpr const char* chosenStyle = R"(
QPushButton { border-width: 2px; }
QPushButton[chosen="true"] { border: 2px solid #f4c430; color: #f4c430;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #55503a, stop:1 #2e2b1f); }
QPlainTextEdit { border: 1px solid #0b0d0f; border-radius: 4px; background: #111316; color: #ece8dc;
    padding: 6px; font-size: 11pt; }
)";

} // namespace

ClassWindow::ClassWindow(QWidget* frame, Gate& gate)
    : SmallWindow(frame, "Osa", "Osakilpailujen eri luokat", gate, closeClasses) {
    setStyleSheet(chosenStyle);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); // "Poistu" closes it
    enter_ = button("Osallistu", "Osallistu", this);
    enter_->setProperty("role", "race");
    enter_->setMinimumHeight(40);
    connect(enter_, &QPushButton::clicked, this, [this] { this->gate().act(enterChosenClass); });
    worldTour_ = button("Command7", "Maailma cup", this);
    worldTour_->setIcon(QIcon(picture(roundPicture(WorldTourRound::Final), {46, 24}, devicePixelRatioF())));
    worldTour_->setIconSize({46, 24});
    connect(worldTour_, &QPushButton::clicked, this, [this] { this->gate().act(openWorldMap); });
    QPushButton* info = button("Command8", "Info?", this);
    connect(info, &QPushButton::clicked, this, [this] { this->gate().act(showClassInfo); });
    QPushButton* leave = button("Command6", "Poistu", this);
    connect(leave, &QPushButton::clicked, this, [this] { this->gate().act(closeClasses); });

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(enter_, 2);
    buttons->addWidget(worldTour_, 2);
    buttons->addWidget(info, 1);
    buttons->addWidget(leave, 1);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setHorizontalSpacing(20);
    layout->setVerticalSpacing(14);
    layout->addWidget(makeClassButtons(), 0, 0);
    layout->addWidget(makeRules(), 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    // Qt's default tab order follows creation, which would put the bottom row first, because its
    // buttons are made before the class buttons. Chaining the widgets in pairs gives the order
    // seen on screen: classes from the top down, the rules, then the bottom row.
    QWidget* previous = classes_[CarClass::SmallCars];
    for (QWidget* next :
         std::initializer_list<QWidget*>{classes_[CarClass::NaturallyAspirated], classes_[CarClass::Historic],
                                         classes_[CarClass::FrontDrive], classes_[CarClass::RearDrive],
                                         rules_, enter_, worldTour_, info, leave}) {
        setTabOrder(previous, next);
        previous = next;
    }
    classes_[CarClass::SmallCars]->setFocus();
    // Registered last, when every pointer that `refresh` uses has been set.
    gate.addView(*this);
}

QWidget* ClassWindow::makeClassButtons() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (const CarClass carClass : allOf<CarClass>()) {
        const ClassButton& look = classButtons[carClass];
        QPushButton* chooses = button(look.name, look.caption, box);
        chooses->setProperty("role", "view");
        // The trophy is optional in a competition and is dereferenced here without a test, so each
        // class competition must have one.
        const QString trophy = trophyPicture(*competition(kindOf(carClass)).trophy);
        chooses->setIcon(QIcon(picture(trophy, {30, 42}, devicePixelRatioF())));
        chooses->setIconSize({30, 42});
        chooses->setMinimumWidth(250);
        // The class is captured by value in both lambdas, since the loop variable is gone by the
        // time of a click.
        connect(chooses, &QPushButton::clicked, this,
                [this, carClass] { this->gate().act([carClass](Game& g) { chooseClass(g, carClass); }); });
        classes_[carClass] = chooses;
        column->addWidget(chooses);
    }
    column->addStretch();
    return box;
}

QWidget* ClassWindow::makeRules() {
    auto* box = new QWidget(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(8);
    rules_ = new QPlainTextEdit(box);
    rules_->setObjectName("Text1");
    rules_->setReadOnly(true);
    rules_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rules_->setMinimumSize(430, 220);
    layout->addWidget(rules_, 0, 0, 1, 3);
    const auto value = [box](const char* name) {
        QLabel* shown = label({}, box, "status");
        shown->setObjectName(name);
        shown->setMinimumWidth(60);
        shown->setStyleSheet("QLabel { font-size: 13pt; }");
        return shown;
    };
    fee_ = value("maksaa");
    limit_ = value("hpraja");
    layout->addWidget(label("Osallistumis maksu:", box, "caption"), 1, 0);
    layout->addWidget(fee_, 1, 1);
    layout->addWidget(label("Hevosvoima rajoitus:", box, "caption"), 2, 0);
    layout->addWidget(limit_, 2, 1);
    layout->setColumnStretch(2, 1);
    return box;
}

void ClassWindow::refresh(const Game& game) {
    // A visible window is refreshed even if the game no longer lists it as shown, and a hidden one
    // as soon as the game does. Only when both say no, or during a race, do the widgets keep their
    // old content.
    if (game.screen.isRacing() || (!isVisible() && !game.screen.isShown(Window::Classes))) {
        return; // stepped aside for the race, or closed
    }
    const ClassForm& form = game.classForm;
    const CompetitionProgress& progress = game.career.competitions;
    for (const CarClass carClass : allOf<CarClass>()) {
        QPushButton* chooses = classes_[carClass];
        chooses->setEnabled(!progress.classClosed[carClass]);
        const bool chosen = form.chosen == carClass;
        // Qt does not evaluate a property selector again when the property changes, so the button
        // is unpolished and polished to pick up the new look. Comparing first spares the unchanged
        // buttons that work on each refresh.
        if (chooses->property("chosen").toBool() != chosen) {
            chooses->setProperty("chosen", chosen);
            chooses->style()->unpolish(chooses);
            chooses->style()->polish(chooses);
        }
    }
    const QString rules = form.chosen ? toQt(classCompetition(*form.chosen).rules) : QString();
    // Setting the text again would throw the reader's scroll position and selection back to the
    // start, so equal text is left alone.
    if (rules_->toPlainText() != rules) {
        rules_->setPlainText(rules);
    }
    // The terms follow `termsShown`, not `chosen`, so the rules of a class can be on view while no
    // terms are. In that case the fee reads 0 and the power limit is blank.
    if (form.termsShown) {
        const EntryTerms& terms = classCompetition(*form.termsShown).terms;
        fee_->setText(QString::number(terms.fee));
        limit_->setText(QString::number(terms.powerLimit));
    } else {
        fee_->setText("0");
        limit_->clear();
    }
    enter_->setEnabled(form.carAccepted);
    worldTour_->setEnabled(!progress.worldTourClosed);
}

} // namespace sprintys::ui
