/*
 * Builds list entries and keeps their text colours in a table indexed by channel, then state.
 * Writes with a bad state are logged and dropped.
 */
#include "gui/vv_TGadgetItem.h"

#include "gui/vv_TVelvarn.h"
#include "platform/Log.h"

std::shared_ptr<vv_TGadgetItem> vv_TGadgetItem::Create(const std::string& text, std::shared_ptr<platform::Object> extra) {
    auto item = std::make_shared<vv_TGadgetItem>();
    item->extra = std::move(extra);
    item->text = text;
    item->font = vv_TVelvarn::gadgetDefaultFont_Normal;
    // The font was assigned directly, not through SetFont, so the revision is moved here.
    ++looksRevision;
    for (int state = 0; state < 4; ++state) {
        item->SetColor(0, 0, 0, state);
        // fColor starts zeroed, so without this the alpha would stay 0, fully transparent.
        item->SetAlpha(1, state);
    }
    return item;
}

bool vv_TGadgetItem::ValidState(int state) {
    if (state >= 0 && state <= 3) return true;
    platform::DebugLog("vv_TGadgetItem: no display state " + std::to_string(state));
    return false;
}

// A bad state reads as 0 without a log line; channel is unchecked and must be 0-3.
float vv_TGadgetItem::Channel(int channel, int state) const {
    return state >= 0 && state <= 3 ? fColor[std::size_t(channel)][std::size_t(state)] : 0;
}

int vv_TGadgetItem::SetColor(float red, float green, float blue, int state) {
    if (!ValidState(state)) return 0;
    fColor[0][std::size_t(state)] = red;
    fColor[1][std::size_t(state)] = green;
    fColor[2][std::size_t(state)] = blue;
    return 0;
}

int vv_TGadgetItem::SetAlpha(float alpha, int state) {
    if (ValidState(state)) fColor[3][std::size_t(state)] = alpha;
    return 0;
}
