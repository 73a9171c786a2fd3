/*
 * Lays out the sponsor logos and their offer on the left, and fuel and nitrous on the right, then
 * keeps them in step with the game. The four make functions each build one quarter and store the
 * widgets that refresh writes to later, so they must run before the tab order is set and before
 * the window joins the gate's views. A click runs a rule through the gate and changes no widget
 * directly; the result shows when the gate refreshes its views. Pointing at the cancel button also
 * runs a rule, by way of the event filter.
 */
#include "ui/economy/sponsor_window.h"

#include "economy/fuel.h"
#include "economy/sponsors.h"
#include "ui/economy/fuel_gauge.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/sponsor_pictures.h"
#include "ui/widgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace sprintys::ui {
namespace {

constexpr QSize logoSize{76, 42};
constexpr QSize offerSize{112, 62};
constexpr std::size_t logosInARow = 5;

QFrame* line(QFrame::Shape shape, QWidget* parent) {
    auto* drawn = new QFrame(parent);
    drawn->setFrameShape(shape);
    drawn->setStyleSheet("QFrame { color: #f4c430; }");
    return drawn;
}

} // namespace

SponsorWindow::SponsorWindow(QWidget* frame, Gate& gate)
    : SmallWindow(frame, "spon", "      Sponsorit ja Sopimukset", gate, closeSponsors) {
    // Child widgets that set no cursor of their own inherit this one; the logos set a hand
    // instead.
    setCursor(penPointer());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); // no buttons in its title bar

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->setHorizontalSpacing(18);
    layout->setVerticalSpacing(10);
    // Ties the window to the size its contents ask for, so it cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(label("Konepellin sponsori tarra", this, "heading"), 0, 0);
    layout->addWidget(label("Bensiini ja kaasu sopimukset", this, "heading"), 0, 2);
    layout->addWidget(makeLogos(), 1, 0);
    // Spans rows 0 to 3, parting the two halves from the headings down to the offer and the
    // nitrous.
    layout->addWidget(line(QFrame::VLine, this), 0, 1, 4, 1);
    layout->addWidget(makeFuel(), 1, 2);
    layout->addWidget(line(QFrame::HLine, this), 2, 0);
    layout->addWidget(line(QFrame::HLine, this), 2, 2);
    layout->addWidget(makeOffer(), 3, 0);
    layout->addWidget(makeNitrous(), 3, 2);
    // The stickers and their offer first, then the fuel and the nitrous.
    QWidget* previous = logos_[Sponsor::Mestari];
    // Each step links one widget to the one before it, so the list is the order of the Tab key.
    // Command2 and Command16 are local to makeNitrous and not kept as members, hence the search by
    // object name; renaming them there breaks the chain here.
    for (QWidget* next :
         std::initializer_list<QWidget*>{sign_, cancel_, fillUp_, contract_, findChild<QWidget*>("Command2"),
                                         findChild<QWidget*>("Command16")}) {
        setTabOrder(previous, next);
        previous = next;
    }
    gate.addView(*this);
}

