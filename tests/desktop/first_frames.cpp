// The frames a window shows from the moment it is first mapped, for the test that no frame
// of the program shows readouts it has not read yet.
//
// usage: first_frames TITLE FOLDER   says "watching" once it watches the root window; when a
//                                    window titled TITLE is mapped, reads its pixels over and
//                                    over, writing each frame that differs from the one before
//                                    as FOLDER/NNN.ppm, until the file FOLDER/stop appears;
//                                    then says "NNN MS" for each, MS the milliseconds from
//                                    "watching" to the frame, and last how many it wrote
// The window must be the root's own child: run it without a window manager.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

std::string titleOf(xcb_connection_t* c, xcb_window_t w) {
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    if (!r) return {};
    std::string title(static_cast<const char*>(xcb_get_property_value(r)), static_cast<size_t>(xcb_get_property_value_length(r)));
    std::free(r);
    return title;
}

bool exists(const std::string& path) {
    struct stat s {};
    return stat(path.c_str(), &s) == 0;
}

// The window's pixels as RGB triples, or nothing once it is gone. The server's 32-bit pixels
// of depth 24 are B, G, R and a pad byte.
std::vector<unsigned char> frameOf(xcb_connection_t* c, xcb_window_t w, int width, int height) {
    xcb_get_image_reply_t* r = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, static_cast<uint16_t>(width), static_cast<uint16_t>(height), ~0u),
        nullptr);
    if (!r) return {};
    const unsigned char* pixels = xcb_get_image_data(r);
    std::vector<unsigned char> rgb;
    if (xcb_get_image_data_length(r) == width * height * 4) {
        rgb.reserve(static_cast<size_t>(width) * height * 3);
        for (int i = 0; i < width * height; ++i) {
            rgb.push_back(pixels[4 * i + 2]);
            rgb.push_back(pixels[4 * i + 1]);
            rgb.push_back(pixels[4 * i]);
        }
    }
    std::free(r);
    return rgb;
}

void write(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", width, height);
    std::fwrite(rgb.data(), 1, rgb.size(), f);
    std::fclose(f);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) return 2;
    const std::string folder = argv[2];
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // the selection is in place
    std::puts("watching");
    std::fflush(stdout);
    const auto watched = std::chrono::steady_clock::now();
    xcb_window_t window = XCB_NONE;
    while (window == XCB_NONE) {
        xcb_generic_event_t* e = xcb_wait_for_event(c);
        if (!e) return 1;
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* n = reinterpret_cast<const xcb_map_notify_event_t*>(e);
            if (titleOf(c, n->window) == argv[1]) window = n->window;
        }
        std::free(e);
    }
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!g) return 1;
    const int width = g->width, height = g->height;
    std::free(g);
    std::vector<unsigned char> last;
    std::vector<long long> times;
    int written = 0;
    while (!exists(folder + "/stop")) {
        std::vector<unsigned char> frame = frameOf(c, window, width, height);
        if (frame.empty()) break;
        if (frame == last) continue;
        char name[32];
        std::snprintf(name, sizeof name, "/%03d.ppm", written++);
        write(folder + name, frame, width, height);
        times.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - watched).count());
        last = std::move(frame);
    }
    for (size_t i = 0; i < times.size(); ++i) std::printf("%03zu %lld\n", i, times[i]);
    std::printf("%d\n", written);
    xcb_disconnect(c);
    return 0;
}
