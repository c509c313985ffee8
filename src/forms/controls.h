// The controls a form holds: windowless labels drawn on the form's surface, and picture
// boxes, which are child windows above it.
#pragma once

#include <memory>
#include <string>

#include "forms/colour.h"
#include "forms/geometry.h"
#include "forms/image.h"
#include "forms/mouse.h"
#include "forms/numbers.h"

namespace forms {

class Form;

enum class ControlKind { Label, PictureBox };

// Every control hears the mouse over it (labels too, though they have no window).
class Control : public MouseEvents {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Form& form() const { return form_; }

    // Place and size in the form's scale (pixels on the skinned windows).
    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void move(float left, double top, double width, double height);
    // The whole pixels the control covers: each of the four values rounded half to even.
    Rect pixelRect() const;

    bool visible() const { return visible_; }
    void setVisible(bool v);
    const std::string& toolTipText() const { return toolTip_; }
    void setToolTipText(std::string text);
    Colour backColour() const { return backColour_; }
    void setBackColour(Colour c);

protected:
    Control(Form& form, ControlKind kind, std::string name);
    // Asks the form's window to show the control's pixels again.
    void invalidate();
    virtual void resized() {}
    // The window is about to show the control as it is now.
    virtual void showing() {}

private:
    Form& form_;
    ControlKind kind_;
    std::string name_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    std::string toolTip_;
    Colour backColour_ = kButtonFace;
};

enum class Alignment { Left, Right, Center };

class Label : public Control {
public:
    Label(Form& form, std::string name);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    // 0 transparent (the surface shows through), 1 opaque (filled with the back colour).
    int16_t backStyle() const { return backStyle_; }
    void setBackStyle(int16_t style);
    Colour foreColour() const { return foreColour_; }
    void setForeColour(Colour c);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string face);
    float fontSize() const { return fontSize_; }
    void setFontSize(float points);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);

private:
    std::string caption_;
    int16_t backStyle_ = 1;
    Colour foreColour_ = 0;
    std::string fontName_ = "MS Sans Serif";
    float fontSize_ = 8.25f;
    Alignment alignment_ = Alignment::Left;
};

class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string name);

    const std::shared_ptr<const Image>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<const Image> picture);

    // With auto-redraw on, drawing goes to image(), which refresh() shows.
    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on);
    Image& image() { return image_; }
    const Image& image() const { return image_; }
    // Fills the persistent image with the back colour and the picture.
    void clear();
    // Shows the control again; with auto-redraw on, only when the image differs from what
    // the window shows, as the redraw at rest mostly draws the same view again.
    void refresh();

    // The inner size in the box's scale (pixels, no border).
    float scaleWidth() const { return width(); }
    float scaleHeight() const { return height(); }

private:
    void resized() override;
    void showing() override;

    std::shared_ptr<const Image> picture_;
    bool autoRedraw_ = false;
    Image image_;
    Image shown_;  // the auto-redraw image as the window was last asked to show it
};

}  // namespace forms
