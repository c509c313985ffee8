// A menu that a form pops up at the pointer: items with captions, access keys, enabled and
// checked flags and an optional small picture, separators, and submenus.
#pragma once

#include <algorithm>
#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/image.h"

namespace forms {

// The caption that shows `text` as it is, with no access key: every "&" doubled.
inline std::string plainCaption(const std::string& text) {
    std::string caption;
    for (char c : text) {
        if (c == '&') caption += '&';
        caption += c;
    }
    return caption;
}

class MenuItem {
public:
    // A caption of "-" makes a separator; an "&" marks the letter of the access key, "&&"
    // stands for an "&" itself.
    MenuItem(std::string name, std::string caption) : name_(std::move(name)), caption_(std::move(caption)) {}

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    bool separator() const { return caption_ == "-"; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // A hidden item is left out of the menu, as the items of a control array not in use are.
    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; }
    // A check mark beside the caption; keeping one item of a group checked is the program's job.
    bool checked() const { return checked_; }
    void setChecked(bool on) { checked_ = on; }
    // A small picture beside the caption, or null.
    const std::shared_ptr<const Image>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<const Image> picture) { picture_ = std::move(picture); }

    // An item with items of its own opens them as a submenu and is never chosen itself.
    const std::vector<MenuItem*>& items() const { return items_; }
    void add(MenuItem& item) { items_.push_back(&item); }
    bool submenu() const { return !items_.empty(); }

    // Runs when the item is chosen.
    std::function<void()> onClick;

private:
    std::string name_;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    std::shared_ptr<const Image> picture_;
    std::vector<MenuItem*> items_;
};

class Menu {
public:
    Menu(std::string name, std::string caption) : name_(std::move(name)), caption_(std::move(caption)) {}

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    // The items in the order they were added; an item lives as long as the menu.
    const std::vector<MenuItem*>& items() const { return items_; }
    void add(MenuItem& item) { items_.push_back(&item); }
    // Puts the item just before `before`, which must be one of the menu's items.
    void insert(const MenuItem& before, MenuItem& item) {
        const auto at = std::find(items_.begin(), items_.end(), &before);
        assert(at != items_.end() && "insert before an item of this menu");
        items_.insert(at, &item);
    }

    // Runs as the menu is about to show, so that its items say how things stand then.
    std::function<void()> onOpening;

private:
    std::string name_;
    std::string caption_;
    std::vector<MenuItem*> items_;
};

}  // namespace forms
