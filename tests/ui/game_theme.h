#pragma once

#include "ui/theme.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace sprintys::testing {

/// The game's own look over the application while it lives, as main() sets it; the plain look after.
class GameTheme {
public:
    GameTheme()
        : style_(QApplication::style()->name()),
          sheet_(qApp->styleSheet()),
          palette_(QApplication::palette()),
          font_(QApplication::font()) {
        ui::applyTheme(*qApp);
    }
    ~GameTheme() {
        qApp->setStyleSheet(sheet_);
        QApplication::setStyle(QStyleFactory::create(style_));
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
    }
    GameTheme(const GameTheme&) = delete;
    GameTheme& operator=(const GameTheme&) = delete;

private:
    QString style_;
    QString sheet_;
    QPalette palette_;
    QFont font_;
};

} // namespace sprintys::testing
