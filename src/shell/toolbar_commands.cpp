/*
 * Turns a tooltip text into the name of a command by searching a constant table from the top. The
 * toolbar passes in the text of the clicked button and gives a non-empty result to its dispatch
 * function; an empty one ends the click without a call. Several texts may lead to one command, as
 * "Depressible" and "Depressible Image" do, so the name alone does not tell what was clicked. A
 * tooltip changed in the button table has to be changed here as well, or its button stops
 * responding.
 */
#include "shell/toolbar_commands.h"

namespace dravik {

namespace {

// Both views point at string literals, so a command name handed out by the lookup stays valid for
// the whole run.
struct tooltip_command {
    // Compared character by character, so "Table tag" and "Table Tag" are two different entries;
    // the button's text matches the second.
    std::string_view tooltip;
    // Must not be empty, since an empty result is how the lookup reports that nothing matched.
    std::string_view command;
};

// In dispatch order. Some texts match no button, and "Line Break" and "Paragraph" appear twice:
// the first equal text decides.
constexpr tooltip_command dispatch_list[] = {
    {"Preview Webpage", "preview_in_default_browser"},
    {"H1", "mnuh1_click"},
    {"H2", "mnuh2_click"},
    {"H3", "mnuh3_click"},
    {"H4", "mnuh4_click"},
    {"H5", "mnuh5_click"},
    {"H6", "mnuh6_click"},
    {"Bold", "mnubold_click"},
    {"Italic", "mnuitalic_click"},
    {"Underline", "mnuunderl_click"},
    {"Strikethrough", "mnustriket_click"},
    {"Textfield", "mnuformtextfield_click"},
    {"Comment", "mnucomment_click"},
    {"Password", "mnuformpassword_click"},
    {"Checkbox", "mnuformcheckbox_click"},
    {"Radio Button", "mnuformradio_click"},
    {"Submit Button", "mnuformsubmit_click"},
    {"Reset Button", "mnuformreset_click"},
    {"File Field", "mnuformfile_click"},
    {"Hidden Field", "mnuformhidden_click"},
    {"Image Field", "mnuformimage_click"},
    {"Button", "mnuformbutton_click"},
    {"Textarea", "mnuformtextarea_click"},
    {"Option List", "mnuformselect_click"},
    {"Fieldset", "mnuformfieldset_click"},
    {"Label", "mnuformlabel_click"},
    {"List Wizard", "mnulistfrm_click"},
    {"Frame Left", "mnufleft_click"},
    {"Frame Right", "mnufright_click"},
    {"Frame Top", "mnuftop_click"},
    {"Frame Bottom", "mnufbottom_click"},
    {"Frame Top Nested Left", "mnuftnl_click"},
    {"Frame Top Nested Right", "mnuftnr_click"},
    {"Frame Bottom Nested Left", "mnufbnl_click"},
    {"Frame Bottom Nested Right", "mnufbnr_click"},
    {"Frame Left Nested Top", "mnuflnt_click"},
    {"Frame Left Nested Bottom", "mnuflnb_click"},
    {"Frame Right Nested Top", "mnufrnt_click"},
    {"Frame Right Nested Bottom", "mnufrnb_click"},
    {"Frame Top Bottom", "mnuftb_click"},
    {"Frame Left Nested Top Nested Bottom", "mnuflntnb_click"},
    {"Frame Right Nested Top Nested Bottom", "mnufrntnb_click"},
    {"Link", "mnulink_click"},
    {"Line Break", "mnubreak_click"},
    {"Paragraph", "mnuparagraph_click"},
    {"Horizontal Rule", "mnurule_click"},
    {"Picture", "mnu_insert_picture_click"},
    {"Rollover Image", "mnurolloverimage_click"},
    {"Depressible Image", "mnudepressibleimage_click"},
    {"Image Placeholder", "mnuimageplaceholder_click"},
    {"Table", "mnutable_click"},
    {"Quick Table", "mnuquicktable_click"},
    {"Table tag", "mnutabletag_click"},
    {"Table Cell", "mnutabletd_click"},
    {"Table Row", "mnutabletr_click"},
    {"Table Header", "mnutableth_click"},
    {"Table Caption", "mnutablecaption_click"},
    {"Quick Color", "mnuqcolor_click"},
    {"Form", "mnuform_click"},
    {"Email Link", "mnuemail_click"},
    {"Date", "mnudate_click"},
    {"Line Break", "mnubreak_click"},
    {"Non Blank Space Character", "mnunbsp_click"},
    {"Anchor", "mnunanchor_click"},
    {"Depressible", "mnudepressibleimage_click"},
    {"Rollover", "mnurolloverimage_click"},
    {"Placeholder", "mnuimageplaceholder_click"},
    {"Paragraph", "mnuparagraph_click"},
    {"Flash", "mnuflash_click"},
    {"Activex", "mnuactivecomponent_click"},
    {"Java", "mnuappletjava_click"},
    {"Big", "mnubig_click"},
    {"Small", "mnusmall_click"},
    {"Teletype", "mnutt_click"},
    {"List Helper", "mnulistfrm_click"},
    {"Ordered List", "mnulist_ol_click"},
    {"Unordered List", "mnulist_ul_click"},
    {"List Item", "mnulist_li_click"},
    {"Definition List", "mnulist_dl_click"},
    {"Table Tag", "mnutabletag_click"},
    {"Frame Helper", "mnufrwiz_click"},
    {"Left Frame", "mnufleft_click"},
    {"Right Frame", "mnufright_click"},
    {"Top Frame", "mnuftop_click"},
    {"Bottom Frame", "mnufbottom_click"},
    {"Frameset", "mnufframeset_click"},
    {"Frame", "mnufframe_click"},
    {"Floating Frame", "mnuffloating_click"},
    {"Noframes", "mnufnoframes_click"},
};

}  // namespace

// Stops at the first equal text: "Line Break" is answered by the entry after "Link", and the one
// after "Date" is not reached. Both name mnubreak_click, so the result is the same. A new entry
// that repeats an earlier text with another command would have no effect.
std::string_view toolbar_command_for(std::string_view tooltip) {
    // Order matters only between equal texts; other entries can change places without changing a
    // result.
    for (const tooltip_command& entry : dispatch_list)
        if (entry.tooltip == tooltip) return entry.command;
    // Reached by a text that differs in a single letter's case, such as "h1". The default view has
    // a null data pointer, so a caller tests empty() before it uses the characters.
    return {};
}

}  // namespace dravik
