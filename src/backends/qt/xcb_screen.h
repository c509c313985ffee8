// The desktop's pixels and pointer, read from the X11 root window through xcb.
//
// Implements: [x] pointer, one query for each turn of the event loop  [x] one pixel
//             [x] rectangle copy, black outside the root, through shared memory (MIT-SHM)
//                 where the server offers it, else through the connection
//             [x] while the pointer moves, one read for the colour under it and the view
//                 around it  [x] the averaged sample's square read with its colour
//             [x] a still desktop read once: where the server tells the screen's changes
//                 (screen_changes.h), the pixels read stand until a change meets them
//             [x] root size followed as screens come and go  [x] twips per pixel from Xft.dpi
//             [x] monitors, the primary first  [x] pointer warp
//             [x] the last pixel read at all its bits, on a screen of more than 8 a channel
//             [ ] several X screens (only the default screen is read)  [ ] per-monitor DPI
#pragma once

#include <xcb/xcb.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "backends/qt/screen_changes.h"
#include "backends/qt/xcb_shm_segment.h"
#include "backends/qt/xcb_support.h"
#include "backends/qt/zpixmap_format.h"
#include "platform/services.h"

namespace desktop {

class XcbScreen final : public platform::Screen, public platform::PointerWarp {
public:
    // Reads on a connection of its own to the display, or on `shared` (Qt's) when none opens.
    XcbScreen(xcb_connection_t* shared, forms::TwipsPerPixel tpp);

    // The root window of the screen Qt's connection opened (the same on every connection).
    xcb_window_t root() const { return root_; }

    forms::Point cursorPos() override;
    std::optional<forms::Colour> pixel(forms::Point p) override;
    void copy(const forms::Rect& from, forms::Image& into) override;
    forms::TwipsPerPixel twipsPerPixel() override { return tpp_; }
    std::vector<forms::Rect> monitors() override;
    // Warps on the connection that reads the pointer, so that the next read sees the new place.
    void moveTo(forms::Point p) override;
    void sampleSquare(int32_t side) override { sampleSide_ = side; }

    // The pixel last read by pixel(), at `p`, from all the bits of its channels (0-65535):
    // nothing when the last read was elsewhere or the screen holds 8 bits a channel.
    std::optional<std::array<uint16_t, 3>> deepPixel(forms::Point p) const {
        if (!deep_ || deep_->at != p) return std::nullopt;
        return deep_->channels;
    }

    // Whether the server tells of the screen's changes, so that a still desktop is read once;
    // false where every read asks it.
    bool toldOfChanges() const { return changes_ != nullptr; }

    // Reads the root window's size again, after the desktop's screens changed.
    void refreshRoot();
    // The event loop is about to handle new events: the next pointer read asks the server.
    // What one handler reads (the tick reads four times in a row) is one sample of the
    // pointer, and one query answers it.
    void newTurn();

private:
    struct Disconnect {
        void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
    };
    // A rectangle that was copied, and the pointer sample it lay around.
    struct View {
        forms::Rect from;
        forms::Point around;
    };

    // The colour of a pixel as it was read, on a deep screen with all its bits.
    struct KeptPixel {
        forms::Point at;
        forms::Colour colour;
        std::optional<std::array<uint16_t, 3>> deep;
    };

    // Takes the damage the server told since the turn began, once a turn.
    void takeEvents();
    void forgetPointer();
    void forgetUnder(const forms::Rect& damaged);
    // Reads `on`, inside the root, through shared memory or else the connection: its rows,
    // valid until the next read, or nullptr.
    const uint8_t* read(const forms::Rect& on);

    std::unique_ptr<xcb_connection_t, Disconnect> own_;
    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_NONE;
    forms::Rect rootRect_;
    ZPixmapFormat format_;
    forms::TwipsPerPixel tpp_;
    XcbShmSegment shm_;
    Reply<xcb_get_image_reply_t> reply_;  // rows read through the connection
    // The pointer as this turn of the event loop saw it, and whether it moved since the last.
    forms::Point pointer_;
    bool pointerSampled_ = false;
    bool pointerMoved_ = false;
    // While the pointer moves, the tick reads the colour under it and then the view around
    // it: the last view's rectangle, moved as far as the pointer. The pixel read takes that
    // whole rectangle, and the copy that follows in the same turn uses what it read.
    std::optional<View> lastView_;
    std::optional<forms::Rect> ahead_;  // the view's rectangle the pixel read took with it
    // With an averaged sample, the pixel read takes the square around it too, which the
    // program copies next: one read for both, as one for the view.
    int32_t sampleSide_ = 1;
    std::optional<forms::Rect> square_;
    forms::Rect aheadRead_;  // what the pixel read took, inside the root, whose rows aheadData_ holds
    const uint8_t* aheadData_ = nullptr;
    struct DeepPixel {
        forms::Point at;
        std::array<uint16_t, 3> channels;
    };
    std::optional<DeepPixel> deep_;  // on a deep screen, the last pixel read
    // What the server tells of changes, only on a connection of its own, whose events it
    // alone reads; with it, what was last read stands until a change comes.
    std::unique_ptr<ScreenChanges> changes_;
    static constexpr int kTurnsBetweenTakes = 64;
    bool eventsWaiting_ = false;
    int turnsUntaken_ = 0;
    std::optional<KeptPixel> keptPixel_;
    // The rectangle last copied, while no change met it and nothing was read since: its rows
    // are still those of the last read, which took keptRead_.
    std::optional<forms::Rect> keptFrom_;
    forms::Rect keptRead_;
    const uint8_t* keptRows_ = nullptr;
};

}  // namespace desktop
