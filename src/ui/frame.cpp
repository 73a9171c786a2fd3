/*
 * Puts on the screen what the game says is shown. Pages, windows and panels are registered once
 * under their key; each refresh then looks up the keys the game lists, from back to front, and
 * shows, hides and raises the matching widgets. The last stacking order is remembered for windows
 * and for panels, so that an unchanged order disturbs neither the stacking nor the active window.
 * A request to close goes to the game as a rule, and the answer comes back through refresh.
 */
#include "ui/frame.h"

#include "shell/main_window.h"
#include "ui/car_picture_box.h"
#include "ui/pictures.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace sprintys::ui {
namespace {

/// The frame's caption while the front page has none of its own.
const QString gameTitle = QStringLiteral("Sprintys peli Versio 1.56");

/// A page that goes leaves its pictures to the allocator, which keeps the freed memory for itself; once the
/// new page has been painted, what it holds at the top of the heap goes back to the system.
void returnFreedMemorySoon() {
#ifdef __GLIBC__
    QTimer::singleShot(1000, [] { malloc_trim(0); });
#endif
}

} // namespace

Frame::Frame(Gate& gate) : gate_(gate), pages_(new QStackedWidget(this)) {
    setObjectName("kehys");
    setWindowTitle(gameTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
    setMinimumSize(1024, 700);
    setCursor(arrowPointer());
}

void Frame::addPage(Window window, QWidget& page) {
    pages_->addWidget(&page);
    pageOf_.insert(window, &page);
}

void Frame::addWindow(Window window, QWidget& window_) {
    windowOf_.insert(window, &window_);
}

void Frame::addPanel(Window window, QWidget& panel) {
    panelOf_.insert(window, &panel);
    // Hidden explicitly, so that the panel does not appear along with its page before the game
    // asks for it.
    panel.hide();
}

void Frame::refresh(const Game& game) {
    // Once the game has quit, nothing else is brought up to date: the frame and its windows go
    // first, and then the signal is sent.
    if (game.screen.hasQuit()) {
        hide();
        for (QWidget* window : std::as_const(windowOf_)) {
            window->hide();
        }
        emit quitRequested();
        return;
    }
    // Panels come before the page, so that a page coming to the front already has the right panels
    // on it.
    showPanels(game);
    showPage(game);
    showWindows(game);
}

void Frame::showPanels(const Game& game) {
    std::vector<Window> order;
    for (const Window window : game.screen.shown()) {
        // Keys registered as pages or windows are passed over here; showPage and showWindows deal
        // with them.
        if (panelOf_.contains(window) && game.screen.inSight(window)) {
            order.push_back(window);
        }
    }
    for (auto panel = panelOf_.cbegin(); panel != panelOf_.cend(); ++panel) {
        // Whether it is hidden itself: while a race is in front its page is, and the panel with it.
        const bool inSight = std::ranges::find(order, panel.key()) != order.end();
        // The two values are opposites when all is well: a panel in sight is not hidden. Equal
        // values mean that the panel must change.
        if (panel.value()->isHidden() == inSight) {
            panel.value()->setVisible(inSight);
        }
    }
    if (order == panelStacking_) {
        return;
    }
    // The one shown last on top, also when one shown already is shown again.
    for (const Window window : order) {
        panelOf_.value(window)->raise();
    }
    panelStacking_ = order;
}

void Frame::showPage(const Game& game) {
    const std::optional<Window> front = game.screen.frontPage();
    QWidget* page = front ? pageOf_.value(*front) : nullptr;
    // No front page, or one that was not registered, hides the frame.
    if (!page) {
        hide();
        return;
    }
    // Worked out before the calls below, which change both the current page and the visibility it
    // tests.
    const bool changed = pages_->currentWidget() != page || !isVisible();
    pages_->setCurrentWidget(page);
    setWindowTitle(page->windowTitle().isEmpty() ? gameTitle : page->windowTitle());
    if (!isVisible()) {
        showMaximized();
    }
    if (changed) {
        activateWindow();
        // Focus is moved only when the page changes or the frame comes back; doing it at each
        // refresh would take the focus from the control in use.
        page->setFocus(Qt::OtherFocusReason);
        forgetVehiclePixmaps();
        returnFreedMemorySoon();
    }
}

void Frame::showWindows(const Game& game) {
    std::vector<Window> order;
    for (const Window window : game.screen.shown()) {
        if (windowOf_.contains(window) && game.screen.inSight(window)) {
            order.push_back(window);
        }
    }
    // Windows that are no longer listed are hidden even when the rest is left alone.
    for (auto window = windowOf_.cbegin(); window != windowOf_.cend(); ++window) {
        if (std::ranges::find(order, window.key()) == order.end()) {
            window.value()->hide();
        }
    }
    // With the same order as before, nothing is shown or raised again.
    if (order == stacking_) {
        return;
    }
    for (const Window window : order) {
        QWidget* widget = windowOf_.value(window);
        widget->show();
        // Going from back to front, each window is raised over the ones before it, which leaves
        // the last on top.
        widget->raise();
    }
    // Only a new front window is activated. If A and B were shown and A closes, B is still at the
    // back of the list and keeps its state; if B closes, A is activated.
    if (!order.empty() && (stacking_.empty() || order.back() != stacking_.back())) {
        windowOf_.value(order.back())->activateWindow();
    }
    stacking_ = order;
}

void Frame::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the frame open. It goes away only when a later refresh finds that
    // the game has quit.
    event->ignore();
    gate_.act(askToQuit);
}

QSize Frame::pageSize() const {
    return isVisible() && !isMinimized() ? pages_->size() : QSize();
}

QRect Frame::inSight() const {
    // The pointer is a QPointer, which turns null when the widget is destroyed, so a stale one is
    // never followed.
    if (!inSight_ || !inSight_->isVisible()) {
        return {};
    }
    return {inSight_->mapToGlobal(QPoint(0, 0)), inSight_->size()};
}

QWidget* Frame::frontWindow() {
    for (auto window = stacking_.crbegin(); window != stacking_.crend(); ++window) {
        // Searches from the front, passing over windows that are listed but not visible.
        if (QWidget* widget = windowOf_.value(*window); widget->isVisible()) {
            return widget;
        }
    }
    return isVisible() ? this : nullptr;
}

void Frame::keyPressEvent(QKeyEvent* event) {
    // The Enter key of the number pad carries the keypad modifier, so that modifier counts as
    // plain too.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && event->key() == Qt::Key_Escape && pages_->currentWidget()) {
        if (QPushButton* leave = escapeButton(*pages_->currentWidget())) {
            leave->click();
            return event->accept();
        }
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Enter does nothing here unless the focus is on an enabled button; otherwise the key goes
        // on to the base class.
        if (auto* focused = qobject_cast<QAbstractButton*>(focusWidget()); focused && focused->isEnabled()) {
            focused->click();
            return event->accept();
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace sprintys::ui
