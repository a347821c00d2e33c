/*
 * Shows a scrolling column of entries and finds the hovered and selected one while drawing. Render
 * takes the scroll distance from the bar, measures the rows, draws them by one of two paths, then
 * sets the bar's range from the total height. RenderShownRows draws only the rows near the visible
 * area and has to match the picture, hover and selection of RenderEveryRow, which takes over
 * whenever SkipsHiddenRows says no. Entries are shared pointers, so overItem and activeItem can
 * outlive their place in collection.
 */
#include "gui/vv_TListbox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TState.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Convert.h"
#include "platform/Draw2D.h"
#include "platform/Draw2DRecorder.h"
#include "platform/Input.h"
#include "platform/Log.h"

std::shared_ptr<platform::Image> vv_TListbox::imageFrame;
std::shared_ptr<platform::Image> vv_TListbox::imageBar;
std::array<int, 3> vv_TListbox::text_Normal_Color{};
std::array<int, 3> vv_TListbox::text_Over_Color{};
std::array<int, 3> vv_TListbox::text_Active_Color{};
std::array<int, 3> vv_TListbox::text_Disabled_Color{};
int vv_TListbox::frame_W = 0;
int vv_TListbox::frame_H = 0;

namespace {

using platform::FloatToInt;

// Frames of the row highlight strip.
constexpr int barOver = 1, barSelected = 2, barDisabled = 3;

}  // namespace

std::shared_ptr<vv_TListbox> vv_TListbox::Create(int x, int y, int w, int h, vv_TGadget* parent) {
    auto box = vv_NewGadget<vv_TListbox>();
    SetupBasic(box.get(), "Listbox", x, y, w, h, {255, 255, 255, 1}, parent, 0, 0, w, h, 0);
    box->collection.clear();
    FinishCreate(box);
    box->vScrollbar = vv_TVScrollbar::CreateFor(box.get());
    return box;
}

std::shared_ptr<vv_TListbox> vv_CreateListbox(int x, int y, int w, int h, vv_TGadget* parent) {
    return vv_TListbox::Create(x, y, w, h, parent);
}

int vv_TListbox::ReloadSettings() {
    vv_TVelvarn::ThemeTextColours("LISTBOX", "LISTBOX", text_Normal_Color, text_Over_Color, text_Active_Color,
                                  text_Disabled_Color);
    imageFrame = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("listbox.png"), 3, 6);
    imageBar = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("listbox_bar.png"), 1, 4);
    frame_W = platform::ImageWidth(imageFrame);
    frame_H = platform::ImageHeight(imageFrame);
    return 0;
}

void vv_TListbox::ResetTheme() {
    imageFrame.reset();
    imageBar.reset();
    text_Normal_Color = text_Over_Color = text_Active_Color = text_Disabled_Color = {};
    frame_W = frame_H = 0;
}

vv_TListbox::ItemPtr vv_TListbox::addItem(const std::string& text, std::shared_ptr<platform::Object> extra) {
    auto item = vv_TGadgetItem::Create(text, std::move(extra));
    // The theme colours are copied into the entry here, so a later ReloadSettings does not
    // recolour entries already in the list. The order of this table has to follow the item's state
    // numbers.
    const std::array<int, 3>* colours[] = {&text_Normal_Color, &text_Over_Color, &text_Active_Color,
                                           &text_Disabled_Color};
    for (int state = 0; state < 4; ++state) {
        const auto& c = *colours[state];
        item->SetColor(float(c[0]), float(c[1]), float(c[2]), state);
    }
    collection.push_back(item);
    return item;
}

int vv_TListbox::HideScrollbar() { return vScrollbar ? vScrollbar->Hide() : 0; }
int vv_TListbox::ShowScrollBar() { return vScrollbar ? vScrollbar->Show() : 0; }

int vv_TListbox::RemoveItem(const ItemPtr& item) {
    // An entry that is not in the list is ignored. Removing the selected entry leaves activeItem
    // holding it, so its text and extra can still be read.
    auto it = std::find(collection.begin(), collection.end(), item);
    if (it != collection.end()) collection.erase(it);
    return 0;
}

