// The Palette window on Qt Widgets: the palettes in a list with their buttons, and the
// chosen one's colours as swatches with their names, in an order the user drags or moves
// with Ctrl+Up and Ctrl+Down.
#pragma once

#include <memory>

#include "platform/services.h"

namespace desktop {

class PalettePanel;

class QtPaletteWindow final : public platform::PaletteWindow {
public:
    QtPaletteWindow();
    ~QtPaletteWindow() override;

    void show(const platform::PaletteWindowContent& content, std::optional<forms::Point> place, int32_t scale) override;
    void hide() override;
    std::optional<forms::Point> place() override;

private:
    // Made at the first show, so that the window costs nothing until then.
    std::unique_ptr<PalettePanel> panel_;
};

}  // namespace desktop
