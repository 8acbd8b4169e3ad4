/*
 * Wraps two dialogs as callbacks that answer with an address or with nothing. The link picker
 * reads its answer from a shared hand-over value, the image picker from a return value.
 */
#include "builders/ui/address_pickers.h"

#include "commands/ui/dialog_interface.h"
#include "dialogs/ui/insimg.h"
#include "shared/hand_over_values.h"

namespace dravik {

address_picker link_address_picker(dialog_interface& dialogs, hand_over_values& hand_over) {
    // Both objects are held by reference and must outlive the picker.
    return [&dialogs, &hand_over](QWidget*) -> std::optional<std::string> {
        if (QWidget* open = dialogs.open_window("linkins")) open->close();
        std::string& answer = hand_over.last_inserted_text;
        answer.clear();
        dialogs.show("linkins", "Insert Link", dialog_showing::modal, {{"FORM_MODE", "1"}});
        if (answer.empty()) return std::nullopt;
        // Without a separator the whole answer is the address.
        return answer.substr(0, answer.find(link_picker_separator));
    };
}

address_picker image_address_picker(std::function<insimg_services()> services, std::int16_t form_mode) {
    return [services = std::move(services), form_mode](QWidget* owner) -> std::optional<std::string> {
        // The services are asked for anew at each pick.
        const std::optional<picked_image> picked = image_picker(services(), owner, form_mode);
        if (!picked) return std::nullopt;
        return picked->address;
    };
}

}  // namespace dravik