vv_TGadgetItem& vv_TListbox::At(int index) {
    if (index < 0 || index >= int(collection.size())) platform::Fatal("List index out of range");
    return *collection[std::size_t(index)];
}

int vv_TListbox::RemoveItemIndex(int index) {
    // Called for its range check alone, which must come before erase sees the index.
    At(index);
    collection.erase(collection.begin() + index);
    return 0;
}

int vv_TListbox::SetIndexText(int index, const std::string& text) { return At(index).SetText(text); }
int vv_TListbox::SetIndexTextColor(int index, float red, float green, float blue, int state) {
    return At(index).SetColor(red, green, blue, state);
}
int vv_TListbox::SetIndexTextAlpha(int index, float alpha, int state) { return At(index).SetAlpha(alpha, state); }
int vv_TListbox::SetIndexIcon(int index, const std::shared_ptr<platform::Image>& image, int frame) {
    return At(index).SetIcon(image, frame);
}
int vv_TListbox::SetIndexFont(int index, const std::shared_ptr<platform::ImageFont>& font) {
    return At(index).SetFont(font);
}

std::string vv_TListbox::GetSelectedItemText() { return activeItem ? activeItem->text : "No Item Selected"; }

std::shared_ptr<platform::Object> vv_TListbox::GetSelectedItemExtra() {
    return activeItem ? activeItem->extra : nullptr;
}

int vv_TListbox::GetSelectedItemIndex() {
    auto it = std::find(collection.begin(), collection.end(), activeItem);
    // 0 is also the index of the first entry; getSelectedItem tells the two cases apart when
    // nothing is selected.
    return activeItem && it != collection.end() ? int(it - collection.begin()) : 0;
}

int vv_TListbox::SetSelectedItemText(const std::string& text) { return activeItem ? activeItem->SetText(text) : 0; }

int vv_TListbox::SetSelectedItemExtra(std::shared_ptr<platform::Object> extra) {
    return activeItem ? activeItem->SetExtra(std::move(extra)) : 0;
}

int vv_TListbox::SelectItem(int index) {
    if (index >= 0 && index < int(collection.size())) activeItem = collection[std::size_t(index)];
    return 0;
}

int vv_TListbox::ClearItems() {
    collection.clear();
    return 0;
}

int vv_TListbox::Free() {
    vv_TGadget::Free();
    if (vScrollbar) vScrollbar->Free();
    overItem.reset();
    activeItem.reset();
    collection.clear();
    return 0;
}

int vv_TListbox::ScrollDistance() {
    if (!vScrollbar) return 0;
    // Has to come before the conversion, which needs a value an integer can hold.
    vScrollbar->ResetUnusableValue();
    const int v = FloatToInt(vScrollbar->value);
    // Written back so that the bar holds the same whole distance the rows are drawn with.
    vScrollbar->value = float(v);
    return v;
}

// With y 100, frame_H 8 and a scroll distance of 30, a row whose top is 50 below the first gets
// rowTop 20 and is drawn at 128.
float vv_TListbox::RowY(int rowTop) const { return y + float(frame_H + rowTop); }

bool vv_TListbox::RowUnderPointer(float ry, int rowWidth, int rh) const {
    return vv_TRect::PointInRect(platform::MouseX(), platform::MouseY(), FloatToInt(x + float(frame_W)), FloatToInt(ry),
                                 rowWidth, rh) != 0;
}

void vv_TListbox::Pick(const ItemPtr& entry) {
    overItem = entry;
    // A disabled box still notes the hovered entry but takes no click.
    if (vv_TVelvarn::IsMouseHit(1) && !disabled) {
        activeItem = entry;
        itemClicked = 1;
    }
}

