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

int main(int argc, char** argv) {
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
