// A still of what a browser view showed, held over it while the page that takes its place has not
// painted: a page put into a view shows a blank frame until its renderer has drawn one of its own.
#pragma once

#include <QLabel>
#include <QPointer>

#include <memory>

class QTimer;
class QWebEnginePage;
class QWebEngineView;

namespace dravik {

class swap_cover : public QLabel {
    Q_OBJECT
public:
    explicit swap_cover(QWebEngineView* view);
    ~swap_cover() override;

    // Covers the view with what it shows now; a cover already up stays as it is, since it holds
    // the last page that painted. A view out of sight needs none.
    void cover();
    // Takes the cover away once `page`, now the view's, has painted a frame.
    void until_painted(QWebEnginePage* page);
    // Takes the cover away now: the view shows a page of its own that needs no cover.
    void uncover();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ask_painted();
    QPixmap shown_under();

    QWebEngineView* view_;
    QTimer* beat_;
    QPointer<QWebEnginePage> page_;
    // Which page the question under way was asked of: one question at a time, so a renderer that
    // does not answer collects no pile of them.
    unsigned asked_ = 0;
    unsigned serial_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dravik
