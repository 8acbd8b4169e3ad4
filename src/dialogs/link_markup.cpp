#include "dialogs/link_markup.h"

#include "dialogs/link_targets.h"
#include "shared/attribute_escape.h"
#include "shared/selection_text.h"
#include "shared/hand_over_values.h"

namespace dravik {

namespace {

void add_attribute_if_given(std::string& markup, std::string_view name, std::string_view value) {
    if (value.empty()) return;
    markup += ' ';
    markup += name;
    markup += "=\"";
    markup += escape_attribute_value(value);
    markup += '"';
}

}  // namespace

std::string build_link_element(const link_fields& fields) {
    const bool untouched = fields.url.empty() && fields.tabindex.empty() && fields.title.empty() &&
                           fields.accesskey.empty() && fields.target.empty() && fields.description.empty();
    if (untouched) return "";
    std::string markup = "<a";
    add_attribute_if_given(markup, "href", fields.url);
    add_attribute_if_given(markup, "tabindex", fields.tabindex);
    add_attribute_if_given(markup, "title", fields.title);
    add_attribute_if_given(markup, "accesskey", fields.accesskey);
    add_attribute_if_given(markup, "target", fields.target.empty() ? std::string() : link_target_value(fields.target));
    markup += " >";
    markup += content_from_selection_box(fields.description, fields.selection);
    markup += "</a>";
    return markup;
}

std::string build_link_picker_answer(std::string_view url, std::string_view description) {
    std::string answer(url);
    answer += link_picker_separator;
    answer += description;
    return answer;
}

std::string build_flash_block(std::string_view url) {
    const std::string movie = escape_attribute_value(url);
    std::string block = "<object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" codebase=\"";
    block += flash_player_cabinet;
    block += "\" width=\"32\" height=\"32\">\r\n";
    block += "<param name=\"movie\" value=\"" + movie + "\">\r\n";
    block += "<param name=\"quality\" value=\"high\">\r\n";
    block += "<embed src=\"" + movie + "\" quality=\"high\" pluginspage=\"";
    block += flash_player_download_page;
    block += "\" type=\"application/x-shockwave-flash\" width=\"32\" height=\"32\"></embed></object>";
    return block;
}

}  // namespace dravik