// Builds one button per sponsor, whether it is offered yet or not; refresh later shows or hides
// them by group. All the buttons must exist after this, because refresh goes through every sponsor
// and uses its entry without a null check.
QWidget* SponsorWindow::makeLogos() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    for (const Sponsor sponsor : allOf<Sponsor>()) {
        const SponsorBrand& brand = sponsorBrand(sponsor);
        auto* logo = new QPushButton(box);
        logo->setObjectName(toQt(brand.box));
        logo->setProperty("role", "picture");
        logo->setCursor(handPointer());
        logo->setIcon(pictureIcon(sponsorPicture(sponsor), logoSize));
        logo->setIconSize(logoSize);
        // Leaves a rim of 3 pixels around the icon: 76 by 42 becomes 82 by 48.
        logo->setFixedSize(logoSize + QSize(6, 6));
        logo->setAccessibleName(toQt(brand.name));
        QSizePolicy keepsItsPlace = logo->sizePolicy();
        // A hidden logo keeps its room in the grid. This matters most for Mestari, which has no
        // frame beneath it to hold the cell open.
        keepsItsPlace.setRetainSizeWhenHidden(true);
        logo->setSizePolicy(keepsItsPlace);
        // The sponsor is captured by value, as the loop variable is gone by the time of a click.
        connect(logo, &QPushButton::clicked, this,
                [this, sponsor] { this->gate().act([sponsor](Game& g) { askForOffer(g, sponsor); }); });
        logos_[sponsor] = logo;
        // Five to a row; the champions' logo stands left of the last row.
        const std::size_t index = indexOf(sponsor);
        if (sponsor == Sponsor::Mestari) {
            grid->addWidget(logo, 4, 0);
        } else {
            // A logo that is not offered yet leaves an empty place on the board.
            const int row = static_cast<int>(index / logosInARow);
            // Column 0 is left free for the logo of Mestari. Index 7, for example, goes to row 7 /
            // 5 = 1 and column 1 + 7 % 5 = 3.
            const int column = 1 + static_cast<int>(index % logosInARow);
            auto* place = new QFrame(box);
            place->setFixedSize(logo->size());
            place->setStyleSheet("QFrame { border: 1px dashed #4a525b; border-radius: 6px;"
                                 " background: rgba(255, 255, 255, 8); }");
            // The frame and the logo share a cell and a size, so the logo covers the dashed frame
            // while it is visible and uncovers it when hidden.
            grid->addWidget(place, row, column);
            grid->addWidget(logo, row, column);
            logo->raise(); // over its place, so that the click reaches it
        }
    }
    return box;
}

QWidget* SponsorWindow::makeOffer() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    offerLogo_ = new QLabel(box);
    offerLogo_->setObjectName("logokuva");
    offerLogo_->setFixedSize(offerSize);
    offerLogo_->setAlignment(Qt::AlignCenter);
    offerLogo_->setStyleSheet("QLabel#logokuva { background: #111316; border: 1px solid #0b0d0f;"
                              " border-radius: 4px; }");
    // Spans two rows, with the brand beside it above and the price below.
    grid->addWidget(offerLogo_, 0, 0, 2, 1);
    brand_ = shownValue("logo", box);
    brand_->setMinimumWidth(170);
    grid->addWidget(brand_, 0, 1, 1, 2);
    grid->addWidget(label("Maksaa", box, "caption"), 1, 1);
    amount_ = shownValue("maksu", box);
    amount_->setAlignment(Qt::AlignRight);
    grid->addWidget(amount_, 1, 2);
    grid->addWidget(label("mk", box, "caption"), 1, 3);

    sign_ = button("Command18", "Hyväksy", box);
    connect(sign_, &QPushButton::clicked, this, [this] { this->gate().act(signSponsor); });
    cancel_ = button("Command17", "Peru Edellinen", box);
    // Without tracking, Qt reports mouse moves only while a button is held down.
    cancel_->setMouseTracking(true);
    // Sends the button's events through eventFilter first, where hovering is noticed.
    cancel_->installEventFilter(this);
    connect(cancel_, &QPushButton::clicked, this, [this] { this->gate().act(cancelSponsor); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sign_);
    buttons->addWidget(cancel_);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0, 1, 4);
    grid->setColumnStretch(2, 1);
    return box;
}

QWidget* SponsorWindow::makeFuel() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    gauge_ = new FuelGauge(box);
    grid->addWidget(gauge_, 0, 0, Qt::AlignHCenter);
    grid->addWidget(label("Bensaa", box, "caption"), 1, 0, Qt::AlignHCenter);

    auto* pump = new QLabel(box);
    pump->setObjectName("Picture8");
    pump->setPixmap(pictureOfWidth("fuel/pump", 92, devicePixelRatioF()));
    grid->addWidget(pump, 0, 1, Qt::AlignCenter);

    fillUp_ = button("Tankkaa", "Tankki täyteen", box);
    // The captions given to this button and the next are only their first ones: refresh replaces
    // them with those worked out from the form.
    connect(fillUp_, &QPushButton::clicked, this, [this] { this->gate().act(fillTank); });
    contract_ = button("Bensasopimus", "Tee bensasopimus", box);
    connect(contract_, &QPushButton::clicked, this, [this] { this->gate().act(buyFuelContract); });
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fillUp_);
    buttons->addWidget(contract_);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2);
    grid->setColumnMinimumWidth(2, 230);
    return box;
}

