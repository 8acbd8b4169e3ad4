#include "frames/details_setup.h"

#include <array>

#include "frames/wizard_layouts.h"

namespace dravik {

namespace {

struct setup_row {
    std::vector<const char*> roles;
    std::vector<size_group> editable;
};

// Layout 0 alone has the long captions on its tabs and the short ones on its group boxes.
details_setup from_row(const setup_row& row, bool long_captions_on_tabs, bool boxes_disabled) {
    details_setup setup{{}, {}, row.editable, boxes_disabled};
    for (const char* role : row.roles) {
        const std::string short_caption = role;
        const std::string long_caption = short_caption + " Frame";
        setup.tab_captions.push_back(long_captions_on_tabs ? long_caption : short_caption);
        setup.group_captions.push_back(long_captions_on_tabs ? short_caption : long_caption);
    }
    return setup;
}

const std::array<details_setup, wizard_layout_count>& setups() {
    using enum size_kind;
    static const std::array<setup_row, wizard_layout_count> rows = {{
        {{"Left", "Main"}, {{width, 0}}},
        {{"Main", "Right"}, {{width, 1}}},
        {{"Top", "Main"}, {{height, 0}}},
        {{"Main", "Bottom"}, {{height, 1}}},
        {{"Left", "Top", "Main"}, {{width, 0}, {height, 1}}},
        {{"Right", "Top", "Main"}, {{width, 0}, {height, 1}}},
        {{"Left", "Main", "Bottom"}, {{width, 0}, {height, 2}}},
        {{"Right", "Main", "Bottom"}, {{width, 0}, {height, 2}}},
        {{"Left", "Main", "Bottom"}, {{width, 0}, {height, 2}}},
        {{"Right", "Main", "Bottom"}, {{width, 0}, {height, 2}}},
        {{"Left", "Main", "Top"}, {{width, 0}, {height, 2}}},
        {{"Right", "Main", "Top"}, {{width, 0}, {height, 2}}},
        {{"Top", "Main", "Bottom"}, {{height, 0}, {height, 2}}},
        {{"Left", "Top", "Main", "Bottom"}, {{width, 0}, {height, 1}, {height, 3}}},
        {{"Right", "Top", "Main", "Bottom"}, {{width, 0}, {height, 1}, {height, 3}}},
    }};
    static const std::array<details_setup, wizard_layout_count> setups = [] {
        std::array<details_setup, wizard_layout_count> built;
        for (std::size_t layout = 0; layout < rows.size(); ++layout)
            built[layout] = from_row(rows[layout], layout == 0, layout >= 13);
        return built;
    }();
    return setups;
}

}  // namespace

const details_setup* find_details_setup(int layout) {
    if (layout < 0 || layout >= wizard_layout_count) return nullptr;
    return &setups()[static_cast<std::size_t>(layout)];
}

}  // namespace dravik
