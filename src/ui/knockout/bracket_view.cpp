/*
 * Draws a knockout table as a tree of name labels, joined by painted branches and topped by the
 * prize. The places are numbered in one row of slots: first the entrants, then the winners of each
 * round, and the champion last, and simple arithmetic on that number gives the opponent, the next
 * slot and the position. showTable sets names and states, arrange works out the measures, and
 * slotRect turns them into rectangles for both the labels and the painting, so the lines always
 * meet the boxes. Measures must be set by arrange before slotRect is used.
 */
#include "ui/knockout/bracket_view.h"

#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/widgets.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <span>

namespace sprintys::ui {
namespace {

// A tree has one slot fewer than twice its entrants: 16 entrants give 31 slots, numbered 0 to 30,
// and the champion's is 30.
constexpr std::size_t slotCount = 2 * KnockoutTable::entrantCount - 1;
constexpr std::size_t championSlot = slotCount - 1;
/// Where the team stands before each heat, and as champion.
constexpr std::array<std::size_t, 5> teamPath{0, 16, 24, 28, 30};

/// Slots 2n and 2n + 1 meet for this one.
constexpr std::size_t winnerSlot(std::size_t slot) {
    // Slots 6 and 7 lead to 16 + 3 = 19, and the last pair, 28 and 29, to 16 + 14 = 30. The
    // champion's slot has no winner slot: the result would lie past the end.
    return KnockoutTable::entrantCount + slot / 2;
}

struct Place {
    int column;
    int index; // from the top of its column
};

// Walks the columns, each half as long as the one before, until the slot falls inside one. Slot 25
// passes the first 16 and the next 8, which leaves column 2, index 25 - 24 = 1.
constexpr Place placeOf(std::size_t slot) {
    int column = 0;
    std::size_t first = 0;
    std::size_t count = KnockoutTable::entrantCount;
    while (slot >= first + count) {
        first += count;
        count /= 2;
        ++column;
    }
    return {column, static_cast<int>(slot - first)};
}

const QColor line{0x59, 0x61, 0x6b};
const QColor decided{0xa9, 0xaf, 0xb6};
const QColor yellow{0xf4, 0xc4, 0x30};

constexpr const char* slotStyle = R"(
QLabel { border-radius: 3px; padding: 0 10px; color: #ece8dc; border: 1px solid #0b0d0f;
         border-left: 4px solid #59616b; background: #262b31; }
QLabel[state="empty"] { border: 1px dashed #4a5158; background: rgba(20, 22, 25, 150); }
QLabel[state="out"] { color: #7d838a; background: #23272c; }
QLabel[state="rival"] { border: 2px solid #f4c430; }
QLabel#palkinto { border: none; background: transparent; padding: 0; }
QLabel[state="team"] { color: #14161a; border: 1px solid #5a4208; border-left: 4px solid #8a6d12;
         background: #f4c430; }
)";

} // namespace

BracketView::BracketView(QWidget* parent) : QWidget(parent) {
    setObjectName("sijoitustaulukko"); // not the standings panel `taulukko`
    setStyleSheet(slotStyle);
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        QLabel* name = label({}, this);
        // The object names count from 1, the slots from 0: slot 0 is Label1.
        name->setObjectName(QStringLiteral("Label%1").arg(slot + 1));
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The style sheet picks the look of a label by this property.
        name->setProperty("state", "empty");
        slots_[slot] = name;
    }
    prize_ = new QLabel(this);
    prize_->setObjectName("palkinto");
    prize_->setToolTip("Voittona 10.000 rahaa ja cuppokaali");
    prize_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    setMinimumSize(900, 420);
}

void BracketView::showTable(const KnockoutTable& table, const QString& prize) {
    // The heat is kept between 1 and 5, because it serves as an index into teamPath here and in
    // paintEvent.
    heat_ = std::clamp(table.heat, 1, static_cast<int>(teamPath.size()));
    const std::size_t teamSlot = teamPath[static_cast<std::size_t>(heat_ - 1)];
    // Flipping the lowest bit gives the other slot of a pair, 16 and 17 for example. The champion
    // has no opponent, so its own slot is used, which the state below never marks as a rival.
    const std::size_t rivalSlot = teamSlot == championSlot ? championSlot : teamSlot ^ 1U;
    // The slots the team has stood in so far: in heat 3 these are 0, 16 and 24.
    const auto reached = std::span(teamPath).first(static_cast<std::size_t>(heat_));
    bool namesChanged = false;
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        const std::string& name = table.names[slot];
        const bool onTeamPath = std::ranges::find(reached, slot) != reached.end();
        // A racer is out once the next slot holds a different name. The champion's slot is tested
        // first, since its winner slot would be outside the table.
        const bool lost = slot != championSlot && !table.names[winnerSlot(slot)].empty() &&
                          table.names[winnerSlot(slot)] != name;
        // The order of the tests matters: an empty slot stays empty even on the team's path, and
        // the team's own slots are never shown as out or as a rival.
        const char* state = name.empty()        ? "empty"
                            : onTeamPath        ? "team"
                            : slot == rivalSlot ? "rival"
                            : lost              ? "out"
                                                : "entrant";
        QLabel* shown = slots_[slot];
        if (shown->text() != toQt(name)) {
            shown->setText(toQt(name));
            namesChanged = true;
        }
        if (shown->property("state").toString() != state) {
            shown->setProperty("state", state);
            // Qt does not apply a style sheet again when a property changes; taking the style off
            // and putting it back does that.
            shown->style()->unpolish(shown);
            shown->style()->polish(shown);
        }
    }
    if (prize != prizePicture_) {
        prizePicture_ = prize;
        // This also fits the names, so the other branch is needed only when the prize stays the
        // same.
        arrange();
    } else if (namesChanged) {
        fitNames();
    }
    // The branches and glows are painted by this widget and not by the labels, so they need a
    // repaint of their own.
    update();
}

QRectF BracketView::slotRect(std::size_t slot) const {
    const Place place = placeOf(slot);
    // Each column doubles the height a slot covers, which centres a winner between its pair. Slot
    // 17 is in column 1, index 1: its middle is 1.5 * 2 = 3 rows down, halfway between slots 2 and
    // 3 at 2.5 and 3.5.
    const double span = row_ * (1 << place.column);
    const double middle = origin_.y() + (place.index + 0.5) * span;
    const double left = origin_.x() + place.column * (columnWidth_ + gap_);
    return {left, middle - boxHeight_ / 2, columnWidth_, boxHeight_};
}

void BracketView::resizeEvent(QResizeEvent*) {
    arrange();
}

void BracketView::arrange() {
    constexpr double margin = 18;
    const double room = width() - 2 * margin;
    gap_ = std::clamp(room * 0.035, 26.0, 60.0);
    columnWidth_ = (room - (columns - 1) * gap_) / columns;
    // At the smallest height of 420 a row is (420 - 36) / 16 = 24 pixels and a box is 24 * 0.8 =
    // 19.2. On a tall window the boxes stop growing at 46 and only the space between them grows.
    row_ = (height() - 2 * margin) / static_cast<double>(KnockoutTable::entrantCount);
    boxHeight_ = std::min(row_ * 0.8, 46.0);
    origin_ = {margin, margin};
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        // From here on slotRect gives valid results, as all the measures it reads have been set
        // above.
        slots_[slot]->setGeometry(slotRect(slot).toRect());
    }
    fitNames();

    // The prize stands over the champion's place.
    const QRectF champion = slotRect(championSlot);
    // The stand begins one row below the top and ends 0.6 of a row above the champion's box. At
    // height 420 it runs from 42 to 186, with the box starting at 200.4.
    const QRectF stand(champion.left(), origin_.y() + row_, champion.width(),
                       champion.top() - origin_.y() - 1.6 * row_);
    prize_->setGeometry(stand.toRect());
    if (!prizePicture_.isEmpty()) {
        // The first picture is loaded only for its proportions, which are then fitted into 80
        // percent of the stand's width and 85 percent of its height.
        const QSize wanted =
            pictureOfWidth(prizePicture_, 100)
                .size()
                .scaled(QSizeF(stand.width() * 0.8, stand.height() * 0.85).toSize(), Qt::KeepAspectRatio);
        prize_->setPixmap(picture(prizePicture_, wanted, devicePixelRatioF()));
    }
}

// Finds one letter size for all the names, so that the bracket looks even. It starts from a size
// that suits the box height, between 11 and 21 pixels, and goes down a pixel at a time until the
// widest name fits or 8 is reached.
void BracketView::fitNames() {
    constexpr int smallest = 8; // pixels
    QFont font = this->font();
    font.setBold(true);
    int pixels = std::clamp(static_cast<int>(boxHeight_ * 0.46), 11, 21);
    const double room = columnWidth_ - 24; // the padding and the rim
    QFont smallestFont = font;
    smallestFont.setPixelSize(smallest);
    const QFontMetricsF smallestMetrics(smallestFont);
    // A name that does not fit even in the smallest letters (a long one read from a saved game) is cut, and
    // makes the others no smaller.
    const auto widest = [&](const QFont& tried) {
        const QFontMetricsF metrics(tried);
        double result = 0;
        for (const QLabel* name : slots_) {
            if (smallestMetrics.horizontalAdvance(name->text()) <= room) {
                result = std::max(result, metrics.horizontalAdvance(name->text()));
            }
        }
        return result;
    };
    for (;;) {
        font.setPixelSize(pixels);
        if (pixels <= smallest || widest(font) <= room) {
            break;
        }
        --pixels;
    }
    for (QLabel* name : slots_) {
        QFont own = font;
        // Widths were measured in bold, although only the team's name is drawn so; the size
        // therefore need not change when a name turns bold.
        own.setBold(name->property("state").toString() == "team");
        name->setFont(own);
    }
}

void BracketView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xf4, 0xc4, 0x30, 120), 1.5));
    painter.setBrush(QColor(10, 12, 14, 190));
    // Painted first, so that the glows and branches lie over it; the labels are child widgets and
    // appear on top of them all.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);

    const std::size_t teamSlot = teamPath[static_cast<std::size_t>(heat_ - 1)];
    if (teamSlot != championSlot) {
        // The two of the coming heat glow.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xf4, 0xc4, 0x30, 45));
        // Each of the team's slots before the champion's is even, the upper one of its pair, so
        // the rival is in the next slot.
        for (const std::size_t racer : {teamSlot, teamSlot + 1}) {
            painter.drawRoundedRect(slotRect(racer).adjusted(-6, -5, 6, 5), 8, 8);
        }
    }
    paintPrizeGlow(painter);
    paintBranches(painter, teamSlot);
}

