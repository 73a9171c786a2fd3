#pragma once

#include "ui/gate.h"
#include "ui/racing/held_keys.h"

#include <QWidget>

namespace sprintys::ui {

class Frame;
class StripScene;

/// `tie`, the quarter-mile strip. Its scene has the keyboard: Space launches, Up revs, Ctrl fires the
/// nitrous.
///
/// The page repeats Up itself: a held key is worth two presses before every staging tick, whatever the
/// desktop's key repeat does, so that the revs can be held up at any animation speed.
class StripPage final : public QWidget, public View {
    Q_OBJECT
public:
    StripPage(Frame& frame, Gate& gate);

    void refresh(const Game& game) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keyDown(QKeyEvent& key);
    void keyUp(QKeyEvent& key);

    Frame& frame_;
    Gate& gate_;
    StripScene* scene_;
    HeldKeys held_;
};

} // namespace sprintys::ui
