#include <algorithm>
#include <cassert>
#include <vector>

#include "app/modMain.h"
#include "forms/numbers.h"
#include "platform/files.h"
#include "skins/modSkins.h"

forms::Boolean ShapeWindow(forms::Form& form, forms::Colour transColour) {
    form.setAutoRedraw(true);
    const int32_t W = forms::nearestInt32(form.scaleWidth());
    const int32_t H = forms::nearestInt32(form.scaleHeight());
    const forms::Image& picture = form.surface();
    assert(picture.width() == W && picture.height() == H && "a form's surface has the form's size");
    const uint32_t cut = forms::toPixel(transColour);

    // The rectangle less every pixel of the transparent colour, gathered as the runs of
    // each row that stay. The edges of the runs are found without a branch per pixel, as
    // a dithered picture would make every branch a guess.
    forms::Region region;
    std::vector<int32_t> edges(static_cast<size_t>(std::max(W, 0)) + 1);
    std::vector<forms::Run> runs;
    for (int32_t y = 0; y < H; ++y) {
        const uint32_t* row = picture.row(y);
        size_t n = 0;
        bool inside = false;
        for (int32_t x = 0; x < W; ++x) {
            const bool keep = row[x] != cut;
            edges[n] = x;
            n += keep != inside;
            inside = keep;
        }
        if (inside) edges[n++] = W;
        runs.clear();
        for (size_t i = 0; i + 1 < n; i += 2) runs.push_back({edges[i], edges[i + 1]});
        region.addRow(y, runs);
    }
    const bool taken = form.setRegion(std::move(region));
    form.setAutoRedraw(false);
    return taken ? forms::vbTrue : forms::vbFalse;
}

void ShapeSkinWindows(Lentix& app) {
    auto& d = app.defs;
    if (ShapeWindow(app.frmMain, *d.TransColor) == forms::vbTrue && ShapeWindow(app.frmShade, *d.TransColor) == forms::vbTrue)
        return;
    ShowError(app, "The desktop can't cut the windows to the outline of the skin '" +
                       platform::joinPath(d.CurrentSkinPath, d.CurrentSkinFile) + "'. " + kAppName +
                       " will load the default skin '" + platform::joinPath(d.DefaultSkinPath, d.DefaultSkinFile) + "'.",
              forms::vbFalse);
    LoadFallbackSkin(app);
    ShapeWindow(app.frmMain, *d.TransColor);
    ShapeWindow(app.frmShade, *d.TransColor);
}
