/*
 * Answers the browser's press and click signals: pressed() notes in refused_press_ whether it has
 * just refused the element, and clicked() uses that note up before looking at its own id.
 */
#include "views/ui/page_click_guard.h"

#include <utility>

#include "platform/prompts.h"
#include "platform/ui/web_view.h"

namespace dravik {

namespace {

bool reserved(const QString& element_id) { return element_id == QLatin1String(reserved_element_id); }

}  // namespace

page_click_guard::page_click_guard(web_view& browser, prompts& prompts)
    : QObject(&browser), browser_(browser), prompts_(prompts) {
    connect(&browser, &web_view::page_press, this, &page_click_guard::pressed);
    connect(&browser, &web_view::page_click, this, &page_click_guard::clicked);
}

void page_click_guard::pressed(const QString& element_id) {
    browser_.setFocus();
    refused_press_ = reserved(element_id);
    if (refused_press_) refuse();
}

void page_click_guard::clicked(const QString& element_id) {
    // The exchange clears the note whatever was clicked, so one refused press silences one click
    // at most. A click with no refused press before it is still checked below.
    if (std::exchange(refused_press_, false)) return;
    if (reserved(element_id)) refuse();
}

void page_click_guard::refuse() { prompts_.message_box("NOT ALLOWED", message_buttons::ok, message_icon::none); }

}  // namespace dravik
