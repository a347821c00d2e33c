/*
 * Paints the images of the GUI theme from simple shapes, with no source pictures. Each entry of
 * the ThemeImages table joins a file name, a grid and a painter; DrawThemeImage makes a canvas of
 * the grid's full size and hands the painter both the canvas and the entry, from which it takes
 * its cell size. Painters are either plain functions or lambdas made by a function that fixes
 * their parameters. They choose a Look for each widget state and build on Panel, FrameSet,
 * ButtonCell and DrawMark, so the grid in the table and the cells a painter fills have to change
 * together.
 */
#include "tools/datagen/ThemeImages.h"

#include "tools/datagen/Palette.h"

#include <cmath>

namespace datagen {

namespace {

// How one widget state looks: rim, face, and the colour of the symbol drawn on it.
struct Look {
    Rgba rim, face, mark;
};

// The mark has the rim's colour except in the pressed look, where the rim darkens and the mark
// turns pale.
constexpr Look normal{palette::gold, palette::darkGreen, palette::gold};
constexpr Look hovered{palette::lightGold, palette::green, palette::lightGold};
constexpr Look pressed{palette::darkGold, palette::deepGreen, palette::paleGold};
constexpr Look focused{palette::paleGold, palette::darkGreen, palette::paleGold};
constexpr Look disabled{palette::greyRim, palette::greyFace, palette::greyRim};

// The same states with light faces, for the frames that text is drawn on: the toolkit's default text
// is black.
constexpr Look paperNormal{palette::gold, palette::parchment, palette::gold};
constexpr Look paperHovered{palette::lightGold, palette::lightParchment, palette::lightGold};
constexpr Look paperPressed{palette::darkGold, palette::shadedParchment, palette::paleGold};
constexpr Look paperFocused{palette::paleGold, palette::lightParchment, palette::paleGold};
constexpr Look paperDisabled{palette::greyRim, palette::paleGrey, palette::greyRim};

// A bevelled panel: rim, face, and a light line inside the top edge.
void Panel(Canvas& c, double x0, double y0, double x1, double y1, double radius, double rim, const Look& look) {
    // The whole shape is filled in the rim colour first; the smaller face on top leaves only the
    // rim showing.
    c.FillRoundedRect(x0, y0, x1, y1, radius, look.rim);
    // Taking the rim off the radius keeps the two corner arcs concentric, so the rim is equally
    // wide all round: radius 6 and rim 2 give 4. A radius no larger than the rim gives a square
    // face.
    const double innerRadius = radius > rim ? radius - rim : 0;
    c.FillRoundedRect(x0 + rim, y0 + rim, x1 - rim, y1 - rim, innerRadius, look.face);
    // The line stops short of the rounded corners. The added 0.5 puts it on the middle of a pixel
    // row: with y0 = 0 and rim 2 it runs at 2.5, through row 2.
    c.DrawLine(x0 + rim + innerRadius, y0 + rim + 0.5, x1 - rim - innerRadius, y0 + rim + 0.5, 1,
               Mix(look.face, palette::paleGold, 0.35));
}

// Frame set `set` of a 3-column image: one panel over its 3x3 cells.
void FrameSet(Canvas& c, const ThemeImage& im, int set, double radius, double rim, const Look& look) {
    // A set is three cell rows high, so with 8-pixel cells set 2 covers y = 48 to 72. Drawing one
    // panel over all nine cells makes corners, edges and centre fit together without seams.
    const double y0 = set * 3 * im.cellHeight;
    Panel(c, 0, y0, 3 * im.cellWidth, y0 + 3 * im.cellHeight, radius, rim, look);
}

enum class Mark { None, Close, Restore, Minimise, Left, Right, Up, Down, Tick, Dot };

void DrawMark(Canvas& c, double x, double y, double w, double h, Mark mark, Rgba colour) {
    // s is half the symbol's size and follows the shorter side, so symbols stay centred and
    // undistorted in cells that are not square. A 16-pixel cell gives s = 4.16, a symbol about 8
    // pixels across.
    const double cx = x + w / 2, cy = y + h / 2, s = std::min(w, h) * 0.26;
    switch (mark) {
    case Mark::None: break;
    case Mark::Close:
        c.DrawLine(cx - s, cy - s, cx + s, cy + s, 2, colour);
        c.DrawLine(cx - s, cy + s, cx + s, cy - s, 2, colour);
        break;
    case Mark::Restore:
        // A filled square with a smaller one laid over it leaves an outline, 2.5 pixels thick at
        // the top and 1.5 elsewhere, like a small window with its title bar.
        c.FillRoundedRect(cx - s, cy - s, cx + s, cy + s, 0, colour);
        c.FillRoundedRect(cx - s + 1.5, cy - s + 2.5, cx + s - 1.5, cy + s - 1.5, 0, palette::darkGreen);
        break;
    case Mark::Minimise: c.DrawLine(cx - s, cy + s * 0.8, cx + s, cy + s * 0.8, 2, colour); break;
    // In the four arrows the tip lies a full s from the centre and the base 0.7 s on the other
    // side.
    case Mark::Left: c.FillTriangle(cx - s, cy, cx + s * 0.7, cy - s, cx + s * 0.7, cy + s, colour); break;
    case Mark::Right: c.FillTriangle(cx + s, cy, cx - s * 0.7, cy - s, cx - s * 0.7, cy + s, colour); break;
    case Mark::Up: c.FillTriangle(cx, cy - s, cx - s, cy + s * 0.7, cx + s, cy + s * 0.7, colour); break;
    case Mark::Down: c.FillTriangle(cx, cy + s, cx - s, cy - s * 0.7, cx + s, cy - s * 0.7, colour); break;
    case Mark::Tick:
        // The short stroke ends exactly where the long one begins, so the tick has no gap at its
        // corner.
        c.DrawLine(cx - s, cy, cx - s * 0.2, cy + s * 0.8, 2.2, colour);
        c.DrawLine(cx - s * 0.2, cy + s * 0.8, cx + s, cy - s, 2.2, colour);
        break;
    case Mark::Dot: c.FillDisc(cx, cy, s * 0.85, colour); break;
    }
}

// A small button in a cell with a symbol on it.
void ButtonCell(Canvas& c, const ThemeImage& im, int column, int row, const Look& look, Mark mark) {
    const double x = column * im.cellWidth, y = row * im.cellHeight;
    // The panel keeps one pixel free on each side, so neighbouring buttons do not touch: with
    // 16-pixel cells, column 2 in row 1 spans x 33 to 47 and y 17 to 31.
    Panel(c, x + 1, y + 1, x + im.cellWidth - 1, y + im.cellHeight - 1, 3, 1.5, look);
    DrawMark(c, x, y, im.cellWidth, im.cellHeight, mark, look.mark);
}

// Rows of arrow buttons, columns normal, hovered, held down, disabled.
auto ArrowButtons(Mark first, Mark second) {
    // The marks are captured by value because the lambda outlives this call: the table keeps it
    // and runs it later.
    return [=](Canvas& c, const ThemeImage& im) {
        const Look looks[4] = {normal, hovered, pressed, disabled};
        for (int col = 0; col < 4; ++col) {
            ButtonCell(c, im, col, 0, looks[col], first);
            ButtonCell(c, im, col, 1, looks[col], second);
        }
    };
}

// Frame sets: enabled then disabled.
auto EnabledDisabledFrames(double radius, double rim, Rgba face, const Look& whenDisabled = disabled) {
    // whenDisabled is a reference, but the capture below copies the Look itself, so nothing
    // dangles when the painter runs later. The face argument affects the enabled set only; the
    // disabled one takes its face from whenDisabled.
    return [=](Canvas& c, const ThemeImage& im) {
        FrameSet(c, im, 0, radius, rim, {palette::gold, face, palette::gold});
        FrameSet(c, im, 1, radius, rim, whenDisabled);
    };
}

void WindowFrame(Canvas& c, const ThemeImage& im) {
    // Set 0 without focus, set 1 with focus; set 2 is never drawn and repeats set 0.
    const Look looks[3] = {normal, focused, normal};
    const double w = 3 * im.cellWidth, ch = im.cellHeight;
    for (int set = 0; set < 3; ++set) {
        const Look& look = looks[set];
        const double y0 = set * 3 * ch;
        // The caption bar is the top cell row: the rim colour darkened enough for the gold caption text,
        // the body below in the face colour.
        Panel(c, 0, y0, w, y0 + 3 * ch, 6, 2, {look.rim, Mix(look.rim, palette::black, 0.8), look.mark});
        // This square-cornered strip fills the upper part of the body, so that the rounded top
        // corners of the next rectangle do not show the caption colour. With 20-pixel cells the
        // strip of set 0 spans y 20 to 40 and the next one 20 to 58, which leaves the 2-pixel rim
        // at the bottom.
        c.FillRoundedRect(2, y0 + ch, w - 2, y0 + 2 * ch, 0, look.face);
        c.FillRoundedRect(2, y0 + ch, w - 2, y0 + 3 * ch - 2, 4, look.face);
        // Half a pixel above the body, the separator falls on the last pixel row of the caption.
        c.DrawLine(2, y0 + ch - 0.5, w - 2, y0 + ch - 0.5, 1, look.rim);
    }
}

void CaptionButtons(Canvas& c, const ThemeImage& im) {
    const Look looks[4] = {normal, hovered, pressed, disabled};
    const Mark marks[3] = {Mark::Close, Mark::Restore, Mark::Minimise};
    // The row picks the symbol and the column the state.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) ButtonCell(c, im, col, row, looks[col], marks[row]);
}

void Buttons(Canvas& c, const ThemeImage& im) {
    // Five looks of three rows each fill the 15 rows that the table gives button.png; another
    // state needs three more rows there.
    const Look looks[5] = {paperNormal, paperHovered, paperPressed, paperFocused, paperDisabled};
    for (int set = 0; set < 5; ++set) FrameSet(c, im, set, 6, 2, looks[set]);
}

// Eight states: off, off hovered, off down, on, on hovered, on down, off disabled, on disabled.
auto ToggleStates(bool round) {
    return [=](Canvas& c, const ThemeImage& im) {
        const Look looks[8] = {normal, hovered, pressed, normal, hovered, pressed, disabled, disabled};
        for (int i = 0; i < 8; ++i) {
            const Look& look = looks[i];
            // True for 3, 4, 5 and 7: the two disabled states come last, so 6 is off although it
            // follows the "on" group.
            const bool on = i >= 3 && i != 6;
            const double y = i * im.cellHeight, w = im.cellWidth;
            // For the round kind the radius is half the panel's width, which makes it a circle: a
            // 16-pixel cell gives a panel 14 wide and radius 7.
            Panel(c, 1, y + 1, w - 1, y + im.cellHeight - 1, round ? (w - 2) / 2 : 3, 1.5, look);
            if (on) DrawMark(c, 0, y, w, im.cellHeight, round ? Mark::Dot : Mark::Tick, look.mark);
        }
    };
}

// Scroll bar frames along one direction: 0 track, 1-3 thumb, 4-6 hovered, 7-9 held, 10 disabled
// track, 11-13 disabled thumb.
auto ScrollBar(bool vertical) {
    return [=](Canvas& c, const ThemeImage& im) {
        const double cw = im.cellWidth, ch = im.cellHeight;
        // Turns a frame number into the cell's top left corner along the bar's direction; with
        // 16-pixel cells frame 4 is at x = 64 in the horizontal image and at y = 64 in the
        // vertical one.
        auto cell = [&](int i, double& x, double& y) {
            x = vertical ? 0 : i * cw;
            y = vertical ? i * ch : 0;
        };
        // The fill and the groove reach the cell's edges without a margin, so that repeated track
        // cells join into one unbroken bar.
        auto track = [&](int i, Rgba colour) {
            double x, y;
            cell(i, x, y);
            c.FillRoundedRect(x, y, x + cw, y + ch, 0, colour);
            if (vertical)
                c.DrawLine(x + cw / 2, y, x + cw / 2, y + ch, 2, Mix(colour, palette::black, 0.4));
            else
                c.DrawLine(x, y + ch / 2, x + cw, y + ch / 2, 2, Mix(colour, palette::black, 0.4));
        };
        // One panel across three cells in the bar's direction: the outer cells get the rounded
        // ends and the middle one the plain stretch between. In the horizontal image first = 4
        // covers x 64 to 112, less one pixel at each end.
        auto thumb = [&](int first, const Look& look) {
            double x, y;
            cell(first, x, y);
            const double x1 = vertical ? x + cw : x + 3 * cw, y1 = vertical ? y + 3 * ch : y + ch;
            Panel(c, x + 1, y + 1, x1 - 1, y1 - 1, 5, 1.5, look);
        };
        track(0, palette::deepGreen);
        thumb(1, normal);
        thumb(4, hovered);
        thumb(7, pressed);
        track(10, Mix(palette::greyFace, palette::black, 0.3));
        thumb(11, disabled);
    };
}

void ListboxBar(Canvas& c, const ThemeImage& im) {
    // Dark enough under the light item texts.
    const Rgba fills[4] = {{0, 0, 0, 0},
                           Mix(Mix(palette::green, palette::gold, 0.3), palette::black, 0.35),
                           Mix(palette::darkGold, palette::black, 0.35),
                           palette::greyFace};
    // Starts at 1, so cell 0 stays as the new canvas left it and fills[0] only keeps the indices
    // in step.
    for (int i = 1; i < 4; ++i)
        c.FillRoundedRect(0, i * im.cellHeight, im.cellWidth, (i + 1) * im.cellHeight, 0, fills[i]);
}

void Combobox(Canvas& c, const ThemeImage& im) {
    const Look looks[4] = {normal, hovered, pressed, disabled};
    for (int col = 0; col < 4; ++col) ButtonCell(c, im, col, 0, looks[col], Mark::Down);
}

void Tabs(Canvas& c, const ThemeImage& im) {
    const Look looks[3] = {paperNormal, paperHovered, paperFocused};
    for (int tab = 0; tab < 3; ++tab) {
        // Each tab is three cells wide, so tab 1 starts at x = 48. With 24-pixel cells the panel
        // ends at 32 and its lower corners begin to curve at 26, beyond the last row of the image.
        const double x0 = tab * 3 * im.cellWidth, x1 = x0 + 3 * im.cellWidth;
        // Rounded at the top only: the panel runs past the bottom edge.
        Panel(c, x0, 0, x1, im.cellHeight + 8, 6, 2, looks[tab]);
    }
}

void ProgressFront(Canvas& c, const ThemeImage& im) {
    for (int y = 0; y < im.cellHeight; ++y) {
        // Dividing by the height less one makes the last row reach exactly 1: in a 16-pixel cell
        // row 3 gives 0.2 and row 15 gives 1. The cell has to be at least two pixels high.
        const double t = static_cast<double>(y) / (im.cellHeight - 1);
        const Rgba on = Mix(palette::lightGold, palette::darkGold, t), off = Mix(palette::greyRim, palette::greyFace, t);
        for (int x = 0; x < im.cellWidth; ++x) {
            // Both cells are filled in one pass, the coloured gradient on the left and the grey
            // one a cell width to the right.
            c.Set(x, y, on);
            c.Set(im.cellWidth + x, y, off);
        }
    }
}

}  // namespace

const std::vector<ThemeImage>& ThemeImages() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The numbers are columns, rows, cell width and cell height; a painter of two frame
    // sets, for example, needs 3 columns and 6 rows.
    static const std::vector<ThemeImage> images = {
        {"window_frame.png", 3, 9, 20, 20, WindowFrame},
        {"window_captionbuttons.png", 4, 3, 16, 16, CaptionButtons},
        {"button.png", 3, 15, 8, 8, Buttons},
        {"textbox.png", 3, 6, 4, 4, EnabledDisabledFrames(3, 1, palette::parchment, paperDisabled)},
        {"picturebox.png", 3, 6, 4, 4, EnabledDisabledFrames(3, 1, palette::darkGreen)},
        {"tickbox.png", 1, 8, 16, 16, ToggleStates(false)},
        {"radiobox.png", 1, 8, 16, 16, ToggleStates(true)},
        {"hscrollbar_buttons.png", 4, 2, 16, 16, ArrowButtons(Mark::Left, Mark::Right)},
        {"hscrollbar_bar.png", 14, 1, 16, 16, ScrollBar(false)},
        {"vscrollbar_buttons.png", 4, 2, 16, 16, ArrowButtons(Mark::Up, Mark::Down)},
        {"vscrollbar_bar.png", 1, 14, 16, 16, ScrollBar(true)},
        {"listbox.png", 3, 6, 4, 4, EnabledDisabledFrames(3, 1, palette::deepGreen)},
        {"listbox_bar.png", 1, 4, 16, 16, ListboxBar},
        // As high as the text box it sizes: a line of the theme's text and the frame rows above and below.
        {"combobox.png", 4, 1, 24, 24, Combobox},
        {"groupbox.png", 3, 6, 8, 8, EnabledDisabledFrames(5, 2, Rgba{0.06, 0.24, 0, 0.55})},
        {"spinner.png", 4, 2, 16, 16, ArrowButtons(Mark::Up, Mark::Down)},
        {"tabgroup_tab.png", 9, 1, 16, 24, Tabs},
        {"tabgroup_frame.png", 3, 6, 8, 8, EnabledDisabledFrames(5, 2, palette::darkGreen)},
        {"tabgroup_buttons.png", 4, 2, 16, 16, ArrowButtons(Mark::Left, Mark::Right)},
        {"progressbar_back.png", 3, 6, 4, 4, EnabledDisabledFrames(3, 1, palette::deepGreen)},
        {"progressbar_front.png", 2, 1, 16, 16, ProgressFront},
    };
    return images;
}

Canvas DrawThemeImage(const ThemeImage& image) {
    // For button.png this is 3 * 8 by 15 * 8, a canvas of 24 by 120 pixels.
    Canvas c(image.columns * image.cellWidth, image.rows * image.cellHeight);
    image.draw(c, image);
    return c;
}

}  // namespace datagen
