#include "app/program_icons.h"

#include <cassert>
#include <string_view>

#include "app/icon_files.h"
#include "platform/bmp.h"

namespace {

std::shared_ptr<const forms::Image> decoded(std::string_view file) {
    std::optional<forms::Image> image = platform::decodeIconBmp(file);
    assert(image && "a built-in icon is no bitmap: draw it again with tools/skin_generator");
    return std::make_shared<const forms::Image>(std::move(image).value());
}

}  // namespace

forms::Icon ProgramIcon() {
    // Decoded once; every window shares the pictures.
    static const forms::Icon icon{
        {decoded(icon_files::window16), decoded(icon_files::window32), decoded(icon_files::window48)}};
    return icon;
}

std::shared_ptr<const forms::Image> AboutPicture() {
    static const std::shared_ptr<const forms::Image> picture = decoded(icon_files::about32);
    return picture;
}