/// A glow behind the prize.
void BracketView::paintPrizeGlow(QPainter& painter) const {
    // The picture stands on the bottom of its place.
    const QRectF place = prize_->geometry();
    // The size in logical pixels, as the geometry is; on a dense screen the pixmap itself holds
    // more. Without a picture the size is zero and the glow has no reach.
    const QSizeF shown = prize_->pixmap().deviceIndependentSize();
    const QRectF stand(place.center().x() - shown.width() / 2, place.bottom() - shown.height(), shown.width(),
                       shown.height());
    // A little more than half the longer side, so the glow shows beyond the picture: one of 100 by
    // 140 gets a radius of 86.8.
    const double reach = std::max(stand.width(), stand.height()) * 0.62;
    QRadialGradient glow(stand.center(), reach);
    glow.setColorAt(0, QColor(0xf4, 0xc4, 0x30, 80));
    glow.setColorAt(1, QColor(0xf4, 0xc4, 0x30, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(stand.center(), reach, reach);
}

/// The lines from each pair to its winner's place: the team's way in yellow, a decided winner's brighter.
void BracketView::paintBranches(QPainter& painter, std::size_t teamSlot) const {
    // Steps over the upper slot of each pair, from 0 to 28, and stops before the champion, which
    // has no partner.
    for (std::size_t upper = 0; upper < championSlot; upper += 2) {
        const QRectF top = slotRect(upper);
        const QRectF bottom = slotRect(upper + 1);
        const QRectF winner = slotRect(winnerSlot(upper));
        const double joint = top.right() + gap_ / 2;
        const QPointF meet(joint, winner.center().y());
        // Goes from a box to the middle of the gap, then up or down to the winner's height, then
        // across to the winner's box.
        const auto branch = [&](const QRectF& from) {
            QPainterPath path(QPointF(from.right(), from.center().y()));
            path.lineTo(joint, from.center().y());
            path.lineTo(meet);
            path.lineTo(winner.left(), meet.y());
            return path;
        };
        painter.setBrush(Qt::NoBrush);
        // Both branches are drawn plainly first; a highlighted one is then painted over its plain
        // line.
        painter.setPen(QPen(line, 2));
        painter.drawPath(branch(top));
        painter.drawPath(branch(bottom));

        const QString& advanced = slots_[winnerSlot(upper)]->text();
        const bool isTeamPair = std::ranges::find(teamPath, upper) != teamPath.end();
        // The team's slots rise in number from heat to heat, so a smaller one is a heat already
        // behind it. With the team in slot 24, the branches from 0 and 16 are solid and the one
        // from 24 is dashed, as its heat is still to come.
        if (isTeamPair && upper < teamSlot) {
            painter.setPen(QPen(yellow, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(branch(top));
        } else if (isTeamPair && upper == teamSlot) {
            painter.setPen(QPen(yellow, 2.5, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(branch(top));
        } else if (!advanced.isEmpty()) {
            painter.setPen(QPen(decided, 2.5));
            // The winner is recognised by name: if it is not the upper racer's, the lower branch
            // is lit.
            painter.drawPath(branch(advanced == slots_[upper]->text() ? top : bottom));
        }
    }
}

} // namespace sprintys::ui
