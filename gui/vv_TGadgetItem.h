#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Object.h"

// One entry of a list box: a text in its own font with a colour per display state, an optional icon,
// and an object of the caller's.
class vv_TGadgetItem : public platform::Object {
  public:
    // Display states, the second index of fColor.
    static constexpr int stateNormal = 0, stateOver = 1, stateActive = 2, stateDisabled = 3;

    // Moves whenever an entry is made or any entry's font or icon is set: list boxes measure their rows
    // again then. NOTE: set `font` and `icon` through SetFont and SetIcon, or a list box keeps the old height.
    static inline std::uint64_t looksRevision = 0;

    std::shared_ptr<platform::Object> extra;
    std::string text;
    std::shared_ptr<platform::ImageFont> font;
    std::array<std::array<float, 4>, 4> fColor{};  // [channel][state]: red, green, blue 0-255, alpha 0-1
    std::shared_ptr<platform::Image> icon;
    int frame = 0;

    // Black, opaque in every state, in the toolkit's default font.
    static std::shared_ptr<vv_TGadgetItem> Create(const std::string& text, std::shared_ptr<platform::Object> extra);

    // A state outside 0-3 is ignored (the getters give 0), with a debug line.
    virtual int SetColor(float red, float green, float blue, int state);
    virtual int SetAlpha(float alpha, int state);
    virtual float GetTextRed(int state) { return Channel(0, state); }
    virtual float GetTextGreen(int state) { return Channel(1, state); }
    virtual float GetTextBlue(int state) { return Channel(2, state); }
    virtual float GetTextAlpha(int state) { return Channel(3, state); }
    virtual int SetFont(const std::shared_ptr<platform::ImageFont>& f) {
        font = f;
        ++looksRevision;
        return 0;
    }
    virtual std::shared_ptr<platform::ImageFont> GetFont() { return font; }
    virtual int SetText(const std::string& t) {
        text = t;
        return 0;
    }
    virtual std::string GetText() { return text; }
    virtual int SetExtra(std::shared_ptr<platform::Object> e) {
        extra = std::move(e);
        return 0;
    }
    virtual std::shared_ptr<platform::Object> GetExtra() { return extra; }
    virtual int SetIcon(const std::shared_ptr<platform::Image>& image, int iconFrame) {
        icon = image;
        frame = iconFrame;
        ++looksRevision;
        return 0;
    }

  private:
    static bool ValidState(int state);
    float Channel(int channel, int state) const;
};
