// The browser's library as the program finds it: beside its executable, loaded when the first page
// is shown. This program is not linked with the library; each case runs it again as the program,
// from a folder of its own that holds the library the case gives it, opens a saved page, types into
// it and asks for View > Preview. A library cut short, emptied or of another build is refused and
// the preview says why in its place, the program going on with the typed page, which saves; the
// program's own library shows the page, and keeps showing pages when its file is cut and written
// over afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/browser_build/linked_browser_build.h"
#include "app/ui/main_window.h"
#include "editor/code_window.h"
#include "editor/ui/document_area.h"
#include "platform/library_image.h"
#include "platform/scripted_prompts.h"
#include "platform/settings_store.h"
#include "platform/ui/browser_library.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/web_view.h"
#include "support/event_wait.h"
#include "support/program_folder_copy.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using testing::read_file_bytes;
using testing::wait_until;

constexpr const char* as_program = "--as-program";
constexpr const char* refused_words = "The preview is not available";

// What the program shows in the preview's place: the refusal, or the page's paragraph.
std::string preview_says(main_window& window) {
    web_view& preview = window.hidden_browser();
    for (const QLabel* label : preview.findChildren<QLabel*>())
        if (label->isVisible() && label->text().startsWith(QLatin1String(refused_words))) return label->text().toStdString();
    if (!preview.browser() || !preview.ready()) return "";
    return "page: " + preview.run_script_and_wait("(document.getElementById('text') || {}).textContent", testing::hang_limit)
                          .value_or("<no answer>");
}

// Types `words` at the end of the page's paragraph, as keys would.
void type_into_paragraph(main_window& window, const std::string& words) {
    code_editor& editor = window.documents_area().editor();
    editor.set_selection({editor.text().find("</p>"), 0});
    editor.replace_selection(words);
}

// The program's part: `page` opened, typed into, previewed and saved; each step said on the
// output. Answers the exit status.
int run_as_program(const std::string& page) {
    prepare_browser_environment();
    expect_browser_build(linked_browser_build);
    int argc = 1;
    char name[] = "dravik";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    testing::program_folder_copy program;
    settings_store settings{program.home.file("dravik.ini")};
    scripted_prompts prompts;
    main_window window(program.folder(), prompts, settings);
    window.resize(1280, 900);
    window.show();
    clscodewindow record;
    record.FILENAME = page;
    window.documents_area().documents().add_document(read_file_bytes(page), std::move(record));
    type_into_paragraph(window, " typed");
    window.commands().run("mnuviewpreview_click");
    std::string said;
    wait_until([&] { return (said = preview_says(window)).starts_with(refused_words) || said == "page: saved typed"; });
    std::printf("preview: %s\n", said.c_str());
    if (said.starts_with("page: ")) {
        // The library's file changes under the running program, as a copy or an unpacking over it
        // would: the program runs what it checked, not the file.
        const std::string library = (fs::path(QCoreApplication::applicationDirPath().toStdString()) / browser_library_file).string();
        fs::resize_file(library, 0);
        testing::write_file_bytes(library, std::string(4096, 'x'));
        type_into_paragraph(window, " again");
        window.commands().run("mnuviewcode_click");
        window.commands().run("mnuviewpreview_click");
        wait_until([&] { return (said = preview_says(window)) == "page: saved typed again"; });
        std::printf("after its file was written over: %s\n", said.c_str());
    }
    window.commands().run("mnusave_click");
    std::printf("saved, %zu questions\n", prompts.asked().size());
    std::fflush(stdout);
    return 0;
}

std::string library_bytes() { return read_file_bytes(DRAVIK_BROWSER_LIBRARY); }

// The program's library with its build id changed: a library of another build, every entry
// point and every byte of code the same.
std::string of_another_build() {
    std::string bytes = library_bytes();
    const std::string id = read_library_image(std::as_bytes(std::span(bytes))).build_id;
    std::string raw;
    for (std::size_t at = 0; at < id.size(); at += 2) raw += static_cast<char>(std::stoi(id.substr(at, 2), nullptr, 16));
    for (std::size_t at = bytes.find(raw); at != std::string::npos; at = bytes.find(raw, at + 1)) bytes[at] ^= 0x5a;
    return bytes;
}

struct library_case {
    const char* name;
    std::function<std::string()> bytes;
    // What the preview says.
    const char* preview;
};

const library_case library_cases[] = {
    {"cut_short", [] { return library_bytes().substr(0, library_bytes().size() / 2); },
     "could not be loaded: it is cut short: part of its code lies past its end."},
    {"cut_inside_its_headers", [] { return library_bytes().substr(0, 100); },
     "could not be loaded: it is cut short: its table of segments lies past its end."},
    {"emptied", [] { return std::string(); }, "could not be loaded: it is empty."},
    {"of_another_build", of_another_build, "could not be loaded: it is of another build than the program."},
    {"of_another_build_with_the_same_entry_points", [] { return read_file_bytes(DRAVIK_FOREIGN_BROWSER_LIBRARY); },
     "could not be loaded: it is of another build than the program."},
    {"the_programs_own", library_bytes, "page: saved typed"},
};

void PrintTo(const library_case& c, std::ostream* out) { *out << c.name; }

struct browser_library_of_the_program : ::testing::TestWithParam<library_case> {};

TEST_P(browser_library_of_the_program, is_loaded_only_whole_and_of_its_build_and_the_typed_page_is_kept) {
    const library_case& c = GetParam();
    testing::temp_folder folder;
    // The program: this executable, in a folder of its own with the case's library beside it.
    const std::string executable = folder.file("program/dravik");
    fs::create_directories(folder.file("program"));
    // A second name of this executable's file where the disk allows, else a copy.
    std::error_code linked;
    fs::create_hard_link(fs::read_symlink("/proc/self/exe"), executable, linked);
    if (linked) fs::copy_file(fs::read_symlink("/proc/self/exe"), executable);
    const std::string library = folder.write("program/" + std::string(browser_library_file), c.bytes());
    ASSERT_EQ(::chmod(library.c_str(), 0644), 0);
    const std::string page = folder.write("site/a page.html", "<html><body><p id='text'>saved</p></body></html>");

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QString::fromStdString(executable), {QString::fromLatin1(as_program), QString::fromStdString(page)});
    ASSERT_TRUE(program.waitForFinished(testing::hang_limit_ms));
    const std::string output = program.readAllStandardOutput().toStdString();
    ASSERT_EQ(program.exitStatus(), QProcess::NormalExit) << "the program ended by a signal; it said:\n" << output;
    EXPECT_EQ(program.exitCode(), 0) << output;
    const bool shown = std::string(c.preview).starts_with("page: ");
    const std::string preview = "preview: " + (shown ? std::string(c.preview)
                                                     : std::string(refused_words) + ": its browser (" + library + ") " + c.preview);
    EXPECT_NE(output.find(preview + "\n"), std::string::npos) << output;
    if (shown) EXPECT_NE(output.find("after its file was written over: page: saved typed again\n"), std::string::npos) << output;
    EXPECT_NE(output.find("saved, 0 questions\n"), std::string::npos) << output;
    EXPECT_EQ(read_file_bytes(page), shown ? "<html><body><p id='text'>saved typed again</p></body></html>"
                                          : "<html><body><p id='text'>saved typed</p></body></html>");
}

INSTANTIATE_TEST_SUITE_P(every_library, browser_library_of_the_program, ::testing::ValuesIn(library_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dravik

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == dravik::as_program) return dravik::run_as_program(argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    dravik::testing::isolate_test_environment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
