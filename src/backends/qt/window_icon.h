// A window's icon, given to Qt only when the form's pictures are others than last time:
// each icon made holds copies of every size, and Qt keeps what it was given.
#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "forms/icon.h"

namespace desktop {

class WindowIcon {
public:
    // A form's attributes change for its caption too, as each entry and exit of pick mode
    // does; the icon then stays as it is.
    void show(QWidget& window, const forms::Icon& icon);

private:
    // Held, so that a new picture never takes the place of an old one unnoticed.
    std::vector<std::shared_ptr<const forms::Image>> shown_;
};

}  // namespace desktop
