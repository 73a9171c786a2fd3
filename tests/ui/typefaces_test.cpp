/*
 * Starts the game so that its windows exist, then checks the font of the widgets Qt knows of
 * against the theme's three families.
 */
#include "ui/running_game.h"
#include "ui/theme.h"

#include <QFontInfo>

namespace sprintys::testing {
namespace {

TEST(Typefaces, EveryTextOfEveryWindowIsSetInTheGamesOwnTypefaces) {
    const QStringList own{ui::typefaces::sans, ui::typefaces::serif, ui::typefaces::mono};
    for (const QString& family : own) {
        EXPECT_TRUE(ui::addOwnTypefaces().contains(family)) << family.toStdString() << " is not compiled in";
    }
    RunningGame running;
    for (QWidget* widget : QApplication::allWidgets()) {
        widget->ensurePolished(); // the style sheets' fonts too
        // QFontInfo gives the family really used, while the font itself would repeat the requested
        // name even where a substitute is drawn.
        const QString family = QFontInfo(widget->font()).family();
        EXPECT_TRUE(own.contains(family))
            << widget->metaObject()->className() << " " << widget->objectName().toStdString() << " is set in "
            << family.toStdString();
    }
}

} // namespace
} // namespace sprintys::testing
