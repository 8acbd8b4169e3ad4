// What the table wizard's controls hold, one member per control a table writer reads or
// writes, named after the control; the defaults are those the wizard opens with.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dravik {

// Positions in `Text1` of the six number fields.
enum text1_field : std::size_t { rows_field = 0, spacing_field = 4, padding_field = 5, border_field = 6, width_field = 7, columns_field = 8 };

struct table_wizard_settings {
    // "Basic": rows, spacing, padding, border, width and columns by the positions above.
    std::array<std::string, 9> Text1{"2", "", "", "", "", "", "1", "75", "2"};
    bool chk_width = true;
    std::string Combo1 = "Percent";
    bool chk_border = false;
    std::string txttablebc;
    std::string txttabletxtc;

    // "Colors".
    bool chktoprow = false;
    std::string cmbaltalignfirst = "Center";
    std::string cmbtoprowtextstyle = "None";
    std::string txttoprowbgc;
    std::string txttoprowtc;
    bool chkleftcolumn = false;
    std::string cmbleftcol_align = "Center";
    std::string cmbleftcol_tstyle = "None";
    std::string txtleftcol_bc;
    std::string txtleftcol_tc;
    std::string txtfirstbc;
    std::string txtfirst_tc;
    std::string txtsecbc;
    std::string txtsectc;
    bool chkswapcol = false;
    std::string cmbswapcolors = "1";
    std::string cmbswapcol_rc = "Row(s)";

    bool chkpreview = true;

    // "Style": the frames of the styles drawn with images.
    std::string txttbackcolor;
    std::string txtwpbackcolor;
    std::string txtroundbodir;
    std::string cmbtrocosize = "Big - 35";
    std::string txtttabtoprowc;
    std::string txtttabimgdir;
    std::string cmbttabcornsize = "Minimum - 20";
    int optttabalign = 3;
    std::string txtgrad_fc;
    std::string txtgrad_tc;
    bool optgrad_vertical = false;
    std::string txtgrad_imgdir;
    std::string txtgrad_headh = "20";
    // The faces of the gradient's colour buttons (red in the lowest byte), which the strip is drawn
    // with; the wizard starts them at its palette's button colour.
    std::uint32_t cmdgrad_fc = 0;
    std::uint32_t cmdgrad_tc = 0;
    std::string txtdoth_dc;
    std::string txtdoth_hbc;
    std::string txtdoth_htc;
    std::string txtdoth_imgdir;

    // "Style": the frames of the styles written as markup alone.
    std::string txtthinb_bc;
    std::string txtinthinb_ibc;
    std::string txtinthinb_tbc;
    std::string txtthinbl_lc;
    std::string txtart_fc;
    std::string txtart_mc;
    std::string txtart_sc;
    bool optartleft = true;
    std::string txtart2_trc;
    std::string txtart2_mc;
    std::string txtart2_boc = "#000000";
    std::string txtart2_trcapt = "TOP ROW";
    std::string txttpicfr_image;
    std::string txtpicfr_oc = "#A52A2A";
    std::string txtpicfr_ic = "#770000";
    std::string txtiectbo_lto;
    std::string txtiectbo_rbo;
    std::string txtiectbo_lti;
    std::string txtiectbo_rbi;
    std::string txtiectb_tbackc;
    std::string txtstripes_oc;
    std::string txtstripes_ic = "#FFFFFF";
};

// A table writer's answer: the markup, or a refusal of the table's size, and the fields of the
// settings it wrote into, which the wizard shows in its controls afterwards.
struct table_markup {
    std::string html;
    bool refused = false;
    std::vector<const std::string*> changed;
};

// Writes `value` into `field` of the settings behind `markup`, noting the field when its text changes.
void set_field(table_markup& markup, std::string& field, std::string value);

}  // namespace dravik
