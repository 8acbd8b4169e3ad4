// Frames of a browser view sampled as the user sees them, for tests that look for a frame the view
// showed before its page had painted.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>

namespace dravik::testing {

// Whether every pixel of `frame` is white.
inline bool all_white(const QImage& frame) {
    const QImage pixels = frame.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        if (std::any_of(line, line + pixels.width(), [](QRgb pixel) { return (pixel | 0xff000000u) != 0xffffffffu; })) return false;
    }
    return true;
}

// Grabs `view` at every `beat` (0: every turn of the event loop) while it lives, counting the
// frames and the white ones among them. A grab of a large view takes long enough to starve the
// window it lies in, which then needs a beat of its own.
class frame_sampler {
public:
    explicit frame_sampler(QWidget& view, std::chrono::milliseconds beat = std::chrono::milliseconds(0)) : view_(view) {
        QObject::connect(&beat_, &QTimer::timeout, [this] { sample(); });
        beat_.start(beat);
    }
    // One frame now, also counted; answers it.
    QImage sample() {
        QImage frame = view_.grab().toImage();
        ++frames_;
        if (all_white(frame)) ++white_;
        return frame;
    }
    int frames() const { return frames_; }
    int white() const { return white_; }

private:
    QWidget& view_;
    QTimer beat_;
    int frames_ = 0;
    int white_ = 0;
};

}  // namespace dravik::testing
