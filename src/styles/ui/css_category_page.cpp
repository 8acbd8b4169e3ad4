#include "styles/ui/css_category_page.h"

#include <array>

namespace dravik {

css_category_page::css_category_page(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

std::span<const css_category_slot> css_category_slots() {
    static constexpr std::array<css_category_slot, 10> rows{{
        {"background", "Background", "frbackground", 1, true},
        {"text", "Text", "frtext", 8, true},
        {"font", "Font", "frfont", 10, true},
        {"box", "Box", "frbox", 3, true},
        {"border", "Border", "frborder", 2, true},
        {"table", "Table", "frtable", 7, false},
        {"list", "List", "frlist", 6, true},
        {"positioning", "Positioning", "frpos", 5, false},
        {"classification", "Classification", "frclassification", 4, true},
        {"dimension", "Dimension", "frdimension", 9, true},
    }};
    return rows;
}

css_category_page* make_css_category_page(const css_category_slot& slot, QWidget* parent) {
    auto* page = new css_category_page(QString::fromUtf8(slot.caption), parent);
    page->setObjectName(QString::fromUtf8(slot.frame));
    return page;
}

}  // namespace dravik
