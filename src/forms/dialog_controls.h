// The controls of the program's dialogs: command buttons, frames that group other controls,
// and lines. A backend shows them as the desktop's own widgets.
#pragma once

#include <functional>
#include <string>

#include "forms/controls.h"

namespace forms {

class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name);

    // With an "&" before the letter of its access key.
    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);

    // Presses the button, as the user does with the mouse or the keyboard.
    void click();
    std::function<void()> onClick;

private:
    std::string caption_;
};

// A box with a caption around the controls made inside it; their places are the frame's.
class Frame : public Control {
public:
    Frame(Form& form, std::string name);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);

private:
    std::string caption_;
};

enum class LineStyle { Solid, Dash, Dot, DashDot };

// A line between two points of the form (or of its frame), in the form's scale.
class Line : public Control {
public:
    Line(Form& form, std::string name, float x1, float y1, float x2, float y2, Colour colour, LineStyle style);
    Line(Frame& frame, std::string name, float x1, float y1, float x2, float y2, Colour colour, LineStyle style);

    // The ends in client pixels of the form, rounded as control places are.
    Point from() const;
    Point to() const;
    Colour colour() const { return colour_; }
    LineStyle style() const { return style_; }

private:
    Line(Form& form, Frame* frame, std::string name, float x1, float y1, float x2, float y2, Colour colour,
         LineStyle style);

    float x1_, y1_, x2_, y2_;
    Colour colour_;
    LineStyle style_;
};

}  // namespace forms
