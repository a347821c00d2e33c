/*
 * Edits and draws text held as a list of lines, with the caret as a column and line in that list.
 * Update takes keyboard and mouse input while the box is focused, unlocked and enabled, then
 * exchanges values with the scroll bar: voff, counted by Render, sets its maximum, and its value
 * becomes textYOff. Render draws the lines and afterwards adjusts textXOff to keep the caret in
 * view. Edits may leave the caret out of range for a moment, so ClampCaret runs before code that
 * indexes lines with it.
 */
#include "gui/vv_TTextbox.h"

#include <algorithm>

#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TState.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Convert.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Log.h"

std::shared_ptr<platform::Image> vv_TTextbox::imageFrame;
int vv_TTextbox::frame_W = 0;
int vv_TTextbox::frame_H = 0;

namespace {

using platform::FloatToInt;

// Key codes the box reacts to.
constexpr int keyBackspace = 8, keyEnter = 13, keySpace = 32, keyEnd = 35, keyHome = 36, keyLeft = 37, keyUp = 38,
              keyRight = 39, keyDown = 40, keyDelete = 46;

// Builds the masked form of a line, one mask for each stored character: "*" and 3 give "***".
std::string Repeat(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

}  // namespace

std::shared_ptr<vv_TTextbox> vv_TTextbox::Create(const std::string& text, int x, int y, int w, int h, int multiLine,
                                                 vv_TGadget* parent) {
    auto box = vv_NewGadget<vv_TTextbox>();
    SetupBasic(box.get(), "Textbox", x, y, w, h, {255, 255, 255, 1}, parent, 0, 0, w, h, 0);
    box->multiLine = multiLine;
    box->lines = {text};
    box->maxLines = -1;
    box->carColor = {0, 0, 0, 1};
    box->carTimer = std::make_unique<platform::Timer>(1.0);
    if (h == -1) box->autoSizeH = 1;
    FinishCreate(box);
    box->vScrollbar = vv_TVScrollbar::CreateFor(box.get());
    box->vScrollbar->Hide();
    return box;
}

std::shared_ptr<vv_TTextbox> vv_CreateTextbox(const std::string& text, int x, int y, int w, int h, int multiLine,
                                              vv_TGadget* parent) {
    return vv_TTextbox::Create(text, x, y, w, h, multiLine, parent);
}

int vv_TTextbox::ReloadSettings() {
    imageFrame = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("textbox.png"), 3, 6);
    frame_W = platform::ImageWidth(imageFrame);
    frame_H = platform::ImageHeight(imageFrame);
    return 0;
}

void vv_TTextbox::ResetTheme() {
    imageFrame.reset();
    frame_W = frame_H = 0;
}

// Guards the methods that take the number of an existing line; operation only names the caller in
// the debug line. AddText has its own test because it also accepts the number just past the end.
bool vv_TTextbox::HasLine(int line, const char* operation) const {
    if (line >= 0 && line < int(lines.size())) return true;
    platform::DebugLog(std::string("vv_TTextbox: ") + operation + " of line " + std::to_string(line) + ", which is not there");
    return false;
}

void vv_TTextbox::ClampCaret() {
    if (lines.empty()) lines.emplace_back();
    carY = std::clamp(carY, 0, int(lines.size()) - 1);
    carX = std::clamp(carX, 0, LineLength(carY));
}

int vv_TTextbox::LineHeight() const { return platform::TextHeight(""); }

int vv_TTextbox::Inset() const { return frame_W + platform::TextWidth(" "); }

// A maxCharacters of -1 means no limit. The caret moves on by the length of the text, wherever
// column and line point, so callers normally pass the caret's own position.
int vv_TTextbox::InsertText(const std::string& text, int column, int line) {
    if (!HasLine(line, "InsertText")) return 0;
    if (maxCharacters > -1 && characterCount >= maxCharacters) return 0;
    std::string& target = lines[std::size_t(line)];
    const std::size_t at = std::size_t(std::clamp(column, 0, int(target.size())));
    target.insert(at, text);
    const int width = platform::TextWidth(target);
    // Scrolls to the end of the line: text 230 wide in a box 200 wide gives an offset of 30.
    if (width > w) textXOff = width - w;
    carX += int(text.size());
    characterCount += int(text.size());
    return 0;
}

