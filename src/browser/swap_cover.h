// A still of what a browser view showed, held over it while the page that takes its place has not
// painted: a page put into a view shows a blank frame until its renderer has drawn one of its own.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QUrl>

#include <memory>
#include <vector>

class QTimer;
class QWebEnginePage;
class QWebEngineView;

namespace dravik {

class swap_cover : public QLabel {
    Q_OBJECT
public:
    explicit swap_cover(QWebEngineView* view);
    ~swap_cover() override;

    // Covers the view with what it shows now, before its page leaves it; a cover already up stays
    // as it is, since it holds the last page that painted. A view out of sight needs none.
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
    // What each page showed when it last left the view: put back, it shows that frame again until
    // its renderer has drawn the document read into it since, which is not that page painted.
    struct left_frame {
        QPointer<QWebEnginePage> page;
        QUrl document;
        QImage frame;
    };
    std::vector<left_frame> left_frames_;
    // The frame `page` left the view with, when `frame` (RGB32) is that frame.
    const left_frame* frame_it_left_with(const QWebEnginePage* page, const QImage& frame) const;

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
