#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gui/vv_TGadget.h"
#include "gui/vv_TGadgetItem.h"
#include "gui/vv_TListboxRows.h"
#include "gui/vv_TScrollbar.h"

// A scrolling list of entries in a skinned border; one entry may be selected with the left button.
// Hovering and selection happen while the box draws itself.
class vv_TListbox : public vv_TGadget {
  public:
    using ItemPtr = std::shared_ptr<vv_TGadgetItem>;

    int hasScrollbar = 0;
    std::shared_ptr<vv_TVScrollbar> vScrollbar;
    int itemOffset = 0;
    int itemOutOfBounds = 0;
    int pixh = 0;  // total row height, plus two frame heights once it reaches the box's height
    int pixhoff = 0;
    int itemClicked = 0;  // 1 from the Render in which a row was clicked until the next Render
    int itemsSelectable = 1;
    std::vector<ItemPtr> collection;
    ItemPtr overItem;
    ItemPtr activeItem;
    int ItemVerticalSpacing = 0;
    int CenterIcon = 0;

    static std::shared_ptr<platform::Image> imageFrame;  // 3 x 6: enabled set, disabled set
    static std::shared_ptr<platform::Image> imageBar;    // 1 x 4: -, hovered, selected, disabled rows
    static std::array<int, 3> text_Normal_Color, text_Over_Color, text_Active_Color, text_Disabled_Color;
    static int frame_W, frame_H;

    // The box with its scroll bar as a child at its right edge.
    static std::shared_ptr<vv_TListbox> Create(int x, int y, int w, int h, vv_TGadget* parent);
    static int ReloadSettings();
    static void ResetTheme();

    virtual ItemPtr addItem(const std::string& text, std::shared_ptr<platform::Object> extra);
    virtual int HideScrollbar();
    virtual int ShowScrollBar();
    virtual int RemoveItem(const ItemPtr& item);
    // The index must name an entry: anything else is the fatal "List index out of range".
    virtual int RemoveItemIndex(int index);
    virtual int SetIndexText(int index, const std::string& text);
    virtual int SetIndexTextColor(int index, float red, float green, float blue, int state);
    virtual int SetIndexTextAlpha(int index, float alpha, int state);
    virtual int SetIndexIcon(int index, const std::shared_ptr<platform::Image>& image, int frame);
    virtual int SetIndexFont(int index, const std::shared_ptr<platform::ImageFont>& font);
    virtual std::string GetSelectedItemText();
    virtual std::shared_ptr<platform::Object> GetSelectedItemExtra();
    // 0 when nothing is selected or the selected entry left the list.
    virtual int GetSelectedItemIndex();
    virtual ItemPtr getSelectedItem() { return activeItem; }
    virtual int SetSelectedItemText(const std::string& text);
    virtual int SetSelectedItemExtra(std::shared_ptr<platform::Object> extra);
    // An index outside the list changes nothing.
    virtual int SelectItem(int index);
    // Empties the list; the hovered and selected entries stay set.
    virtual int ClearItems();
    virtual std::vector<ItemPtr>& GetItems() { return collection; }

    int Free() override;
    int Render() override;
    int Update() override;

  private:
    vv_TGadgetItem& At(int index);
    // Resets a bar value that no integer can hold (NaN at zero travel) and gives the scroll distance.
    int ScrollDistance();
    // The screen y of a row whose top lies rowTop below the first row's unscrolled top.
    float RowY(int rowTop) const;
    bool RowUnderPointer(float ry, int rowWidth, int rh) const;
    // The entry under the pointer: hovered, and selected by a press of the left button.
    void Pick(const ItemPtr& entry);
    void DrawRow(vv_TGadgetItem& item, bool selected, bool hovered, float ry, int rowWidth, int rh);
    // Every row measured, drawn and hit-tested in turn.
    void RenderEveryRow(int v, int rowWidth);
    // Whether the rows outside the inner area can be left undrawn and the pointer's row worked out.
    bool SkipsHiddenRows(int v) const;
    // The pointer's row found among the measured rows, and only the rows that can show a pixel drawn.
    void RenderShownRows(int v, int rowWidth);

    vv_TListboxRows rows_;
};

std::shared_ptr<vv_TListbox> vv_CreateListbox(int x, int y, int w, int h, vv_TGadget* parent);
