/*
 * Lays out the top ten table and fills it from the game. The constructor measures one letter of a
 * monospaced font and sets the column widths in whole letters, so that the rows line up with a
 * heading spaced by blanks. Names and scores start empty and are written by refresh, while the
 * ranks are fixed. The buttons for clearing and closing hand their rules to the gate.
 */
#include "ui/shell/high_scores_window.h"

#include "shell/high_scores.h"
#include "ui/qt_text.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sprintys::ui {
namespace {

// The heading spaces its words for a font of even letters, so the rows use one and line up under it.
constexpr const char* heading = "  Sija         Kuljettajan nimi            Pisteet";
// Two blanks, the four letters of "Sija" and nine blanks make 15.
constexpr int rankLetters = 15; // up to "Kuljettajan nimi"
constexpr int nameLetters = 28; // up to "Pisteet"; a name is at most 22 letters and " *"
/// A longer name, as earlier versions marked one at every completion, is cut short of the score.
constexpr int shownNameLetters = nameLetters - 2;
// "Pisteet" takes 7 of these, and a score of up to nine digits fits.
constexpr int scoreLetters = 9;

} // namespace

HighScoresWindow::HighScoresWindow(QWidget* frame, Gate& gate)
    : SmallWindow(frame, "topten", "Kunniataulukko Top 10 Kuljettajat", gate, closeHighScores) {
    setStyleSheet("QDialog#topten { background: rgb(255, 224, 192); }"
                  " QDialog#topten QLabel { color: #2a1d12; }"
                  " QLabel#otsikko { color: #7a3a06; }");
    QFont even(typefaces::mono);
    even.setPointSizeF(12);
    even.setBold(true);
    // In a font of even letters one letter stands for them all.
    const int letter = QFontMetrics(even).horizontalAdvance(QLatin1Char('M'));

    auto* podium = new ShownPicture("shell/podium", 420, this);

    QLabel* headings = label(heading, this);
    headings->setObjectName("otsikko");
    headings->setFont(even);
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(0);
    table->setVerticalSpacing(6);
    table->addWidget(headings, 0, 0, 1, 3);
    table->setColumnMinimumWidth(0, rankLetters * letter);
    table->setColumnMinimumWidth(1, nameLetters * letter);
    table->setColumnMinimumWidth(2, scoreLetters * letter);
    QFont rows = even;
    rows.setBold(false);
    for (std::size_t row = 0; row < names_.size(); ++row) {
        // The heading has grid row 0, so one number serves as rank, grid row and name suffix:
        // index 0 gives rank 1 with the labels n1 and p1.
        const int line = static_cast<int>(row) + 1;
        QLabel* rank = label(QString::number(line), this);
        rank->setFont(rows);
        rank->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Of the column's 15 letters 9 are margin, so the rank ends after the sixth, where two
        // blanks and "Sija" end.
        rank->setContentsMargins(0, 0, 9 * letter, 0); // ends under the end of "Sija"
        names_[row] = label({}, this);
        names_[row]->setObjectName(QStringLiteral("n%1").arg(line));
        names_[row]->setFont(rows);
        scores_[row] = label({}, this);
        scores_[row]->setObjectName(QStringLiteral("p%1").arg(line));
        scores_[row]->setFont(rows);
        table->addWidget(rank, line, 0);
        table->addWidget(names_[row], line, 1);
        table->addWidget(scores_[row], line, 2);
    }
    QLabel* note = label("* = Huijannut pelissä", this);

    QPushButton* clear = button("Command2", "Tyhjennä", this);
    // The constructor's parameter hides the method of the same name, so the method is reached
    // through this.
    connect(clear, &QPushButton::clicked, this, [this] { this->gate().act(clearHighScores); });
    QPushButton* close = button("Command1", "Sulje", this);
    pressOnEnter(close);
    connect(close, &QPushButton::clicked, this, [this] { this->gate().act(closeHighScores); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note);
    buttons->addStretch();
    buttons->addWidget(clear);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(12);
    layout->addWidget(podium);
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(table); // its columns keep their widths, so the rows stay under the heading
    centred->addStretch();
    layout->addLayout(centred);
    layout->addLayout(buttons);
    setTabOrder(close, clear);
    gate.addView(*this);
}

void HighScoresWindow::refresh(const Game& game) {
    for (std::size_t row = 0; row < names_.size(); ++row) {
        const HighScore& entry = game.highScores[row];
        const QFontMetrics metrics(names_[row]->font());
        // Room for 26 letters: a name of 22 with its " *" takes 24 and is shown whole. A longer
        // one ends in an ellipsis.
        const int room = shownNameLetters * metrics.horizontalAdvance(QLatin1Char('M'));
        names_[row]->setText(metrics.elidedText(toQt(entry.name), Qt::ElideRight, room));
        // A place without a score stays blank, whereas a score of zero is shown as 0.
        scores_[row]->setText(entry.score ? QString::number(*entry.score) : QString());
    }
}

} // namespace sprintys::ui
