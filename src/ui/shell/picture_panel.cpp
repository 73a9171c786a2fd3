/*
 * Builds the panel for the car's picture and keeps it in step with the game. Edits, picks and
 * clicks are sent through the gate as actions on the game, and the widgets themselves decide
 * nothing. `refresh` goes the other way: it reads the screen state and the garage form, shows or
 * hides the panel, then fills in the name, the file list and the preview. The constructor has to
 * make the widgets that `refresh` fills before the gate learns of the view.
 */
#include "ui/shell/picture_panel.h"

#include "shell/car_bitmaps.h"
#include "ui/car_picture_box.h"
#include "ui/file_list.h"
#include "ui/qt_text.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace sprintys::ui {

PicturePanel::PicturePanel(QWidget* garage, Gate& gate) : QFrame(garage), gate_(gate) {
    setObjectName("editoi");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("QFrame#editoi { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6b717a,"
                  " stop:1 #4a4f57); border: 1px solid #0b0d0f; border-radius: 6px; }");

    name_ = new QLineEdit(this);
    name_->setObjectName("valittu2");
    name_->setAlignment(Qt::AlignCenter);
    // The text is copied into the action, which thus does not depend on the signal's argument.
    // `textEdited` comes from typing and not from `setText`, so writing the name in `refresh`
    // starts no new action.
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { gate_.act([text](Game& g) { nameBitmap(g, fromQt(text)); }); });

    files_ = fileList("File1", this);
    files_->setMinimumHeight(120);
    onFilePicked(*files_, [this](const QString& file) {
        gate_.act([file](Game& g) { pickBitmap(g, fromQt(file)); });
    });

    auto* bay = new QFrame(this);
    bay->setObjectName("kuvateline");
    bay->setStyleSheet("QFrame#kuvateline { background: #8d9298; border: 1px solid #0b0d0f; }");
    bay->setMinimumSize(110, 150);
    auto* bayLayout = new QVBoxLayout(bay);
    bayLayout->setContentsMargins(8, 8, 8, 8);
    preview_ = new CarPictureBox("autokuva", bay);
    bayLayout->addWidget(preview_);

    QPushButton* exportIt = button("Command32", "Tee .bpm tiedosto", this);
    exportIt->setToolTip(
        "Tämä tekee sprintyskansioon omistamastasi autosta .bmp tiedoston, jota voit vapaasti "
        "muokata.");
    connect(exportIt, &QPushButton::clicked, this, [this] { gate_.act(exportCarPicture); });
    QPushButton* importIt = button("Command33", "Avaa .bmp tiedosto", this);
    importIt->setToolTip("Tämä avaa .bmp tiedoston autosi tilalle");
    connect(importIt, &QPushButton::clicked, this, [this] { gate_.act(importCarPicture); });
    QPushButton* info = button("Command34", "Infoa??", this);
    connect(info, &QPushButton::clicked, this, [this] { gate_.act(explainPictureFiles); });
    QPushButton* close = leavesWithEscape(button("Command35", "Sulje editointi", this));
    connect(close, &QPushButton::clicked, this, [this] { gate_.act(closePicturePanel); });

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    layout->addWidget(name_, 0, 0, 1, 2);
    layout->addWidget(files_, 1, 0);
    layout->addWidget(bay, 1, 1);
    layout->addWidget(exportIt, 2, 0, 1, 2);
    layout->addWidget(importIt, 3, 0, 1, 2);
    layout->addWidget(info, 4, 0);
    layout->addWidget(close, 4, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    setTabOrder(name_, exportIt);
    setTabOrder(exportIt, files_);
    setTabOrder(files_, importIt);
    setTabOrder(importIt, info);
    setTabOrder(info, close);
    // A child that is not hidden explicitly would come up together with its parent; this also
    // gives `refresh` a known state to compare with.
    hide();
    gate.addView(*this);
}

void PicturePanel::refresh(const Game& game) {
    const bool shown = game.screen.isShown(Window::PicturePanel);
    // `isHidden` tells the panel's own flag and not whether the garage around it is on screen, so
    // the panel is raised only when its own state changes, not at each refresh.
    if (isHidden() == shown) {
        setVisible(shown);
        if (shown) {
            raise();
        }
    }
    if (!shown) {
        return;
    }
    const GarageForm& form = game.garageForm;
    {
        const QSignalBlocker block(name_);
        // Rewriting an equal text would send the cursor to the end while the player types in the
        // middle.
        if (fromQt(name_->text()) != form.bitmapName) {
            name_->setText(toQt(form.bitmapName));
        }
    }
    showFiles(*files_, form.bitmaps);
    lightFile(*files_, form.bitmapPreviewFile);
    preview_->setPicture(form.bitmapPreview);
}

} // namespace sprintys::ui