QWidget* SponsorWindow::makeNitrous() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    auto* bottle = new QLabel(box);
    bottle->setObjectName("Image1");
    bottle->setPixmap(pictureOfWidth("fuel/nitrous_bottle", 40, devicePixelRatioF()));
    grid->addWidget(bottle, 0, 0, 2, 1, Qt::AlignCenter);

    // The count stands in the gap of its label.
    const QString text = "Käyttökertoja             kertaa";
    // The gap leaves one space on either side of the count. The first word has 13 letters, so the
    // first space is at index 13 and the gap starts at 14; it ends just before the last space.
    const qsizetype gapStart = text.indexOf(' ') + 1;
    const qsizetype gapEnd = text.lastIndexOf(' ');
    QLabel* uses = label(text, box);
    uses->setObjectName("Label4");
    // A layout on the label itself places the count on top of the label's own text.
    auto* inGap = new QHBoxLayout(uses);
    // The margin is the drawn width of the text before the gap, measured in the label's font, so
    // the count follows the font and not a fixed number of pixels.
    inGap->setContentsMargins(uses->fontMetrics().horizontalAdvance(text.left(gapStart)), 0, 0, 0);
    shots_ = label({}, uses, "status");
    shots_->setObjectName("NOS");
    shots_->setAlignment(Qt::AlignCenter);
    // As wide as the spaces it covers, so that a centred count stays clear of both words.
    shots_->setFixedWidth(uses->fontMetrics().horizontalAdvance(text.mid(gapStart, gapEnd - gapStart)));
    inGap->addWidget(shots_);
    inGap->addStretch();
    grid->addWidget(uses, 0, 1);
    QPushButton* buy = button("Command2", "Osta 10 x NOS = 1000", box);
    connect(buy, &QPushButton::clicked, this, [this] { this->gate().act(buyNitrousShots); });
    grid->addWidget(buy, 1, 1);

    QPushButton* close = button("Command16", "Sulje", box);
    connect(close, &QPushButton::clicked, this, [this] { this->gate().act(closeSponsors); });
    grid->addWidget(close, 1, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->setColumnStretch(2, 1);
    return box;
}

// Runs the rule when the pointer enters the cancel button or moves over it, but not while the
// button is disabled. The event is then handed on to the base class and not swallowed here, so the
// button can still react to the mouse as usual.
bool SponsorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cancel_ && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) &&
        cancel_->isEnabled()) {
        gate().act(pointAtCancel);
    }
    return SmallWindow::eventFilter(watched, event);
}

void SponsorWindow::refresh(const Game& game) {
    // Skips a closed window, but fills one that the game has opened and that is not visible yet.
    if (!isVisible() && !game.screen.isShown(Window::Sponsors)) {
        return;
    }
    const SponsorForm& form = game.sponsorForm;
    for (const Sponsor sponsor : allOf<Sponsor>()) {
        // Logos appear by whole groups: one flag of the form decides for all the sponsors of a
        // group.
        logos_[sponsor]->setVisible(form.groupShown[sponsorBrand(sponsor).group]);
    }
    if (form.logo) {
        // The picture is held 8 pixels smaller than the label each way, 104 by 54 in 112 by 62,
        // which keeps it off the border.
        offerLogo_->setPixmap(
            picture(sponsorPicture(*form.logo), offerSize - QSize(8, 8), devicePixelRatioF()));
    } else {
        offerLogo_->clear();
    }
    setText(brand_, toQt(form.brand));
    setText(amount_, toQt(numberText(form.amount)));
    // The rules decide whether signing and cancelling are possible; the buttons only mirror the
    // form. Disabling the cancel button also silences the hover rule in eventFilter.
    sign_->setEnabled(form.canSign);
    cancel_->setEnabled(form.canCancel);

    const FuelSupply& fuel = game.career.fuel;
    gauge_->setFuelUsed(fuel.used);
    fillUp_->setText(toQt(fillUpCaption(form)));
    contract_->setText(toQt(fuelContractCaption(form)));
    // With a contract in force the button can no longer be pressed, though its caption is still
    // kept up to date.
    contract_->setEnabled(!fuel.contract);
    shots_->setText(QString::number(fuel.nitrousShots));
}

} // namespace sprintys::ui
