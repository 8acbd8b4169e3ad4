#include "platform/ui/file_chooser.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/qt_text.h"
#include "platform/shown_file_name.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/qt_prompts.h"

namespace dravik {

namespace {

constexpr int name_bytes_role = Qt::UserRole;
constexpr int folder_role = Qt::UserRole + 1;

bool is_folder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::string current_folder() {
    char here[PATH_MAX];
    return ::getcwd(here, sizeof here) ? std::string(here) : std::string("/");
}

std::string bytes_of(const QTreeWidgetItem& item) { return item.data(0, name_bytes_role).toByteArray().toStdString(); }

// Several names in the field are each in quotes, as the dialog writes them.
QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

std::vector<std::string> typed_names(const QString& text, bool several) {
    const QString trimmed = text.trimmed();
    if (!several || !trimmed.startsWith(QLatin1Char('"'))) return {utf8_bytes(text)};
    std::vector<std::string> names;
    for (qsizetype at = 0; (at = trimmed.indexOf(QLatin1Char('"'), at)) >= 0;) {
        const qsizetype end = trimmed.indexOf(QLatin1Char('"'), at + 1);
        if (end < 0) break;
        names.push_back(utf8_bytes(trimmed.mid(at + 1, end - at - 1)));
        at = end + 1;
    }
    return names;
}

}  // namespace

file_chooser::file_chooser(QWidget* parent, file_chooser_mode mode, const std::string& title,
                           const std::string& folder, const std::string& name, const std::string& filter,
                           const std::string& shown_filter)
    : QDialog(parent),
      mode_(mode),
      types_(file_type_choices(filter)),
      look_in_(new QLineEdit(this)),
      list_(new QTreeWidget(this)),
      name_(new QLineEdit(this)),
      type_(new QComboBox(this)),
      ok_(nullptr) {
    const bool saving = mode == file_chooser_mode::save;
    if (!title.empty())
        setWindowTitle(qt_text(title));
    else
        setWindowTitle(saving ? tr("Save As") : mode == file_chooser_mode::folder ? tr("Choose a Folder") : tr("Open"));
    setObjectName(QStringLiteral("file_chooser"));
    resize(640, 420);

    auto* up = new QToolButton(this);
    up->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    up->setToolTip(plain_tool_tip(tr("Parent folder")));
    up->setAccessibleName(tr("Parent folder"));
    connect(up, &QToolButton::clicked, this, [this] { show_folder(parent_folder(folder_)); });

    look_in_->setObjectName(QStringLiteral("look_in"));
    look_in_->installEventFilter(this);

    list_->setObjectName(QStringLiteral("entries"));
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({tr("Name"), tr("Size"), tr("Date Modified")});
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(false);
    list_->setSelectionMode(mode == file_chooser_mode::open_many ? QAbstractItemView::ExtendedSelection
                                                                 : QAbstractItemView::SingleSelection);
    list_->setAccessibleName(tr("Files"));
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { take_selection(); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { activated(item); });
    list_->installEventFilter(this);

    name_->setObjectName(QStringLiteral("file_name"));
    connect(name_, &QLineEdit::textEdited, this, [this] { picked_.clear(); });

    type_->setObjectName(QStringLiteral("file_type"));
    for (const file_type_choice& choice : types_) type_->addItem(qt_text(choice.caption));
    for (int at = 0; at < type_->count(); ++at)
        if (types_[static_cast<std::size_t>(at)].caption == shown_filter) type_->setCurrentIndex(at);
    connect(type_, &QComboBox::currentIndexChanged, this, [this] { fill_list(); });

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(saving ? tr("&Save") : mode == file_chooser_mode::folder ? tr("&Choose") : tr("&Open"),
                             QDialogButtonBox::AcceptRole);
    ok_->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &file_chooser::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &file_chooser::reject);

    auto* layout = new QGridLayout(this);
    auto* look_in_label = plain_text(new QLabel(tr("Look &in:"), this));
    look_in_label->setBuddy(look_in_);
    layout->addWidget(look_in_label, 0, 0);
    layout->addWidget(look_in_, 0, 1);
    layout->addWidget(up, 0, 2);
    layout->addWidget(list_, 1, 0, 1, 3);
    auto* name_label = plain_text(new QLabel(mode == file_chooser_mode::folder ? tr("&Folder:") : tr("File &name:"), this));
    name_label->setBuddy(name_);
    layout->addWidget(name_label, 2, 0);
    layout->addWidget(name_, 2, 1, 1, 2);
    auto* type_label = plain_text(new QLabel(tr("Files of &type:"), this));
    type_label->setBuddy(type_);
    layout->addWidget(type_label, 3, 0);
    layout->addWidget(type_, 3, 1, 1, 2);
    layout->addWidget(buttons, 4, 0, 1, 3);
    if (mode == file_chooser_mode::folder) {
        type_label->hide();
        type_->hide();
    }
    // Down the window, as it reads.
    setTabOrder(look_in_, up);
    setTabOrder(up, list_);
    setTabOrder(list_, name_);
    setTabOrder(name_, type_);
    setTabOrder(type_, ok_);
    setTabOrder(ok_, buttons->button(QDialogButtonBox::Cancel));

