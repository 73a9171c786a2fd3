// Takes screenshots of the real windows: the game is set up by the same rules that the clicks run, passed
// through the gate, and every shot is the screen as it stands. Run it under a desktop (scripts/screenshots
// starts one) or with QT_QPA_PLATFORM=offscreen.
//
//   sprintys_screenshots FOLDER [SHOT...]      without shot names, every shot; "list" names them

#include "car/machining.h"
#include "car/part_lists.h"
#include "car/setup.h"
#include "common/game.h"
#include "common/vehicle_catalogue.h"
#include "economy/betting.h"
#include "economy/classified_ads.h"
#include "economy/fuel.h"
#include "economy/loans.h"
#include "economy/magazine.h"
#include "economy/sponsors.h"
#include "knockout/classes.h"
#include "knockout/knockout.h"
#include "knockout/world_tour.h"
#include "racing/quarter_mile.h"
#include "racing/standings.h"
#include "racing/strip.h"
#include "shell/car_bitmaps.h"
#include "shell/high_scores.h"
#include "shell/main_window.h"
#include "shell/new_game.h"
#include "shell/saved_games.h"
#include "shell/team_name.h"
#include "shop/own_car.h"
#include "shop/showroom.h"
#include "ui/art/vehicle_art.h"
#include "ui/dialog_messages.h"
#include "ui/gate.h"
#include "ui/pictures.h"
#include "ui/qt_bitmap_codec.h"
#include "ui/qt_text.h"
#include "ui/theme.h"
#include "ui/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

namespace sprintys {
namespace {

/// Lets the windows come up and paint.
void settle(int milliseconds = 250) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

/// The program as main() puts it together, with a fixed chance and a folder of its own.
struct Program {
    QTemporaryDir folder;
    SeededRandom random{1966};
    ui::Frame* messageParent = nullptr;
    ui::DialogMessages messages{messageParent};
    ui::QtBitmapCodec bitmaps;
    Game game{random, messages, bitmaps, folder.path().toStdString()};
    ui::Gate gate{game};
    ui::Windows windows{gate};
    QPoint pointerBefore; // where the pointer was before a shot moved it

    Program() {
        messages.attach(gate);
        messageParent = &windows.frame();
        gate.refreshAll();
        // A message box would wait for a player: each is answered with its first button.
        auto* answerer = new QTimer(&windows.frame());
        QObject::connect(answerer, &QTimer::timeout, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && !box->buttons().isEmpty()) {
                box->buttons().front()->click();
            }
        });
        answerer->start(20);
    }

    void act(const ui::Gate::Action& action) {
        gate.act(action);
        settle();
    }

