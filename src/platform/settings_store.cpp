#include "platform/settings_store.h"

#include <QSettings>
#include <QString>

#include "platform/qt_text.h"
#include "platform/utf8.h"

// Section and key names are the system's own ("Startup", "Recent Files1"); QSettings would read
// "/" as a group separator, so keys are used as they stand inside their section's group.

namespace dravik {

settings_store::settings_store()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("dravik"), QStringLiteral("dravik"))) {}

settings_store::settings_store(const std::string& path)
    : settings_(std::make_unique<QSettings>(qt_text(path), QSettings::IniFormat)) {}

settings_store::~settings_store() = default;

std::string settings_store::get(const std::string& section, const std::string& key,
                                const std::string& fallback) const {
    settings_->beginGroup(qt_text(section));
    QVariant value = settings_->value(qt_text(key));
    settings_->endGroup();
    if (!value.isValid()) return fallback;
    if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().toStdString();
    return value.toString().toStdString();
}

void settings_store::set(const std::string& section, const std::string& key, const std::string& value) {
    settings_->beginGroup(qt_text(section));
    // A value that is not UTF-8 (a file's name in other bytes) is kept as its bytes.
    if (utf8_valid(value))
        settings_->setValue(qt_text(key), qt_text(value));
    else
        settings_->setValue(qt_text(key), QByteArray::fromStdString(value));
    settings_->endGroup();
}

void settings_store::remove(const std::string& section, const std::string& key) {
    settings_->beginGroup(qt_text(section));
    settings_->remove(qt_text(key));
    settings_->endGroup();
}

bool settings_store::contains(const std::string& section, const std::string& key) const {
    settings_->beginGroup(qt_text(section));
    bool found = settings_->contains(qt_text(key));
    settings_->endGroup();
    return found;
}

bool settings_store::sync() {
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

}  // namespace dravik
