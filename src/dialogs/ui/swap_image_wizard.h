// The rollover and depressible image wizards ("Insert Rollover Image", "Insert Depressible
// Image"): one window in two variants that writes an image whose picture swaps on a mouse event,
// the shared head script that swaps it, and a preview of the result in an embedded browser.
#pragma once


#include <functional>
#include <memory>
#include <optional>

#include "commands/ui/dialog_interface.h"
#include "dialogs/swap_image_markup.h"
#include "dialogs/ui/insimg.h"
#include "dialogs/ui/linkins.h"
#include "platform/private_pages.h"
#include "shared/ui/insert_dialog_frame.h"

class QComboBox;
class QLineEdit;

namespace dravik {

class dialog_preview;
class prompts;
class tag_dictionary;

struct swap_image_services {
    open_documents& documents;  // the shown document, which the wizard writes into
    hand_over_values& hand_over;
    prompts& asker;
    const tag_dictionary& tags;  // to find the names of the page's images
    dialog_look look;
    std::function<insimg_services()> image_picker;  // the image dialog, shown as a picker
    std::function<linkins_services()> link_picker;  // the link dialog, shown as a picker
    std::function<void()> show_editor;              // the code editor shown, after an insertion
};

class swap_image_wizard : public insert_dialog_frame {
    Q_OBJECT
public:
    swap_image_wizard(swap_kind kind, swap_image_services services, QWidget* owner);

    // Puts the proposed image name into the Name field.
    void find_appropriate_imagename();

    // The preview browser, so that a caller can tell when it has shown a page.
    dialog_preview& preview() const { return *imagewb_; }

protected:
    void load() override;

private:
    void browse_image(QLineEdit& file, QLineEdit& url, std::int16_t mode);
    // A typed file path gives the address a browse would: relative as the image dialog starts.
    void address_of_typed_file(const QLineEdit& file, QLineEdit& url);
    // The heading of the first picture whose address is empty, "" when both have one.
    std::string missing_picture() const;
    void browse_link();
    void show_swap_preview();
    void ok();
    swap_image_fields fields() const;
    // The fields when the typed name can stand in a script, as Show Preview and OK both need;
    // otherwise the user is told and there is nothing.
    std::optional<swap_image_fields> fields_with_usable_name();

    swap_kind kind_;
    swap_image_services services_;
    // The preview pages, removed with the window.
    std::unique_ptr<private_page_folder> preview_folder_;
    bool preview_asked_ = false;

    QLineEdit* txtout_;
    QLineEdit* txturlout_;
    QLineEdit* txtover_;
    QLineEdit* txturlover_;
    QLineEdit* txtlink_;
    QLineEdit* txtalt_;
    QComboBox* cmbalign_;
    QLineEdit* txtname_;
    dialog_preview* imagewb_;
};

// Registers the wizards as "rollover_image" and "frmimaged", made afresh at each showing.
void register_swap_image_wizards(dialog_interface& dialogs, std::function<swap_image_services()> services);

}  // namespace dravik
