#include "snapshot/view_picture.h"

#include <cstdio>

#include "app/lentix.h"
#include "app/modMain.h"
#include "magnifier/sample.h"
#include "snapshot/snapshot_state.h"

namespace {

const platform::FileType kPng{"PNG picture", "png"};

}  // namespace

std::string ViewPictureName(const Sample& sample) {
    std::string name = "lentix-" + std::to_string(sample.at.x) + "x" + std::to_string(sample.at.y);
    if (sample.colour) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "-%02X%02X%02X", forms::redOf(*sample.colour), forms::greenOf(*sample.colour),
                      forms::blueOf(*sample.colour));
        name += hex;
    }
    return name + ".png";
}

std::optional<ViewPicture> TakeViewPicture(const Lentix& app) {
    // The view is drawn around the held sample while held, else around the one the readouts show.
    const std::optional<Sample>& drawn = app.view.frozen ? app.view.frozen : app.view.shown;
    const forms::Image& image = app.frmMain.picZoom.image();
    if (!drawn || image.width() == 0 || image.height() == 0) return std::nullopt;
    return ViewPicture{image, ViewPictureName(*drawn)};
}

void CopyViewAsPicture(Lentix& app) {
    if (const auto view = TakeViewPicture(app)) app.sys.clipboard.setImage(view->picture);
}

void SaveViewAsPicture(Lentix& app) {
    // Taken before the dialog: the view goes on following the pointer while it is open.
    const auto view = TakeViewPicture(app);
    if (!view) return;
    const std::optional<std::string> path = app.sys.dialogs.saveFileName("Save View", view->name, kPng);
    if (!path) return;
    const std::optional<std::string> png = app.sys.pictures.encodePng(view->picture);
    const std::optional<std::string> reason = png ? app.files.write(*path, *png) : "the picture could not be encoded";
    if (reason)
        ShowError(app, std::string(kAppName) + " could not save the view as \"" + *path + "\": " + *reason + ".",
                  forms::vbFalse);
}

void mnuCopyView_Click(Lentix& app) { CopyViewAsPicture(app); }

void mnuSaveView_Click(Lentix& app) { SaveViewAsPicture(app); }

void ShowSnapshotMenu(Lentix& app) {
    SnapshotState& s = *app.snapshot;
    ShowHotkey(app, s.mnuCopyView, "Copy &View as Picture", s.hotkey);
}
