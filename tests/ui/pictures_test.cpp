#include "running_game.h"
#include "ui/car_picture_box.h"
#include "ui/shop/showroom_pictures.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>

namespace sprintys {
namespace {

using testing::RunningGame;

/// The widget painted into a picture of its size, only within `region` when one is given.
QImage painted(QWidget& widget, const QRegion& region = {}) {
    QImage shown(widget.size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    widget.render(&shown, region.boundingRect().topLeft(), region);
    return shown;
}

/// The largest difference of a colour channel between the two pictures inside `place`.
int largestDifference(const QImage& one, const QImage& other, const QRect& place) {
    int largest = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    return largest;
}

TEST(Pictures, APageBackdropPaintedInPartsMatchesTheWholeOne) {
    ui::Backdrop page("shell/garage", nullptr);
    page.resize(1920, 1080);
    const QImage whole = painted(page);
    // Places across the edges of the tiles, each painted three times: drawn, then as kept, then unpacked once
    // the whole page's tiles have been packed away.
    for (const QRect place : {QRect(20, 90, 210, 60), QRect(120, 250, 20, 300), QRect(1000, 1000, 400, 80)}) {
        for (int time = 0; time < 3; ++time) {
            if (time == 2) {
                painted(page);
                QCoreApplication::processEvents();
            }
            EXPECT_LE(largestDifference(painted(page, place), whole, place), 2)
                << place.x() << "," << place.y() << " time " << time;
        }
    }
}

TEST(Pictures, AKeptShowroomDrawingIsTheCarAsDrawn) {
    for (const Vehicle vehicle : {Vehicle::FiatUno, allOf<Vehicle>().front(), allOf<Vehicle>().back()}) {
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage kept = ui::keptDrawing(vehicle, ratio);
            QImage drawn(kept.size(), QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            {
                QPainter painter(&drawn);
                ui::paintCarPicture(painter, QRectF(QPointF(), QSizeF(drawn.size())), vehicle);
            }
            EXPECT_EQ(ui::keptDrawing(vehicle, ratio), drawn);
        }
    }
}

TEST(Pictures, AHiddenSmallWindowGivesBackItsNativeWindow) {
    RunningGame program;
    QWidget* start = program.find<QWidget>("Alku", "Nimi")->window();
    ASSERT_NE(start->windowHandle(), nullptr);
    QTest::mouseClick(program.find<QPushButton>("Alku", "Command1"), Qt::LeftButton);
    ASSERT_TRUE(RunningGame::waitFor([&] { return program.windows.frame().isVisible(); }));
    EXPECT_TRUE(RunningGame::waitFor([&] { return start->windowHandle() == nullptr; }));
    EXPECT_TRUE(start->isHidden());
}

} // namespace
} // namespace sprintys
