// The find dialog: the query, where to search (the shown document or every open one), the
// options and the direction; Find hides it and runs the search, Cancel only hides it, and its
// close box unloads it, forgetting the last search.
#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>
#include <string>

#include "editor/search_commands.h"
#include "shared/ui/customize_form.h"
#include "tools/document_finder.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QRadioButton;

namespace dravik {

inline constexpr const char* direction_conflict_message =
    "Only use Current Document in search with Direction Up or Down and not All";

class frm_find_query : public QDialog {
    Q_OBJECT
public:
    // `unload` runs when the close box closes the window.
    frm_find_query(document_finder& finder, prompts& prompts, const dialog_look& look, QWidget* owner,
                   std::function<void()> unload);

    // The Find button: keeps the query as the last search, hides the dialog and runs one search.
    void find_next_Click();

    // `PREVIOUS_QUERY`: the last search since the dialog was loaded.
    const std::string& previous_query() const { return PREVIOUS_QUERY; }
    void select_current_document();
    void set_direction(const std::string& direction);
    void set_search_text(const std::string& text);
    void set_go_to_first_match(bool ticked);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Esc hides the dialog as Cancel does.
    void reject() override;

private:
    void cmb_direction_Click();
    void opt_all_Click();
    find_request request() const;

    document_finder& finder_;
    prompts& prompts_;
    std::function<void()> unload_;
    std::string PREVIOUS_QUERY;
    QPlainTextEdit* txt_findstr_;
    QRadioButton* opt_current_;
    QRadioButton* opt_all_;
    QCheckBox* chk_case_;
    QCheckBox* chk_whole_words_;
    QCheckBox* chk_regexp_;
    QCheckBox* chk_findnext_;
    QComboBox* cmb_direction_;
};

// The dialog as the Edit menu's search commands use it: loaded when one of them first needs it,
// kept while it is only hidden, built afresh after its close box unloaded it.
class find_query_window : public find_query_dialog {
public:
    find_query_window(QWidget* owner, document_finder& finder, prompts& prompts, std::function<dialog_look()> look)
        : owner_(owner), finder_(finder), prompts_(prompts), look_(std::move(look)) {}
    ~find_query_window() override;
    find_query_window(const find_query_window&) = delete;
    find_query_window& operator=(const find_query_window&) = delete;

    void load() override;
    void show_modal() override;
    void set_show_replace(bool wanted) override;
    std::string previous_query() const override;
    void select_current_document() override;
    void set_direction(const std::string& direction) override;
    void set_search_text(const std::string& text) override;
    void set_go_to_first_match(bool ticked) override;
    void find_next_Click() override;

    // The loaded window, null while it is unloaded.
    frm_find_query* window() const { return window_; }
    // `SHOW_REPLACE` as the last Find or Replace command left it; false after an unload.
    bool show_replace() const { return SHOW_REPLACE; }

private:
    frm_find_query& loaded();

    QWidget* owner_;
    document_finder& finder_;
    prompts& prompts_;
    std::function<dialog_look()> look_;
    QPointer<frm_find_query> window_;
    bool SHOW_REPLACE = false;
};

}  // namespace dravik
