#pragma once

#include "common/messages.h"

#include <QObject>
#include <QSet>

class QMessageBox;

namespace sprintys::ui {

class Gate;

/// Message boxes over the frame. The windows are brought up to date before a box opens, and a key still held
/// from a race does not answer it.
class DialogMessages final : public QObject, public Messages {
    Q_OBJECT
public:
    explicit DialogMessages(QWidget*& parent);

    void attach(Gate& gate) { gate_ = &gate; }

    void tell(std::string_view text) override;
    bool ask(std::string_view title, std::string_view text) override;

    /// Watches the keys that are held down, application-wide.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int run(QMessageBox& box);

    QWidget*& parent_;
    Gate* gate_ = nullptr;
    QSet<int> held_;
    QMessageBox* open_ = nullptr;
    QSet<int> heldAtOpen_;
};

} // namespace sprintys::ui
