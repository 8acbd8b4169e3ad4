/*
 * Test-loads the member list files and gathers every failure in one report. The parsed documents
 * are thrown away; only whether they load matters. A bad file does not stop the checks of the
 * others.
 */
#include "assist/script_member_files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "shared/xml_routines.h"

namespace dravik {

namespace {

// Appends rather than replaces, one line per failure, and `ok` never goes back to true.
void add_failure(load_report& report, const std::string& path, const std::string& reason) {
    if (!report.message.empty()) report.message += "\n";
    report.message += "The member lists could not be read from " + path + ": " + reason;
    report.ok = false;
}

void check_file(const std::string& path, load_report& report) {
    pugi::xml_document document;
    if (std::string error; !load_xml_file(document, path, error)) add_failure(report, path, error);
}

}  // namespace

load_report check_script_member_files(const std::string& program_folder) {
    // The folder name is joined as it is, so it must already end with a separator.
    const std::string folder = program_folder + "configuration/";
    load_report report;
    check_file(folder + "javascript_autocomplete.xml", report);
    check_file(folder + "dom_with_more.xml", report);
    const std::string definitions = folder + "dom_definition/";
    std::error_code error;
    std::vector<std::string> files;
    for (std::filesystem::directory_iterator it(definitions, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".xml") files.push_back(it->path().string());
    // A folder that cannot be opened or listed to its end is reported itself, and none of the
    // files gathered from it are checked.
    if (error) {
        add_failure(report, definitions, error.message());
        return report;
    }
    std::sort(files.begin(), files.end());  // told in a fixed order
    for (const std::string& file : files) check_file(file, report);
    return report;
}

}  // namespace dravik
