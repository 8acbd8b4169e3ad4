// CSS rules: the rule reader over any style element reports declarations that stand where it
// says and selectors that hold no brace, writing each declaration's own value back (or a new one
// and then the old) leaves the page as it was, and a declaration the rule lacks goes in right
// before the rule's own "}"; the style tree of any text points into it.
#include <algorithm>

#include "fuzz_support.h"
#include "shared/ascii_case.h"
#include "inspector/style_rule_tree.h"
#include "shared/style_rules.h"
#include "shared/tag_nodes.h"
#include "support/editor_fixtures.h"

using namespace dravik;
using fuzz::require;

namespace {

void check_tree(const style_tree_node& node, std::string_view text) {
    require(!node.offset || *node.offset <= text.size(), "a style tree entry points into the text", text);
    for (const style_tree_node& child : node.children) check_tree(child, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int index = input.ConsumeIntegralInRange(0, 8);
    const std::string body = input.ConsumeRemainingBytesAsString();
    // Most inputs are a style element's content; the element is written around them.
    const std::string page = "<style type=\"text/css\">" + body + "</style>";
    const tag_dictionary& dictionary = fuzz::builtin_dictionary();

    check_tree(refresh_style_tree(page), page);
    check_tree(refresh_style_tree(body), body);

    testing::exact_editor ed(page);
    const std::vector<clshtnode> styles = find_tag_nodes(ed, dictionary, "style");
    require(!styles.empty(), "the style element is found", page);
    const clshtnode style = styles[0];
    const auto length = static_cast<std::int32_t>(page.size());
    for (std::int32_t p = style.sepos; p > 0 && p < length;) {
        for (const std::int32_t at : {css_selector_position(page, index, p), css_declaration_position(page, index, p)})
            require(at == -1 || (at >= 1 && at <= length + 1), "a selector or declaration lies in the text, or none", page);
        std::vector<std::string> written;  // names, lower-cased: a later declaration of one is not the one written
        const css_declarations records = css_parse_rule(page, p, style.spos, style.sepos);
        for (const clscssat& record : records) {
            require(record.tagpos >= 1 && record.tagpos <= length, "a selector lies in the text", page);
            require(record.tag.find_first_of("{}") == std::string::npos, "a selector holds no brace", page);
            require(record.atvalpos >= 1 && record.atvalpos - 1 + record.atvallen <= length, "a value lies in the text", page);
            const std::string name = to_ascii_lower(record.atname);
            if (name.empty() || std::find(written.begin(), written.end(), name) != written.end()) continue;
            written.push_back(name);
            const std::string raw = page.substr(static_cast<std::size_t>(record.atvalpos - 1),
                                                static_cast<std::size_t>(record.atvallen));
            css_set_property(ed, record.atname, raw, record.tagpos, style.spos, style.sepos);
            require(ed.text() == page, "writing a declaration's own value changes nothing", page);
            css_set_property(ed, record.atname, "new", record.tagpos, style.spos, style.sepos);
            css_set_property(ed, record.atname, raw, record.tagpos, style.spos, style.sepos);
            require(ed.text() == page, "a new value and the old one again leave the page as it was", page);
        }
        const bool lacks_added = std::none_of(records.begin(), records.end(), [](const clscssat& record) {
            return equals_ignoring_case(record.atname, "fuzz-added");
        });
        if (!records.empty() && lacks_added) {
            // The rule's "{" is the first after its selectors, which hold none; its "}" the first after that.
            const std::size_t close = page.find('}', page.find('{', static_cast<std::size_t>(records.front().tagpos - 1)));
            css_set_property(ed, "fuzz-added", "1", p, style.spos, style.sepos);
            const std::string_view after = ed.text();
            require(after.size() > page.size() && after.substr(0, close) == page.substr(0, close) &&
                        after.substr(after.size() - (page.size() - close)) == page.substr(close),
                    "a declaration the rule lacks is added right before its own \"}\"", page);
            ed.set_text(page);
        }
        const std::size_t next = page.find('}', static_cast<std::size_t>(p - 1));
        p = next == std::string::npos ? 0 : static_cast<std::int32_t>(next + 2);
    }
    return 0;
}