void vv_TListbox::DrawRow(vv_TGadgetItem& item, bool selected, bool hovered, float ry, int rowWidth, int rh) {
    const int fW = frame_W;
    platform::SetColor(FloatToInt(color[0]), FloatToInt(color[1]), FloatToInt(color[2]));
    platform::SetAlpha(color[3]);
    int state = vv_TGadgetItem::stateNormal, highlight = 0;
    // Selected wins over hovered, and hovered over disabled, so the selected row of a disabled box
    // keeps its active look.
    if (selected) {
        state = vv_TGadgetItem::stateActive;
        highlight = barSelected;
    } else if (hovered) {
        state = vv_TGadgetItem::stateOver;
        highlight = barOver;
    } else if (disabled) {
        state = vv_TGadgetItem::stateDisabled;
        highlight = barDisabled;
    }
    if (highlight && imageBar) platform::DrawImageRect(imageBar, x + float(fW), ry, float(rowWidth), float(rh), highlight);
    platform::SetColor(FloatToInt(item.GetTextRed(state)), FloatToInt(item.GetTextGreen(state)),
                       FloatToInt(item.GetTextBlue(state)));
    platform::SetAlpha(item.GetTextAlpha(state));

    int indent = 0;
    // The icon is drawn in the box's colour; Push and Pop bring the entry's text colour back for
    // the text below.
    vv_TState::Push();
    if (item.icon) {
        // The text begins two pixels after the icon's width. CenterIcon moves the icon alone, as
        // the indent is still counted from the row's left edge.
        indent = item.icon->Width() + 2;
        double iconX = double(x) + fW;
        if (CenterIcon) iconX += rowWidth / 2 - item.icon->Width() / 2;
        const double iconY = double(ry) + rh / 2 - item.icon->Height() / 2;
        platform::SetColor(FloatToInt(color[0]), FloatToInt(color[1]), FloatToInt(color[2]));
        platform::DrawImage(item.icon, float(iconX), float(iconY), item.frame);
    }
    vv_TState::Pop();
    platform::SetImageFont(item.font);
    platform::DrawText(item.text, x + float(fW + indent), ry);
}

void vv_TListbox::RenderEveryRow(int v, int rowWidth) {
    // The copy holds its own shared pointers, so the walk does not depend on collection staying
    // unchanged.
    const std::vector<ItemPtr> entries = collection;
    const bool pointed = itemsSelectable && isMouseOver();
    int curY = 0;
    for (const auto& entry : entries) {
        // Each row is measured in its own font.
        const int rh = vv_TListboxRows::Measure(*entry, ItemVerticalSpacing).height;
        const float ry = RowY(curY - v);
        // Drawn before its hit test, so a newly hovered row lights up in the next Render. When the
        // pointer moves up from row 5 to row 2, neither is drawn hovered this time: row 2 comes
        // before the change, row 5 after it.
        DrawRow(*entry, entry == activeItem, entry == overItem, ry, rowWidth, rh);
        if (pointed && RowUnderPointer(ry, rowWidth, rh)) Pick(entry);
        pixh += rh;
        // Compares unscrolled tops, so the count does not change as the bar moves.
        if (curY > h) ++itemOutOfBounds;
        curY += rh;
    }
}

bool vv_TListbox::SkipsHiddenRows(int v) const {
    // A recording shows every row drawn, seen or not; without clipping every row is drawn as well.
    if (!setClientView || platform::Draw2DRecorder::Recording() || !rows_.Ordered()) return false;
    // Turned, scaled or shifted by a handle, a row's pixels no longer lie in its band.
    const platform::Draw2DState state = platform::CurrentDraw2DState();
    if (state.scale.x != 1 || state.scale.y != 1 || state.rotation != 0 || state.handle.x != 0 || state.handle.y != 0)
        return false;
    if (imageBar && (imageBar->HandleX() != 0 || imageBar->HandleY() != 0)) return false;
    // Row tops in whole pixels, exact in float arithmetic, so that the pointer's row can be worked out.
    constexpr double exact = 1 << 23;
    // Adding absolute values gives the worst case, so no row position can pass 8388608, up to
    // which a float holds each whole number exactly.
    return y == std::trunc(y) && std::fabs(y) + std::abs(frame_H) + std::abs(double(rows_.Total())) + std::abs(v) < exact;
}

