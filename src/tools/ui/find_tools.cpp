/*
 * Joins the searches to their windows: the finder returns results through show_results, can run a
 * search under wait_for_work, and is built before the dialog that takes a reference to it.
 */
#include "tools/ui/find_tools.h"

#include <QWidget>

#include "shared/ui/waited_work.h"

namespace dravik {

find_tools::find_tools(find_tool_services services)
    : services_(std::move(services)),
      finder_(services_.documents, services_.prompts,
              {[this](search_results results) { show_results(std::move(results)); }, services_.bring_editor_forward,
               [this](const std::function<void()>& search, regexp_watch& watch, std::size_t bytes) {
                   return wait_for_work(
                       services_.owner, QStringLiteral("Searching…"),
                       {search, [&watch] { watch.cancel(); }, [&watch] { return watch.bytes_read(); }, bytes},
                       services_.documents.text_editor().readers(), services_.prompts);
               }}),
      dialog_(services_.owner, finder_, services_.prompts, services_.look) {}

void find_tools::show_results(search_results results) {
    // The QPointer turns null once the window is destroyed, so the next results build and centre a
    // new one; an existing window is reused where it stands.
    if (!results_) {
        results_ = new frm_find_result(services_.documents, finder_, services_.prompts, services_.look(),
                                       services_.owner);
        if (services_.owner) results_->move(services_.owner->geometry().center() - results_->rect().center());
    }
    results_->show_results(std::move(results));
    results_->show();
    results_->raise();
}

}  // namespace dravik
