/*
 * Builds the garage panel and keeps it in step with the game. The constructor puts three columns
 * side by side: team and car, trophy shelf above the career record, and the parked cars with their
 * buttons. Clicks, picks and typing go out as rules through the gate; nothing is changed in the
 * widgets' own handlers. The way back is refresh, which copies the career and the garage's state
 * into the widgets made at construction. The picture panel lies over the middle column, so refresh
 * hides the shelf and the record while it is open.
 */
#include "ui/shell/garage_panel.h"

#include "shell/car_bitmaps.h"
#include "shell/garage.h"
#include "shell/high_scores.h"
#include "shell/main_window.h"
#include "shell/team_name.h"
#include "ui/car_picture_box.h"
#include "ui/file_list.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/shell/main_page.h"
#include "ui/shell/name_box.h"
#include "ui/shell/picture_panel.h"
#include "ui/sponsor_pictures.h"
#include "ui/trophy_pictures.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>

namespace sprintys::ui {
namespace {

// The object name and the tooltip of one trophy. The table below is indexed by the enum, so a new
// trophy needs its row at the matching place.
struct TrophyLook {
    const char* name;
    const char* tooltip;
};

// In the order of the shelf.
constexpr EnumArray<Trophy, TrophyLook> trophyLooks{{{
    {"smpokaali", "SM Voitto pokaali"},
    {"tpokaali", "1000m pokaali"},
    {"topfuelpokaali", "Top Fuel Pokaali"},
    {"cuppokaali", "Cuppokaali"},
    {"MMPokaali", "Maailmanmestaruus pokaali"},
    {"pikkupokaali", "Pikkuautojen luokan pokaali"},
    {"tunepokaali", "Vapaasti hengittävien luokan pokaali"},
    {"Historicpokaali", "Historic pokaali"},
    {"etupokaali", "Etuvetoisten luokkapokaali"},
    {"takapokaali", "Takavetoisten luokkapokaali"},
}}};

// Object names of the five figure boxes, and below them the captions the player sees. The two
// lists differ at the second entry and must keep the same order, which is also the order of the
// values collected in refresh.
constexpr std::array<const char*, 5> figureNames{"HP", "Väli", "Paino", "Pito", "Kulutus"};
constexpr std::array<const char*, 5> figureCaptions{"HP", "Välitys", "Paino", "Pito", "Kulutus"};

QLineEdit* lockedBox(const char* name, QWidget* parent) {
    QLineEdit* box = shownValue(name, parent);
    box->setAlignment(Qt::AlignCenter);
    box->setMinimumWidth(64);
    return box;
}

/// The back of the trophy cabinet with a plank under each row, so that an empty shelf still reads as one.
class TrophyCabinet final : public QWidget {
public:
    // Shared with makeShelf, which leaves this much under the last row and 6 pixels more between
    // rows. A plank starts 2 pixels above the foot of its row and ends 10 below it, so with a gap
    // of 18 at least 8 pixels stay free above the next row.
    static constexpr int plankHeight = 12;

    explicit TrophyCabinet(QWidget* parent) : QWidget(parent) {}

