#pragma once

#include "ui/gate.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class QStackedWidget;

namespace sprintys::ui {

/// The game's one top-level window: maximised, with the full-screen windows as its pages. The small windows
/// float over it and step aside while a race is in front. Which of them are shown is the game's to say.
class Frame final : public QWidget, public View {
    Q_OBJECT
public:
    explicit Frame(Gate& gate);

    void addPage(Window window, QWidget& page);
    /// A window of its own over the frame. Closing it from its title bar is for the window to handle.
    void addWindow(Window window, QWidget& window_);
    /// A panel inside a page, in sight while the game has it in sight; the one opened last lies on top.
    void addPanel(Window window, QWidget& panel);

    void refresh(const Game& game) override;

    /// The size that a page is shown at, in logical pixels; empty while the frame is not on the screen.
    QSize pageSize() const;

    /// What a small window opens clear of where the screen has room: the date and the money.
    void keepInSight(QWidget& widget) { inSight_ = &widget; }
    /// Where that is on the screen, or nothing while it is not shown.
    QRect inSight() const;

    /// The game's window in front: the small window shown last, else the frame itself; nothing while no
    /// window of the game is shown.
    QWidget* frontWindow();

signals:
    /// The game has ended: the windows are gone, and the program may end.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    /// What no control of the page took: Esc presses the page's close or leave button, Enter the focused
    /// button, as in the small windows.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showPage(const Game& game);
    void showPanels(const Game& game);
    void showWindows(const Game& game);

    Gate& gate_;
    QStackedWidget* pages_;
    QMap<Window, QWidget*> pageOf_;
    QMap<Window, QWidget*> windowOf_;
    QMap<Window, QWidget*> panelOf_;
    std::vector<Window> stacking_;      // of the windows, back to front, as last shown
    std::vector<Window> panelStacking_; // of the panels in sight, back to front, as last raised
    QPointer<QWidget> inSight_;
};

} // namespace sprintys::ui
