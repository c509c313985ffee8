#include <vector>

#include "forms/numbers.h"
#include "skins/modSkins.h"

void ShapeWindow(forms::Form& form, forms::Colour transColour) {
    form.setAutoRedraw(true);
    const int32_t W = forms::nearestInt32(form.scaleWidth());
    const int32_t H = forms::nearestInt32(form.scaleHeight());
    const forms::Image& picture = form.surface();
    const uint32_t cut = forms::toPixel(transColour);

    // The rectangle less every pixel of the transparent colour, gathered as the runs of
    // each row that stay.
    forms::Region region;
    std::vector<forms::Run> runs;
    for (int32_t y = 0; y < H && y < picture.height(); ++y) {
        runs.clear();
        const uint32_t* row = picture.row(y);
        const int32_t width = std::min(W, picture.width());
        for (int32_t x = 0; x < width;) {
            while (x < width && row[x] == cut) ++x;
            const int32_t start = x;
            while (x < width && row[x] != cut) ++x;
            if (x > start) runs.push_back({start, x});
        }
        region.addRow(y, runs);
    }
    form.setRegion(std::move(region));
    form.setAutoRedraw(false);
}
