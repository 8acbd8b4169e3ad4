// The "Insert CSS" dialog over a shown document, with the real colour chooser and a preview that
// a test can read back as the browser rendered it.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/document_fixture.h"
#include "shared/hand_over_values.h"
#include "shared/tag_dictionary.h"
#include "shared/ui/dialog_preview.h"
#include "shared/ui/safecolormap.h"
#include "styles/ui/frmcss.h"
#include "support/editor_fixtures.h"
#include "support/event_wait.h"
#include "support/widget_lookup.h"

namespace dravik::testing {

struct css_dialog : document_fixture {
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    hand_over_values hand_over;
    std::vector<std::pair<std::size_t, std::size_t>> coloured;
    // The image picker's answers, in turn, and the modes it was opened in.
    std::vector<std::optional<std::string>> picked_images;
    std::vector<std::int16_t> picker_modes;
    // The dialog's program folder: the fixture's own folder when "".
    std::string program_folder;

    void SetUp() override {
        document_fixture::SetUp();
        hooks.set_color_syntax_range = [this](std::size_t first, std::size_t last) { coloured.emplace_back(first, last); };
        start();
    }
    std::unique_ptr<frmcss> open(const std::string& page) {
        shown.set_text(page);
        shown.set_selection({0, 0});
        auto dialog = std::make_unique<frmcss>(css_dialog_services{
            *documents, hand_over, ui, *tags, program_folder.empty() ? folder.path() : program_folder, {},
            [this] { return safecolormap({hand_over, ui, {}, DRAVIK_PROGRAM_DATA "/"}, nullptr).choose(); },
            [this](QWidget*, std::int16_t mode) -> std::optional<std::string> {
                picker_modes.push_back(mode);
                if (picked_images.empty()) return std::nullopt;
                std::optional<std::string> answer = picked_images.front();
                picked_images.erase(picked_images.begin());
                return answer;
            }});
        dialog->show();
        return dialog;
    }
    template <typename widget>
    static widget& child(frmcss& dialog, const char* name) {
        return testing::child<widget>(dialog, name);
    }
    static void press(frmcss& dialog, const char* button) { child<QPushButton>(dialog, button).click(); }
    static void pick_tag(frmcss& dialog, const char* tag) {
        choose_entry(child<QComboBox>(dialog, "cmb_type_tag"), QString::fromUtf8(tag));
    }
    static std::vector<bool> ticks(frmcss& dialog) {
        return {child<QCheckBox>(dialog, "chk_type_selector").isChecked(), child<QCheckBox>(dialog, "chk_type_tag").isChecked(),
                child<QCheckBox>(dialog, "chk_type_custom_class").isChecked()};
    }
    // Shows the category page of that caption, as a click on its entry does.
    static void show_category(frmcss& dialog, const char* caption) {
        auto& list = child<QTreeWidget>(dialog, "csslv");
        const QList<QTreeWidgetItem*> found = list.findItems(QString::fromUtf8(caption), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << caption;
        list.setCurrentItem(found[0]);
    }
    // Waits until the preview has shown its last page, then runs `script` in it.
    static std::string preview_answer(frmcss& dialog, const std::string& script) {
        dialog_preview& preview = dialog.preview();
        EXPECT_TRUE(dravik::testing::wait_until([&preview] { return preview.settled(); }));
        return preview.run_script_and_wait(script, dravik::testing::hang_limit).value_or("<no answer>");
    }
};

}  // namespace dravik::testing
