// The Colour Details window on Qt Widgets: a swatch of the colour and one of the reference,
// then a grid of lines, each its name, its value and a button.
//
// Implements: [x] made at its first show, so that it costs nothing until then
//             [x] the main window's scale (Qt's font at it)  [x] its place kept and asked
//             [x] shown without taking the keyboard  [x] Tab through the buttons, Enter
//                 and Space press the focused one  [x] a double-click on a value
//             [x] Escape and the close box hide it and tell the program
//             [x] accessible names of the values, buttons and swatches
//             [x] only the texts that changed are set again
//             [ ] above state (the window stays an ordinary one beside the main window)
#pragma once

#include <memory>

#include "platform/services.h"

namespace desktop {

class DetailsPanel;

class QtDetailsWindow final : public platform::DetailsWindow {
public:
    QtDetailsWindow();
    ~QtDetailsWindow() override;

    void show(const platform::DetailsContent& content, std::optional<forms::Point> place, int32_t scale) override;
    void hide() override;
    std::optional<forms::Point> place() override;

private:
    std::unique_ptr<DetailsPanel> panel_;
};

}  // namespace desktop
