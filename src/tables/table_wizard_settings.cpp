/*
 * Stores a new field value and records the field only if it differs.
 */
#include "tables/table_wizard_settings.h"

namespace dravik {

void set_field(table_markup& markup, std::string& field, std::string value) {
    if (field == value) return;
    field = std::move(value);
    markup.changed.push_back(&field);
}

}  // namespace dravik
