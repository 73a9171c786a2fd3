/*
 * These tests pin down what RaceArt holds and when: which pictures go at a change of size, which
 * are kept packed, and which queued drawings are skipped. Pieces with counted draw functions go in
 * through drawAhead or through picture inside a Paint, and held() then shows what is left. The end
 * of the Paint's scope matters, since pictures of the earlier size are expected to go only there.
 * HeldWorkers blocks the drawing threads so that a size change falls at a known moment. The last
 * test repeats the checks on the strip and road scenes of the running game.
 */
#include "running_game.h"
#include "shop/showroom.h"
#include "ui/racing/race_art.h"
#include "ui/racing/road_scene.h"
#include "ui/racing/strip_scene.h"

#include <QPushButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace sprintys {
namespace {

using testing::RunningGame;
using ui::RaceArt;

/// A picture of one colour, its key telling its name and size, and how often it has been drawn.
struct Plain {
    QString name;
    QSize size;
    bool packed = false;
    // Shared by copies of a Plain and by the pieces made from it, so one count covers them all;
    // atomic because a worker thread may do the drawing.
    std::shared_ptr<std::atomic<int>> drawn = std::make_shared<std::atomic<int>>(0);

    // The key joins name and pixel size, as in "car@40x80". The same name at another size is
    // therefore another picture, while equal name and size give the same key on both pages.
    RaceArt::Piece piece() const {
        return {.key = QStringLiteral("%1@%2x%3").arg(name).arg(size.width()).arg(size.height()),
                .draw =
                    [size = size, drawn = drawn] {
                        // Size and counter are captured by value, so the piece may outlive the
                        // Plain it came from, as it does in HeldWorkers::held.
                        ++*drawn;
                        QImage image(size, QImage::Format_RGB32);
                        image.fill(QColor(0x20, 0x80, 0x40));
                        return image;
                    },
                .packed = packed};
    }
};

// The keys come out in the map's sorted order. The comparisons with literal lists and the
// set_intersection in the last test depend on that.
std::vector<std::string> keysOf(const RaceArt& art) {
    std::vector<std::string> keys;
    for (const auto& [key, held] : art.held()) {
        keys.push_back(key.toStdString());
    }
    return keys;
}

TEST(RaceArt, ThePicturesOfASizeLeftBehindGoAsTheFirstPaintAtTheNextEndsAndThoseOfBothStay) {
    RaceArt art;
    const QSize small(400, 300);
    const QSize large(800, 600);
    const Plain light{.name = "light", .size = QSize(20, 20)}; // of one size on both pages
    const std::vector<Plain> atSmall{
        {.name = "page", .size = small, .packed = true}, {.name = "car", .size = QSize(40, 80)}, light};
    const std::vector<Plain> atLarge{
        {.name = "page", .size = large, .packed = true}, {.name = "car", .size = QSize(80, 160)}, light};
    std::vector<RaceArt::Piece> ahead;
    std::ranges::transform(atSmall, std::back_inserter(ahead), &Plain::piece);
    art.drawAhead(small, ahead);
    {
        const RaceArt::Paint paint(art, small);
        for (const Plain& plain : atSmall) {
            art.picture(plain.piece());
        }
    }
    // Without this, the EXPECT_FALSE after the change of size could pass without anything having
    // changed.
    ASSERT_TRUE(art.keepsWhatWasDrawnAhead());
    {
        const RaceArt::Paint paint(art, large);
        // These point at images the art owns, so they are read only inside this block, before the
        // paint ends and pictures may go.
        std::vector<const QImage*> shown;
        for (const Plain& plain : atLarge) {
            shown.push_back(&art.picture(plain.piece()));
        }
        // Three pictures of the small page and three of the large one, less the light they share,
        // make five.
        EXPECT_EQ(keysOf(art).size(), 5U) << "nothing goes while the paint may still copy what it was given";
        for (std::size_t piece = 0; piece < shown.size(); ++piece) {
            EXPECT_EQ(shown.at(piece)->size(), atLarge.at(piece).size);
        }
    }
    EXPECT_EQ(keysOf(art), (std::vector<std::string>{"car@80x160", "light@20x20", "page@800x600"}));
    EXPECT_EQ(*light.drawn, 1) << "the picture of the same pixels is kept";
    EXPECT_FALSE(art.keepsWhatWasDrawnAhead()) << "the next race's pictures are to be named again";

    {
        const RaceArt::Paint again(art, large);
        for (const Plain& plain : atLarge) {
            art.picture(plain.piece());
        }
    }
    for (const Plain& plain : atLarge) {
        EXPECT_EQ(*plain.drawn, 1) << "a later paint at the size draws nothing again: "
                                   << plain.name.toStdString();
    }
}

TEST(RaceArt, ALargePictureDrawnAtOnceIsShownAsDrawnAndKeptPacked) {
    RaceArt art;
    const Plain page{.name = "page", .size = QSize(640, 480), .packed = true};
    const Plain dial{.name = "dial", .size = QSize(64, 48)};
    QImage shown;
    {
        const RaceArt::Paint paint(art, page.size);
        // QImage shares its pixels by reference count, so this copy stays whole for the later
        // comparison, even after the art lets go of its own.
        shown = art.picture(page.piece());
        art.picture(dial.piece());
    }
    // At four bytes a pixel, 640 x 480 comes to 1,228,800 bytes, so the packed form must stay
    // below 122,880. A picture of one colour packs far smaller than that.
    const qsizetype pageBytes = shown.sizeInBytes();
    EXPECT_EQ(art.held().at("page@640x480").unpacked, pageBytes) << "unpacked while the race shows it";

    art.letGoOfUnpacked(); // the race is over
    const std::map<QString, RaceArt::Held> held = art.held();
    EXPECT_EQ(held.at("page@640x480").unpacked, 0);
    EXPECT_GT(held.at("page@640x480").packed, 0);
    EXPECT_LT(held.at("page@640x480").packed, pageBytes / 10);
    EXPECT_EQ(held.at("dial@64x48").packed, 0) << "a small picture stays as it is";

    const RaceArt::Paint nextRace(art, page.size);
    EXPECT_EQ(art.picture(page.piece()), shown) << "unpacked again as it was";
    EXPECT_EQ(*page.drawn, 1);
}

/// A race art whose workers are held at the pictures of one size, each of which tells that it was begun and
/// then waits to be let through.
class HeldWorkers {
public:
    // The pieces keep a pointer to this object, so it must not be copied or moved.
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;
    HeldWorkers() = default;
    // A test that returns early at a failed ASSERT never reaches its own letThrough; the workers
    // would then wait for ever.
    ~HeldWorkers() { letThrough(); } // before the art waits for its workers

