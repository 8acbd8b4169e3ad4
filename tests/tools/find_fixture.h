// Open documents over a memory editor: document 1 an untitled "foo bar\r\nxfoo foo", document 2
// a saved "b.html" holding "FOO", shown; and the searches of the find dialog, whose results and
// jumps the fixture keeps.
#pragma once

#include <string>
#include <vector>

#include "editor/document_fixture.h"
#include "tools/document_finder.h"

namespace dravik::testing {

struct two_documents_fixture : document_fixture {
    int brought_forward = 0;  // how often the main window and its editor were brought forward

    void SetUp() override {
        document_fixture::SetUp();
        start();
        shown.set_text("foo bar\r\nxfoo foo");
        add_saved("b.html", "FOO");
    }
    // Opens a saved file's text as a new document, which is then the shown one.
    void add_saved(const std::string& name, const std::string& text) {
        clscodewindow record;
        record.FILENAME = folder.path() + name;
        documents->add_document(text, std::move(record));
    }
    void show(int tab) { documents->ebtab_TabClick(tab); }
    void bring_forward() { ++brought_forward; }
    // The text of the document at `position`, wherever it lives.
    std::string text_of(int position) {
        if (position == documents->current_doc_index()) return std::string(shown.text());
        return record(position).rtfText.text;
    }
};

struct find_fixture : two_documents_fixture {
    std::vector<search_results> listings;  // what each listing search showed
    std::unique_ptr<document_finder> finder;

    void SetUp() override {
        two_documents_fixture::SetUp();
        finder = std::make_unique<document_finder>(
            *documents, ui,
            finder_hooks{[this](search_results results) { listings.push_back(std::move(results)); },
                         [this] { bring_forward(); }});
    }
    // Runs the Find button's search; the answer is the last listing, or empty when none was shown.
    search_results find(const std::string& query, const std::string& direction = "All", bool all_documents = true,
                        query_options options = {}, bool first_match = false) {
        const std::size_t before = listings.size();
        finder->find({query, options, first_match}, direction, all_documents);
        return listings.size() > before ? listings.back() : search_results{};
    }
};

}  // namespace dravik::testing
