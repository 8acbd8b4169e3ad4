// Clicks in the browser's page, in every view: a press of the user's takes the keyboard into the
// browser (the page's own synthetic clicks never reach here), and an element with the reserved id
// is refused with a message, once for a press and the click that ends it.
#pragma once

#include <QObject>
#include <QString>

namespace dravik {

class prompts;
class web_view;

// Nothing in the program writes this id into a page; a page that carries it is not to be edited.
inline constexpr const char* reserved_element_id = "DRAVIK_WEB_EDITOR_EDITABLE";

class page_click_guard : public QObject {
    Q_OBJECT
public:
    page_click_guard(web_view& browser, prompts& prompts);

private:
    void pressed(const QString& element_id);
    void clicked(const QString& element_id);
    void refuse();

    web_view& browser_;
    prompts& prompts_;
    // The press refused already; the click that follows it is not refused again.
    bool refused_press_ = false;
};

}  // namespace dravik
