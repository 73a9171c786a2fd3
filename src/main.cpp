#include "common/files.h"
#include "common/game.h"
#include "ui/dialog_messages.h"
#include "ui/frame.h"
#include "ui/gate.h"
#include "ui/pictures.h"
#include "ui/qt_bitmap_codec.h"
#include "ui/theme.h"
#include "ui/windows.h"

#include <QApplication>

#include <filesystem>
#include <future>
#include <random>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures the size of a page come and go with their pages. Each in a mapping of its own, their memory
    // goes back to the system when the page is hidden, instead of staying with the program.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
    QApplication application(argc, argv);
    QApplication::setApplicationName("Sprintys");
    // The game's icon, which every window bears, is drawn while the first of them is being built.
    std::future<QList<QImage>> icon =
        std::async(std::launch::async, sprintys::ui::drawIconPictures, QStringLiteral("shell/icon"));
    sprintys::ui::applyTheme(application);

    sprintys::SeededRandom random(std::random_device{}());
    sprintys::ui::Frame* messageParent = nullptr;
    sprintys::ui::DialogMessages messages(messageParent);
    sprintys::ui::QtBitmapCodec bitmaps;
    sprintys::Game game{random, messages, bitmaps, std::filesystem::current_path()};
    sprintys::removeLeftoverFiles(game.folder);

    sprintys::ui::Gate gate(game);
    messages.attach(gate);
    sprintys::ui::Windows windows(gate);
    QApplication::setWindowIcon(sprintys::ui::iconOf(icon.get()));
    messageParent = &windows.frame();
    QObject::connect(
        &windows.frame(), &sprintys::ui::Frame::quitRequested, &application,
        [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    gate.refreshAll();
    return QApplication::exec();
}
