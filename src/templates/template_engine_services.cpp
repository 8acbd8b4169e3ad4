/*
 * Fills the table through which commands call the template engine, wrapping the routines whose
 * parameters or results differ from the table's types. The wrappers move texts across and add no
 * checks of their own.
 */
#include "templates/template_engine_services.h"

#include <memory>

#include "templates/auto_file_lists.h"
#include "templates/instance_rebuild.h"
#include "templates/site_update.h"
#include "templates/template_instances.h"
#include "templates/template_markers.h"

namespace dravik {

// Both sides define these two texts separately, so a change to one alone stops the build.
static_assert(template_error == template_routine_failed && frame_begin == instance_frame_begin,
              "the commands read the markers the engine writes");

template_services template_engine_services() {
    template_services services;
    services.get_instance_template_name = get_instance_template_name;
    services.update_instance_from_template = [](std::string_view source, std::string_view page, std::string_view path) {
        instance_rebuild rebuilt = update_instance_from_template(source, page, path);
        return template_rebuild{std::move(rebuilt.text), std::move(rebuilt.dropped_regions)};
    };
    services.update_site_folder_from_templates = [](const std::string& folder, std::vector<std::string>& log,
                                                    const std::atomic<bool>* stop,
                                                    const std::function<void(const std::string&)>& logged) {
        return update_site_folder_from_templates(folder, log, {stop, logged});
    };
    // Copies of this callable share one pending list through the pointer, while another call of
    // template_engine_services starts a fresh one.
    services.execute_auto_filelists = [pending = std::make_shared<autofilelist_pending>()](std::string_view page) {
        auto_file_list_result expanded = execute_auto_filelists(page, *pending);
        return file_list_expansion{std::move(expanded.text), std::move(expanded.message)};
    };
    return services;
}

}  // namespace dravik
