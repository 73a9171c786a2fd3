/*
 * Clicks through the standings panel in a running game and checks that a switch of league swaps
 * the title, the boxes and the list. The 1000 m league is given numbers unlike the quarter mile's,
 * so a value left over from the other league fails a comparison.
 */
#include "running_game.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace sprintys {
namespace {

using testing::RunningGame;

TEST(StandingsPanel, EachLeagueShowsItsOwnTitleAndBoxesAndTaulukkoOpensOnTheQuarterMile) {
    RunningGame program;
    QTest::mouseClick(program.find<QPushButton>("Alku", "Command1"), Qt::LeftButton);
    ASSERT_TRUE(RunningGame::waitFor([&] { return program.windows.frame().isVisible(); }));
    // These are set through the gate before the panel is opened. The quarter mile keeps its
    // starting 5, 10 and 0.
    program.gate.act([](Game& game) {
        game.career.standings.longDistance.division = LongDistanceDivision::Two;
        game.career.standings.longDistance.racesLeft = 7;
        game.career.standings.longDistance.points = 3;
    });
    const auto click = [&](const char* name) {
        QTest::mouseClick(program.find<QPushButton>("Sprintys", name), Qt::LeftButton);
    };
    const auto shown = [&](const char* name) { return program.find("Sprintys", name)->isVisible(); };
    const auto text = [&](const char* name) { return program.find<QLineEdit>("Sprintys", name)->text(); };
    auto* list = program.find<QListWidget>("Sprintys", "lista");

    click("Command12");
    EXPECT_TRUE(shown("Label5") && shown("divisioona") && shown("aika"));
    EXPECT_FALSE(shown("Label9") || shown("divisioonat") || shown("aikat"));
    EXPECT_EQ(text("divisioona"), "5");
    EXPECT_EQ(text("aika"), "10");
    EXPECT_EQ(program.find("Sprintys", "divisioona")->toolTip(), "Mihin divisioonaan taulukko kuuluu");
    // An assertion, because item(9) below is null in a list of fewer than ten rows.
    ASSERT_EQ(list->count(), 10);
    EXPECT_TRUE(list->item(9)->text().startsWith("0 - "));

    click("Command24");
    EXPECT_TRUE(shown("Label9") && shown("divisioonat") && shown("aikat"));
    EXPECT_FALSE(shown("Label5") || shown("divisioona"));
    EXPECT_EQ(program.find<QLabel>("Sprintys", "Label9")->text(), "1000m sarja");
    EXPECT_EQ(text("divisioonat"), "2");
    EXPECT_EQ(text("aikat"), "7");
    EXPECT_EQ(program.find("Sprintys", "divisioonat")->toolTip(), "");
    // The row now starts with the 3 points set above, where the quarter mile had 0.
    EXPECT_TRUE(list->item(9)->text().startsWith("3 - "));

    // The panel is closed while the 1000 m league is on view, so the reopening below proves that
    // the choice is not remembered.
    click("Command13");
    EXPECT_FALSE(shown("taulukko"));
    click("Command12");
    EXPECT_TRUE(shown("Label5") && !shown("Label9"));
    EXPECT_TRUE(list->item(9)->text().startsWith("0 - "));
}

} // namespace
} // namespace sprintys
