#pragma once

#include "ui/gate.h"
#include "ui/widgets.h"

#include <QMap>

class QGridLayout;
class QLabel;

namespace sprintys::ui {

class Frame;

/// `Sprintys`, the hub of play: the date and the money along the top, the view buttons down the left, and the
/// panels of the main window over the rest.
class MainPage final : public Backdrop, public View {
    Q_OBJECT
public:
    MainPage(Frame& frame, Gate& gate);

    /// Lays a panel over the page's area, in its middle or where it is aligned; the game shows and hides it.
    void addPanel(Window window, Panel& panel, Qt::Alignment placed = Qt::AlignCenter);

    void refresh(const Game& game) override;

private:
    QWidget* makeStatusBar();
    QWidget* makeButtonColumn();

    Frame& frame_;
    Gate& gate_;
    QGridLayout* area_ = nullptr;
    QLabel* week_ = nullptr;
    QLabel* month_ = nullptr;
    QLabel* year_ = nullptr;
    QLabel* money_ = nullptr;
    QPushButton* banknote_ = nullptr;
    QPushButton* betting_ = nullptr;
    QPushButton* cup_ = nullptr;
};

} // namespace sprintys::ui
