#include "common/game.h"
#include "ui/dialog_messages.h"
#include "ui/gate.h"
#include "ui/pictures.h"
#include "ui/qt_bitmap_codec.h"
#include "ui/theme.h"
#include "ui/windows.h"

#include <QApplication>

#include <filesystem>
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
    application.setApplicationName("Sprintys");
    sprintys::ui::applyTheme(application);
    QApplication::setWindowIcon(sprintys::ui::pictureIcon("shell/icon"));

    sprintys::SeededRandom random(std::random_device{}());
    QWidget* messageParent = nullptr;
    sprintys::ui::DialogMessages messages(messageParent);
    sprintys::ui::QtBitmapCodec bitmaps;
    sprintys::Game game{random, messages, bitmaps, std::filesystem::current_path()};

    sprintys::ui::Gate gate(game);
    messages.attach(gate);
    sprintys::ui::Windows windows(gate);
    messageParent = &windows.frame();
    gate.refreshAll();
    return QApplication::exec();
}
