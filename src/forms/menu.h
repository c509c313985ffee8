// A menu that a form pops up at the pointer: items with captions, access keys and enabled
// flags, and separators.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace forms {

class MenuItem {
public:
    // A caption of "-" makes a separator; an "&" marks the letter of the access key.
    MenuItem(std::string name, std::string caption) : name_(std::move(name)), caption_(std::move(caption)) {}

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    bool separator() const { return caption_ == "-"; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    // Runs when the item is chosen.
    std::function<void()> onClick;

private:
    std::string name_;
    std::string caption_;
    bool enabled_ = true;
};

class Menu {
public:
    Menu(std::string name, std::string caption) : name_(std::move(name)), caption_(std::move(caption)) {}

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    // The items in the order they were added; an item lives as long as the menu.
    const std::vector<MenuItem*>& items() const { return items_; }
    void add(MenuItem& item) { items_.push_back(&item); }

private:
    std::string name_;
    std::string caption_;
    std::vector<MenuItem*> items_;
};

}  // namespace forms
