// The document tab strip as the open documents drive it: one tab per document, numbered from 1.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace dravik {

class document_tabs {
public:
    virtual ~document_tabs() = default;
    virtual int count() const = 0;
    // The selected tab, 0 when none is.
    virtual int selected() const = 0;
    // Adds a tab at the end; selects nothing.
    virtual void add(const std::string& caption) = 0;
    // Removes the tab; the later tabs move down by one.
    virtual void remove(int tab) = 0;
    virtual void select(int tab) = 0;
    virtual std::string caption(int tab) const = 0;
    // Gives the tab a new caption; it keeps its place and number.
    virtual void set_caption(int tab, const std::string& caption) = 0;
};

// A tab strip without a window, for tests and for work no window shows.
class memory_document_tabs : public document_tabs {
public:
    int count() const override { return static_cast<int>(captions_.size()); }
    int selected() const override { return selected_; }
    void add(const std::string& caption) override { captions_.push_back(caption); }
    void remove(int tab) override {
        captions_.erase(captions_.begin() + (tab - 1));
        // As a tab strip does: the selected tab stays selected; when it goes, its right
        // neighbour takes its place, or the last tab.
        if (tab < selected_) --selected_;
        selected_ = std::min(selected_, count());
    }
    void select(int tab) override { selected_ = tab; }
    std::string caption(int tab) const override { return captions_.at(tab - 1); }
    void set_caption(int tab, const std::string& caption) override { captions_.at(tab - 1) = caption; }
    const std::vector<std::string>& captions() const { return captions_; }

private:
    std::vector<std::string> captions_;
    int selected_ = 0;
};

}  // namespace dravik
