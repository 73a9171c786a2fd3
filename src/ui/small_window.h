#pragma once

#include "ui/gate.h"

#include <QDialog>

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
    /// The first time, the window comes up in the middle of the screen.
    void showEvent(QShowEvent* event) override;
    Gate& gate() { return gate_; }

private:
    bool placed_ = false;
    Gate& gate_;
    Gate::Action close_;
};

} // namespace sprintys::ui