void vv_TListbox::RenderShownRows(int v, int rowWidth) {
    // Both figures come from the measured rows, in place of the sums RenderEveryRow builds up as
    // it walks.
    pixh = rows_.Total();
    itemOutOfBounds = rows_.RowsBelow(h);
    // The rows before the pointer's one are drawn as the box stood before its hit test, the rows after it
    // as the hit test left it.
    const ItemPtr over = overItem, active = activeItem;
    int hit = -1;
    if (itemsSelectable && isMouseOver()) {
        // Turns the pointer's y into a distance below the first row's top: with y 100, frame_H 8,
        // v 30 and the pointer at 150 it is 150 - 78 = 72. RowUnderPointer then also checks the
        // pointer's x.
        const int row = rows_.RowAt(platform::MouseY() - (FloatToInt(y) + frame_H - v));
        if (row >= 0 && RowUnderPointer(RowY(rows_.Top(row) - v), rowWidth, rows_.Height(row))) {
            hit = row;
            Pick(collection[std::size_t(row)]);
        }
    }
    float ox = 0, oy = 0;
    platform::GetOrigin(ox, oy);
    const double firstTop = double(oy) + y + frame_H - v;  // in window pixels
    const double innerTop = renderRect.y + frame_H;
    // The inner area lies one frame in at top and bottom, like the viewport set in Render; max
    // keeps a box shorter than two frames from getting a bottom above its top.
    const double innerBottom = innerTop + std::max(renderRect.h - 2 * frame_H, 0);
    // DrawRow centres an icon on its row without fitting it to the row's height, so a row outside
    // the area may still show pixels in it.
    const auto [above, below] = rows_.Reach(collection);
    // A pixel of margin on each side: a row just touching the inner area is drawn.
    const auto [first, end] = rows_.RowsMeeting(innerTop - firstTop, innerBottom - firstTop, above + 1, below + 1);
    for (int i = first; i < end; ++i) {
        const ItemPtr& entry = collection[std::size_t(i)];
        // The hit row itself counts as before the hit, since RenderEveryRow also draws a row
        // before testing it. With a hit on row 4, rows up to 4 use the saved pointers and rows
        // from 5 on the new ones; without a hit both pairs are equal.
        const bool beforeHit = hit < 0 || i <= hit;
        DrawRow(*entry, entry == (beforeHit ? active : activeItem), entry == (beforeHit ? over : overItem),
                RowY(rows_.Top(i) - v), rowWidth, rows_.Height(i));
    }
}

int vv_TListbox::Render() {
    RenderIn();
    const int fW = frame_W, fH = frame_H;
    vv_TVelvarn::DrawFrameRect(FloatToInt(x), FloatToInt(y), w, h, imageFrame, disabled ? 1 : 0, 1, 1);
    itemOutOfBounds = 0;
    const int v = ScrollDistance();
    int rowWidth = w - 2 * fW;
    // With w 200, frames 8 wide and a bar 16 wide, the rows are 184 - 14 = 170 wide.
    if (vScrollbar && vScrollbar->visible) rowWidth -= vScrollbar->w - 2;

    vv_TState::Push();
    // Clips rows that are partly scrolled out, so that they do not draw over the border.
    platform::SetViewport(renderRect.x + fW, renderRect.y + fH, renderRect.w - 2 * fW, renderRect.h - 2 * fH);
    itemClicked = 0;
    pixh = 0;
    // Must come before SkipsHiddenRows and RenderShownRows, which rely on these measurements.
    rows_.Refresh(collection, ItemVerticalSpacing);
    if (SkipsHiddenRows(v)) {
        RenderShownRows(v, rowWidth);
    } else {
        RenderEveryRow(v, rowWidth);
    }
    vv_TState::Pop();

    if (vScrollbar) {
        if (pixh >= h) pixh += 2 * fH;
        // With h 100 and fH 8, rows totalling 150 give pixh 166 and a range of 66; scrolled fully
        // down, the last row ends at 8 + 150 - 66 = 92, where the bottom border begins. Rows
        // totalling 90 fit by this test and give a range of 0.
        vScrollbar->SetMaxValue(float(pixh < h ? 0 : std::abs(h - pixh)));
        vScrollbar->EnableWhenScrollable();
    }
    RenderOut();
    return 0;
}

int vv_TListbox::Update() {
    vv_TGadget::Update();
    if (IsFreed()) return 0;
    if (vScrollbar) vScrollbar->FollowRightEdgeOf(*this);
    // Drawing sets overItem but does not clear it, so it is dropped here once the pointer has left
    // the box.
    if (!isMouseOver()) overItem.reset();
    return 0;
}
