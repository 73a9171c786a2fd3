/*
 * Gives the application one look from four sources: bundled fonts, the Fusion style, a palette and
 * a style sheet. applyTheme() puts them in place in that order, with the default font set just
 * before the sheet. The palette and the sheet both carry the garage colours, the palette through
 * the `colours` constants and the sheet as literals, so a change of colour usually has to be made
 * in both. gameStyleSheet() hands out the same sheet for widgets that need it set on themselves.
 */
#include "ui/theme.h"

#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QStyleFactory>

namespace sprintys::ui {
namespace {

// A role set without a colour group applies to the active, inactive and disabled groups alike. The
// entries for disabled widgets therefore have to come after the general ones, which would
// otherwise overwrite them.
QPalette garagePalette() {
    using namespace colours;
    QPalette palette;
    palette.setColor(QPalette::Window, steel);
    palette.setColor(QPalette::WindowText, chalk);
    palette.setColor(QPalette::Base, tarmac);
    palette.setColor(QPalette::AlternateBase, darkSteel);
    palette.setColor(QPalette::Text, chalk);
    palette.setColor(QPalette::PlaceholderText, dimChalk);
    palette.setColor(QPalette::Button, darkSteel);
    palette.setColor(QPalette::ButtonText, chalk);
    palette.setColor(QPalette::BrightText, warning);
    palette.setColor(QPalette::Highlight, warning);
    palette.setColor(QPalette::HighlightedText, tarmac);
    palette.setColor(QPalette::ToolTipBase, QColor(0xfb, 0xef, 0xc0));
    palette.setColor(QPalette::ToolTipText, tarmac);
    palette.setColor(QPalette::Link, warning);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(0x6a, 0x6f, 0x75));
    }
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(0x26, 0x29, 0x2d));
    return palette;
}

// The `role` selectors match a dynamic property of that name, which the helpers in widgets.cpp set
// while they build a widget. Qt evaluates such selectors when it polishes the widget, so a role
// changed later shows only after the style is applied again. The horizontal scroll bar's side
// margins of 20px are the room in which its two 20px wide arrow buttons stand; change both
// together.
constexpr const char* styleSheet = R"(
QPushButton {
    color: #ece8dc; padding: 6px 14px; border: 1px solid #0b0d0f; border-radius: 5px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a525b, stop:0.48 #363d45, stop:1 #262b31);
}
QPushButton:hover { border-color: #f4c430; }
QPushButton:focus { border: 2px solid #f4c430; }
QPushButton:pressed { background: #1c2025; }
QPushButton:disabled { color: #6a6f75; border-color: #23262a; background: #25292e; }
QLineEdit, QListWidget, QListView {
    border: 1px solid #0b0d0f; border-radius: 3px; background: #111316; color: #ece8dc; padding: 2px;
    selection-background-color: #f4c430; selection-color: #14161a;
}
QLineEdit:focus, QListWidget:focus, QListView:focus { border: 1px solid #f4c430; }
QLineEdit:read-only { background: #1c2025; }
QToolTip { color: #14161a; background: #fbefc0; border: 1px solid #8a6d12; padding: 3px; }
QMessageBox { background: #2b3138; }
QMessageBox QLabel { color: #ece8dc; }
QMessageBox QDialogButtonBox { min-width: 300px; }
QScrollBar:horizontal { height: 20px; margin: 0 20px; background: #111316; border: 1px solid #0b0d0f; }
QScrollBar::handle:horizontal { background: #f4c430; min-width: 26px; border-radius: 3px; }
QScrollBar::handle:disabled { background: #4a525b; }
QScrollBar:focus { border: 1px solid #f4c430; }
QScrollBar::sub-line:horizontal, QScrollBar::add-line:horizontal {
    subcontrol-origin: margin; width: 20px; border: 1px solid #0b0d0f;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a525b, stop:1 #262b31);
}
QScrollBar::sub-line:horizontal { subcontrol-position: left; }
QScrollBar::add-line:horizontal { subcontrol-position: right; }
QScrollBar::sub-line:pressed, QScrollBar::add-line:pressed { background: #1c2025; }
QScrollBar::left-arrow { image: url(:/assets/setup/arrow_left.svg); width: 14px; height: 14px; }
QScrollBar::right-arrow { image: url(:/assets/setup/arrow_right.svg); width: 14px; height: 14px; }
QFrame[role="panel"] {
    border: 2px solid #f4c430; border-radius: 8px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #262b31, stop:1 #16191d);
}
QLabel[role="heading"] { color: #f4c430; font-weight: bold; font-size: 13pt; }
QLabel[role="status"] { color: #f4c430; font-weight: bold; font-style: italic; }
QLabel[role="money"] { color: #f4c430; font-weight: bold; font-style: italic; font-size: 18pt; }
QPushButton[role="view"] { text-align: left; padding: 5px 12px; font-weight: bold; }
QPushButton[role="race"] {
    font-weight: bold; font-size: 12pt; color: #14161a; border: 1px solid #5a4208;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe07a, stop:0.5 #f4c430, stop:1 #c9940f);
}
QPushButton[role="race"]:hover { border: 2px solid #ece8dc; }
QPushButton[role="race"]:disabled { color: #6a6f75; background: #25292e; border-color: #23262a; }
QPushButton[role="picture"] { border: none; background: transparent; padding: 0; }
QPushButton[role="picture"]:hover, QPushButton[role="picture"]:focus { border: 1px solid #f4c430; }
QLabel[role="caption"] { color: #8d9298; }
QCheckBox:disabled { color: #6a6f75; }
QCheckBox::indicator {
    width: 16px; height: 16px; border: 1px solid #8d9298; border-radius: 3px; background: #111316;
}
QCheckBox::indicator:hover, QCheckBox::indicator:focus { border-color: #f4c430; }
QCheckBox::indicator:checked { border-color: #f4c430; background: #f4c430; image: url(:/assets/shell/tick.svg); }
QCheckBox::indicator:disabled { border-color: #3a3f45; background: #1c2025; }
QCheckBox::indicator:checked:disabled { border-color: #6b5512; background: #6b5512; }
)";

} // namespace

// The static local runs the lambda on the first call only, and later calls return the same list.
// The font database needs the application object, so that first call must come after it is
// constructed.
const QStringList& addOwnTypefaces() {
    static const QStringList families = [] {
        QStringList added;
        QDirIterator files(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf")});
        while (files.hasNext()) {
            // A file that cannot be loaded yields the id -1, which has no families, so it adds
            // nothing to the list.
            added += QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(files.next()));
        }
        // Several files, such as the regular and the bold cut, can bring the same family name.
        added.removeDuplicates();
        return added;
    }();
    return families;
}

QString gameStyleSheet() {
    return QString::fromUtf8(styleSheet);
}

// The fonts are registered first so that the family asked for below can be found by name. The
// palette follows the style because a change of style can reset it.
void applyTheme(QApplication& application) {
    addOwnTypefaces();
    // Fusion draws from the palette on every platform, where a native style may ignore parts of
    // it. The application takes ownership of the style object.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(garagePalette());
    QFont font(typefaces::sans);
    // The size is a fraction, which the integer setPointSize() could not take.
    font.setPointSizeF(10.5);
    QApplication::setFont(font);
    application.setStyleSheet(styleSheet);
}

} // namespace sprintys::ui