    // A name given with its folder ("/a/b/page.html") opens that folder.
    std::string start_folder = folder;
    std::string start_name = name;
    if (const std::size_t slash = start_name.rfind('/'); slash != std::string::npos) {
        start_folder = path_in_folder(start_folder, start_name.substr(0, slash + 1));
        start_name.erase(0, slash + 1);
    }
    show_folder(start_folder.empty() || !is_folder(start_folder) ? current_folder() : start_folder);
    if (!start_name.empty()) {
        picked_ = {start_name};
        name_->setText(shown_file_name(start_name));
    }
    name_->setFocus();
}

bool file_chooser::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the folder field or on a folder of the list goes there: the dialog's default
    // button must not take the same key and choose the name still in the name field.
    if (event->type() != QEvent::KeyPress || (watched != look_in_ && watched != list_))
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return QDialog::eventFilter(watched, event);
    if (watched == look_in_) {
        const std::string typed = utf8_bytes(look_in_->text());
        show_folder(is_folder(typed) ? typed : folder_);
    } else if (QTreeWidgetItem* item = list_->currentItem()) {
        activated(item);
    } else {
        accept();
    }
    return true;
}

void file_chooser::show_folder(const std::string& folder) {
    folder_ = folder;
    look_in_->setText(shown_file_name(folder_));
    fill_list();
}

void file_chooser::fill_list() {
    list_->clear();
    const std::vector<std::string>& patterns = types_[static_cast<std::size_t>(std::max(type_->currentIndex(), 0))].patterns;
    const QIcon folder_icon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon file_icon = style()->standardIcon(QStyle::SP_FileIcon);
    const QLocale locale;
    for (const folder_entry& entry : list_folder(folder_)) {
        if (mode_ == file_chooser_mode::folder ? !entry.folder : !entry.folder && !name_matches(entry.name, patterns))
            continue;
        // An item's text is never read as markup: a name shows as the characters it holds.
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, shown_file_name(entry.name));
        item->setIcon(0, entry.folder ? folder_icon : file_icon);
        item->setData(0, name_bytes_role, QByteArray::fromStdString(entry.name));
        item->setData(0, folder_role, entry.folder);
        if (!entry.folder) item->setText(1, locale.formattedDataSize(static_cast<qint64>(entry.size)));
        item->setText(2, locale.toString(QDateTime::fromSecsSinceEpoch(entry.modified), QLocale::ShortFormat));
    }
}

void file_chooser::take_selection() {
    std::vector<std::string> picked;
    QStringList shown;
    // In the list's order, whatever order they were clicked in.
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list_->topLevelItem(row);
        if (!item->isSelected()) continue;
        // A folder is opened, not chosen, unless folders are what is asked for.
        if (item->data(0, folder_role).toBool() != (mode_ == file_chooser_mode::folder)) continue;
        picked.push_back(bytes_of(*item));
        shown.push_back(item->text(0));
    }
    if (picked.empty()) return;
    picked_ = std::move(picked);
    if (shown.size() > 1)
        for (QString& name : shown) name = quoted(name);
    name_->setText(shown.join(QLatin1Char(' ')));
}

void file_chooser::activated(QTreeWidgetItem* item) {
    if (item->data(0, folder_role).toBool() && mode_ != file_chooser_mode::folder) {
        show_folder(path_in_folder(folder_, bytes_of(*item)));
        return;
    }
    accept();
}

std::vector<std::string> file_chooser::names() const {
    if (!picked_.empty()) return picked_;
    if (name_->text().trimmed().isEmpty()) return {};
    return typed_names(name_->text(), mode_ == file_chooser_mode::open_many);
}

void file_chooser::accept() {
    const std::vector<std::string> given = names();
    if (mode_ == file_chooser_mode::folder) {
        const std::string chosen = given.empty() ? folder_ : path_in_folder(folder_, given.front());
        if (!is_folder(chosen)) return;
        chosen_ = {chosen};
        QDialog::accept();
        return;
    }
    if (given.empty()) return;
    // A folder named in the field is opened, as a double click on it would.
    if (given.size() == 1 && is_folder(path_in_folder(folder_, given.front()))) {
        show_folder(path_in_folder(folder_, given.front()));
        picked_.clear();
        name_->clear();
        return;
    }
    std::vector<std::string> paths;
    for (const std::string& name : given) {
        const std::string path = path_in_folder(folder_, name);
        if (mode_ != file_chooser_mode::save && !exists(path)) {
            qt_prompts(this).message_box(
                (shown_file_name(name) + tr("\nFile not found.\nPlease verify the correct file name was given.")).toStdString(),
                message_buttons::ok, message_icon::warning, windowTitle().toStdString());
            return;
        }
        paths.push_back(path);
    }
    chosen_ = std::move(paths);
    QDialog::accept();
}

}  // namespace dravik
