/*
 * Turns stored ruler settings into a visibility flag and a command name, and computes the ruler
 * rectangles from the browser's.
 */
#include "shell/ruler_settings.h"

#include <charconv>

#include "platform/settings_store.h"

namespace dravik {

namespace {
bool reads_as_zero(const std::string& text) {
    // The stored value is compared as a number: "0", " 0" and "0.0" all hide.
    const char* first = text.data();
    // Blanks are trimmed by hand because from_chars skips no leading ones.
    const char* last = first + text.size();
    while (first != last && *first == ' ') ++first;
    while (last != first && last[-1] == ' ') --last;
    double number = 1;
    auto [end, error] = std::from_chars(first, last, number);
    // The whole text must be used up: "0 mm" stops early, does not count as zero and leaves the
    // rulers visible.
    return error == std::errc() && end == last && number == 0;
}
}  // namespace

ruler_settings read_ruler_settings(const settings_store& settings) {
    ruler_settings r;
    r.visible = !reads_as_zero(settings.get("Startup", "Ruler_Visible", "1"));
    std::string unit = settings.get("Startup", "Ruler_MSystem", "0");
    // Compared as text, unlike the visibility, so " 0" matches no unit and the command stays
    // empty.
    if (unit == "0") r.unit_command = "mnurulermillimeter_click";
    else if (unit == "1") r.unit_command = "mnurulerinches_click";
    else if (unit == "2") r.unit_command = "mnurulerpixels_click";
    else if (unit == "3") r.unit_command = "mnurulertwips_click";
    return r;
}

ruler_placement place_rulers_around(const twips_rect& browser) {
    ruler_placement p;
    // The size is kept, so the right and bottom edges move too. A browser of {0, 0, 3000, 2000}
    // becomes {200, 200, 3000, 2000}, with rulers {200, 0, 3000, 200} and {0, 200, 200, 1800}.
    p.browser = {browser.left + ruler_thickness, browser.top + ruler_thickness, browser.width, browser.height};
    p.horizontal = {p.browser.left, p.browser.top - ruler_thickness, p.browser.width, ruler_thickness};
    p.vertical = {p.browser.left - ruler_thickness, p.browser.top, ruler_thickness,
                  p.browser.height - ruler_thickness};
    return p;
}

}  // namespace dravik
