// The site-wide template update against a plain read-and-write walk over the same site, and the
// expansion of an automatic file list over large folders.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "page_generator.h"
#include "templates/auto_file_lists.h"
#include "templates/folder_listing.h"
#include "templates/page_file_access.h"
#include "templates/site_update.h"
#include "templates/template_edit_texts.h"
#include "templates/template_instances.h"

namespace {

namespace fs = std::filesystem;

// A folder under the system's temporary folder, removed when the run ends.
class scratch_site {
public:
    // The process id in the name keeps two runs at the same time apart. A folder left under the
    // same name is cleared first, so the site holds only what this run writes.
    explicit scratch_site(const std::string& name)
        : root_(fs::temp_directory_path() / ("dravik-bench-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~scratch_site() {
        // The overload with an error code is used because an exception leaving a destructor would
        // end the program; a folder that can't be removed is simply left.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    const fs::path& root() const { return root_; }
    void write(const fs::path& relative, const std::string& bytes) const {
        const fs::path target = root_ / relative;
        fs::create_directories(target.parent_path());
        // Binary mode keeps the \r\n line ends as given on every platform. The stream is a
        // temporary, so the file is flushed and closed at the end of this statement.
        std::ofstream(target, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    fs::path root_;
};

// The side is "template" or "instance" and has to be the same in both markers, as does the name;
// the content stands between them without added space.
std::string editable_region(const std::string& side, const std::string& name, const std::string& content) {
    return "<!--#" + side + "#editable#begin#" + name + "#-->" + content + "<!--#" + side + "#editable#end#" + name + "#-->";
}

std::string paragraphs(int count, const std::string& word) {
    std::string out;
    for (int k = 0; k < count; ++k) out += "<p class=\"text\">" + word + " paragraph " + std::to_string(k) + " of the page.</p>\r\n";
    return out;
}

// The template: a head, three editable regions and a repeated table row of one editable cell.
std::string site_template() {
    // site_instance looks up the names Title, Main, Side and rows by their full markers, so
    // renaming a region here means changing it there too.
    return "<html>\r\n<head><title>Site</title><link rel=\"stylesheet\" href=\"site.css\"></head>\r\n<body>\r\n"
           "<div id=\"menu\">" + paragraphs(8, "menu") + "</div>\r\n" +
           editable_region("template", "Title", "<h1>Title</h1>") + "\r\n" +
           editable_region("template", "Main", paragraphs(2, "template")) + "\r\n" +
           editable_region("template", "Side", "<p>side</p>") + "\r\n<table>\r\n" +
           "<!--#template#repeated#begin#rows#--><tr><td>" + editable_region("template", "cell", "cell") +
           "</td></tr>\r\n<!--#template#repeated#end#rows#-->" + "</table>\r\n<div id=\"foot\">" +
           paragraphs(4, "footer") + "</div>\r\n</body>\r\n</html>\r\n";
}

// A page of about 10 KB made from the template, its regions filled and five rows repeated.
std::string site_instance(const std::string& template_path, int number) {
    std::string page = dravik::make_template_instance(site_template(), template_path);
    std::string rows;
    // Each row gets its own pair of repeat_entry markers, and its cell is an instance region named
    // as in the template's row.
    for (int k = 0; k < 5; ++k) {
        rows += "<!--#instance#repeat_entry#begin#-->\r\n<tr><td>" +
                editable_region("instance", "cell", "row " + std::to_string(k)) +
                "</td></tr>\r\n<!--#instance#repeat_entry#end#-->\r\n";
    }
    // Replaces what stands between two markers and keeps the markers themselves. The end marker is
    // searched from the end of the first one, and both have to be present in the page.
    const auto fill = [&page](const std::string& from, const std::string& to, const std::string& content) {
        const std::size_t begin = page.find(from) + from.size();
        page.replace(begin, page.find(to, begin) - begin, content);
    };
    fill("<!--#instance#editable#begin#Title#-->", "<!--#instance#editable#end#Title#-->",
         "<h1>Page " + std::to_string(number) + "</h1>");
    fill("<!--#instance#editable#begin#Main#-->", "<!--#instance#editable#end#Main#-->", paragraphs(90, "page"));
    fill("<!--#instance#editable#begin#Side#-->", "<!--#instance#editable#end#Side#-->", paragraphs(3, "side"));
    // The five entries replace everything the repeated region held until now, including the single
    // row taken from the template.
    fill("<!--#instance#repeated#begin#rows#-->", "<!--#instance#repeated#end#rows#-->", rows);
    return page;
}

// `pages` instance pages in ten folders, a fifth as many plain pages, fifty pictures, one template.
const scratch_site& generated_site(int pages) {
    // Sites are kept by page count until the program exits, because a benchmark function may be
    // called several times and writing a thousand pages each time would be slow. Destroying the
    // map then removes the folders.
    static std::map<int, std::unique_ptr<scratch_site>> sites;
    // Looking up a new count inserts a null pointer, so null means that this site has yet to be
    // built.
    std::unique_ptr<scratch_site>& site = sites[pages];
    if (site) return *site;
    site = std::make_unique<scratch_site>("site" + std::to_string(pages));
    const std::string template_path = (site->root() / "templates" / "main.dvkt").string();
    site->write("templates/main.dvkt", site_template());
    for (int k = 0; k < pages; ++k) {
        // The remainder spreads pages evenly over folder0 to folder9: page 37 becomes
        // folder7/page37.html. The template must be written under the same path that the instances
        // are given here.
        site->write("folder" + std::to_string(k % 10) + "/page" + std::to_string(k) + ".html", site_instance(template_path, k));
    }
    for (int k = 0; k < pages / 5; ++k) {
        site->write("folder" + std::to_string(k % 10) + "/plain" + std::to_string(k) + ".html",
                    "<html><body>" + paragraphs(60, "plain") + "</body></html>\r\n");
    }
    std::string picture(20000, '\0');
    // Computed from the index alone, so the picture bytes vary within a file but are the same in
    // every run. With 1,000 pages the site comes to 1,251 files: 1,000 instances, 200 plain pages,
    // 50 pictures and the template.
    for (std::size_t k = 0; k < picture.size(); ++k) picture[k] = static_cast<char>((k * 2654435761u) >> 13);
    for (int k = 0; k < 50; ++k) site->write("images/picture" + std::to_string(k) + ".jpg", picture);
    return *site;
}

void update_site(benchmark::State& state, int pages) {
    // Any building of the site happens here, before the timed loop. The files are not restored
    // between iterations, so later ones work on what the earlier ones left.
    const scratch_site& site = generated_site(pages);
    std::size_t rewritten = 0;
    for (auto _ : state) {
        // A fresh log for each iteration keeps the counter at the entries of one update instead of
        // a running sum.
        dravik::site_update_log log;
        dravik::update_site_folder_from_templates(site.root().string(), log);
        rewritten = log.size();
    }
    state.counters["pages"] = static_cast<double>(rewritten);
}

void BM_SiteUpdate_100Pages(benchmark::State& state) { update_site(state, 100); }
BENCHMARK(BM_SiteUpdate_100Pages)->Unit(benchmark::kMillisecond);

void BM_SiteUpdate_1000Pages(benchmark::State& state) { update_site(state, 1000); }
BENCHMARK(BM_SiteUpdate_1000Pages)->Unit(benchmark::kMillisecond);

// Every file read and written back unchanged, in the walk's order: the floor of the update.
void copy_folder(const fs::path& folder, std::size_t& files) {
    const dravik::folder_listing listing = dravik::list_folder_by_name(folder);
    for (const std::string& name : listing.files) {
        const std::string path = (folder / name).string();
        const dravik::page_file page = dravik::read_template_page(path);
        // The page as read is passed along with its own text, so the writer has what the reader
        // found out about the file.
        dravik::write_template_page(path, page.text, page);
        ++files;
    }
    // Subfolders follow once the folder's own files are done. The counter is passed by reference
    // and adds up over the whole recursion, so the caller has to zero it.
    for (const std::string& sub : listing.folders) copy_folder(folder / sub, files);
}

void BM_SiteCopy_1000Pages(benchmark::State& state) {
    const scratch_site& site = generated_site(1000);
    std::size_t files = 0;
    for (auto _ : state) {
        // Without this reset the counter would report the files of all iterations together.
        files = 0;
        copy_folder(site.root(), files);
    }
    state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_SiteCopy_1000Pages)->Unit(benchmark::kMillisecond);

// Builds each folder once and keeps it until the program exits, as generated_site does.
const scratch_site& listed_folder(int files) {
    static std::map<int, std::unique_ptr<scratch_site>> folders;
    std::unique_ptr<scratch_site>& folder = folders[files];
    if (folder) return *folder;
    folder = std::make_unique<scratch_site>("list" + std::to_string(files));
    for (int k = 0; k < files; ++k) {
        // The files are empty, since the list is made of names. Every fourth one is a .gif: file 4
        // becomes sub4/file4.gif and file 5 sub5/file5.html. As 4 divides 20, the .gif files fall
        // only into sub0, sub4, sub8, sub12 and sub16.
        folder->write("sub" + std::to_string(k % 20) + "/file" + std::to_string(k) + (k % 4 ? ".html" : ".gif"), "");
    }
    return *folder;
}

void expand_file_list(benchmark::State& state, int files) {
    const scratch_site& folder = listed_folder(files);
    // The pattern names both extensions and the list asks for subfolders, which it needs because
    // the files all lie one level below the root.
    const std::string page = "<html><body><ul>\r\n<!--#autofilelist#begin#all#subdirs#*.html,*.gif#rel#" +
                             folder.root().string() + "/#--><li><a href=\"<!--#autofilename#-->\">"
                             "<!--#autofilename#--></a></li>\r\n<!--#autofilelist#end#all#-->\r\n</ul></body></html>";
    // Declared outside the loop, so all iterations share it and its construction is not timed.
    dravik::autofilelist_pending pending;
    std::size_t size = 0;
    for (auto _ : state) {
        size = dravik::execute_auto_filelists(page, pending).text.size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["bytes"] = static_cast<double>(size);
}

void BM_AutoFileList_1000Files(benchmark::State& state) { expand_file_list(state, 1000); }
BENCHMARK(BM_AutoFileList_1000Files)->Unit(benchmark::kMillisecond);

void BM_AutoFileList_10000Files(benchmark::State& state) { expand_file_list(state, 10000); }
BENCHMARK(BM_AutoFileList_10000Files)->Unit(benchmark::kMillisecond);

// The generated 5 MB page with 10,000 markers, instance and template ones in turn, each at a tag.
const std::string& page_with_markers() {
    // The lambda runs once, at the first call; later calls return the same string.
    static const std::string marked = [] {
        const std::string& page = dravik::bench::cached_page(5 * dravik::bench::one_mb);
        std::string out;
        // Forty bytes cover the longest marker, which takes 38 with a four-digit number, so the
        // string need not grow while it is filled.
        out.reserve(page.size() + 10000 * 40);
        const std::size_t step = page.size() / 10000;
        std::size_t copied = 0;
        for (int k = 0; k < 10000; ++k) {
            // Starting no earlier than the last copied position keeps the copy moving forward. If
            // no tag starts within a step, the next marker lands at the same "<", right behind the
            // previous one.
            const std::size_t at = page.find('<', std::max(copied, static_cast<std::size_t>(k) * step));
            out.append(page, copied, at - copied);
            out += k % 2 ? "<!--#template#editable#begin#R" : "<!--#instance#editable#end#R";
            out += std::to_string(k) + "#-->";
            // The "<" itself is not copied yet; it follows the marker with the next piece, so no
            // byte of the page is lost or doubled.
            copied = at;
        }
        out.append(page, copied);
        return out;
    }();
    return marked;
}

void BM_RemoveTemplateMarkers_5MB(benchmark::State& state) {
    const std::string& page = page_with_markers();
    std::size_t size = 0;
    for (auto _ : state) {
        size = dravik::remove_template_markers(page).text.size();
        benchmark::DoNotOptimize(size);
    }
    // The inserted markers add up to 368,890 bytes, which is the value to expect when they and
    // nothing else are removed.
    state.counters["removed"] = static_cast<double>(page.size() - size);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_RemoveTemplateMarkers_5MB)->Unit(benchmark::kMillisecond);

}  // namespace
