/*
 * Supplies the building blocks of the game's windows: picture widgets, panels, buttons, labels and
 * value boxes. Backdrop and ShownPicture draw on demand and drop their pixels when hidden, so each
 * must be able to draw itself again from the picture's name alone. The helpers tag widgets with a
 * `role` property, by which the style sheets choose their look. Esc works through a second
 * property: leavesWithEscape() marks a button, and escapeButton() later searches the page for the
 * marked one that lies on top.
 */
#include "ui/widgets.h"

#include "ui/pictures.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace sprintys::ui {
namespace {

constexpr int tileSide = 128; // logical pixels
// The limit holds between paints, not during one: a paint that touches more tiles keeps them all
// until packTiles() runs.
constexpr std::size_t keptTiles = 12;

} // namespace

Backdrop::Backdrop(QString picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {
    // Qt then does not clear the widget before a paint, so paintEvent() has to fill the exposed
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Backdrop::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QSizeF natural = naturalSize(picture_);
    // The larger of the two scales covers both sides, and the excess is cropped equally at both
    // ends. A picture of 400x200 in a widget of 800x600 has scales 2 and 3; with 3 it becomes
    // 1200x600 and starts at x = -200.
    const double scale = std::max(width() / natural.width(), height() / natural.height());
    const QSize covered = (natural * scale).toSize();
    const QPoint corner((width() - covered.width()) / 2, (height() - covered.height()) / 2);
    // The limit is tested in device pixels, so the same widget may be tiled on a dense screen and
    // kept whole on another.
    if (tooLargeToKeep(covered * devicePixelRatioF())) {
        return paintTiled(painter, event->region(), QRectF(corner, covered));
    }
    if (drawn_.deviceIndependentSize().toSize() != covered ||
        drawn_.devicePixelRatio() != devicePixelRatioF()) {
        drawn_ = picture(picture_, covered, devicePixelRatioF());
    }
    painter.drawPixmap(corner, drawn_);
}

void Backdrop::paintTiled(QPainter& painter, const QRegion& region, const QRectF& covered) {
    const qreal ratio = devicePixelRatioF();
    // Tiles are keyed by column and row alone, so both maps are valid for just one placement and
    // one ratio of the picture.
    if (covered != tiled_ || ratio != tiledRatio_) {
        tiles_.clear();
        packed_.clear();
        tiled_ = covered;
        tiledRatio_ = ratio;
    }
    // A set, because several rectangles of the region can touch the same tile. A part from x = 100
    // to 300 touches columns 0 to 2.
    std::set<TilePlace> touched;
    for (const QRect& part : region) {
        for (int row = part.top() / tileSide; row <= part.bottom() / tileSide; ++row) {
            for (int column = part.left() / tileSide; column <= part.right() / tileSide; ++column) {
                touched.insert({column, row});
            }
        }
    }
    const auto placeOf = [](const TilePlace& tile) {
        return QRect(tile.first * tileSide, tile.second * tileSide, tileSide, tileSide);
    };
    const auto known = [this](const TilePlace& tile) {
        return tiles_.contains(tile) || packed_.contains(tile);
    };
    // The tiles never drawn are drawn together, in one pass over the picture.
    QRect missing;
    for (const TilePlace& tile : touched) {
        if (!known(tile)) {
            // This grows the bounding rectangle, which may also span tiles already known; those
            // are not cut out again below.
            missing |= placeOf(tile);
        }
    }
    if (!missing.isEmpty()) {
        QPixmap drawn(missing.size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        {
            // The block ends this painter before the pixmap is cut up. The shift lets the picture
            // be painted in the widget's coordinates.
            QPainter own(&drawn);
            own.translate(-missing.topLeft());
            paintPicture(own, picture_, covered);
        }
        for (const TilePlace& tile : touched) {
            if (!known(tile)) {
                const QRect place = placeOf(tile).translated(-missing.topLeft());
                // copy() counts in device pixels: at ratio 2 a tile 128 to the right of the corner
                // is cut from x = 256, 256 pixels wide.
                QPixmap cut = drawn.copy(QRect(place.topLeft() * ratio, place.size() * ratio));
                cut.setDevicePixelRatio(ratio);
                tiles_[tile].drawn = cut;
            }
        }
    }
    for (const TilePlace& tile : touched) {
        // By now each touched tile is in one of the two maps. The lookup makes an empty entry for
        // one that is only packed, and it is filled from there. The packed copy stays, so the tile
        // need not be compressed again.
        Tile& kept = tiles_[tile];
        if (kept.drawn.isNull()) {
            kept.drawn = unpack(packed_.at(tile));
        }
        kept.used = ++clock_;
        painter.drawPixmap(placeOf(tile).topLeft(), kept.drawn);
    }
    if (tiles_.size() > keptTiles && !packingDue_) {
        packingDue_ = true; // once the screen shows the paint
        // The flag lets several paints share one packing, and with `this` as context the call is
        // dropped if the widget is destroyed first.
        QTimer::singleShot(0, this, &Backdrop::packTiles);
    }
}

// Drops the least recently painted tiles until the limit is met: of 15 tiles, the three with the
// lowest `used` go. A tile is compressed only if it has no packed copy yet.
void Backdrop::packTiles() {
    packingDue_ = false;
    while (tiles_.size() > keptTiles) {
        const auto oldest =
            std::ranges::min_element(tiles_, {}, [](const auto& kept) { return kept.second.used; });
        if (!packed_.contains(oldest->first)) {
            // The bytes carry no format of their own, so unpack() must build its image in this
            // same one. Level 1 favours speed over size.
            const QImage pixels =
                oldest->second.drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QByteArray bytes = qCompress(pixels.constBits(), pixels.sizeInBytes(), 1);
            bytes.squeeze();
            packed_[oldest->first] = {pixels.size(), std::move(bytes)};
        }
        tiles_.erase(oldest);
    }
}

QPixmap Backdrop::unpack(const PackedTile& packed) const {
    QImage pixels(packed.size, QImage::Format_ARGB32_Premultiplied);
    const QByteArray bytes = qUncompress(packed.pixels);
    std::copy_n(bytes.constData(), std::min(bytes.size(), pixels.sizeInBytes()), pixels.bits());
    QPixmap drawn = QPixmap::fromImage(std::move(pixels));
    // This is still the ratio the tile was drawn at, since paintTiled() empties `packed_` whenever
    // the ratio changes.
    drawn.setDevicePixelRatio(tiledRatio_);
    return drawn;
}

// A packing still due finds no tiles and does nothing. The next paint sees every touched tile as
// missing and draws it anew.
void Backdrop::hideEvent(QHideEvent* event) {
    drawn_ = {}; // a hidden window holds no picture of its size
    tiles_.clear();
    packed_.clear();
    QWidget::hideEvent(event);
}

Panel::Panel(const QString& name, const QString& heading, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    // Selects the panel rule of the application's style sheet. escapeButton() recognises a panel
    // by its class, not by this property.
    setProperty("role", "panel");
    setAccessibleName(heading);
    setAttribute(Qt::WA_StyledBackground);
}

QPushButton* pictureButton(const QString& name, const QString& caption, const QString& picture,
                           const QString& tooltip, QWidget* parent) {
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(name);
    constexpr QSize iconSize{30, 30};
    result->setIcon(pictureIcon(picture, iconSize));
    result->setIconSize(iconSize);
    result->setToolTip(tooltip);
    result->setProperty("role", "view");
    result->setCursor(handPointer());
    return result;
}

ShownPicture::ShownPicture(QString picture, int width, QWidget* parent)
    : QLabel(parent), picture_(std::move(picture)), width_(width) {
    setAlignment(Qt::AlignCenter);
    const QSizeF natural = naturalSize(picture_);
    // Reserves the picture's place before it is drawn: at width 200 a 400x300 picture gets a
    // height of 150. A picture without a natural width gets a square.
    setMinimumSize(width_,
                   natural.width() > 0 ? qRound(width_ * natural.height() / natural.width()) : width_);
}

// The width is kept in logical pixels, 200 for a pixmap of 400 at ratio 2, because showEvent()
// draws the picture again at that width after the window has been closed.
ShownPicture::ShownPicture(QString picture, const QPixmap& drawn, QWidget* parent)
    : QLabel(parent), picture_(std::move(picture)), width_(qRound(drawn.deviceIndependentSize().width())) {
    setAlignment(Qt::AlignCenter);
    setPixmap(drawn);
    setMinimumSize(drawn.deviceIndependentSize().toSize());
}

void ShownPicture::showEvent(QShowEvent* event) {
    if (pixmap().isNull()) { // unless it was drawn beforehand
        setPixmap(pictureOfWidth(picture_, width_, devicePixelRatioF()));
    }
    QLabel::showEvent(event);
}

void ShownPicture::hideEvent(QHideEvent* event) {
    QLabel::hideEvent(event);
    // A spontaneous event comes from the window system. Clearing leaves a null pixmap, which is
    // what makes showEvent() draw again.
    if (!event->spontaneous()) { // not when only minimised
        clear();
    }
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(name);
    result->setCursor(handPointer());
    return result;
}

namespace {
constexpr const char* leavesProperty = "leavesWithEscape";

int depthOf(const QWidget* widget) {
    int depth = 0;
    for (; widget; widget = widget->parentWidget()) {
        ++depth;
    }
    return depth;
}

// isVisible() is also false when a parent is hidden, so a marked button in a closed panel does not
// count.
bool pressedByEscape(const QPushButton* button) {
    return button->property(leavesProperty).toBool() && button->isVisible() && button->isEnabled();
}

/// Within one panel the button of the panel inside it, such as the picture files in the garage.
QPushButton* deepestLeaveButton(QWidget& panel) {
    QPushButton* found = nullptr;
    auto* itself = qobject_cast<QPushButton*>(&panel);
    if (itself && pressedByEscape(itself)) {
        found = itself;
    }
    for (QPushButton* candidate : panel.findChildren<QPushButton*>()) {
        // The search covers all descendants; among buttons of equal depth the first one found
        // stays.
        if (pressedByEscape(candidate) && (!found || depthOf(candidate) > depthOf(found))) {
            found = candidate;
        }
    }
    return found;
}
} // namespace

QPushButton* leavesWithEscape(QPushButton* button) {
    button->setProperty(leavesProperty, true);
    return button;
}

QPushButton* escapeButton(QWidget& page) {
    // The panels of a page lie over one another, the one raised last at the end of its children. A panel on
    // top that has no such button, as the end of the game, leaves those under it as they are.
    const QList<QWidget*> parts = page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        QPushButton* found = (*part)->isVisible() ? deepestLeaveButton(**part) : nullptr;
        // A visible panel ends the search even without a button, while any other part without one
        // is passed over and the part below it is tried.
        if (found || ((*part)->isVisible() && qobject_cast<Panel*>(*part))) {
            return found;
        }
    }
    return nullptr;
}

QLabel* label(const QString& text, QWidget* parent, const char* role) {
    auto* result = new QLabel(text, parent);
    // Names and other texts may contain markup characters, which are to be shown as they are.
    result->setTextFormat(Qt::PlainText);
    if (role) {
        result->setProperty("role", role);
    }
    return result;
}

CutLabel::CutLabel(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    // Ignored makes the layout disregard the text's width, so setting a text from resizeEvent()
    // cannot widen the label and start another round.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void CutLabel::setWholeText(const QString& text) {
    whole_ = text;
    cut();
}

void CutLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    cut();
}

