// Implements: [x] pieces joined in pairs  [x] failure told
#include "backends/win32/window_region.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace win32 {

namespace {

// Small, as Wine adds a region's rectangles one union at a time: that costs the square of a
// piece's length, and the joins only its logarithm.
constexpr size_t kPieceRects = 32;
// The rectangles of the longest SHAPE request without BIG-REQUESTS: 16 bytes of header and
// 8 for each rectangle, in 65535 words of 4 bytes.
constexpr DWORD kWineShapeRects = (65535 * 4 - 16) / 8;

bool underWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The rectangles are already the bands of disjoint rectangles that a region's data holds,
// so they go in as they are.
HRGN pieceOf(std::span<const forms::Rect> rects) {
    std::vector<uint8_t> buffer(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = static_cast<DWORD>(rects.size());
    data->rdh.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
    RECT bounds{0, 0, 0, 0};
    auto* out = reinterpret_cast<RECT*>(data->Buffer);
    for (size_t i = 0; i < rects.size(); ++i) {
        const forms::Rect& r = rects[i];
        out[i] = {r.x, r.y, r.right(), r.bottom()};
        UnionRect(&bounds, &bounds, &out[i]);
    }
    data->rdh.rcBound = bounds;
    return ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data);
}

// A region with the number of pieces joined in it.
struct Joined {
    HRGN region;
    size_t pieces;
};

// Joins the last two into the first of them; false when the system could not.
bool joinLastTwo(std::vector<Joined>& stack) {
    Joined b = stack.back();
    stack.pop_back();
    Joined& a = stack.back();
    const bool joined = CombineRgn(a.region, a.region, b.region, RGN_OR) != ERROR;
    DeleteObject(b.region);
    a.pieces += b.pieces;
    return joined;
}

void deleteAll(std::vector<Joined>& stack) {
    for (const Joined& j : stack) DeleteObject(j.region);
}

}  // namespace

HRGN makeWindowRegion(const forms::Region& region) {
    const std::vector<forms::Rect>& rects = region.rects();
    if (rects.empty()) return CreateRectRgn(0, 0, 0, 0);
    // Joined like the carries of a binary count: two regions are joined only when they hold
    // as many pieces, so the joins copy each rectangle once per doubling.
    std::vector<Joined> stack;
    for (size_t next = 0; next < rects.size(); next += kPieceRects) {
        HRGN piece = pieceOf(std::span(rects).subspan(next, std::min(kPieceRects, rects.size() - next)));
        if (!piece) {
            deleteAll(stack);
            return nullptr;
        }
        stack.push_back({piece, 1});
        while (stack.size() > 1 && stack[stack.size() - 2].pieces == stack.back().pieces) {
            if (!joinLastTwo(stack)) {
                deleteAll(stack);
                return nullptr;
            }
        }
    }
    while (stack.size() > 1) {
        if (!joinLastTwo(stack)) {
            deleteAll(stack);
            return nullptr;
        }
    }
    return stack.front().region;
}

bool windowCanTake(HRGN region) {
    static const bool wine = underWine();
    if (!wine) return true;
    const DWORD bytes = GetRegionData(region, 0, nullptr);
    return bytes != 0 && (bytes - sizeof(RGNDATAHEADER)) / sizeof(RECT) <= kWineShapeRects;
}

}  // namespace win32
