/*
 * Supplies the commands that put fixed text around the selection, kept as rows of one table so
 * that they need no function each. A registered command passes its row's texts to the shared edit,
 * which does the snapshot, the insertion, the macro step and the undo record under the row's
 * caption. The name is what tells commands apart: two rows carry the same blockquote texts and
 * caption under different names. Rows with an empty closing text, such as the line break, put
 * their markup in front of the selected text and leave the caret behind it.
 */
#include "commands/tag_wrap_commands.h"

namespace dravik {

namespace {

// Name, then caption, opening and closing text.
const tag_wrap_command table[] = {
    {"mnubreak_click", {"Insert Line Break", "<br>", ""}},
    {"mnuparagraph_click", {"Insert Paragraph", "<p>", "</p>"}},
    {"mnurule_click", {"Insert Ruler", "<hr>", ""}},
    {"mnunbsp_click", {"Insert Non-breaking space", "&nbsp;", ""}},
    {"mnulist_li_click", {"Insert List Item", "<li>", "</li>"}},
    {"mnulist_ul_click", {"Insert Unordered List", "<ul>", "</ul>"}},
    {"mnulist_ol_click", {"Insert Ordered List", "<ol>", "</ol>"}},
    {"mnulist_dl_click", {"Insert Definition List", "<dl>", "</dl>"}},
    {"mnualignleft_click", {"Align Left", "<div align=\"left\">", "</div>"}},
    {"mnualignright_click", {"Align Right", "<div align=\"right\">", "</div>"}},
    {"mnualigncenter_click", {"Align Center", "<div align=\"center\">", "</div>"}},
    {"mnualignjustify_click", {"Align Justify", "<div align=\"justify\">", "</div>"}},
    {"mnufontplus1_click", {"Font size +1", "<font size=\"+1\">", "</font>"}},
    {"mnufontplus2_click", {"Font size +2", "<font size=\"+2\">", "</font>"}},
    {"mnufontplus3_click", {"Font size +3", "<font size=\"+3\">", "</font>"}},
    {"mnufontplus4_click", {"Font size +4", "<font size=\"+4\">", "</font>"}},
    {"mnufontplus5_click", {"Font size +5", "<font size=\"+5\">", "</font>"}},
    {"mnufontminus1_click", {"Font size -1", "<font size=\"-1\">", "</font>"}},
    {"mnufontminus2_click", {"Font size -2", "<font size=\"-2\">", "</font>"}},
    {"mnufontminus3_click", {"Font size -3", "<font size=\"-3\">", "</font>"}},
    {"mnufontminus4_click", {"Font size -4", "<font size=\"-4\">", "</font>"}},
    {"mnufontminus5_click", {"Font size -5", "<font size=\"-5\">", "</font>"}},
    {"mnubold_click", {"Bold", "<b>", "</b>"}},
    {"mnuitalic_click", {"Italic", "<i>", "</i>"}},
    {"mnuunderl_click", {"Underline", "<u>", "</u>"}},
    {"mnustriket_click", {"Strikethrough", "<s>", "</s>"}},
    {"mnubig_click", {"Insert big", "<big>", "</big>"}},
    {"mnusmall_click", {"Insert small", "<small>", "</small>"}},
    {"mnutt_click", {"Insert tt", "<tt>", "</tt>"}},
    {"mnuemphasis_click", {"Emphasis", "<em>", "</em>"}},
    {"mnustrong_click", {"Strong", "<strong>", "</strong>"}},
    {"mnudfn_click", {"Insert Dfn", "<dfn>", "</dfn>"}},
    {"mnucode_click", {"Insert Code", "<code>", "</code>"}},
    {"mnusamp_click", {"Insert Samp", "<samp>", "</samp>"}},
    {"mnukbd_click", {"Insert Kbd", "<kbd>", "</kbd>"}},
    {"mnuvar_click", {"Insert Var", "<var>", "</var>"}},
    {"mnucite_click", {"Insert Cite", "<cite>", "</cite>"}},
    {"mnuabbr_click", {"Insert Abbr", "<abbr>", "</abbr>"}},
    {"mnuacronym_click", {"Insert Acronym", "<acronym>", "</acronym>"}},
    {"mnublockquote_click", {"Insert Blockquote", "<blockquote>", "</blockquote>"}},
    {"mnuq_click", {"Insert q", "<q>", "</q>"}},
    {"mnusup_click", {"Insert sup", "<sup>", "</sup>"}},
    {"mnusub_click", {"Insert sub", "<sub>", "</sub>"}},
    {"mnuins_click", {"Insert ins", "<ins>", "</ins>"}},
    {"mnudel_click", {"Insert del", "<del>", "</del>"}},
    {"mnupre_click", {"Insert pre", "<pre>", "</pre>"}},
    {"mnuh1_click", {"Header 1", "<h1>", "</h1>"}},
    {"mnuh2_click", {"Header 2", "<h2>", "</h2>"}},
    {"mnuh3_click", {"Header 3", "<h3>", "</h3>"}},
    {"mnuh4_click", {"Header 4", "<h4>", "</h4>"}},
    {"mnuh5_click", {"Header 5", "<h5>", "</h5>"}},
    {"mnuh6_click", {"Header 6", "<h6>", "</h6>"}},
    {"mnutabletag_click", {"Insert Table tag", "<table>", "</table>"}},
    {"mnutabletr_click", {"Insert TR tag", "<tr>", "</tr>"}},
    {"mnutabletd_click", {"Insert TD tag", "<td>", "</td>"}},
    {"mnutableth_click", {"Insert TH tag", "<th>", "</th>"}},
    {"mnutablecaption_click", {"Insert Table Caption", "<caption>", "</caption>"}},
    {"mnufframeset_click", {"Insert Frameset Tag", "<frameset>", "</frameset>"}},
    {"mnufframe_click", {"Insert Frame Tag", "<frame>", "</frame>"}},
    {"mnuffloating_click", {"Insert Floating Frame", "<iframe>", "</iframe>"}},
    {"mnufnoframes_click", {"Insert Noframes Tag", "<noframes>", "</noframes>"}},
    {"mnublock_click", {"Insert Blockquote", "<blockquote>", "</blockquote>"}},
    {"mnucenter_click", {"Center", "<center>", "</center>"}},
    {"mnu_insert_title_click", {"Insert Title", "<title>", "</title>"}},
};

}  // namespace

// The span refers to the table itself and copies nothing. The table has static storage, so the
// span stays usable after the call, and its order is that of the rows.
std::span<const tag_wrap_command> tag_wrap_commands() { return table; }

// Each row becomes a command, so a row added to the table is registered without further code here.
// The commands keep a reference to `edit`, which must therefore live as long as they can be
// called. They need no check for a shown document, because run returns before any change when
// there is none.
void register_tag_wrap_commands(command_registry& commands, recordable_edit& edit) {
    // The loop variable has to be a reference: the command then refers to the table's own row,
    // which outlives the loop, whereas a copy would be gone by the first click. As an example, the
    // bold row on "ab" selected at 5 inserts 9 characters ending at 14 and leaves the caret at 10,
    // before "</b>". The non-breaking space on the same selection ends at 13, and the caret stays
    // there.
    for (const tag_wrap_command& row : table)
        commands.add(row.name, [&edit, &row] { edit.execute_menu_html_command(row.wrap); });
}

}  // namespace dravik
