/*
 * Takes in the name, the level and the decade for a new game, and shows a bar while it loads.
 * Input goes out as actions through the gate and comes back in `refresh`, which writes the start
 * form into the same widgets with the signals of the input boxes blocked. The start button passes
 * on `startLoading`, and the `GameTimer` is given `loaderTick` to run. The banner is drawn on
 * another thread during construction and fetched just before it is laid out.
 */
#include "ui/shell/start_window.h"

#include "shell/main_window.h"
#include "shell/new_game.h"
#include "shell/saved_games.h"
#include "ui/game_timer.h"
#include "ui/list_picks.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/shell/name_box.h"
#include "ui/widgets.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <future>

namespace sprintys::ui {
namespace {

// One colour for each level, in the enum's order; the last two share theirs.
constexpr EnumArray<Level, QRgb> levelColours{
    {qRgb(128, 255, 128), qRgb(255, 255, 128), qRgb(255, 128, 128), qRgb(255, 128, 128)}};

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setProperty("role", "heading");
    return label;
}

const QString bannerName = QStringLiteral("shell/start_banner");
constexpr int bannerWidth = 560;

} // namespace

StartWindow::StartWindow(QWidget* frame, Gate& gate)
    : SmallWindow(frame, "Alku", "Uuden Sprintyspelin aloitus", gate, closeStartWindow) {
    // The banner is drawn beside the building of the window, which comes up no later for it.
    std::future<QImage> bannerPicture =
        std::async(std::launch::async, drawPictureOfWidth, bannerName, bannerWidth, devicePixelRatioF());

    name_ = new NameBox("Nimi", this);
    name_->setMaxLength(longestTypedTeamName);
    name_->setAlignment(Qt::AlignCenter);
    // `edited` is called as the capture is made, within the signal, because it reads the cursor,
    // which has to stand where this edit left it. The action then carries the finished result.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        this->gate().act([typed = name_->edited(text)](Game& g) { typeStartName(g, typed); });
    });

    level_ = new QScrollBar(Qt::Horizontal, this);
    level_->setObjectName("Taso");
    // Three places, 0 to 2; the value is cast straight to `Level`, so the bar's order has to
    // follow the enum's.
    level_->setRange(0, 2);
    level_->setPageStep(1);
    level_->setFocusPolicy(Qt::StrongFocus);
    connect(level_, &QScrollBar::valueChanged, this, [this](int value) {
        this->gate().act([value](Game& g) { moveLevelBar(g, static_cast<Level>(value)); });
    });
    levelName_ = new QLabel(this);
    levelName_->setObjectName("Vaikeus");
    levelName_->setAlignment(Qt::AlignCenter);
    levelName_->setMinimumWidth(160);
    QFont bold = levelName_->font();
    bold.setBold(true);
    bold.setPointSize(12);
    levelName_->setFont(bold);

    decades_ = new QListWidget(this);
    decades_->setObjectName("Vuosilista");
    for (const std::string_view decade : startDecades) {
        decades_->addItem(toQt(decade));
    }
    QFont boldList = decades_->font();
    boldList.setBold(true);
    decades_->setFont(boldList);
    // The row is measured after the items and the bold font are in, since its height depends on
    // them. With rows of 20 pixels and four decades the list would be 4 * 20 + 8 = 88 pixels high.
    decades_->setFixedHeight(decades_->sizeHintForRow(0) * int(startDecades.size()) + 8);
    whenPicked(decades_, [this](int row) {
        this->gate().act([row](Game& g) { pickDecade(g, static_cast<std::size_t>(row)); });
    });
    year_ = new QLabel(this);
    year_->setObjectName("Vuosiluku");
    year_->setProperty("role", "status");

    start_ = button("Command1", "Aloita Sprintyspeli", this);
    pressOnEnter(start_);
    connect(start_, &QPushButton::clicked, this, [this] { this->gate().act(startLoading); });
    open_ = button("Command2", "Avaa tilanne", this);
    connect(open_, &QPushButton::clicked, this, [this] { this->gate().act(showSavedGamesAtStart); });
    info_ = button("Command3", "Info", this);
    connect(info_, &QPushButton::clicked, this, [this] { this->gate().act(showStartInfo); });

    auto* form = new QGridLayout;
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(8);
    form->addWidget(heading("Nimesi", this), 0, 0);
    form->addWidget(name_, 0, 1, 1, 2);
    form->addWidget(heading("Vaikeustaso", this), 1, 0);
    form->addWidget(level_, 1, 1);
    form->addWidget(levelName_, 1, 2);
    form->addWidget(heading("Aloitus vuosi", this), 2, 0, Qt::AlignTop);
    form->addWidget(decades_, 2, 1, 1, 2);
    auto* yearLine = new QHBoxLayout;
    yearLine->setSpacing(8); // the year stands in the gap of "Aloitusvuosi :         - luku"
    yearLine->addWidget(new QLabel("Aloitusvuosi :", this));
    yearLine->addWidget(year_);
    yearLine->addWidget(new QLabel("- luku", this));
    yearLine->addStretch();
    form->addLayout(yearLine, 3, 1, 1, 2);
    form->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_, 2);
    buttons->addWidget(open_, 1);
    buttons->addWidget(info_, 1);

    loader_ = new QFrame(this);
    loader_->setObjectName("Lataa");
    loader_->setFrameShape(QFrame::StyledPanel);
    loaderCaption_ = new QLabel(loader_);
    loaderCaption_->setObjectName("text");
    loaderCaption_->setAlignment(Qt::AlignCenter);
    barFrame_ = new QFrame(loader_);
    barFrame_->setObjectName("Picture1");
    barFrame_->setFixedHeight(26);
    barFrame_->setStyleSheet("QFrame#Picture1 { background: #0b0d0f; border: 1px solid #f4c430; }");
    // No layout holds the bar: `refresh` sets its place and width by hand.
    bar_ = new QFrame(barFrame_);
    bar_->setObjectName("Palkki");
    bar_->setStyleSheet("QFrame#Palkki { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6fe07a,"
                        " stop:1 #1f8f36); }");
    auto* loaderLayout = new QVBoxLayout(loader_);
    loaderLayout->addWidget(loaderCaption_);
    loaderLayout->addWidget(barFrame_);
    loader_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(14);
    // `get` waits for the drawing to end and can be called only once. The thread makes a `QImage`,
    // and the pixmap is made here, because pixmaps belong to the GUI thread.
    auto* banner = new ShownPicture(bannerName, QPixmap::fromImage(bannerPicture.get()), this);
    banner->setObjectName("logo");
    layout->addWidget(banner);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(loader_);
    setTabOrder(name_, level_);
    setTabOrder(level_, decades_);
    setTabOrder(decades_, start_);
    setTabOrder(start_, open_);
    setTabOrder(open_, info_);

    timer_ = new GameTimer(this, "Timer1", gate, &Timers::loader, loaderTick);
    gate.addView(*this);
}

