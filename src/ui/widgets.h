#pragma once

#include <QFrame>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace sprintys::ui {

/// A picture of assets/ that covers the whole widget, cropped rather than stretched.
class Backdrop : public QWidget {
    Q_OBJECT
public:
    Backdrop(const QString& picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString picture_;
    QPixmap drawn_; // while shown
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

QLabel* label(const QString& text, QWidget* parent, const char* role = nullptr);

/// Shows what the game holds in a box whose typing stops at `longestTyped` letters. The game may hold a
/// longer text (a name with the cheater's mark, the name of a file), which is shown whole; typing makes it no
/// longer.
void showTypedText(QLineEdit* box, const QString& text, int longestTyped);

} // namespace sprintys::ui
