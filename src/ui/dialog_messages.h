#pragma once

#include "common/messages.h"

#include <QObject>
#include <QPointer>

class QMessageBox;
class QWidget;

namespace sprintys::ui {

class Frame;
class Gate;

/// Message boxes over the game's window in front. The windows are brought up to date before a box opens, the
/// keyboard goes back to that window when it closes, and a key still held from a race does not answer it.
class DialogMessages final : public QObject, public Messages {
    Q_OBJECT
public:
    explicit DialogMessages(Frame*& frame);

    void attach(Gate& gate);

    void tell(std::string_view text) override;
    bool ask(std::string_view title, std::string_view text) override;

    /// Keeps a held key's repeats from the open box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int run(QMessageBox& box);
    /// The window that the box belongs to: for the boxes of one action in a row, the one in front before the
    /// first, until the game brings another forward.
    QWidget* owner();

    Frame*& frame_;
    Gate* gate_ = nullptr;
    QMessageBox* open_ = nullptr;
    QPointer<QWidget> owner_;
    QPointer<QWidget> front_; // the frame's front window when the owner was chosen, or the last action ended
};

} // namespace sprintys::ui