void StartWindow::refresh(const Game& game) {
    if (!game.screen.isShown(Window::Start)) {
        return;
    }
    const StartForm& form = game.startForm;
    // Without the blockers, a new value set on the level bar would come back through
    // `valueChanged` as if the player had moved it.
    const QSignalBlocker blockName(name_);
    const QSignalBlocker blockLevel(level_);
    const QSignalBlocker blockDecades(decades_);
    showTypedText(name_, toQt(form.teamName), longestTypedTeamName);
    // The bar has no place for a level above `Professional`, so such a level is shown at the place
    // of `Professional`.
    level_->setValue(static_cast<int>(std::min(game.career.difficulty.playing, Level::Professional)));
    const QString name = toQt(levelName(form.levelShown));
    // Setting a style sheet makes Qt work out the label's style anew, so it is done only when the
    // level's name changes.
    if (levelName_->text() != name) {
        levelName_->setText(name);
        levelName_->setStyleSheet(
            QStringLiteral("QLabel { background: %1; color: #14161a; border-radius: 4px; }")
                .arg(QColor(levelColours[form.levelShown]).name()));
    }
    if (form.decade) {
        decades_->setCurrentRow(static_cast<int>(*form.decade));
    }
    year_->setText(QString::number(form.year));
    // `isVisibleTo` answers for the loader within this window, even while the window itself is
    // hidden, so the size is adjusted only when the loader comes or goes.
    if (loader_->isVisibleTo(this) != form.loading) {
        loader_->setVisible(form.loading);
        adjustSize(); // back to its own height once the loader has gone, with no gap above the buttons
    }
    loaderCaption_->setText(toQt(form.loaderCaption));
    // `room` is the frame's width less a pixel of border at each side. The product below comes
    // before the division since these are whole numbers: with a room of 500 and a `barWidth` of
    // half `loaderFrameWidth` the bar gets 250, where dividing first would give 0. The clamp keeps
    // the bar inside the frame.
    const int room = barFrame_->width() - 2;
    bar_->setGeometry(1, 1, std::clamp(room * form.barWidth / loaderFrameWidth, 0, room),
                      barFrame_->height() - 2);
}

} // namespace sprintys::ui