    RaceArt::Piece held(const QString& name, QSize size) {
        const Plain plain{.name = name, .size = size};
        RaceArt::Piece piece = plain.piece();
        // The captures copy the old draw function before the assignment replaces it, so the
        // wrapper calls the plain drawing and not itself.
        piece.draw = [this, key = piece.key.toStdString(), draw = piece.draw] {
            {
                // The lock covers only the list. Held through the wait below, it would shut out
                // the other worker, waitForBegun and begun().
                const std::scoped_lock lock(mutex_);
                begun_.push_back(key);
            }
            changed_.notify_all();
            through_.wait();
            return draw();
        };
        return piece;
    }

    /// Whether this many have been begun, with time to spare.
    bool waitForBegun(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [&] { return begun_.size() >= count; });
    }

    std::vector<std::string> begun() {
        const std::scoped_lock lock(mutex_);
        return begun_;
    }

    // Runs twice when a test calls it and the destructor follows; a second set_value on the
    // promise would throw, hence the flag.
    void letThrough() {
        if (!open_) {
            open_ = true;
            opened_.set_value();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> begun_;
    std::promise<void> opened_;
    // Initialised from opened_, so it must be declared after it. One set_value wakes every waiting
    // worker, and a drawing begun later passes straight through.
    std::shared_future<void> through_ = opened_.get_future().share();
    bool open_ = false;

public:
    // Its jobs use the mutex, the condition and the future above, which must outlive it. Being
    // optional, it can also be ended early, before a test reads what was begun.
    std::optional<RaceArt> art{std::in_place}; // last, so that it goes first
};

TEST(RaceArt, APictureOfASizeLetGoBeforeAWorkerReachesItIsNeverDrawn) {
    const QSize small(400, 300);
    const QSize large(800, 600);
    // At the large size a page, which its jobs queue behind all the others, and a car.
    const std::vector<Plain> atLarge{{.name = "page", .size = large, .packed = true},
                                     {.name = "car", .size = QSize(80, 160)}};
    const std::vector<std::pair<const char*, std::function<void(RaceArt&)>>> sizeChanges{
        {"drawn ahead for the next size",
         [&](RaceArt& art) {
             std::vector<RaceArt::Piece> ahead;
             std::ranges::transform(atLarge, std::back_inserter(ahead), &Plain::piece);
             art.drawAhead(large, ahead);
         }},
        {"painted at the next size",
         [&](RaceArt& art) {
             const RaceArt::Paint paint(art, large);
             for (const Plain& plain : atLarge) {
                 art.picture(plain.piece());
             }
         }},
    };
    for (const auto& [change, toLarge] : sizeChanges) {
        SCOPED_TRACE(change);
        HeldWorkers workers;
        // With two dials held at the gate, four are still queued when the size changes, and those
        // four must never begin.
        constexpr int dials = 6; // more than the two workers begin at once
        std::vector<RaceArt::Piece> ahead;
        ahead.reserve(dials);
        for (int piece = 0; piece < dials; ++piece) {
            ahead.push_back(workers.held(QStringLiteral("dial %1").arg(piece), QSize(20, 20)));
        }
        workers.art->drawAhead(small, ahead);
        ASSERT_TRUE(workers.waitForBegun(2)) << "each of the two workers held at a picture";
        // Both workers are blocked, so this list cannot grow until letThrough; it is the exact set
        // allowed to finish.
        const std::vector<std::string> beingDrawn = workers.begun();

        // The gate is still shut, so the change must get through without waiting for the held
        // drawings. The large pieces are plain ones and do not enter the list of those begun.
        toLarge(*workers.art);
        workers.letThrough();
        workers.art->held(); // waits for the large page, the last job of the queue
        workers.art.reset(); // and for the jobs under way
        EXPECT_EQ(workers.begun(), beingDrawn) << "only those being drawn as the size changed";
    }
}

/// A new game in the real windows, with a stock Fiat Uno and every message answered.
struct ProgramWithCar : RunningGame {
    ProgramWithCar() {
        answerEveryBox();
        gate.act([](Game& g) {
            loadNewGameWithFiat(g);
            g.career.fuel.used = 0;
        });
    }
};

// One row for each race window. The pictures function casts to the scene type that the same row's
// scene function finds, so the two must be changed together.
struct RaceScreen {
    const char* name;
    Window window;
    const char* button;
    std::function<QWidget*(RunningGame&)> scene;
    std::function<const RaceArt&(QWidget&)> pictures;
    std::function<void(Game&)> standStill;
};

const std::vector<RaceScreen> raceScreens{
    {"Strip", Window::Strip, "Command5",
     [](RunningGame& program) { return program.find<ui::StripScene>("tie", "katu"); },
     [](QWidget& scene) -> const RaceArt& { return static_cast<ui::StripScene&>(scene).pictures(); },
     [](Game& game) { game.timers.staging.stop(); }},
    {"Road", Window::Road, "Command23",
     [](RunningGame& program) { return program.find<ui::RoadScene>("pitkä", "tie"); },
     [](QWidget& scene) -> const RaceArt& { return static_cast<ui::RoadScene&>(scene).pictures(); },
     [](Game& game) { game.timers.roadLights.stop(); }},
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const RaceScreen& screen, std::ostream* out) {
    *out << screen.name;
}

class RaceScreens : public ::testing::TestWithParam<RaceScreen> {};

INSTANTIATE_TEST_SUITE_P(Both, RaceScreens, ::testing::ValuesIn(raceScreens),
                         [](const auto& screen) { return std::string(screen.param.name); });

TEST_P(RaceScreens, AWindowResizedInARaceKeepsOnlyThePicturesOfTheSizeShownAndItsLargeOnesPackedAfterIt) {
    const RaceScreen& screen = GetParam();
    ProgramWithCar program;
    QWidget& frame = program.windows.frame();
    QTest::mouseClick(program.find<QPushButton>("Sprintys", screen.button), Qt::LeftButton);
    QWidget* scene = screen.scene(program);
    ASSERT_TRUE(scene->isVisible());
    // Stops the row's timer, so that the race does not move on by it between the two grabs.
    program.gate.act(screen.standStill);
    const RaceArt& art = screen.pictures(*scene);

    // Grabbing renders the scene, which makes it ask for its pictures at the present size.
    scene->grab();
    const std::vector<std::string> before = keysOf(art);
    const QSize earlier = scene->size();
    frame.resize(frame.size() + QSize(160, 120));
    ASSERT_TRUE(RunningGame::waitFor([&] { return scene->size() != earlier; }));
    // Pictures are measured in device pixels: a scene of 500 x 400 at a ratio of 2 has a page of
    // 1000 x 800.
    const QSize page = scene->size() * scene->devicePixelRatio();
    scene->grab();
    std::vector<std::string> gone;
    // Collects the keys present both before and after the resize, that is, pictures which outlived
    // their size; the list must be empty.
    std::ranges::set_intersection(before, keysOf(art), std::back_inserter(gone));
    EXPECT_EQ(gone, std::vector<std::string>{})
        << "kept for the page of " << earlier.width() << " x " << earlier.height();

    program.gate.act([&screen](Game& game) {
        game.screen.hide(screen.window);
        game.screen.show(Window::Main);
    });
    // Counted so that the checks in the loop cannot pass merely because no held picture has the
    // size of the page.
    int pageSized = 0;
    for (const auto& [key, held] : art.held()) {
        if (held.size == page) {
            ++pageSized;
            EXPECT_EQ(held.unpacked, 0) << key.toStdString();
            EXPECT_GT(held.packed, 0) << key.toStdString();
        }
    }
    EXPECT_GE(pageSized, 1) << "the still picture of the page, drawn at once in the race";
}

} // namespace
} // namespace sprintys
