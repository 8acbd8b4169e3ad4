/*
 * Maps a menu image key to two independent picture sources: a name looked up in a fixed table, and
 * a file path computed from the key itself, which needs no table entry.
 */
#include "shell/menu_icon_names.h"

#include <array>
#include <utility>

namespace dravik {

namespace {

// Keys are matched exactly, letter case and blanks included, so "undo" finds nothing. The views
// handed out point at literals and stay valid for the whole run.
constexpr std::array<std::pair<std::string_view, std::string_view>, 30> theme_icons{{
    {"Newfile", "document-new"},
    {"Open", "document-open"},
    {"Save", "document-save"},
    {"Saveall", "document-save-all"},
    {"Print", "document-print"},
    {"Properties", "document-properties"},
    {"Undo", "edit-undo"},
    {"Redo", "edit-redo"},
    {"Copy", "edit-copy"},
    {"Paste", "edit-paste"},
    {"Cut", "edit-cut"},
    {"Find", "edit-find"},
    {"Replace", "edit-find-replace"},
    {"Goto_nexttag", "go-next"},
    {"Goto_prevtag", "go-previous"},
    {"Increase Indent", "format-indent-more"},
    {"Decrease Indent", "format-indent-less"},
    {"Left", "format-justify-left"},
    {"Right", "format-justify-right"},
    {"Center", "format-justify-center"},
    {"Justify", "format-justify-fill"},
    {"Bold", "format-text-bold"},
    {"Italic", "format-text-italic"},
    {"Underline", "format-text-underline"},
    {"Strikethrough", "format-text-strikethrough"},
    {"Picture", "insert-image"},
    {"Link", "insert-link"},
    {"Mail2", "mail-message-new"},
    {"Date", "x-office-calendar"},
    {"Help", "help-contents"},
}};

}  // namespace

std::string_view menu_theme_icon(std::string_view image) {
    for (const auto& [key, name] : theme_icons)
        if (key == image) return name;
    return {};
}

std::string menu_icon_file(std::string_view image) {
    std::string file = "icons/";
    // Only A to Z are lowered, whatever the locale, and other bytes pass unchanged. Keys that
    // differ just in case, or in blank against underscore, share one file.
    for (char c : image) file += c == ' ' ? '_' : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return file + ".svg";
}

}  // namespace dravik