    static QWidget* find(const char* window, const char* name) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            QWidget* root = top->objectName() == window ? top : top->findChild<QWidget*>(window);
            if (QWidget* found = root ? root->findChild<QWidget*>(name) : nullptr) {
                return found;
            }
        }
        return nullptr;
    }

    /// Puts the real pointer on the centre of a control, as a player's mouse would, and keeps the pointer's
    /// former place to go back to. Offscreen, where no pointer moves, the control is told of the move.
    static QPoint pointAt(const char* window, const char* name) {
        const QPoint before = QCursor::pos();
        if (QWidget* target = find(window, name)) {
            const QPoint centre = target->rect().center();
            QCursor::setPos(target->mapToGlobal(centre));
            settle();
            if (!target->underMouse()) {
                QMouseEvent move(QEvent::MouseMove, centre, target->mapToGlobal(centre), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(target, &move);
                settle();
            }
        }
        return before;
    }

    /// A key on the race page in front, as the keyboard gives it.
    void key(QEvent::Type type, int code) {
        auto* page = windows.frame().findChild<QWidget*>(game.screen.isShown(Window::Road) ? "pitkä" : "tie");
        QWidget* target = page && page->focusProxy() ? page->focusProxy() : page;
        QKeyEvent event(type, code, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

/// The whole screen as it is shown, window frames and all where the desktop draws them.
QImage screenImage(Program& program) {
    QScreen* screen = program.windows.frame().screen();
    QPixmap shot = screen->grabWindow(0);
    if (shot.isNull()) {
        return {};
    }
    return shot.toImage();
}

/// Every vehicle of the dealer at three times its catalogue size, with its name, on dark steel.
QImage vehicleSheet(qreal ratio) {
    constexpr int columns = 10;
    constexpr QSize cell{190, 250};
    const int rows = static_cast<int>((enumCount<Vehicle> + columns - 1) / columns);
    QImage sheet(QSize(columns * cell.width(), rows * cell.height()) * ratio, QImage::Format_ARGB32);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QColor(0x26, 0x2b, 0x31));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(ui::typefaces::sans);
    font.setPixelSize(11);
    painter.setFont(font);
    int index = 0;
    for (const Vehicle vehicle : allOf<Vehicle>()) {
        const CarModel& model = carModel(vehicle);
        const QPoint corner(index % columns * cell.width(), index / columns * cell.height());
        const QSizeF size(model.size.width * 3.0, model.size.height * 3.0);
        const QRectF box(corner.x() + (cell.width() - size.width()) / 2, corner.y() + 8, size.width(),
                         size.height());
        paintVehicle(painter, box, vehicle);
        painter.setPen(QColor(0xec, 0xe8, 0xdc));
        painter.drawText(QRect(corner.x() + 4, corner.y() + cell.height() - 34, cell.width() - 8, 30),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, ui::toQt(model.name));
        ++index;
    }
    return sheet;
}

/// A new game for a team of the longest name the box takes, then a car from the dealer.
void startCareer(Program& program) {
    program.act([](Game& g) {
        typeStartName(g, {"Kaasujalka Racing Team"});
        moveLevelBar(g, Level::Beginner);
        startLoading(g);
    });
    waitFor([&] { return !program.game.timers.loader.isRunning(); }, 10000);
    settle();
}

void buyCar(Program& program) {
    program.act([](Game& g) {
        openShop(g);
        buyVehicle(g, Vehicle::ToyotaCelica);
        closeShop(g);
    });
}

/// Types into the team's name box, as the player does; a code acts, and then the name goes back.
void typeTeamName(Program& program, const std::string& name) {
    program.act([name](Game& g) { renameTeam(g, name); });
}

/// The strip from the lights: revs held up from the first light, away at green.
void stageOnTheStrip(Program& program) {
    program.gate.act(launchQuarterMile);
    program.key(QEvent::KeyPress, Qt::Key_Up);
    waitFor([&] { return program.game.strip.stagingTicks >= 52; }, 20000);
}

/// Away at green, nitrous on, to the middle of the strip.
void raceOnTheStrip(Program& program) {
    waitFor([&] { return program.game.strip.stagingTicks >= 65; }, 20000);
    program.key(QEvent::KeyRelease, Qt::Key_Up);
    program.key(QEvent::KeyPress, Qt::Key_Space);
    waitFor([&] { return program.game.strip.player.top > 1800 || !isStripRunning(program.game); }, 20000);
    program.key(QEvent::KeyPress, Qt::Key_Control);
    program.key(QEvent::KeyRelease, Qt::Key_Control);
    waitFor([&] { return program.game.strip.player.top > 3600 || !isStripRunning(program.game); }, 20000);
}

void backToTheMainWindow(Program& program) {
    waitFor([&] { return program.game.screen.isShown(Window::Main); }, 60000);
    settle();
}

/// The 1000 m road through its button, as the player enters it: away at green, steering a little.
void raceOnTheRoad(Program& program) {
    auto* enter = qobject_cast<QAbstractButton*>(Program::find("Sprintys", "Command23"));
    if (!enter || !enter->isEnabled()) {
        return;
    }
    enter->click();
    settle();
    if (!program.game.screen.isShown(Window::Road)) {
        return;
    }
    const LongRaceSetup& road = program.game.road;
    waitFor([&] { return road.lights.back() == Light::Green; }, 20000);
    program.key(QEvent::KeyPress, Qt::Key_Space);
    program.key(QEvent::KeyRelease, Qt::Key_Space);
    waitFor([&] { return road.metresLeft < 850; }, 20000);
    program.key(QEvent::KeyPress, Qt::Key_Right);
    program.key(QEvent::KeyRelease, Qt::Key_Right);
    waitFor([&] { return road.metresLeft < 700 || !program.game.screen.isShown(Window::Road); }, 20000);
}

struct Shot {
    const char* name;
    std::function<void(Program&)> setUp;
    int settling = 250;            // ms before the grab; a race goes on meanwhile
    std::optional<Window> shows{}; // the shot is left out when this is not on the screen
};

/// In the order of a career, each shot going on from the one before.
std::vector<Shot> shots() {
    using P = Program;
    return {
        {"start", [](P& p) { p.act([](Game& g) { typeStartName(g, {"Kaasujalka Racing Team"}); }); }},
        {"main", [](P& p) { startCareer(p); }},
        {"shop",
         [](P& p) {
             p.act(openShop);
             p.pointerBefore = P::pointAt("Kauppa", std::string(carModel(Vehicle::ToyotaCelica).box).c_str());
         }},
        {"loan-shark",
         [](P& p) {
             QCursor::setPos(p.pointerBefore);
             p.act(closeShop);
             buyCar(p);
             p.act(openLoanPanel);
         }},
        {"sponsors",
         [](P& p) {
             p.act([](Game& g) {
                 borrow(g, loanOffers.back());
                 closeLoanPanel(g);
                 openSponsors(g);
                 askForOffer(g, Sponsor::Neste);
             });
         }},
        {"garage",
         [](P& p) {
             p.act([](Game& g) {
                 signSponsor(g);
                 closeSponsors(g);
                 openGarage(g);
             });
         }},
        {"picture-files", [](P& p) { p.act(togglePicturePanel); }},
        {"parts",
         [](P& p) {
             p.act(closePicturePanel);
             p.act(openPartsPanel);
         }},
        {"machining", [](P& p) { p.act(openMachiningPanel); }},
        {"standings", [](P& p) { p.act(openStandings); }},
        {"setup",
         [](P& p) {
             p.act([](Game& g) {
                 openSetup(g);
                 moveClearanceBar(g, Axle::Front, 14);
             });
         }},
        {"betting", [](P& p) { p.act(openBetting); }},
        {"magazine", [](P& p) { p.act(readMagazine); }},
        {"classified-ads", [](P& p) { p.act(toggleAds); }},
        {"saved-games",
         [](P& p) {
             p.act(closeMagazine);
             p.act([](Game& g) {
                 showSavedGames(g);
                 nameSavedGame(g, "Kesä 1980");
                 saveGame(g);
                 refreshSavedGameList(g);
                 previewSavedGame(g, "Kesä 1980.sav");
             });
         }},
        {"high-scores", [](P& p) { p.act(showHighScores); }},
        {"classes",
         [](P& p) {
             p.act(closeHighScores);
             p.act(closeSavedGames);
             p.act([](Game& g) {
                 openClasses(g);
                 chooseClass(g, CarClass::SmallCars);
             });
         }},
        {"world-map",
         [](P& p) {
             p.act([](Game& g) {
                 openWorldMap(g);
                 pointAtRound(g, WorldTourRound::Germany);
             });
         }},
        {"knockout",
         [](P& p) {
             p.act(closeWorldMap);
             // The first class that takes the car.
             for (const CarClass carClass : allOf<CarClass>()) {
                 p.act([carClass](Game& g) {
                     chooseClass(g, carClass);
                     enterChosenClass(g);
                 });
                 if (p.game.screen.isShown(Window::Knockout)) {
                     break;
                 }
             }
         }},
        {"editor",
         [](P& p) {
             p.act(abandonKnockout);
             p.act([](Game& g) {
                 openShop(g);
                 openEditor(g);
             });
         }},
        {"strip-lights",
         [](P& p) {
             p.act(closeEditor);
             p.act(closeShop);
             stageOnTheStrip(p);
         },
         20},
        {"strip", [](P& p) { raceOnTheStrip(p); }, 20},
        {"road",
         [](P& p) {
             backToTheMainWindow(p);
             raceOnTheRoad(p);
         },
         20, Window::Road},
        // The team name's codes fit the extras, the machining and trophies, and open the cup.
        {"main-with-cup",
         [](P& p) {
             backToTheMainWindow(p);
             for (const char* code : {"Sprintyslisaosaset", "Sprintysviilaus", "Sprintysmaljakko",
                                      "Sprintysvoitokset", "Sprintyskisa", "Kaasujalka Racing Team"}) {
                 typeTeamName(p, code);
             }
             p.act([](Game& g) {
                 closeMachiningPanel(g);
                 openSponsors(g);
                 buyNitrousShots(g);
                 closeSponsors(g);
             });
         }},
        {"garage-trophies", [](P& p) { p.act(openGarage); }},
        {"setup-nitrous",
         [](P& p) {
             p.act([](Game& g) {
                 openSetup(g);
                 moveClearanceBar(g, Axle::Rear, 6);
             });
         }},
        {"strip-dashboard",
         [](P& p) {
             p.act(closeSetup);
             stageOnTheStrip(p);
         },
         20},
        {"strip-nitrous", [](P& p) { raceOnTheStrip(p); }, 20},
        {"end",
         [](P& p) {
             backToTheMainWindow(p);
             typeTeamName(p, "Sprintyskuppimaljat");
             // The last trophy completes the game at once: the team's own name is back before the score is.
             p.act([](Game& g) {
                 renameTeam(g, "Sprintyskultamalja");
                 renameTeam(g, "Kaasujalka Racing Team");
             });
             settle(600);
         }},
        {"end-panel", [](P& p) { p.act(closeHighScores); }},
    };
}

int run(const QString& folder, const QStringList& wanted) {
    QDir().mkpath(folder);
    const std::vector<Shot> all = shots();
    if (wanted == QStringList{"list"}) {
        for (const Shot& shot : all) {
            std::puts(shot.name);
        }
        std::puts("vehicles");
        return 0;
    }
    const auto isWanted = [&](const QString& name) { return wanted.isEmpty() || wanted.contains(name); };
    int failures = 0;
    if (isWanted("vehicles")) {
        failures += vehicleSheet(qApp->devicePixelRatio()).save(folder + "/vehicles.png") ? 0 : 1;
    }
    Program program;
    settle(500);
    for (const Shot& shot : all) {
        shot.setUp(program);
        if (!isWanted(shot.name)) {
            continue;
        }
        settle(shot.settling);
        if (shot.shows && !program.game.screen.isShown(*shot.shows)) {
            std::fprintf(stderr, "%s: its window did not come up, no shot\n", shot.name);
            continue;
        }
        const QString file = folder + "/" + shot.name + ".png";
        if (!screenImage(program).save(file)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace
} // namespace sprintys

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Sprintys");
    sprintys::ui::applyTheme(application);
    QApplication::setWindowIcon(sprintys::ui::pictureIcon("shell/icon"));
    QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fputs("usage: sprintys_screenshots FOLDER [SHOT...]\n", stderr);
        return 2;
    }
    const QString folder = arguments.takeFirst();
    return sprintys::run(folder, arguments);
}
