/*
 * Lets the player save, preview, open and delete saved games, or start another. The widgets decide
 * nothing: typing a name, picking a file and pressing a button become actions passed to the gate,
 * and `refresh` writes the resulting form back. The open and delete buttons pass no file name, so
 * the file they work on has to come from the game's state. `makePreview` builds the card whose
 * parts `refresh` fills, so it has to run before the window is added as a view.
 */
#include "ui/shell/saved_games_window.h"

#include "shell/saved_games.h"
#include "ui/car_picture_box.h"
#include "ui/file_list.h"
#include "ui/qt_text.h"
#include "ui/widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace sprintys::ui {
namespace {

constexpr int longestTypedName = 15; // the save itself takes 11

// `name` becomes the object name, by which a style sheet or a search finds the label; the text
// stays empty until `refresh` fills it.
QLabel* value(const char* name, QWidget* parent) {
    QLabel* shown = label({}, parent, "status");
    shown->setObjectName(name);
    return shown;
}

} // namespace

SavedGamesWindow::SavedGamesWindow(QWidget* frame, Gate& gate)
    : SmallWindow(frame, "Asetukset", "Tallenna / Avaa Tilanne", gate, closeSavedGames) {
    QPushButton* open = button("Command2", "Avaa tilanne", this);
    // Within these lambdas a bare `gate` would name the constructor's parameter, which is not
    // captured, so the accessor is reached through `this`.
    connect(open, &QPushButton::clicked, this, [this] { this->gate().act(openSavedGame); });

    QLabel* nameCaption = label("Tilanteen nimi :", this, "heading");
    nameCaption->setObjectName("Label1");
    name_ = new QLineEdit(this);
    name_->setObjectName("savenimi");
    name_->setMaxLength(longestTypedName);
    name_->setAlignment(Qt::AlignCenter);
    name_->setMinimumWidth(200);
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        this->gate().act([text](Game& g) { nameSavedGame(g, fromQt(text)); });
    });
    save_ = button("Command1", "Tallenna tilanne", this);
    connect(save_, &QPushButton::clicked, this, [this] { this->gate().act(saveGame); });

    files_ = fileList("File1", this);
    files_->setFont(bold);
    files_->setStyleSheet("QListWidget#File1 { background: #3a4048; }");
    files_->setMinimumSize(240, 230);
    // A pick runs only the preview action; opening and deleting wait for their own buttons.
    onFilePicked(*files_, [this](const QString& file) {
        this->gate().act([file](Game& g) { previewSavedGame(g, fromQt(file)); });
    });
    QPushButton* remove = button("Command5", "Poista tilanne", this);
    connect(remove, &QPushButton::clicked, this, [this] { this->gate().act(deleteSavedGame); });

    auto* line = new QFrame(this);
    line->setObjectName("Line1");
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet("QFrame#Line1 { color: #f4c430; }");
    QPushButton* another = button("Command4", "Aloita uusi tilanne", this);
    connect(another, &QPushButton::clicked, this, [this] { this->gate().act(startAnotherGame); });
    QPushButton* close = button("Command3", "Sulje", this);
    connect(close, &QPushButton::clicked, this, [this] { this->gate().act(closeSavedGames); });

    auto* top = new QHBoxLayout;
    top->addWidget(open);
    top->addSpacing(24);
    top->addStretch();
    top->addWidget(nameCaption);
    top->addWidget(name_);
    top->addWidget(save_);

    auto* middle = new QGridLayout;
    middle->setHorizontalSpacing(18);
    middle->addWidget(files_, 0, 0);
    middle->addWidget(remove, 1, 0);
    middle->addWidget(makePreview(), 0, 1, 2, 1);
    middle->setColumnStretch(0, 1);
    middle->setColumnStretch(1, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(another);
    bottom->addStretch();
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addLayout(top);
    // Only the middle part has a stretch, so spare height goes to the list and the preview.
    layout->addLayout(middle, 1);
    layout->addWidget(line);
    layout->addLayout(bottom);

    // The Tab key goes from the name to the save button and the list first, though the open button
    // stands at the left of the top row.
    setTabOrder(name_, save_);
    setTabOrder(save_, files_);
    setTabOrder(files_, open);
    setTabOrder(open, remove);
    setTabOrder(remove, another);
    setTabOrder(another, close);
    gate.addView(*this);
}

// Returns the card for the caller to place, and keeps in the members only the parts that change
// with the preview: team, car, power, money and division.
QWidget* SavedGamesWindow::makePreview() {
    auto* card = new QFrame(this);
    card->setObjectName("esikatselu");
    card->setStyleSheet("QFrame#esikatselu { background: #1c2025; border: 1px solid #0b0d0f; border-radius: "
                        "6px; }");
    auto* layout = new QGridLayout(card);
    layout->setContentsMargins(12, 10, 12, 10);
    // A long name, as earlier versions marked one at every completion, is cut to the card's width.
    team_ = new CutLabel("nimesi", card);
    team_->setProperty("role", "status");
    team_->setAlignment(Qt::AlignCenter);
    QFont teamFont = team_->font();
    teamFont.setPointSizeF(11);
    team_->setFont(teamFont);
    layout->addWidget(team_, 0, 0, 1, 2);

    // `carBay` gives two widgets: the bay goes into the layout, while the car is kept so that
    // `refresh` can change its picture.
    const CarBay bay = carBay("car", {150, 170}, {26, 16, 26, 16}, card);
    car_ = bay.car;
    layout->addWidget(bay.bay, 1, 0, 1, 2);
    layout->setRowStretch(1, 1);

    QLabel* powerCaption = label("HP:", card, "caption");
    powerCaption->setObjectName("Label3");
    power_ = value("hpsi", card);
    layout->addWidget(powerCaption, 2, 0);
    layout->addWidget(power_, 2, 1);
    money_ = value("rahasi", card);
    // In the column of the other figures.
    auto* moneyRow = new QHBoxLayout;
    moneyRow->addWidget(money_);
    moneyRow->addWidget(label("mk", card, "caption"));
    moneyRow->addStretch();
    layout->addLayout(moneyRow, 3, 1);
    QLabel* divisionCaption = label("Divari:", card, "caption");
    divisionCaption->setObjectName("Label5");
    division_ = value("divari", card);
    layout->addWidget(divisionCaption, 4, 0);
    layout->addWidget(division_, 4, 1);
    layout->setColumnStretch(1, 1);
    return card;
}

void SavedGamesWindow::refresh(const Game& game) {
    // Nothing is filled while the window is neither on screen nor marked as shown. Either one is
    // enough to go on: a window about to come up is filled although it is not visible yet, and one
    // still visible is kept current.
    if (!isVisible() && !game.screen.isShown(Window::SavedGames)) {
        return;
    }
    const SavedGamesForm& form = game.savedGamesForm;
    showTypedText(name_, toQt(form.name), longestTypedName);
    save_->setEnabled(form.canSave);
    showFiles(*files_, form.files);
    const SavePreview& preview = form.preview;
    lightFile(*files_, preview.file); // none without a preview
    team_->setWholeText(toQt(preview.teamName));
    car_->setPicture(preview.car);
    power_->setText(QString::number(preview.power));
    money_->setText(QString::number(preview.money));
    // A preview without a division leaves this label empty, while power and money show a number
    // even when it is 0.
    division_->setText(preview.division ? toQt(divisionName(*preview.division)) : QString());
}

} // namespace sprintys::ui
