#include "views/ui/design_caret.h"

#include <string>

#include "platform/ui/web_view.h"
#include "views/caret_mapping.h"

namespace dravik {

namespace {

// The marker goes in at the selection's start and comes out again at once, with the text nodes
// it split joined again, so the page and its selection stay as the user left them.
std::string marked_markup_script() {
    return "(function () {"
           "  var selection = window.getSelection();"
           "  if (!selection || selection.rangeCount === 0) return '';"
           "  var at = selection.getRangeAt(0).cloneRange();"
           "  at.collapse(true);"
           "  var marker = document.createTextNode('" + std::string(caret_marker) + "');"
           "  try { at.insertNode(marker); } catch (e) { return ''; }"
           "  var markup = document.documentElement.outerHTML;"
           "  var parent = marker.parentNode;"
           "  parent.removeChild(marker);"
           "  parent.normalize();"
           "  return markup;"
           "})()";
}

}  // namespace

std::optional<std::size_t> design_caret_offset(web_view& browser, std::string_view code) {
    const std::optional<std::string> markup = browser.run_script_and_wait(marked_markup_script(), design_markup_limit);
    if (!markup || markup->empty()) return std::nullopt;
    return code_offset_of_marker(*markup, code);
}

}  // namespace dravik
