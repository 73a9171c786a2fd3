#pragma once

#include "common/game.h"

namespace sprintys {

// The picture-file panel of the garage: the car's picture out to a bitmap file and back.

/// "Editoi": the panel opens with the folder's bitmaps listed, or closes.
void togglePicturePanel(Game& game);
void closePicturePanel(Game& game);
void explainPictureFiles(Game& game);
void refreshBitmapList(Game& game);
/// Typing in the name box.
void nameBitmap(Game& game, std::string name);

/// The name box gets ".bmp" added, and the car's picture is written under that name.
void exportCarPicture(Game& game);
/// A pick in the list: the name box takes the file's name, and the preview its picture.
void pickBitmap(Game& game, std::string_view fileName);
/// The car takes the previewed picture, and matches no vehicle of the shop from then on.
void importCarPicture(Game& game);

} // namespace sprintys
