// The start-up data loaders: any bytes as the tag lists, tag explanations, preferences, syntax
// colours or colour names the program reads when it starts. Each reads what it can and says
// what it could not; none renames a tag or reads past what it was given.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "fuzz_support.h"
#include "shared/colour_codes.h"
#include "shell/editor_preferences.h"
#include "shell/syntax_styles.h"
#include "shell/tag_dictionary_loader.h"

using namespace dravik;
using fuzz::require;

namespace {

// A program folder of this run's own, holding the file under test.
const std::string& program_folder() {
    static const std::string folder = [] {
        char name[] = "/tmp/dravik-fuzz-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        const std::string made = std::string(name) + "/";
        std::system(("mkdir -p '" + made + "configuration'").c_str());
        return made;
    }();
    return folder;
}

std::string written(const std::string& relative, std::string_view bytes) {
    const std::string path = program_folder() + relative;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

void require_report(const load_report& report, std::string_view bytes) {
    require(report.ok || !report.message.empty(), "a failed load says why", bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int loader = input.ConsumeIntegralInRange(0, 5);
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    const std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    const tag_dictionary& builtin = fuzz::builtin_dictionary();
    switch (loader) {
    case 0: read_tag_attributes_list(*dictionary, bytes); break;
    case 1: read_tag_explanations(*dictionary, bytes); break;
    case 2:
        written("configuration/tattrib.xml", bytes);
        load_tag_attributes_xml(*dictionary, program_folder());
        break;
    case 3: {
        editor_preferences preferences;
        require_report(load_editor_preferences(written("preferences.xml", bytes), preferences), bytes);
        break;
    }
    case 4: {
        syntax_style_tables styles;
        require_report(load_syntax_coloring(written("syntax.xml", bytes), builtin, styles), bytes);
        break;
    }
    default:
        written("colorcodes.xml", bytes);
        for (const named_colour& colour : read_named_colours(program_folder()))
            require(colour.name.size() + colour.code.size() <= bytes.size(), "a colour is read from the file", bytes);
        break;
    }
    require(std::equal(builtin.tag_names.begin(), builtin.tag_names.begin() + builtin_tag_count, dictionary->tag_names.begin()),
            "no loader renames a built-in tag", bytes);
    return 0;
}
