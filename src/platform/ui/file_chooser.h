// The file and folder dialog of the program. It lists a folder by the bytes of its names, so a
// file whose name is not valid UTF-8 is shown (with a replacement mark) and answered by its own
// bytes, which Qt's own dialog would leave out of its list.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "platform/folder_entries.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace dravik {

enum class file_chooser_mode { open_one, open_many, save, folder };

class file_chooser : public QDialog {
    Q_OBJECT
public:
    // `filter` in Qt's form ("HTML (*.htm *.html);;All files (*)"), `shown_filter` the one of its
    // choices shown first. `folder` and `name` are bytes; "" for the current folder and no name.
    file_chooser(QWidget* parent, file_chooser_mode mode, const std::string& title, const std::string& folder,
                 const std::string& name, const std::string& filter = {}, const std::string& shown_filter = {});

    // The paths chosen, as bytes: one, several in open_many, the folder in folder mode.
    const std::vector<std::string>& chosen() const { return chosen_; }
    // The folder shown, as bytes.
    const std::string& folder() const { return folder_; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_folder(const std::string& folder);
    void fill_list();
    void take_selection();
    void activated(QTreeWidgetItem* item);
    // The names in the name field as bytes: the listed names it shows, else the typed text.
    std::vector<std::string> names() const;

    file_chooser_mode mode_;
    std::string folder_;
    std::vector<file_type_choice> types_;
    // The bytes of the names the name field shows, until the user types there.
    std::vector<std::string> picked_;
    std::vector<std::string> chosen_;
    QLineEdit* look_in_;
    QTreeWidget* list_;
    QLineEdit* name_;
    QComboBox* type_;
    QPushButton* ok_;
};

}  // namespace dravik
