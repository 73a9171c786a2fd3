/*
 * Builds the panel for a finished game and fills in its text. The constructor stacks a podium
 * picture, a read-only text and two buttons, then places the panel on the main page and registers
 * it with the gate as a view. The buttons change nothing themselves: each hands a rule to the
 * gate. The text stays empty until refresh writes what endText gives for the completion state.
 */
#include "ui/shell/end_panel.h"

#include "shell/completion.h"
#include "shell/main_window.h"
#include "ui/qt_text.h"
#include "ui/shell/main_page.h"
#include "ui/widgets.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace sprintys::ui {

EndPanel::EndPanel(MainPage& page, Gate& gate) : Panel("loppu", "Peli läpäisty", &page), gate_(gate) {
    setStyleSheet("QFrame#loppu { background: rgb(255, 224, 192); border: 2px solid #f4c430; border-radius: "
                  "8px; }"
                  " QPlainTextEdit#Lopputext { background: rgb(255, 238, 220); color: #2a1d12;"
                  " border: 1px solid #c98a4a; font-size: 12pt; }");
    setMaximumWidth(760);

    auto* podium = new ShownPicture("shell/podium", 600, this);
    podium->setObjectName("palkinto");

    text_ = new QPlainTextEdit(this);
    text_->setObjectName("Lopputext");
    text_->setReadOnly(true);
    // The text takes no keyboard focus, so Tab moves between the two buttons only.
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setMinimumHeight(170);

    QPushButton* goOn = button("Command21", "Jatka pelaamista eri tasolla", this);
    connect(goOn, &QPushButton::clicked, this, [this] { gate_.act(continueAtNextLevel); });
    QPushButton* quit = button("Command20", "Lopeta peli", this);
    connect(quit, &QPushButton::clicked, this, [this] { gate_.act(quitAtOnce); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(goOn, 2);
    buttons->addWidget(quit, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(26, 20, 26, 20);
    layout->setSpacing(14);
    layout->addWidget(podium);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
    setTabOrder(goOn, quit);
    page.addPanel(Window::EndPanel, *this);
    gate.addView(*this);
}

void EndPanel::refresh(const Game& game) {
    const QString text = toQt(endText(game.endForm.completedAt));
    // Setting the text again would throw the scroll position back to the top, so equal text is
    // left alone.
    if (text_->toPlainText() != text) {
        text_->setPlainText(text);
    }
}

} // namespace sprintys::ui
