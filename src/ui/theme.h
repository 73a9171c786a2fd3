#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QApplication;

namespace sprintys::ui {

/// The garage look: dark steel, tarmac and one warning yellow, the same on every desktop.
namespace colours {
inline const QColor steel{0x2b, 0x31, 0x38};
inline const QColor darkSteel{0x1c, 0x20, 0x25};
inline const QColor tarmac{0x14, 0x16, 0x19};
inline const QColor chalk{0xec, 0xe8, 0xdc};
inline const QColor dimChalk{0x8d, 0x92, 0x98};
inline const QColor warning{0xf4, 0xc4, 0x30};
inline const QColor warningDark{0xb8, 0x8a, 0x12};
} // namespace colours

/// The game's own typefaces, compiled into it with its pictures, so that every text looks the same on every
/// machine: the sans for everything, the serif for the newsprint, the monospace for the table of scores.
namespace typefaces {
inline const QString sans = QStringLiteral("DejaVu Sans");
inline const QString serif = QStringLiteral("DejaVu Serif");
inline const QString mono = QStringLiteral("DejaVu Sans Mono");
} // namespace typefaces

/// Adds the typefaces to the application's fonts, once, and names the families that they brought.
const QStringList& addOwnTypefaces();

/// The look of the game's own widgets. A message box takes it as its own, so that it looks the same over any
/// window, whatever colours that window gives its texts and buttons.
QString gameStyleSheet();

/// The style, the palette, the style sheet and the typefaces.
void applyTheme(QApplication& application);

} // namespace sprintys::ui
