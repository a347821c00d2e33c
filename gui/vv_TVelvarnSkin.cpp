// The manager's skin drawing helpers: nine-part frames, three-part bars and aligned texts and images.
// They draw in whatever colour, alpha, blend, font and viewport the caller set; a missing image draws
// nothing.
#include "gui/vv_LayoutMath.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Draw2D.h"

namespace {

using ImagePtr = std::shared_ptr<platform::Image>;

void Natural(const ImagePtr& image, int frame, int x, int y) { platform::DrawImage(image, float(x), float(y), frame); }

void Stretched(const ImagePtr& image, int frame, int x, int y, int w, int h) {
    platform::DrawImageRect(image, float(x), float(y), float(w), float(h), frame);
}

// The left edge of an item of that width placed by the alignment, or none.
std::optional<int> AlignedLeft(int x, int w, int itemWidth, int alignment, int xoff) {
    using Wide = std::int64_t;
    // Sums run in 64 bits and go through vv_ClampToInt, so large offsets do not overflow an int on
    // the way. With x 10, w 100, an item of 30 and xoff -5 the left edge is 75 for right, 40 for
    // centre and 5 for left.
    switch (alignment) {
        case vv_TVelvarn::TEXT_AL_RIGHT:
            return vv_ClampToInt(Wide(x) + w - itemWidth + xoff);
        case vv_TVelvarn::TEXT_AL_CENTER:
            // Each half is rounded by itself: w 100 and an item of 31 give 50 - 15 = 35, where
            // half the difference would be 34.
            return vv_ClampToInt(Wide(x) + w / 2 - itemWidth / 2 + xoff);
        case vv_TVelvarn::TEXT_AL_LEFT:
            return vv_ClampToInt(Wide(x) + xoff);
        default: return std::nullopt;
    }
}

int CentredTop(int y, int h, int itemHeight, int yoff) {
    return vv_ClampToInt(std::int64_t(y) + h / 2 - itemHeight / 2 + yoff);
}

}  // namespace

int vv_TVelvarn::DrawFrameRect(int x, int y, int w, int h, const ImagePtr& image, int frameSet, int drawTop,
                               int drawRight) {
    if (!image) return 0;
    const int fw = image->Width(), fh = image->Height();
    // With no right column the middle pieces run to the box's edge: w 100 and cells of 10 make w
    // 110, and the middle, w - 2 * fw = 90 wide from x + 10, ends at x + 100.
    if (drawRight == 0) w += fw;
    const int b = 9 * frameSet;
    // Without the top row the other parts keep their place, the middle starting one cell below y,
    // which leaves that strip to the caller.
    if (drawTop != 0) {
        Natural(image, b, x, y);
        Stretched(image, b + 1, x + fw, y, w - 2 * fw, fh);
        if (drawRight != 0) Natural(image, b + 2, x + w - fw, y);
    }
    Stretched(image, b + 3, x, y + fh, fw, h - 2 * fh);
    Stretched(image, b + 4, x + fw, y + fh, w - 2 * fw, h - 2 * fh);
    if (drawRight != 0) Stretched(image, b + 5, x + w - fw, y + fh, fw, h - 2 * fh);
    Natural(image, b + 6, x, y + h - fh);
    Stretched(image, b + 7, x + fw, y + h - fh, w - 2 * fw, fh);
    if (drawRight != 0) Natural(image, b + 8, x + w - fw, y + h - fh);
    return 0;
}

int vv_TVelvarn::DrawImageBar(const ImagePtr& image, int x, int y, int w, int h, int firstFrame, int direction) {
    if (!image) return 0;
    const int fw = image->Width(), fh = image->Height();
    // The three frames start at firstFrame; the end pieces keep their thickness along the bar and
    // the middle takes the rest, 84 of w 100 with ends of 8. Another direction draws nothing.
    if (direction == 0) {
        Stretched(image, firstFrame, x, y, fw, h);
        Stretched(image, firstFrame + 1, x + fw, y, w - 2 * fw, h);
        Stretched(image, firstFrame + 2, x + w - fw, y, fw, h);
    } else if (direction == 1) {
        Stretched(image, firstFrame, x, y, w, fh);
        Stretched(image, firstFrame + 1, x, y + fh, w, h - 2 * fh);
        Stretched(image, firstFrame + 2, x, y + h - fh, w, fh);
    }
    return 0;
}

int vv_TVelvarn::DrawAlText(const std::string& text, int x, int y, int w, int h, int alignment, int xoff, int yoff) {
    const auto left = AlignedLeft(x, w, platform::TextWidth(text), alignment, xoff);
    if (left) platform::DrawText(text, float(*left), float(CentredTop(y, h, platform::TextHeight(text), yoff)));
    return 0;
}

int vv_TVelvarn::DrawAlImage(const ImagePtr& image, int frame, int x, int y, int w, int h, int alignment, int xoff,
                             int yoff) {
    if (!image) return 0;
    const auto left = AlignedLeft(x, w, image->Width(), alignment, xoff);
    if (left) Natural(image, frame, *left, CentredTop(y, h, image->Height(), yoff));
    return 0;
}

// Offsets repeat, since (0, dy) comes up for each dx: width 1 makes 21 calls and width 0 makes 3,
// the centre included. A negative width makes none.
void vv_TVelvarn::ForEachOutlineOffset(int width, const std::function<void(int dx, int dy)>& draw) {
    for (int dx = -width; dx <= width; ++dx) {
        draw(dx, 0);
        for (int dy = -width; dy <= width; ++dy) {
            draw(dx, dy);
            draw(0, dy);
        }
    }
}

std::optional<vv_TRect> vv_TVelvarn::GetAlRect(int x, int y, int w, int h, int itemWidth, int itemHeight, int alignment,
                                               int xoff, int yoff) {
    // Uses the same placing as DrawAlImage, so for an image's size the rectangle matches the
    // picture drawn.
    const auto left = AlignedLeft(x, w, itemWidth, alignment, xoff);
    if (!left) return std::nullopt;
    return vv_TRect(*left, CentredTop(y, h, itemHeight, yoff), itemWidth, itemHeight);
}