int vv_TTextbox::RemoveText(int column, int line, int direction) {
    if (!HasLine(line, "RemoveText")) return 0;
    std::string& target = lines[std::size_t(line)];
    const int at = std::clamp(column, 0, int(target.size()));
    if (direction == 0) {
        if (at < int(target.size())) {
            target.erase(std::size_t(at), 1);
            --characterCount;
        }
        return 0;
    }
    if (direction != 1) return 0;
    if (at > 0) {
        target.erase(std::size_t(at - 1), 1);
        --characterCount;
    }
    const int width = platform::TextWidth(target);
    if (width > w) textXOff = width - w;
    // The caret steps back even if nothing was deleted, and -1 then means it stood at column 0. If
    // no join follows, carX stays -1 until the caller clamps it.
    --carX;
    if (carX == -1 && line > 0) {
        const std::string rest = target.substr(std::size_t(at > 0 ? at - 1 : at));
        std::string& previous = lines[std::size_t(line - 1)];
        // Joins only if the result fits maxLineLength. Backspace at the start of "de" below "abc"
        // gives "abcde" with the caret at column 3, the old length of the upper line, which is why
        // carX is set before the text is appended.
        if (maxLineLength == 0 || int(previous.size() + rest.size()) <= maxLineLength) {
            carX = int(previous.size());
            previous += rest;
            lines.erase(lines.begin() + line);
            carY = line - 1;
        }
    }
    return 0;
}

// Splits the line at the column: "hello" at 2 becomes "he" and "llo", with the caret at the start
// of the second. The tail is copied and cut off before the insert, because inserting into lines
// can move the strings and leave target dangling.
int vv_TTextbox::DoReturn(int column, int line) {
    if (maxLines != -1 && int(lines.size()) - 1 > maxLines) return 0;
    if (!HasLine(line, "DoReturn")) return 0;
    std::string& target = lines[std::size_t(line)];
    const std::size_t at = std::size_t(std::clamp(column, 0, int(target.size())));
    const std::string rest = target.substr(at);
    target.erase(at);
    lines.insert(lines.begin() + line + 1, rest);
    ++carY;
    carX = 0;
    return 0;
}

int vv_TTextbox::AddText(const std::string& text, int line) {
    if (line < 0 || line > int(lines.size())) {
        platform::DebugLog("vv_TTextbox: AddText to line " + std::to_string(line) + ", which is not there");
        return 0;
    }
    std::size_t target = std::size_t(line);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Near the end of the text compare sees a single character, so a final "#" is kept as
        // text. SetText with "a#nb" gives lines "a" and "b" in a multi-line box and "ab" in a
        // single-line one; the extra ++i skips the "n".
        if (text.compare(i, 2, "#n") == 0) {
            if (multiLine) {
                lines.emplace_back();
                ++target;
            }
            ++i;
            continue;
        }
        while (target >= lines.size()) lines.emplace_back();
        lines[target] += text[i];
    }
    return 0;
}

// Leaves the caret and characterCount as they were; the caret is clamped at its next use. Empty
// text adds no line, so one is added here to keep the list from being empty.
int vv_TTextbox::SetText(const std::string& text) {
    lines.clear();
    AddText(text, 0);
    if (lines.empty()) lines.emplace_back();
    return 0;
}

std::string vv_TTextbox::GetLineText(int line) { return HasLine(line, "GetLineText") ? lines[std::size_t(line)] : ""; }

int vv_TTextbox::SetLineText(int line, const std::string& text) {
    if (HasLine(line, "SetLineText")) lines[std::size_t(line)] = text;
    return 0;
}

