// The category pages of the "Insert CSS" dialog: one table of slots, each with its caption, key,
// page frame, the place of its declarations in the rule and whether showing it refreshes the
// preview; and the page itself, which fills its lists, appends its declarations and writes its
// preview. A page whose controls are not built yet is an untouched page: it appends nothing.
#pragma once

#include <QGroupBox>

#include <span>
#include <string>

namespace dravik {

class dialog_preview;

class css_category_page : public QGroupBox {
    Q_OBJECT
public:
    css_category_page(const QString& caption, QWidget* parent);

    // The load step's filling of the page's value lists.
    virtual void fill_lists() {}
    // `rule` with the page's declarations appended, read afresh from its controls.
    virtual std::string add_css(std::string rule) const { return rule; }
    // Writes the page's preview into `preview`.
    virtual void preview(dialog_preview& /*preview*/) {}
};

struct css_category_slot {
    const char* key;
    const char* caption;
    const char* frame;       // the page's object name
    int builder_place;       // 1 to 10: where its declarations stand in the rule
    bool refreshes_preview;  // false: showing the page keeps what the preview showed last
};

// The ten category pages in list order, after the type page.
std::span<const css_category_slot> css_category_slots();

// The page of a slot, under `parent`.
css_category_page* make_css_category_page(const css_category_slot& slot, QWidget* parent);

}  // namespace dravik
