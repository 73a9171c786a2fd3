#include "running_game.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace sprintys {
namespace {

using testing::RunningGame;

QRect partOf(QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    option.subControls = QStyle::SC_All;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

// At either end of the level bar both arrows stay in sight beside the handle.
TEST(Looks, TheLevelBarKeepsBothArrowsAtEitherEnd) {
    RunningGame program;
    auto* level = program.find<QScrollBar>("Alku", "Taso");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(RunningGame::waitFor([&] { return level->isVisible(); }));
    for (const int value : {level->minimum(), level->maximum()}) {
        level->setValue(value);
        const QRect handle = partOf(*level, QStyle::SC_ScrollBarSlider);
        for (const auto arrow : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
            const QRect place = partOf(*level, arrow);
            EXPECT_FALSE(place.isEmpty()) << value;
            EXPECT_FALSE(place.intersects(handle)) << "value " << value << ", arrow " << arrow;
            EXPECT_TRUE(level->rect().contains(place)) << value;
        }
    }
}

} // namespace
} // namespace sprintys
