/*
 * Holds the insert toolbar as constant data and hands it out through three accessors. The toolbar
 * widget goes through the rows and makes one tool button for each, taking the page as the parent
 * tab, the index as the slot in its own array and, on a page, the left value as the position. The
 * two page arrays run in parallel, so the same position in both describes one tab. A row's tooltip
 * is also what the command lookup compares after a click, which ties the wording here to the
 * dispatch list.
 */
#include "shell/toolbar_buttons.h"

#include <array>

namespace dravik {

namespace {

// The position is the page number that the button rows use: rows with page 2 stand on "Table". The
// arrays must keep one order, and a missing entry would compile and leave an empty text at the
// end.
constexpr std::array<std::string_view, toolbar_page_count> page_captions = {
    "Common", "Picture", "Table", "Form", " Frames", "Media", "List", "Style", "Heading"};

// A key need not equal the page's caption: page 5 is captioned "Media" and shows "Flash".
constexpr std::array<std::string_view, toolbar_page_count> page_pictures = {
    "Paragraph", "Picture", "Table", "Form", "Frame Helper", "Flash", "Bullets", "Bold", "H1"};

constexpr picture_source menu = picture_source::menu_icons;
constexpr picture_source own = picture_source::own;

// Within a page the left values rise by 360 twips, 15 more than the button size, so "Link" covers
// 120 to 465 and "Email Link" starts at 480. An index must be unique and no higher than
// toolbar_highest_index: the widget stores each button at that index unchecked, and a repeated one
// would replace the earlier pointer.
constexpr toolbar_button buttons[] = {
    {3, 0, 120, "Link", own, "Link"},
    {1, 0, 480, "Email Link", own, "Mail2"},
    {2, 0, 840, "Date", menu, "Date"},
    {32, 0, 1200, "Quick Color", menu, "Quickcolor"},
    {35, 0, 1560, "Line Break", menu, "Line Break"},
    {36, 0, 1920, "Non Blank Space Character", menu, "Nbsp"},
    {41, 0, 2280, "Paragraph", menu, "Paragraph"},
    {33, 0, 2640, "Horizontal Rule", menu, "Horizontal Rule"},
    {34, 0, 3000, "Comment", own, "Comment"},
    {37, 0, 3360, "Anchor", menu, "Anchor"},
    {0, 1, 120, "Picture", menu, "Picture"},
    {38, 1, 480, "Depressible", menu, "Depressible"},
    {39, 1, 840, "Rollover", menu, "Rollover"},
    {40, 1, 1200, "Placeholder", menu, "Imageplaceh"},
    {4, 2, 120, "Table", own, "Table"},
    {5, 2, 480, "Quick Table", own, "Insert Table"},
    {6, 2, 840, "Table Row", menu, "Table_Row"},
    {7, 2, 1200, "Table Cell", menu, "Table_Cell"},
    {8, 2, 1560, "Table Header", menu, "Table_Header"},
    {9, 2, 1920, "Table Caption", menu, "Table_Caption"},
    {64, 2, 2280, "Table Tag", menu, "Table Tag"},
    {14, 3, 120, "Textfield", own, "textfield"},
    {15, 3, 480, "Password", own, "password"},
    {16, 3, 840, "Checkbox", own, "checkbox"},
    {17, 3, 1200, "Radio Button", own, "radio"},
    {18, 3, 1560, "Submit Button", own, "Submit Button"},
    {19, 3, 1920, "Reset Button", own, "Reset Button"},
    {20, 3, 2280, "File Field", own, "file"},
    {21, 3, 2640, "Hidden Field", own, "hidden"},
    {22, 3, 3000, "Image Field", own, "image"},
    {23, 3, 3360, "Button", own, "combutton"},
    {24, 3, 3720, "Textarea", own, "Textarea"},
    {25, 3, 4080, "Option List", own, "Listbox"},
    {42, 4, 0, "Frame Helper", menu, "Frame Helper"},
    {43, 4, 360, "Left Frame", menu, "FLeft"},
    {44, 4, 720, "Right Frame", menu, "FRIGHT"},
    {45, 4, 1080, "Top Frame", menu, "FTOP"},
    {46, 4, 1440, "Bottom Frame", menu, "FBOTTOM"},
    {47, 4, 1800, "Frame", menu, "Frame"},
    {48, 4, 2160, "Floating Frame", menu, "Floating Frame"},
    {49, 4, 2520, "Frameset", menu, "Frameset"},
    {50, 4, 2880, "Noframes", menu, "Noframes"},
    {53, 5, 120, "Flash", menu, "Flash"},
    {54, 5, 480, "Java", menu, "Java"},
    {55, 5, 840, "Activex", menu, "Activex"},
    {59, 6, 120, "List Helper", menu, "List Helper"},
    {60, 6, 480, "Ordered List", menu, "Numbers"},
    {61, 6, 840, "Unordered List", menu, "Bullets"},
    {62, 6, 1200, "Definition List", menu, "dl"},
    {63, 6, 1560, "List Item", menu, "List Item"},
    {10, 7, 1800, "Bold", own, "Bold"},
    {11, 7, 2160, "Italic", own, "Italic"},
    {12, 7, 2520, "Underline", own, "Underline"},
    {13, 7, 2880, "Strikethrough", own, "Strikethrough"},
    {56, 7, 3240, "Big", menu, "Big"},
    {57, 7, 3600, "Small", menu, "Small"},
    {58, 7, 3960, "Teletype", menu, "Teletype"},
    {26, 8, 2400, "H1", own, "H1"},
    {27, 8, 2760, "H2", own, "H2"},
    {28, 8, 3120, "H3", own, "H3"},
    {29, 8, 3480, "H4", own, "H4"},
    {30, 8, 3840, "H5", own, "H5"},
    {31, 8, 4200, "H6", own, "H6"},
    {51, -1, 6840, "Preview Webpage", picture_source::toolbar_arrows, "Webtest"},
};

}  // namespace

// at() throws std::out_of_range for a page outside 0 to 8. A negative page turns into a huge
// size_t and throws too, so the page -1 of the preview button must not be passed on.
std::string_view toolbar_page_caption(int page) { return page_captions.at(static_cast<size_t>(page)); }

std::string_view toolbar_page_picture(int page) { return page_pictures.at(static_cast<size_t>(page)); }

// The span views static storage, so it and the texts in its rows stay valid for the whole run.
std::span<const toolbar_button> toolbar_buttons() { return buttons; }

}  // namespace dravik
