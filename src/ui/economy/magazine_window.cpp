/*
 * Shows an issue of the magazine and lets the player change its article. The buttons and the
 * editor run rules through the gate, which then refreshes its views, this window among them, to
 * bring the widgets in line with the game. The article page and the ads panel share one cell of
 * the layout: refresh hides the page while the game shows the ads, and the frame, where the panel
 * is registered, shows and hides the panel itself.
 */
#include "ui/economy/magazine_window.h"

#include "economy/classified_ads.h"
#include "economy/magazine.h"
#include "ui/economy/classified_ads_panel.h"
#include "ui/frame.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace sprintys::ui {
namespace {

constexpr QSize pictureSize{128, 128};

} // namespace

MagazineWindow::MagazineWindow(Frame& frame, Gate& gate)
    : SmallWindow(&frame, "Lehti", "Sprintys Magazine", gate, closeMagazine) {
    auto* backdrop = new Backdrop("magazine/paper", this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The window takes the size its contents ask for and cannot be resized by hand.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addWidget(backdrop);

    auto* page = new QWidget(backdrop);
    auto* pageLayout = new QGridLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setVerticalSpacing(10);
    auto* masthead = new ShownPicture("magazine/masthead", 440, page);
    pageLayout->addWidget(masthead, 0, 0, 1, 2);

    article_ = new QPlainTextEdit(page);
    article_->setObjectName("Text1");
    article_->setFrameShape(QFrame::NoFrame);
    article_->setFixedSize(440, 230);
    // It takes typing (the article is the player's to change), but only once clicked: an issue opens to be
    // read, with no caret blinking in its text.
    article_->setFocusPolicy(Qt::ClickFocus);
    QFont print(typefaces::serif);
    print.setPointSizeF(11.5);
    print.setBold(true);
    article_->setFont(print);
    article_->setStyleSheet("QPlainTextEdit#Text1 { background: #d6d6d2; color: #151515; border: none;"
                            " selection-background-color: #f4c430; selection-color: #14161a; }");
    connect(article_, &QPlainTextEdit::textChanged, this, [this] {
        // The text is copied into the action. If the rule stores it as typed, refresh finds no
        // difference afterwards and leaves the editor and its caret alone.
        this->gate().act([text = fromQt(article_->toPlainText())](Game& g) { typeIntoArticle(g, text); });
    });
    pageLayout->addWidget(article_, 1, 0, 1, 2);

    picture_ = new QLabel(page);
    picture_->setObjectName("kuva");
    picture_->setFixedSize(pictureSize);
    pageLayout->addWidget(picture_, 2, 1, Qt::AlignRight);
    // The rest of the page beside the picture is print that the issue does not tell.
    auto* columns = new QLabel(page);
    columns->setPixmap(picture("magazine/columns", {300, pictureSize.height()}, devicePixelRatioF()));
    pageLayout->addWidget(columns, 2, 0, Qt::AlignLeft | Qt::AlignTop);
    pageLayout->setRowStretch(3, 1);

    ads_ = new ClassifiedAdsPanel(backdrop, gate);
    frame.addPanel(Window::AdsPanel, *ads_);
    // The ads lie over the article; the window keeps its size either way.
    for (QWidget* sheet : {page, static_cast<QWidget*>(ads_)}) {
        // A hidden widget normally gives up its room in a layout, and this window would then
        // shrink to fit the sheet still shown.
        QSizePolicy keepsItsPlace = sheet->sizePolicy();
        keepsItsPlace.setRetainSizeWhenHidden(true);
        sheet->setSizePolicy(keepsItsPlace);
    }
    page_ = page;

    auto* layout = new QGridLayout(backdrop);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setVerticalSpacing(12);
    layout->addWidget(page, 0, 0, 1, 3);
    // The same cell as the page, so the two sheets overlap instead of standing one under the
    // other.
    layout->addWidget(ads_, 0, 0, 1, 3);
    QPushButton* adsButton = button("Command2", "Myyntipalsta", backdrop);
    connect(adsButton, &QPushButton::clicked, this, [this] { this->gate().act(toggleAds); });
    layout->addWidget(adsButton, 1, 0);
    QPushButton* leave = button("Command1", "Poistu", backdrop);
    connect(leave, &QPushButton::clicked, this, [this] { this->gate().act(closeMagazine); });
    layout->addWidget(leave, 1, 2);
    layout->setColumnStretch(1, 1);
    // Each call puts its second widget right after its first, so the chain is built from the
    // front: the article, two controls of the ads panel, then this window's own buttons. The panel
    // must exist by now, as its controls are found by object name.
    setTabOrder(article_, ads_->findChild<QWidget*>("Myynti"));
    setTabOrder(ads_->findChild<QWidget*>("Myynti"), ads_->findChild<QWidget*>("Command3"));
    setTabOrder(ads_->findChild<QWidget*>("Command3"), adsButton);
    setTabOrder(adsButton, leave);
    gate.addView(*this);
}

void MagazineWindow::refresh(const Game& game) {
    // A closed window is not redrawn. One that the game has opened but that is not yet visible is,
    // so that it can appear with its contents in place.
    if (!isVisible() && !game.screen.isShown(Window::Magazine)) {
        return;
    }
    // Under the ads the article cannot be typed into or reached with Tab.
    page_->setVisible(!game.screen.isShown(Window::AdsPanel));
    const MagazinePages& magazine = game.magazine;
    // Setting the text puts the caret back at the start, so it is done only on a difference. The
    // blocker keeps the change from coming back as typing.
    if (fromQt(article_->toPlainText()) != magazine.article) {
        const QSignalBlocker block(article_);
        article_->setPlainText(toQt(magazine.article));
    }
    if (magazine.picture) {
        // Picture 3, for example, is loaded as magazine/picture_3; without a picture number the
        // label is emptied.
        picture_->setPixmap(picture(QStringLiteral("magazine/picture_%1").arg(*magazine.picture), pictureSize,
                                    devicePixelRatioF()));
    } else {
        picture_->clear();
    }
}

} // namespace sprintys::ui
