#pragma once

#include "ui/gate.h"

#include <QFrame>

class QLabel;
class QListWidget;

namespace sprintys::ui {

/// `Myyntipalsta`: the classified ads over the article, with the picked ad, the postage and the
/// order.
class ClassifiedAdsPanel final : public QFrame, public View {
    Q_OBJECT
public:
    ClassifiedAdsPanel(QWidget* magazine, Gate& gate);

    void refresh(const Game& game) override;

private:
    Gate& gate_;
    QListWidget* ads_;
    QLabel* part_;
    QLabel* price_;
    QLabel* postage_;
    QLabel* total_;
};

} // namespace sprintys::ui
