/*
 * Lets the player design a car: pick a body, raise its ratings and weight, switch the drive and
 * offer it for sale. The constructor joins two halves, `makeBodies` on the left and `makeDesign`
 * on the right, over a row of buttons. Clicks and picks pass actions to the gate and change no
 * widget themselves; `refresh` then reads the design from the shop's state and writes it out, the
 * price included.
 */
#include "ui/shop/editor_window.h"

#include "shop/own_car.h"
#include "ui/car_picture_box.h"
#include "ui/list_picks.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace sprintys::ui {
namespace {

// The selectors hang on names set further down: the `stars` role in `makeDesign` and the object
// name `Hinta` of the price.
constexpr const char* look = R"(
QLineEdit[role="stars"] { color: #f4c430; font-weight: bold; font-size: 13pt; letter-spacing: 2px; }
QLabel#Hinta { color: #f4c430; font-weight: bold; font-style: italic; font-size: 18pt; }
)";

// `button` and `box` are object names, and `caption` is the text on the button. The box's name may
// differ from the caption, as `Loota` does from `Vaihteisto`.
struct RatingRow {
    const char* button;
    const char* caption;
    const char* box;
};

// In the order of the part groups that the design rates.
constexpr std::array<RatingRow, 6> ratingRows{{
    {"Command2", "Moottori", "Moottori"},
    {"Command3", "Kansi", "Kansi"},
    {"Command4", "Kaasutin", "Kaasutin"},
    {"Command5", "Vaihteisto", "Loota"},
    {"Command6", "Turbo", "Turbo"},
    {"Command7", "Cooler", "Cooler"},
}};
// A row's index is passed to `raiseRating` and used to read `design.stars`, so the number of rows
// has to match the number of kinds.
static_assert(ratingRows.size() == perCarKinds.size());

QLineEdit* wideValue(const char* name, QWidget* parent) {
    QLineEdit* box = shownValue(name, parent);
    box->setMinimumWidth(120);
    return box;
}

} // namespace

EditorWindow::EditorWindow(QWidget* frame, Gate& gate)
    : SmallWindow(frame, "Edit", "Oman auton editointi", gate, closeEditor) {
    setWindowIcon(pictureIcon("buttons/shop"));
    // Only the layout is returned; the backdrop it is set on is got back from it, to be the parent
    // of the buttons.
    QGridLayout* layout = steelBackdrop(this, look);
    QWidget* backdrop = layout->parentWidget();
    layout->addWidget(makeBodies(), 0, 0);
    layout->addWidget(makeDesign(), 0, 1);

    auto* buttons = new QHBoxLayout;
    const auto add = [this, backdrop, buttons](const char* name, const char* caption, Gate::Action action) {
        QPushButton* pressed = button(name, caption, backdrop);
        connect(pressed, &QPushButton::clicked, this,
                [this, action = std::move(action)] { this->gate().act(action); });
        buttons->addWidget(pressed);
        return pressed;
    };
    add("Command10", "Lisää auto myyntilistalle", offerOwnCar)->setProperty("role", "race");
    add("Command11", "Info?", showEditorInfo);
    buttons->addStretch();
    add("Command1", "Takaisin autokauppaan", closeEditor);
    layout->addLayout(buttons, 1, 0, 1, 2);
    gate.addView(*this);
}

QWidget* EditorWindow::makeBodies() {
    QFrame* box = group(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(label("Editoidut korit", box, "heading"), 0, 0);
    files_ = new QListWidget(box);
    files_->setObjectName("File1");
    files_->setMinimumWidth(200);
    whenPicked(files_, [this](int row) {
        // The action carries the file's name and not its row, so it does not depend on the list's
        // order when it runs.
        const std::string name = fromQt(files_->item(row)->text());
        this->gate().act([name](Game& g) { chooseBody(g, name); });
    });
    layout->addWidget(files_, 1, 0);
    chosen_ = wideValue("Valittu3", box);
    layout->addWidget(chosen_, 2, 0);

    const CarBay bay = carBay("omaauto", {220, 300}, {36, 30, 36, 30}, box);
    body_ = bay.car;
    layout->addWidget(bay.bay, 0, 1, 3, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);
    return box;
}

QWidget* EditorWindow::makeDesign() {
    QFrame* box = group(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setVerticalSpacing(8);
    layout->setHorizontalSpacing(10);
    int row = 0;
    // `row` is taken by reference, so each call lands one line lower: the six ratings take rows 0
    // to 5, the drive 6 and the weight 7. The price then goes on row 8, and the empty row 9 takes
    // the spare height.
    const auto addRow = [this, box, layout, &row](const char* name, const char* caption, QLineEdit* shown,
                                                  Gate::Action action) {
        QPushButton* pressed = button(name, caption, box);
        pressed->setMinimumWidth(130);
        connect(pressed, &QPushButton::clicked, this,
                [this, action = std::move(action)] { this->gate().act(action); });
        layout->addWidget(pressed, row, 0);
        layout->addWidget(shown, row, 1);
        ++row;
    };
    for (std::size_t group = 0; group < ratingRows.size(); ++group) {
        stars_[group] = wideValue(ratingRows[group].box, box);
        stars_[group]->setProperty("role", "stars");
        addRow(ratingRows[group].button, ratingRows[group].caption, stars_[group],
               [group](Game& g) { raiseRating(g, group); });
    }
    drive_ = wideValue("Veto", box);
    addRow("Command8", "Voimansiirto", drive_, toggleOwnCarDrive);
    weight_ = wideValue("Paino", box);
    addRow("Command9", "Paino", weight_, raiseWeight);

    auto* priceRow = new QHBoxLayout;
    priceRow->addWidget(label("Auton hinta:", box, "caption"));
    // Only a first text; `refresh` puts the design's price in its place.
    price_ = label("7000", box);
    price_->setObjectName("Hinta");
    price_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    price_->setMinimumWidth(110);
    priceRow->addWidget(price_, 1);
    priceRow->addSpacing(4);
    priceRow->addWidget(label("mk", box, "status"));
    layout->addLayout(priceRow, row, 0, 1, 2);
    layout->setRowStretch(row + 1, 1);
    return box;
}

void EditorWindow::refresh(const Game& game) {
    if (!isVisible() && !game.screen.isShown(Window::Editor)) {
        return;
    }
    const OwnCarDesign& design = game.shop.design;
    QStringList names;
    int chosenRow = -1;
    for (const std::string& file : design.files) {
        // The size before the append is the row this file will get: of three files with the second
        // as the body, `chosenRow` becomes 1. It stays -1 when no file matches.
        if (file == design.bodyFile) {
            chosenRow = static_cast<int>(names.size());
        }
        names << toQt(file);
    }
    showRows(files_, names, chosenRow);
    setText(chosen_, toQt(design.bodyFile));
    body_->setPicture(design.body);
    for (std::size_t group = 0; group < stars_.size(); ++group) {
        // One star for each point: a rating of 3 shows `***`, and 0 leaves the box empty.
        setText(stars_[group], QString(design.stars[group], '*'));
    }
    setText(drive_, design.rearDrive ? "Taka" : "Etu");
    setText(weight_, QString::number(design.weight));
    // The price shown comes from `repriceOwnCar` at each refresh, so it follows the design without
    // a step of its own in the actions above.
    price_->setText(QString::number(repriceOwnCar(design)));
}

} // namespace sprintys::ui
