#pragma once

#include "ui/gate.h"

#include <QDialog>
#include <QPointer>

class QPushButton;

namespace sprintys::ui {

/// A modeless window over the frame. Closing it from its title bar, or with Esc, does what its own close
/// button does; the game then says whether it goes.
class SmallWindow : public QDialog, public View {
    Q_OBJECT
public:
    SmallWindow(QWidget* frame, const QString& name, const QString& caption, Gate& gate, Gate::Action close);

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Enter presses the focused button, or the window's own default button; anywhere else it does nothing,
    /// where a dialog would press its first button, which may be a help text or something that costs money.
    void keyPressEvent(QKeyEvent* event) override;
    /// The first time, the window comes up in the middle of the screen.
    void showEvent(QShowEvent* event) override;
    /// A hidden window gives back its native window, and with it the picture that the screen keeps of it; it
    /// is made again when the window opens.
    void hideEvent(QHideEvent* event) override;
    Gate& gate() { return gate_; }
    /// The button that Enter presses while the focus is on no button.
    void pressOnEnter(QPushButton* button);

private:
    bool placed_ = false;
    QPointer<QPushButton> enterButton_;
    Gate& gate_;
    Gate::Action close_;
};

} // namespace sprintys::ui
