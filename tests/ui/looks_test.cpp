/*
 * Checks how two controls look once the game's theme is on, by grabbing a widget as a picture and
 * measuring how much of a given area has the handle's yellow. Each test sets up the theme first
 * and then the running program, waits until its control is visible, and only then grabs it. The
 * scroll bar test gets its areas from the style itself, while the drop-down test measures a strip
 * along the top edge.
 */
#include "car/part_lists.h"
#include "car/performance.h"
#include "game_theme.h"
#include "running_game.h"

#include <QComboBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace sprintys {
namespace {

using testing::GameTheme;
using testing::RunningGame;

// The bar's own initStyleOption is protected, so the option is filled by hand. The rectangle comes
// back in the bar's coordinates.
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

/// How much of the place is painted in the handle's flat yellow, from 0 to 1.
double handleYellowIn(const QImage& picture, const QRect& place) {
    int yellow = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            // The three channel differences are summed: 4 + 4 + 3 = 11 still counts as yellow, 4 +
            // 4 + 4 = 12 does not.
            yellow += std::abs(colour.red() - 0xf4) + std::abs(colour.green() - 0xc4) +
                          std::abs(colour.blue() - 0x30) <
                      12;
        }
    }
    return static_cast<double>(yellow) / std::max(1, place.width() * place.height());
}

// At either end of the level bar both arrows are drawn beside the handle, not under it.
TEST(Looks, TheLevelBarKeepsBothArrowsAtEitherEnd) {
    const GameTheme theme;
    RunningGame program;
    auto* level = program.find<QScrollBar>("Alku", "Taso");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(RunningGame::waitFor([&] { return level->isVisible(); }));
    for (const int value : {level->minimum(), level->maximum()}) {
        level->setValue(value);
        // A grab has the screen's pixel ratio; scaling it to the widget's size lets the style's
        // rectangles address its pixels.
        const QImage picture = level->grab().toImage().scaled(level->size());
        const QRect handle = partOf(*level, QStyle::SC_ScrollBarSlider);
        EXPECT_GT(handleYellowIn(picture, handle.adjusted(3, 3, -3, -3)), 0.8) << value;
        for (const auto arrow : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
            const QRect place = partOf(*level, arrow);
            // An empty place would measure as 0 yellow and pass the next check without testing
            // anything.
            ASSERT_FALSE(place.isEmpty()) << value;
            EXPECT_LT(handleYellowIn(picture, place), 0.3) << "value " << value << ", arrow " << arrow;
        }
    }
}

// Of the parts panel's drop-down lists only the one with the focus is framed in yellow, not one under the
// pointer, which a closed popup can leave marked as such.
TEST(Looks, OnlyTheFocusedListOfTheCatalogueIsFramed) {
    const GameTheme theme;
    RunningGame program;
    program.answerEveryBox();
    program.gate.act([](Game& g) {
        RunningGame::loadNewGame(g);
        setCarPicture(g, Vehicle::Mazda323);
        recountPerformance(g.career);
        openPartsPanel(g);
    });
    auto* focused = program.find<QComboBox>("Sprintys", "Combo1");
    auto* pointed = program.find<QComboBox>("Sprintys", "Combo7");
    ASSERT_TRUE(focused && pointed);
    ASSERT_TRUE(RunningGame::waitFor([&] { return pointed->isVisible(); }));
    // A widget has the focus only while its window is active, so the window comes first.
    focused->window()->activateWindow();
    focused->setFocus();
    ASSERT_TRUE(RunningGame::waitFor([&] { return focused->hasFocus(); }));
    // Styles take the hover state from this attribute, so no real pointer is needed.
    pointed->setAttribute(Qt::WA_UnderMouse);
    const auto framed = [](QComboBox* list) {
        const QImage picture = list->grab().toImage().scaled(list->size());
        // One row of pixels, clear of both ends: a list 140 wide is measured from x = 8 to 107,
        // and over 80 of those 100 must be yellow.
        return handleYellowIn(picture, QRect(8, 0, list->width() - 40, 1)) > 0.8;
    };
    EXPECT_TRUE(framed(focused));
    EXPECT_FALSE(framed(pointed));
}

} // namespace
} // namespace sprintys
