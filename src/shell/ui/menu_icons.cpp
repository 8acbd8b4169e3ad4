#include "shell/ui/menu_icons.h"

#include <QIconEngine>

#include <optional>
#include <utility>

#include "shell/menu_icon_names.h"

namespace dravik {

namespace {

// A menu's icon, found when it is first drawn or asked about: a drawing is parsed, and a theme's
// icon searched for through the theme's folders, which at start cost a part of the window's
// making for the many items of menus nobody had opened yet.
class found_when_used : public QIconEngine {
public:
    found_when_used(QString drawing_file, QString theme_name)
        : drawing_file_(std::move(drawing_file)), theme_name_(std::move(theme_name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override { return icon().availableSizes(mode, state); }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("dravik_menu_icon"); }
    QIconEngine* clone() const override { return new found_when_used(*this); }

private:
    const QIcon& icon() {
        if (!icon_) {
            const QIcon drawing(drawing_file_);
            icon_ = theme_name_.isEmpty() ? drawing : QIcon::fromTheme(theme_name_, drawing);
        }
        return *icon_;
    }

    QString drawing_file_;
    QString theme_name_;
    std::optional<QIcon> icon_;
};

}  // namespace

QIcon menu_icon(const std::string& program_folder, const std::string& image) {
    const std::string_view theme_name = menu_theme_icon(image);
    return QIcon(new found_when_used(QString::fromStdString(program_folder + menu_icon_file(image)),
                                     QString::fromUtf8(theme_name.data(), static_cast<qsizetype>(theme_name.size()))));
}

}  // namespace dravik
