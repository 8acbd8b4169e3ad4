/*
 * Builds frameset markup from a table whose rows give the outer attributes and the body items in
 * document order. Registration adds one command for each row, and running it builds that row's
 * markup and passes it to the edit object under the row's caption. The commands hold references to
 * the row and to the edit object, so the table is a static that is never changed, and the edit
 * object must live as long as the commands can run.
 */
#include "commands/frameset_layouts.h"

#include "shared/line_ends.h"

namespace dravik {

namespace {

// The value main leaves the switch and shares the last return with values outside the enumerators,
// so text is returned on every path.
const char* frame_caption(frame_name frame) {
    switch (frame) {
        case frame_name::left: return "Left";
        case frame_name::right: return "Right";
        case frame_name::top: return "Top";
        case frame_name::bottom: return "Bottom";
        case frame_name::main: break;
    }
    return "Main";
}

// The caption becomes the frame's name with " Frame" after it, so left gives name="Left Frame".
// That is the name a link's target has to match, blank included. The src stays empty for the user
// to fill in.
std::string frame_line(frame_name frame, const char* indent) {
    return std::string(indent) + "<frame src=\"\" name=\"" + frame_caption(frame) +
           " Frame\" scrolling=\"auto\" noresize frameborder=\"1\">";
}

using enum frame_name;

// The order of the body items matters, since a browser gives the first size to the first item, the
// second to the second and so on. With cols="*,10%" and the body main, right, the main frame fills
// the rest and the right one gets 10%. A nested frameset counts as one item of the outer one and
// divides its own share. A new row therefore needs as many sizes as items on each level. The rows
// for mnuftb_click and mnuftbfr_click differ only in the name and the last flag, which sends the
// first of them over the selection.
const std::vector<frameset_layout>& layouts() {
    static const std::vector<frameset_layout> table = {
        {"mnufleft_click", "Insert Left Frame", "cols=\"10%,*\"", {{nullptr, {left}}, {nullptr, {main}}}, false},
        {"mnufright_click", "Insert Right Frame", "cols=\"*,10%\"", {{nullptr, {main}}, {nullptr, {right}}}, false},
        {"mnuftop_click", "Insert Top Frame", "rows=\"10%,*\"", {{nullptr, {top}}, {nullptr, {main}}}, false},
        {"mnufbottom_click", "Insert Bottom Frame", "rows=\"*,10%\"", {{nullptr, {main}}, {nullptr, {bottom}}}, false},
        {"mnuftnl_click", "Insert Top Nested Left Frame", "cols=\"*\" rows=\"10%,*\"",
         {{nullptr, {top}}, {"cols=\"10%,*\"", {left, main}}}, false},
        {"mnuftnr_click", "Insert Top Nested Right Frame", "cols=\"*\" rows=\"10%,*\"",
         {{nullptr, {top}}, {"cols=\"*,10%\"", {main, right}}}, false},
        {"mnufbnl_click", "Insert Bottom Nested Left Frame", "cols=\"*\" rows=\"*,10%\"",
         {{"cols=\"10%,*\"", {left, main}}, {nullptr, {bottom}}}, false},
        {"mnufbnr_click", "Insert Bottom Nested Right Frame", "cols=\"*\" rows=\"*,10%\"",
         {{"cols=\"*,10%\"", {main, right}}, {nullptr, {bottom}}}, false},
        {"mnuflnt_click", "Insert Left Nested Top Frame", "rows=\"*\" cols=\"10%,*\"",
         {{nullptr, {left}}, {"rows=\"10%,*\"", {top, main}}}, false},
        {"mnuflnb_click", "Insert Left Nested Bottom Frame", "rows=\"*\" cols=\"10%,*\"",
         {{nullptr, {left}}, {"rows=\"*,10%\"", {main, bottom}}}, false},
        {"mnufrnt_click", "Insert Right Nested Top Frame", "rows=\"*\" cols=\"*,10%\"",
         {{"rows=\"10%,*\"", {top, main}}, {nullptr, {right}}}, false},
        {"mnufrnb_click", "Insert Right Nested Bottom Frame", "rows=\"*\" cols=\"*,10%\"",
         {{"rows=\"*,10%\"", {main, bottom}}, {nullptr, {right}}}, false},
        {"mnuftb_click", "Insert Top Nested Bottom Frame", "cols=\"*\" rows=\"10%,*,10%\"",
         {{nullptr, {top}}, {nullptr, {main}}, {nullptr, {bottom}}}, true},
        {"mnuflntnb_click", "Insert Left Nested Top Nested Bottom Frame", "rows=\"*\" cols=\"19%,81%\"",
         {{nullptr, {left}}, {"rows=\"17%,65%,18%\"", {top, main, bottom}}}, false},
        {"mnufrntnb_click", "Insert Right Nested Top Nested Bottom Frame", "rows=\"*\" cols=\"81%,19%\"",
         {{"rows=\"17%,65%,18%\"", {top, main, bottom}}, {nullptr, {right}}}, false},
        {"mnuftbfr_click", "Insert Top Nested Bottom Frame", "cols=\"*\" rows=\"10%,*,10%\"",
         {{nullptr, {top}}, {nullptr, {main}}, {nullptr, {bottom}}}, false},
    };
    return table;
}

}  // namespace

std::string frameset_markup(const frameset_layout& layout) {
    std::string markup = std::string("<frameset ") + layout.outer_attributes + ">" + crlf;
    for (const frameset_item& item : layout.body) {
        if (!item.nested_attributes) {
            // A lone item must hold at least one frame, because front() on an empty vector is
            // undefined; frames after the first would not be written.
            markup += frame_line(item.frames.front(), "  ") + crlf;
            continue;
        }
        // The nested frameset's opening tag and its first frame share a line.
        markup += std::string("  <frameset ") + item.nested_attributes + ">";
        // Each frame brings its own four-blank indent and line end, so the first one follows the
        // opening tag after four blanks and the closing tag starts on a line of its own.
        for (const frame_name frame : item.frames) markup += frame_line(frame, "    ") + crlf;
        markup += std::string("  </frameset>") + crlf;
    }
    return markup + "</frameset>" + crlf + "<noframes></noframes>";
}

std::span<const frameset_layout> frameset_layouts() { return layouts(); }

void register_frameset_commands(command_registry& commands, recordable_edit& edit) {
    for (const frameset_layout& layout : layouts()) {
        // `layout` refers to the element in the static table, not to a copy made by the loop, so
        // the captured reference stays valid after registration returns.
        commands.add(layout.name, [&edit, &layout] {
            const html_wrap wrap{layout.caption, frameset_markup(layout), ""};
            if (layout.over_selection)
                edit.execute_menu_html_command(wrap);
            else
                edit.execute_menu_htmlframe_command(wrap);
        });
    }
}

}  // namespace dravik