// Finds the line and column under the mouse, and moves the caret there only on a click. mouseChrY
// is the row on screen; adding textYOff gives the line in the list.
int vv_TTextbox::UpdateMouseCharPos() {
    ClampCaret();
    const int lineHeight = LineHeight();
    const int mx = platform::MouseX(), my = platform::MouseY();
    // A font 0 high puts every point in row 0.
    const int row = lineHeight > 0 ? FloatToInt(double(my) - y) / lineHeight : 0;
    mouseChrY = std::clamp(row, 0, int(lines.size()) - 1);
    const int lineIndex = std::clamp(mouseChrY + textYOff, 0, int(lines.size()) - 1);
    const std::string& text = lines[std::size_t(lineIndex)];
    const double originX = double(x) - textXOff + Inset();
    const int top = FloatToInt(double(y) + double(mouseChrY) * lineHeight);
    double running = 0;
    int column = int(text.size());
    auto inside = [&] {
        return vv_TRect::PointInRect(mx, my, FloatToInt(originX), top, FloatToInt(running), lineHeight) != 0;
    };
    // Widens a rectangle from the start of the text by half a character at a time until it holds
    // the mouse, so the caret goes to the nearer side of a character. With characters 10 wide, a
    // point 13 in gives column 1 and a point 17 in gives column 2. If no step matches, the column
    // stays at the end of the line.
    for (std::size_t k = 0; k < text.size(); ++k) {
        const double half = platform::TextWidth(std::string(1, text[k])) / 2.0;
        running += half;
        if (inside()) {
            column = int(k);
            break;
        }
        running += half;
        if (inside()) {
            column = int(k) + 1;
            break;
        }
    }
    if (IsMouseHit(1)) {
        carY = lineIndex;
        carX = column;
    }
    return 0;
}

// Handles one frame of input in a fixed order: mouse, typed character, arrows, deletion, space and
// Enter, Home and End. The repeated clamps matter because each group can push the caret out of
// range and the next one indexes lines with it.
void vv_TTextbox::EditFromKeyboard() {
    UpdateMouseCharPos();
    ClampCaret();
    const int typed = vv_TVelvarn::curGetKey;
    // Codes 33 to 126 are the printable ASCII characters except space, which is handled by its key
    // code further down.
    if (typed >= 33 && typed <= 126 && (maxLineLength <= 0 || LineLength(carY) < maxLineLength)) {
        InsertText(std::string(1, char(typed)), carX + carXOff, carY);
    }
    using V = vv_TVelvarn;
    if (V::IsKeyHit(keyLeft)) --carX;
    if (V::IsKeyHit(keyRight)) ++carX;
    if (V::IsKeyHit(keyUp)) --carY;
    if (V::IsKeyHit(keyDown)) ++carY;
    ClampCaret();
    if (V::IsKeyHit(keyDelete)) {
        // Delete on an empty line removes the line itself, except for the last one, so the list
        // never becomes empty here.
        if (lines[std::size_t(carY)].empty() && carY < int(lines.size()) - 1) {
            lines.erase(lines.begin() + carY);
        } else {
            RemoveText(carX, carY, 0);
        }
        ClampCaret();
    }
    if (V::IsKeyHit(keyBackspace)) RemoveText(carX, carY, 1);
    ClampCaret();
    if (V::IsKeyHit(keySpace)) InsertText(" ", carX, carY);
    if (V::IsKeyHit(keyEnter) && multiLine) DoReturn(carX, carY);
    ClampCaret();
    if (V::IsKeyHit(keyHome)) carX = 0;
    if (V::IsKeyHit(keyEnd)) carX = LineLength(carY);
    ClampCaret();
    showCar = carTimer && carTimer->Ticks() % 2 == 1 ? 1 : 0;
}

int vv_TTextbox::Update() {
    vv_TState::Push();
    platform::SetImageFont(font);
    const bool autoHeight = h == -1;
    // A height of -1 is swapped for the real one while the gadget code runs and put back at the
    // end. The font is selected only for this measurement, hence the Push and Pop around it.
    if (autoHeight) h = LineHeight() + frame_H;
    vv_TState::Pop();

    RenderIn();
    vv_TGadget::Update();
    if (!IsFreed() && vv_TVelvarn::ActiveGadget.get() == this && !locked && !disabled) EditFromKeyboard();
    RenderOut();

    if (vScrollbar && !IsFreed()) {
        vScrollbar->SetMaxValue(float(voff));
        vScrollbar->FollowRightEdgeOf(*this);
        textYOff = vScrollbar->ValueFitsAnInt() ? FloatToInt(vScrollbar->value) : 0;
        vScrollbar->SetAlpha(1);
        // Without a scroll bar in use the bar is made transparent and the text stays at its first
        // line, whatever value the bar holds.
        if (!hasVScroll) {
            textYOff = 0;
            vScrollbar->SetAlpha(0);
        }
        vScrollbar->EnableWhenScrollable();
    }
    if (autoHeight) h = -1;
    return 0;
}

