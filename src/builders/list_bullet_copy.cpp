/*
 * Decides whether a list needs its bullet image copied and from where to where, without copying
 * anything itself. The folder is tested before the image, so its message wins when both are wrong.
 */
#include "builders/list_bullet_copy.h"

#include <filesystem>
#include <system_error>

#include "builders/images_folder.h"
#include "shared/paths_and_urls.h"

namespace dravik {

namespace fs = std::filesystem;

namespace {

bool is_file(const std::string& path) {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return !path.empty() && fs::is_regular_file(path, error);
}

}  // namespace

list_ok_plan plan_list_ok(const list_ok_inputs& inputs) {
    list_ok_plan plan;
    if (!inputs.custom_bullets || (!inputs.predefined_ticked && !inputs.custom_ticked)) return plan;
    plan.message = refuse_images_folder(inputs.images_folder);
    if (!plan.message.empty()) return plan;
    // The custom image wins when both boxes are ticked.
    const std::string source = inputs.custom_ticked ? inputs.custom_file : inputs.predefined_file.value_or("");
    if (!is_file(source)) {
        plan.message = "Error : Image File " + source + " does not exist !";
        return plan;
    }
    plan.source = source;
    plan.destination = add_trailing_backslash(inputs.images_folder) + get_filename_from_path(source);
    return plan;
}

}  // namespace dravik
