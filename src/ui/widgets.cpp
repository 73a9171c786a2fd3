#include "ui/widgets.h"

#include "ui/pictures.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace sprintys::ui {

Backdrop::Backdrop(QString picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Backdrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QSizeF natural = naturalSize(picture_);
    const double scale = std::max(width() / natural.width(), height() / natural.height());
    const QSize covered = (natural * scale).toSize();
    if (drawn_.deviceIndependentSize().toSize() != covered ||
        drawn_.devicePixelRatio() != devicePixelRatioF()) {
        drawn_ = picture(picture_, covered, devicePixelRatioF());
    }
    painter.drawPixmap((width() - covered.width()) / 2, (height() - covered.height()) / 2, drawn_);
}

void Backdrop::hideEvent(QHideEvent* event) {
    drawn_ = {}; // a hidden page holds no picture of its size
    QWidget::hideEvent(event);
}

Panel::Panel(const QString& name, const QString& heading, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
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

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(name);
    result->setCursor(handPointer());
    return result;
}

QLabel* label(const QString& text, QWidget* parent, const char* role) {
    auto* result = new QLabel(text, parent);
    result->setTextFormat(Qt::PlainText);
    if (role) {
        result->setProperty("role", role);
    }
    return result;
}

void showTypedText(QLineEdit* box, const QString& text, int longestTyped) {
    if (box->text() == text) {
        return; // as the player typed it: the cursor stays
    }
    const QSignalBlocker block(box);
    box->setMaxLength(std::max(longestTyped, static_cast<int>(text.size())));
    box->setText(text);
}

QLineEdit* shownValue(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

void setText(QLineEdit* box, const QString& text) {
    if (box->text() != text) {
        box->setText(text);
    }
}

QGridLayout* steelBackdrop(QWidget* window, const QString& look) {
    constexpr const char* groupLook =
        R"(QFrame[role="group"] { border: 1px solid #0b0d0f; border-radius: 6px; background: rgba(12, 14, 16, 150); })";
    auto* backdrop = new Backdrop("shell/steel", window);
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
    frame->setProperty("role", "group");
    return frame;
}

} // namespace sprintys::ui
