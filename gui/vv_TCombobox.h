#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/vv_TGadget.h"
#include "gui/vv_TListbox.h"
#include "gui/vv_TTextbox.h"
#include "platform/Image.h"

// A drop-down choice: a text box showing the choice, a drop button at its right end, and a list box
// that opens below it. The items live in the list box.
class vv_TCombobox : public vv_TGadget {
  public:
    std::shared_ptr<vv_TListbox> listbox;
    std::shared_ptr<vv_TTextbox> textbox;
    int buttonStatus = 0;  // 0 normal, 1 hovered, 2 held, 3 disabled
    int listview = 0;      // 1 while the list is open
    int itemChanged = 0;   // 1 for the update in which an item click changed the text

    static std::shared_ptr<platform::Image> imageButtons;  // combobox.png, 4 x 1

    static std::shared_ptr<vv_TCombobox> Create(int x, int y, int w, int h, vv_TGadget* parent);
    static int ReloadSettings();
    static void ResetTheme() { imageButtons.reset(); }

    virtual int LockTextbox() { return textbox->Lock(); }
    virtual int UnlockTextbox() { return textbox->Unlock(); }
    // The text box's text as a new item; the text box is emptied.
    virtual vv_TListbox::ItemPtr AddTextItem();
    virtual vv_TListbox::ItemPtr addItem(const std::string& text) { return listbox->addItem(text, nullptr); }
    virtual int RemoveItem(const vv_TListbox::ItemPtr& item) { return listbox->RemoveItem(item); }
    virtual int RemoveItemIndex(int index) { return listbox->RemoveItemIndex(index); }
    virtual int SetIndexText(int index, const std::string& text) { return listbox->SetIndexText(index, text); }
    virtual int SetIndexTextColor(int index, float r, float g, float b, int state) {
        return listbox->SetIndexTextColor(index, r, g, b, state);
    }
    virtual int SetIndexTextAlpha(int index, float alpha, int state) {
        return listbox->SetIndexTextAlpha(index, alpha, state);
    }
    virtual int SetIndexIcon(int index, const std::shared_ptr<platform::Image>& image) {
        return listbox->SetIndexIcon(index, image, 0);
    }
    virtual int SetIndexFont(int index, const std::shared_ptr<platform::ImageFont>& f) {
        return listbox->SetIndexFont(index, f);
    }
    virtual std::string SelectedItemText() { return listbox->GetSelectedItemText(); }
    virtual int SetSelectedItemText(const std::string& text) { return listbox->SetSelectedItemText(text); }
    virtual std::shared_ptr<platform::Object> GetSelectedItemExtra() { return listbox->GetSelectedItemExtra(); }
    virtual int GetSelectedItemIndex() { return listbox->GetSelectedItemIndex(); }
    // Selects and shows the item's text ("No Item Selected" when there is none).
    virtual int SelectItem(int index);
    virtual int ClearItems() { return listbox->ClearItems(); }
    virtual std::vector<vv_TListbox::ItemPtr>& GetItems() { return listbox->GetItems(); }

    int Free() override;
    int Render() override;
    int Update() override;

  private:
    void Close();
};

std::shared_ptr<vv_TCombobox> vv_CreateCombobox(int x, int y, int w, int h, vv_TGadget* parent);
