#pragma once

#include <QByteArray>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <map>
#include <utility>

class QGridLayout;
class QLineEdit;

namespace sprintys::ui {

/// A picture of assets/ that covers the whole widget, cropped rather than stretched.
class Backdrop : public QWidget {
    Q_OBJECT
public:
    Backdrop(QString picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// The backdrop of a page, in tiles. Each tile is drawn from the picture once while the page is shown;
    /// the few painted last (a button that lights up, a blinking cursor) are kept as they are, the rest
    /// packed, which takes a tenth of the room and unpacks far faster than the picture draws.
    void paintTiled(QPainter& painter, const QRegion& region, const QRectF& covered);
    void packTiles();

    using TilePlace = std::pair<int, int>; // column and row
    struct Tile {
        QPixmap drawn;
        quint64 used = 0;
    };
    struct PackedTile {
        QSize size; // in device pixels
        QByteArray pixels;
    };
    QPixmap unpack(const PackedTile& packed) const;

    QString picture_;
    QPixmap drawn_; // while shown, unless it is too large to keep
    // While shown, where the tiles' picture lies in logical pixels and at what ratio, and the tiles.
    QRectF tiled_;
    qreal tiledRatio_ = 0;
    std::map<TilePlace, Tile> tiles_;
    std::map<TilePlace, PackedTile> packed_;
    quint64 clock_ = 0;
    bool packingDue_ = false;
};

/// A picture of assets/ at a width, drawn when its window opens and let go when it closes, so that a window
/// out of sight holds none of it. It keeps its place in the layout meanwhile.
class ShownPicture : public QLabel {
    Q_OBJECT
public:
    ShownPicture(QString picture, int width, QWidget* parent);
    /// The same, drawn beforehand.
    ShownPicture(QString picture, const QPixmap& drawn, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString picture_;
    int width_;
};

/// One line of text as wide as its layout makes it: a text too long for it is cut short with "…", and never
/// widens its window.
class CutLabel final : public QLabel {
    Q_OBJECT
public:
    CutLabel(const QString& name, QWidget* parent);

    void setWholeText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void cut();

    QString whole_;
};

/// A panel laid over a page: dark glass with a yellow rim, a heading and a close button of its own.
class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(const QString& name, const QString& heading, QWidget* parent);
};

/// A button with its picture over its caption.
QPushButton* pictureButton(const QString& name, const QString& caption, const QString& picture,
                           const QString& tooltip, QWidget* parent);

QPushButton* button(const QString& name, const QString& caption, QWidget* parent);

/// Marks the button that closes or leaves its panel or page: Esc presses it there.
QPushButton* leavesWithEscape(QPushButton* button);

/// The button that Esc presses on this page: the shown, enabled one of the panel on top, the innermost one
/// within it, or none.
QPushButton* escapeButton(QWidget& page);

QLabel* label(const QString& text, QWidget* parent, const char* role = nullptr);

/// Shows what the game holds in a box whose typing stops at `longestTyped` letters. The game may hold a
/// longer text (a name with the cheater's mark, the name of a file), which is shown whole; typing makes it no
/// longer.
void showTypedText(QLineEdit* box, const QString& text, int longestTyped);

/// A box that shows a value and takes neither input nor the focus.
QLineEdit* shownValue(const QString& name, QWidget* parent);

/// Writes `text` into the box only where it shows something else.
void setText(QLineEdit* box, const QString& text);

/// Fills a small window with the steel backdrop, styled by `look` besides the look of its groups, and returns
/// the grid that the window's groups and buttons stand in; the grid's widget is the backdrop.
QGridLayout* steelBackdrop(QWidget* window, const QString& look);

/// A framed box of controls on the steel backdrop.
QFrame* group(QWidget* parent);

} // namespace sprintys::ui
