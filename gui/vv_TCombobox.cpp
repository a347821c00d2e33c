/*
 * Joins a text box and a list box into one drop-down gadget. Update keeps both parts in place,
 * opens or closes the list from the drop button, closes it when the focus goes elsewhere, and
 * copies a clicked item into the text box. The gadget's own height follows listview: the text box
 * alone while closed, both parts while open.
 */
#include "gui/vv_TCombobox.h"

#include <algorithm>

#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Convert.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

std::shared_ptr<platform::Image> vv_TCombobox::imageButtons;

std::shared_ptr<vv_TCombobox> vv_TCombobox::Create(int x, int y, int w, int h, vv_TGadget* parent) {
    auto combo = vv_NewGadget<vv_TCombobox>();
    const int bw = platform::ImageWidth(imageButtons), bh = platform::ImageHeight(imageButtons);
    SetupBasic(combo.get(), "Combobox", x, y, w, h, {255, 255, 255, 1}, parent, 0, 0, w, h, 0);
    FinishCreate(combo);
    combo->textbox = vv_CreateTextbox("", 0, 0, w - bw, bh, 0, combo.get());
    combo->textbox->drawEnd = 0;
    // The requested h covers the opened box: with h 200 and a text box 20 high, the list gets 200
    // - 2 * 20 = 160.
    const int textHeight = combo->textbox->h;
    // The list's height is never negative.
    combo->listbox = vv_CreateListbox(0, textHeight, w, std::max(h - 2 * textHeight, 0), combo.get());
    combo->listview = 0;
    combo->h = textHeight;
    // As peers, both parts also receive the fonts, colours and alpha set on the combo box.
    combo->peerList.push_back(combo->textbox);
    combo->peerList.push_back(combo->listbox);
    return combo;
}

std::shared_ptr<vv_TCombobox> vv_CreateCombobox(int x, int y, int w, int h, vv_TGadget* parent) {
    return vv_TCombobox::Create(x, y, w, h, parent);
}

int vv_TCombobox::ReloadSettings() {
    imageButtons = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("combobox.png"), 4, 1);
    return 0;
}

vv_TListbox::ItemPtr vv_TCombobox::AddTextItem() {
    auto item = listbox->addItem(textbox->GetLineText(0), nullptr);
    textbox->SetLineText(0, "");
    return item;
}

int vv_TCombobox::SelectItem(int index) {
    listbox->SelectItem(index);
    // itemChanged is left alone: it reports clicks in the list, not choices made by the program.
    textbox->SetLineText(0, listbox->GetSelectedItemText());
    return 0;
}

int vv_TCombobox::Free() {
    vv_TGadget::Free();
    if (textbox) textbox->Free();
    if (listbox) listbox->Free();
    return 0;
}

void vv_TCombobox::Close() {
    listview = 0;
    h = textbox->h;
}

int vv_TCombobox::Update() {
    vv_TGadget::Update();
    if (IsFreed()) return 0;
    const int bw = platform::ImageWidth(imageButtons), bh = platform::ImageHeight(imageButtons);
    textbox->x = x;
    textbox->y = y;
    textbox->setSize(w - bw, bh);
    listbox->x = x;
    listbox->y = y + float(textbox->h);
    // The client height always spans both parts, but RenderIn cuts the client area to the gadget's
    // own h. While closed, that h is the text box's, so the list below it is clipped away.
    ch = textbox->h + listbox->h;
    h = listview == 1 ? ch : textbox->h;

    buttonStatus = 0;
    if (isMouseOver() &&
        vv_TRect(platform::FloatToInt(double(x) + w - bw), platform::FloatToInt(y), bw, bh)
            .IsIn(platform::MouseX(), platform::MouseY(), 0)) {
        buttonStatus = 1;
        if (IsMouseDown(1)) buttonStatus = 2;
        if (IsMousePressed(1)) {
            listview = 1 - listview;
            h = listview == 1 ? ch : textbox->h;
        }
    }
    if (disabled) buttonStatus = 3;
    const vv_TGadget* focus = vv_TVelvarn::ActiveGadget.get();
    // The list's scrollbar counts as part of the combo box, so that scrolling does not close the
    // list.
    if (focus != this && focus != textbox.get() && focus != listbox.get() && focus != listbox->vScrollbar.get()) Close();
    itemChanged = 0;
    if (listbox->itemClicked) {
        Close();
        const std::string chosen = listbox->GetSelectedItemText();
        // Compared before the text is overwritten. Clicking the item already shown closes the list
        // but leaves this 0.
        itemChanged = chosen != textbox->GetLineText(0) ? 1 : 0;
        textbox->SetLineText(0, chosen);
    }
    // Enable has no effect under a disabled parent, so a disabled combo box keeps its list
    // disabled. A closed list is disabled so that it takes no pointer input.
    listbox->Enable();
    if (listview == 0) listbox->Disable();
    return 0;
}

int vv_TCombobox::Render() {
    RenderIn();
    if (imageButtons) platform::DrawImage(imageButtons, x + float(w - imageButtons->Width()), y, buttonStatus);
    RenderOut();
    return 0;
}
