#pragma once

#include <QKeyEvent>
#include <QSet>

namespace sprintys::ui {

/// The keys held down on a race screen. A key counts as pressed when it goes down; the desktop's own
/// repeats add no press (a screen repeats a key itself where its race wants one held down), but they do
/// tell of a key held from before the screen had the keyboard.
class HeldKeys {
public:
    /// True when the key has just gone down and the press counts.
    bool press(const QKeyEvent& key) {
        const bool first = !key.isAutoRepeat() && !held_.contains(key.key());
        held_.insert(key.key());
        return first;
    }
    void release(const QKeyEvent& key) {
        if (!key.isAutoRepeat()) {
            held_.remove(key.key());
        }
    }
    /// What is let go while the screen has not the keyboard is never seen there.
    void letGo() { held_.clear(); }
    bool isHeld(int key) const { return held_.contains(key); }

private:
    QSet<int> held_;
};

} // namespace sprintys::ui