void CutLabel::cut() {
    // Cuts from the whole text each time, so a label that grows wider shows more of it again.
    setText(fontMetrics().elidedText(whole_, Qt::ElideRight, contentsRect().width()));
}

void showTypedText(QLineEdit* box, const QString& text, int longestTyped) {
    // Also as the player shortens a longer text: what is deleted from it cannot be typed back.
    const int longest = std::max(longestTyped, static_cast<int>(text.size()));
    if (box->text() == text && box->maxLength() == longest) {
        return; // as the player typed it: the cursor stays
    }
    // Keeps the box from reporting these writes as if the player had typed them.
    const QSignalBlocker block(box);
    // Read before the writes below, which move it.
    const int cursor = box->cursorPosition();
    box->setMaxLength(longest); // which writes the text again, the cursor at its end
    box->setText(text);
    // Where the player typed: a letter that the game holds as another, a shortened text.
    box->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
}

QLineEdit* shownValue(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

void setText(QLineEdit* box, const QString& text) {
    // Writing the same text again would still clear the selection and move the cursor.
    if (box->text() != text) {
        box->setText(text);
    }
}

QGridLayout* steelBackdrop(QWidget* window, const QString& look) {
    constexpr const char* groupLook =
        R"(QFrame[role="group"] { border: 1px solid #0b0d0f; border-radius: 6px; background: rgba(12, 14, 16, 150); })";
    auto* backdrop = new Backdrop("shell/steel", window);
    // A sheet set here reaches all children of the backdrop. `look` comes last, so it wins over
    // the group rule where both are equally specific.
    backdrop->setStyleSheet(groupLook + look);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(backdrop);

    auto* layout = new QGridLayout(backdrop);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(12);
    return layout;
}

QFrame* group(QWidget* parent) {
    auto* frame = new QFrame(parent);
    // The rule for this role is in the sheet of steelBackdrop(), so the frame gets its look only
    // inside such a backdrop.
    frame->setProperty("role", "group");
    return frame;
}

} // namespace sprintys::ui