    /// The first trophy of each row: its plank runs along the row's foot.
    void standOn(std::vector<QWidget*> rowStarts) { rowStarts_ = std::move(rowStarts); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The rim is drawn with a pen 2 pixels wide, centred on its path. Drawing in by 1 pixel
        // keeps the outer half inside the widget.
        const QRectF inside = QRectF(rect()).adjusted(1, 1, -1, -1);
        QPainterPath rim;
        rim.addRoundedRect(inside, 6, 6);
        // Keeps the background and the planks, which are both drawn square, from showing outside
        // the rounded corners.
        painter.setClipPath(rim);
        const QSizeF natural = naturalSize("shell/cabinet");
        // The larger of the two ratios makes the picture cover the whole cabinet without
        // distorting it. A 200 by 100 picture in a 300 by 200 cabinet gives 1.5 and 2; scaled by 2
        // it is 400 by 200, and the 100 pixels too many on the right are cut off.
        const double scale = std::max(width() / natural.width(), height() / natural.height());
        painter.drawPixmap(0, 0, picture("shell/cabinet", (natural * scale).toSize(), devicePixelRatioF()));
        for (const QWidget* first : rowStarts_) {
            // QRect::bottom() is the last row inside the rectangle, hence the 1. A cup 86 high at
            // y 10 has its bottom at 95 and its foot at 96, so its plank is drawn from 94. The
            // geometry is relative to the parent, so the cups must be direct children of the
            // cabinet.
            const int foot = first->geometry().bottom() + 1;
            painter.drawPixmap(QRect(0, foot - 2, width(), plankHeight),
                               picture("shell/shelf", {width(), plankHeight}, devicePixelRatioF()));
        }
        // With the clip still on, the outer half of the rim's line would be cut away.
        painter.setClipping(false);
        painter.setPen(QPen(QColor(0x0b, 0x0d, 0x0f), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(rim);
    }

private:
    // Not owned here: the cups belong to the cabinet as child widgets. Empty until standOn is
    // called, and then no plank is drawn.
    std::vector<QWidget*> rowStarts_;
};

} // namespace

GaragePanel::GaragePanel(MainPage& page, Gate& gate) : Panel("talli2", "Talli", &page), gate_(gate) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setHorizontalSpacing(26);
    layout->setVerticalSpacing(14);
    layout->addWidget(makeTeamAndCar(), 0, 0, 2, 1);
    // Kept in fields, unlike the other boxes, because refresh hides and shows these two as a
    // whole.
    shelf_ = makeShelf();
    record_ = makeRecord();
    layout->addWidget(shelf_, 0, 1);
    layout->addWidget(record_, 1, 1);
    layout->addWidget(makeGarageFiles(), 0, 2, 2, 1);
    // In the place of the shelf and the record while it is open; they keep their room meanwhile.
    layout->addWidget(new PicturePanel(this, gate), 0, 1, 2, 1);
    for (QWidget* under : {shelf_, record_}) {
        // sizePolicy() returns a copy, so the changed policy has to be set back on the widget.
        QSizePolicy keepsItsPlace = under->sizePolicy();
        keepsItsPlace.setRetainSizeWhenHidden(true);
        under->setSizePolicy(keepsItsPlace);
    }
    QPushButton* close = leavesWithEscape(button("Command8", "Sulje", this));
    connect(close, &QPushButton::clicked, this, [this] { gate_.act(closeGarage); });
    layout->addWidget(close, 2, 2, Qt::AlignRight);
    page.addPanel(Window::GaragePanel, *this);
    // Comes after all the widgets are made, since refresh uses their pointers without testing them
    // for null.
    gate.addView(*this);
}

// Five columns carry the whole box: the name and the car span them all, each figure takes one, and
// the sponsor row splits them into two for the caption, two for the sticker and one for the fee.
QWidget* GaragePanel::makeTeamAndCar() {
    auto* box = new QWidget(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    team_ = new NameBox("Kuski", box);
    team_->setMaxLength(longestTypedTeamName);
    team_->setAlignment(Qt::AlignCenter);
    team_->setToolTip("Sinun ja tallisi nimet");
    team_->setMinimumWidth(300);
    team_->setStyleSheet("QLineEdit#Kuski { color: #f4c430; font-weight: bold; font-size: 13pt; }");
    // textEdited is emitted for the user's typing but not for setText, so a name written in by the
    // program does not come back as if it had been typed.
    connect(team_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The edited text is worked out while the closure is built, so the rule carries a finished
        // value and need not read the widget.
        gate_.act([typed = team_->edited(text)](Game& g) { typeTeamName(g, typed); });
    });
    layout->addWidget(team_, 0, 0, 1, 5);

    const CarBay bay = carBay("auto", {200, 240}, {40, 30, 40, 30}, box);
    car_ = bay.car;
    car_->setToolTip("Omistamasi Auto");
    layout->addWidget(bay.bay, 1, 0, 1, 5);
    // Spare height goes to the car; the rows of text keep their natural height.
    layout->setRowStretch(1, 1);

    for (std::size_t index = 0; index < figures_.size(); ++index) {
        const int column = static_cast<int>(index);
        layout->addWidget(label(figureCaptions[index], box, "caption"), 2, column, Qt::AlignCenter);
        figures_[index] = lockedBox(figureNames[index], box);
        layout->addWidget(figures_[index], 3, column);
    }
    figures_[0]->setToolTip("Autosi Hevosvoimat");
    figures_[1]->setToolTip("Auton Välitys-Suhde");

    sticker_ = new QLabel(box);
    sticker_->setObjectName("tarra");
    // The fixed size holds the place when there is no sticker. Refresh asks for a picture of 92 by
    // 40, which leaves 2 pixels free on each side.
    sticker_->setFixedSize(96, 44);
    sticker_->setAlignment(Qt::AlignCenter);
    fee_ = lockedBox("Sponsori", box);
    layout->addWidget(label("Sponsori", box, "caption"), 4, 0, 1, 2);
    layout->addWidget(sticker_, 4, 2, 1, 2);
    layout->addWidget(fee_, 4, 4);
    return box;
}

// Fills the cabinet with one cup for each trophy, won or not. Refresh only switches their
// visibility, so no cup is created or moved later.
QWidget* GaragePanel::makeShelf() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* heading = label("Voittopokaalit Hyllyssä", box, "heading");
    heading->setObjectName("Label8");
    layout->addWidget(heading);
    auto* cabinet = new TrophyCabinet(box);
    auto* rows = new QGridLayout(cabinet);
    rows->setContentsMargins(10, 10, 10, TrophyCabinet::plankHeight);
    rows->setHorizontalSpacing(4);
    rows->setVerticalSpacing(TrophyCabinet::plankHeight + 6);
    for (const Trophy trophy : allOf<Trophy>()) {
        const TrophyLook& look = trophyLooks[trophy];
        auto* cup = new QLabel(cabinet);
        cup->setObjectName(look.name);
        cup->setToolTip(look.tooltip);
        // The trophies are drawn 5 wide to 7 high; each stands on its plank.
        cup->setPixmap(picture(trophyPicture(trophy), {60, 84}, devicePixelRatioF()));
        cup->setFixedSize(62, 86);
        // Bottom alignment sets the picture's foot on the label's foot. Child widgets are painted
        // over their parent, so the cup stands in front of the 2 pixels of plank that reach up
        // behind it.
        cup->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // A hidden cup keeps its cell, so the others do not shift. The planks need this too: the
        // first cup of a row gives the height of its plank even while that trophy has not been
        // won.
        QSizePolicy keepsItsPlace = cup->sizePolicy();
        keepsItsPlace.setRetainSizeWhenHidden(true);
        cup->setSizePolicy(keepsItsPlace);
        trophies_[trophy] = cup;
        // Five to a row: index 7 lands in row 1, column 2.
        const int index = static_cast<int>(indexOf(trophy));
        rows->addWidget(cup, index / 5, index % 5, Qt::AlignCenter);
    }
    // One cup from each row, those at index 0 and 5. If the enum's order or the number in a row
    // changes, this list must follow.
    cabinet->standOn({trophies_[Trophy::National], trophies_[Trophy::SmallCars]});
    layout->addWidget(cabinet);
    layout->addStretch();
    return box;
}

QWidget* GaragePanel::makeRecord() {
    auto* box = new QWidget(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    log_ = new QListWidget(box);
    log_->setObjectName("kirja");
    log_->setToolTip("MenestysKirjanpito");
    QFont small = log_->font();
    small.setPointSizeF(9);
    log_->setFont(small);
    log_->setMinimumHeight(110);
    layout->addWidget(log_, 0, 0, 1, 4);
    // The value labels start empty; refresh finds them through the fields they are stored in.
    const auto value = [box](const char* name) {
        QLabel* shown = label({}, box, "status");
        shown->setObjectName(name);
        return shown;
    };
    wins_ = value("voitto");
    losses_ = value("tappio");
    level_ = value("Taso");
    layout->addWidget(label("Voitot :", box), 1, 0);
    layout->addWidget(wins_, 1, 1);
    layout->addWidget(label("Tappiot :", box), 1, 2);
    layout->addWidget(losses_, 1, 3);
    layout->addWidget(label("Vaikeustaso :", box), 2, 0);
    layout->addWidget(level_, 2, 1, 1, 3);
    // Made in every career, and shown by refresh only when the career is marked as a cheater's.
    cheater_ = label("Olet käyttänyt huijauksia!", box);
    cheater_->setObjectName("Huijari");
    cheater_->setStyleSheet("QLabel#Huijari { color: #ff7b6b; font-weight: bold; }");
    layout->addWidget(cheater_, 3, 0, 1, 4);
    return box;
}

QWidget* GaragePanel::makeGarageFiles() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label("Autotallin autot", box, "heading"));
    parked_ = fileList("talli", box);
    parked_->setStyleSheet("QListWidget#talli { background: black; color: white; }");
    parked_->setMinimumWidth(200);
    onFilePicked(*parked_, [this](const QString& name) {
        // The name is captured by value, so the rule holds its own copy.
        gate_.act([name](Game& g) { pickParkedCar(g, fromQt(name)); });
    });
    layout->addWidget(parked_, 1);
    auto* pickedRow = new QHBoxLayout;
    pickedRow->addWidget(label("Valittu:", box, "caption"));
    picked_ = label({}, box, "status");
    picked_->setObjectName("valittu");
    pickedRow->addWidget(picked_, 1);
    layout->addLayout(pickedRow);
    // The rules here take nothing but the game, so a plain function pointer is enough and the
    // buttons can be listed as a table.
    struct FileButton {
        const char* name;
        const char* caption;
        void (*rule)(Game&);
    };
    for (const FileButton& file : {FileButton{"Command27", "Aja talliin   >", parkCar},
                                   FileButton{"Command18", "<    Ulos tallista", takeOutCar},
                                   FileButton{"Command17", "Top 10 Pisteet", showHighScores},
                                   FileButton{"Command31", "Editoi", togglePicturePanel}}) {
        QPushButton* pressed = button(file.name, file.caption, box);
        // The pointer is copied into the closure: the list that file refers to is gone once the
        // loop ends, long before a click.
        connect(pressed, &QPushButton::clicked, this, [this, rule = file.rule] { gate_.act(rule); });
        layout->addWidget(pressed);
    }
    return box;
}

