// The "Insert CSS" dialog: a type page that says what the rule applies to, ten category pages with
// a shared preview, and OK, which puts the rule into the page's style block (making the block, or
// the head with it, when the page has none) and colours it.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shared/ui/customize_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace dravik {

class css_category_page;
class dialog_preview;
class open_documents;
class prompts;
class tag_dictionary;
struct hand_over_values;

struct css_dialog_services {
    open_documents& documents;
    hand_over_values& hand_over;
    prompts& asker;
    const tag_dictionary& tags;
    std::string program_folder;  // ends with "/": the previews' relative addresses start there
    dialog_look look;
    // What the category pages' colour and Browse buttons open (css_page_services).
    std::function<bool()> choose_colour;
    std::function<std::optional<std::string>(QWidget* owner, std::int16_t form_mode)> pick_image;
    // Empty when the command that opened the dialog records the insertion; else OK records it
    // itself under this caption, since nothing else will.
    std::string undo_caption;
};

// What OK says when no type box is ticked.
inline constexpr const char* css_no_type_text = "Choose a selector, a tag or a custom class first.";

class frmcss : public QDialog {
    Q_OBJECT
public:
    explicit frmcss(css_dialog_services services, QWidget* parent = nullptr);

    dialog_preview& preview() const { return *wb_preview_; }
    // The page now shown: "frtype" or a category page's frame name.
    QString shown_page() const;

    // Cancel, Escape and the close box: nothing inserted, `last_inserted_text` empty.
    void reject() override;

private:
    void build_type_page(QWidget& page);
    // The check box just ticked unticks the other two.
    void tick(QCheckBox* ticked);
    void hide_css_frames();
    // Selects entry `row` of the category list and shows its page.
    void choose_entry(int row);
    // Shows the page of the selected entry and runs its preview.
    void category_switch();
    void next();
    void ok();

    css_dialog_services services_;
    QTreeWidget* csslv_ = nullptr;
    QWidget* frtype_ = nullptr;
    std::vector<css_category_page*> pages_;  // in list order
    QCheckBox* chk_type_selector_ = nullptr;
    QCheckBox* chk_type_tag_ = nullptr;
    QCheckBox* chk_type_custom_class_ = nullptr;
    QLineEdit* txt_type_selector_ = nullptr;
    QComboBox* cmb_type_tag_ = nullptr;
    QLineEdit* txt_type_custom_class_ = nullptr;
    QPushButton* cmd_next_ = nullptr;
    dialog_preview* wb_preview_ = nullptr;
};

}  // namespace dravik
