#include "editor/credit_banner.h"

#include "shared/ascii_case.h"
#include "shared/paths_and_urls.h"

namespace dravik {

static_assert(text_styles::credit_banner > text_styles::tag(text_styles::last_tag));

std::string credit_banner_markup(const std::string& program_folder) {
    const std::string site = std::string("\"") + credit_site_address + "\"";
    // Appended piece by piece: GCC 12 at -O2 takes a literal put in front of a string for a possible overflow.
    std::string logo(1, '"');
    logo += create_url_from_path(program_folder + credit_logo_file);
    logo += '"';
    return "<div align=\"center\"><table width=\"98%\" border=\"0\">"
           "<tr bgcolor=\"#93C9FF\"><td><font face=\"Verdana, Arial, Helvetica, sans-serif\" size=\"1\">This"
           "Webpage was made with <a href=" +
           site + ">Dravik Webpage" +
           " Editor</a> ,an excellent webpage editor. Be sure to visit their site." +
           "<div align=\"center\"><a href=" + site + "><img src=" + logo + "  border=\"0\"></a>" +
           "</div></font></td></tr></table></div>";
}

bool insert_credit_banner(editor& ed, const std::string& program_folder) {
    const text_range kept = ed.selection();
    const std::string banner = credit_banner_markup(program_folder);
    if (ascii_ifind(ed.text(), banner) != std::string_view::npos) return false;

    const std::size_t html_end = ascii_ifind(ed.text(), "</html>");
    const std::size_t at = html_end == std::string_view::npos ? ed.length() : html_end;
    ed.set_look(text_styles::credit_banner, credit_banner_look);
    ed.set_selection({at, 0});
    ed.replace_selection(banner, text_styles::credit_banner);
    ed.set_selection(kept);
    return true;
}

}  // namespace dravik
