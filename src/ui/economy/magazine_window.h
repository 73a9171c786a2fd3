#pragma once

#include "ui/small_window.h"

class QLabel;
class QPlainTextEdit;

namespace sprintys::ui {

class ClassifiedAdsPanel;
class Frame;

/// `Lehti`: an issue of the magazine, or the news: the article, its picture, and the classified ads.
class MagazineWindow final : public SmallWindow {
    Q_OBJECT
public:
    MagazineWindow(Frame& frame, Gate& gate);

    void refresh(const Game& game) override;

private:
    QWidget* page_;
    QPlainTextEdit* article_;
    QLabel* picture_;
    ClassifiedAdsPanel* ads_;
};

} // namespace sprintys::ui
