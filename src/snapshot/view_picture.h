// The zoom view as a picture: as it is shown, magnified, with the grid and the picked pixel's
// mark when they are on, copied to the clipboard or saved as a PNG file.
#pragma once

#include <optional>
#include <string>

#include "forms/image.h"

struct Lentix;
struct Sample;

// The view as it was last drawn, and the name a file of it is offered under; nothing before
// the first view.
struct ViewPicture {
    forms::Image picture;
    std::string name;
};
std::optional<ViewPicture> TakeViewPicture(const Lentix& app);
// "lentix-1121x612-A7F40A.png": the point the view is drawn around and the colour there, or
// the point alone when the colour could not be read.
std::string ViewPictureName(const Sample& sample);

// Puts the view on the clipboard as a picture.
void CopyViewAsPicture(Lentix& app);
// Asks the desktop's save dialog where to write the view, as it was when asked, and writes it
// there as PNG; a file that cannot be written is told, and nothing else changes.
void SaveViewAsPicture(Lentix& app);

void mnuCopyView_Click(Lentix& app);
void mnuSaveView_Click(Lentix& app);
// The copy's item shows its hotkey as the menu opens.
void ShowSnapshotMenu(Lentix& app);