void GaragePanel::refresh(const Game& game) {
    // Both tests must fail before the work is skipped. A panel the game has just opened is
    // therefore filled even if its widget is not visible yet, and one still on screen is kept up
    // to date.
    if (!isVisible() && !game.screen.isShown(Window::GaragePanel)) {
        return;
    }
    const bool picturesOpen = game.screen.isShown(Window::PicturePanel);
    shelf_->setVisible(!picturesOpen);
    record_->setVisible(!picturesOpen);
    const CareerState& career = game.career;
    showTypedText(team_, toQt(career.teamName), longestTypedTeamName);
    car_->setPicture(career.car.picture);
    car_->setVisible(game.garageForm.carShown);
    const CarPerformance& performance = career.performance;
    // In the order of figureNames and figureCaptions; the index alone ties a value to its box.
    const std::array<double, 5> figures{static_cast<double>(performance.power), performance.gearing,
                                        static_cast<double>(career.car.weight), performance.grip,
                                        performance.consumption};
    for (std::size_t index = 0; index < figures.size(); ++index) {
        setText(figures_[index], toQt(numberText(figures[index])));
    }
    // The sticker is optional. Without one the label is emptied, so that an earlier sponsor's
    // picture does not stay.
    if (career.sponsor.sticker) {
        sticker_->setPixmap(picture(sponsorPicture(*career.sponsor.sticker), {92, 40}, devicePixelRatioF()));
    } else {
        sticker_->clear();
    }
    setText(fee_, toQt(numberText(career.sponsor.fee)));
    for (const Trophy trophy : allOf<Trophy>()) {
        trophies_[trophy]->setVisible(career.trophies[trophy].shown);
    }
    // The number of lines decides: 12 rows against 13 lines clears the list and fills it again
    // from the first line, while equal counts leave the list and its scroll position alone.
    if (log_->count() != static_cast<int>(career.resultsLog.size())) {
        log_->clear();
        for (const std::string& line : career.resultsLog) {
            log_->addItem(toQt(line));
        }
    }
    wins_->setText(QString::number(career.wins));
    losses_->setText(QString::number(career.losses));
    level_->setText(toQt(levelName(career.difficulty.named)));
    cheater_->setVisible(career.cheater);
    // The files are listed before the picked one is lit, so that its row is there to be found.
    showFiles(*parked_, game.garageForm.parkedCars);
    lightFile(*parked_, game.garageForm.pickedCar);
    picked_->setText(toQt(game.garageForm.pickedCar));
}

} // namespace sprintys::ui
