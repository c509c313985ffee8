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
class Frame;

enum class ControlKind { Label, PictureBox, CommandButton, Frame, Line, DriveList, DirList, FileList };

struct Font {
    std::string name = "MS Sans Serif";
    float size = 8.25f;  // points
    bool bold = false;
};

// Every control hears the mouse over it (labels too, though they have no window).
class Control : public MouseEvents {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Form& form() const { return form_; }
    // The frame the control lies in, or null when it lies on the form itself.
    Frame* container() const { return container_; }

    // Place and size in the form's scale (pixels on the skinned windows, twips on the
    // dialogs), from the top-left corner of the container.
    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void move(float left, double top, double width, double height);
    // The whole client pixels of the form that the control covers: each of the four values
    // in pixels rounded half to even, offset by the container's place.
    Rect pixelRect() const;

    bool visible() const { return visible_; }
    void setVisible(bool v);
    const std::string& toolTipText() const { return toolTip_; }
    void setToolTipText(std::string text);
    Colour backColour() const { return backColour_; }
    void setBackColour(Colour c);
    const Font& font() const { return font_; }
    void setFontName(std::string face);
    void setFontSize(float points);
    void setFontBold(bool on);

protected:
    Control(Form& form, ControlKind kind, std::string name, Frame* container = nullptr);
    // Asks the form's window to show the control's pixels again.
    void invalidate();
    // The control moved, or changed its size when `sized`.
    virtual void placed(bool /*sized*/) {}
    // The window is about to show the control as it is now.
    virtual void showing() {}

private:
    Form& form_;
    ControlKind kind_;
    std::string name_;
    Frame* container_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    std::string toolTip_;
    Colour backColour_ = kButtonFace;
    Font font_;
};

enum class Alignment { Left, Right, Center };

class Label : public Control {
public:
    Label(Form& form, std::string name);
    Label(Frame& frame, std::string name);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    // 0 transparent (the surface shows through), 1 opaque (filled with the back colour).
    int16_t backStyle() const { return backStyle_; }
    void setBackStyle(int16_t style);
    Colour foreColour() const { return foreColour_; }
    void setForeColour(Colour c);
    const std::string& fontName() const { return font().name; }
    float fontSize() const { return font().size; }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);

private:
    std::string caption_;
    int16_t backStyle_ = 1;
    Colour foreColour_ = 0;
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
    // The image holds imageArea() of the box, in the device pixels of the form's window:
    // the part inside the window, which is all that can ever show. Its pixel (0, 0) is the
    // box's device pixel at imageArea()'s top-left corner.
    Image& image() { return image_; }
    const Image& image() const { return image_; }
    const Rect& imageArea() const { return imageArea_; }
    // Fills the persistent image with the back colour and the picture.
    void clear();
    // Shows the control again; with auto-redraw on, only when the image differs from what
    // the window shows, as the redraw at rest mostly draws the same view again.
    void refresh();

    // The inner size of what is drawn into the box, in device pixels (no border): a view
    // drawn into it is device-exact at every scale of its window.
    float scaleWidth() const;
    float scaleHeight() const;

private:
    friend class Form;
    void placed(bool sized) override;
    void showing() override;
    // Fits the image to the part of the box inside the form, and clears it, when that part
    // changed or `always`.
    void fitImage(bool always);

    std::shared_ptr<const Image> picture_;
    bool autoRedraw_ = false;
    Image image_;
    Rect imageArea_;
    Image shown_;  // the auto-redraw image as the window was last asked to show it
};

}  // namespace forms