// Shifts textXOff just enough to show the caret, and needs a clamped caret. With w 200, inset 10
// and offset 0, a caret at 195 gives 205, which is over the width, so the offset becomes 5.
void vv_TTextbox::ScrollToCaret(int inset) {
    const int caret = platform::TextWidth(lines[std::size_t(carY)].substr(0, std::size_t(carX)));
    if (caret + inset < textXOff) textXOff = caret - inset;
    if (caret + inset - textXOff > w) textXOff = caret + inset - w;
}

void vv_TTextbox::DrawCaret(double originX, int lineHeight) {
    platform::SetColor(FloatToInt(carColor[0]), FloatToInt(carColor[1]), FloatToInt(carColor[2]));
    platform::SetAlpha(carColor[3]);
    const double top = double(y) + double(carY - textYOff) * lineHeight + frame_H;
    double left = originX;
    int height = lineHeight;
    if (!maskChar.empty()) {
        // Measures the mask instead of the real text, so that the caret lines up with what is
        // drawn.
        const std::string masked = Repeat(maskChar, lines[std::size_t(carY)].size());
        left += platform::TextWidth(masked.substr(0, std::size_t(carX)));
        height = lineHeight - frame_H;
    } else {
        left += platform::TextWidth(lines[std::size_t(carY)].substr(0, std::size_t(carX)));
    }
    if (carImage) {
        platform::DrawImage(carImage, float(left), float(top), 0);
    } else {
        platform::DrawRect(float(left), float(top), 2, float(height));
    }
}

int vv_TTextbox::Render() {
    if (vScrollbar) vScrollbar->ResetUnusableValue();
    vv_TState::Push();
    platform::SetImageFont(font);
    if (autoSizeH == 1) h = LineHeight() + frame_H;
    vv_TState::Pop();

    RenderIn();
    ClampCaret();
    const int inset = Inset();
    const int lineHeight = LineHeight();
    if (drawBackframe) {
        vv_TVelvarn::DrawFrameRect(FloatToInt(x), FloatToInt(y), w, h, imageFrame, disabled ? 1 : 0, 1, drawEnd);
    }
    if (background) platform::DrawImage(background, x, y, 0);
    platform::SetColor(FloatToInt(fColor[0]), FloatToInt(fColor[1]), FloatToInt(fColor[2]));
    platform::SetAlpha(fColor[3]);

    // Text and caret use the scroll the frame began with.
    const double originX = double(x) - textXOff + inset;
    voff = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        const float top = float(double(y) + (double(i) - textYOff) * lineHeight + frame_H);
        if (!maskChar.empty()) {
            platform::DrawText(Repeat(maskChar, line.size()), float(originX), top);
            continue;
        }
        double drawn = 0;
        for (std::size_t p = 0; p < line.size(); ++p) {
            // A colour code is "#c" and three groups of three digits: "#c255000000A" draws A in
            // red. Skipping 11 characters lands on the A. The colour then holds for later lines
            // too, until another code. The min keeps substr from throwing when a code is cut
            // short.
            if (processColors && line.compare(p, 2, "#c") == 0) {
                auto group = [&](std::size_t from) { return platform::TextToInt(line.substr(std::min(from, line.size()), 3)); };
                platform::SetColor(group(p + 2), group(p + 5), group(p + 8));
                p += 11;
                if (p >= line.size()) break;
            }
            const std::string ch(1, line[p]);
            platform::DrawText(ch, float(originX + drawn), top);
            drawn += platform::TextWidth(ch);
        }
        if (double(i) * lineHeight > h) ++voff;
    }
    ScrollToCaret(inset);
    if (showCar == 1 && vv_TVelvarn::ActiveGadget.get() == this) DrawCaret(originX, lineHeight);
    RenderOut();
    return 0;
}
