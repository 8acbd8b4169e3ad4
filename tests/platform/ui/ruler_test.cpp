#include "platform/ui/ruler.h"

#include <gtest/gtest.h>

#include <QImage>

namespace dravik {
namespace {

// Columns (or rows, for a vertical ruler) where the ruler drew its red mark.
std::vector<int> marked_at(ruler& r) {
    QImage image = r.grab().toImage();
    std::vector<int> at;
    const bool horizontal = r.orientation() == Qt::Horizontal;
    const int length = horizontal ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        const QColor c = horizontal ? image.pixelColor(i, 1) : image.pixelColor(1, i);
        if (c.red() > 150 && c.green() < 80 && c.blue() < 80) at.push_back(i);
    }
    return at;
}

TEST(ruler, starts_horizontal_in_millimetres_with_tracking_on) {
    ruler r;
    EXPECT_EQ(r.orientation(), Qt::Horizontal);
    EXPECT_EQ(r.scalemode(), ruler_unit::millimetres);
    EXPECT_TRUE(r.mousetrackingon());
    EXPECT_LT(r.position_mark(), 0);
}

TEST(ruler, marks_its_own_coordinate_in_twips) {
    ruler horizontal;
    horizontal.resize(300, 14);
    horizontal.set_position_mark(1500, 600);  // 100 and 40 pixels
    EXPECT_EQ(horizontal.position_mark(), 1500);
    EXPECT_EQ(marked_at(horizontal), std::vector<int>{100});

    ruler vertical;
    vertical.set_orientation(Qt::Vertical);
    vertical.resize(14, 300);
    vertical.set_position_mark(1500, 600);
    EXPECT_EQ(vertical.position_mark(), 600);
    EXPECT_EQ(marked_at(vertical), std::vector<int>{40});
}

// A ruler is narrower than "100" is long: its labels must run along it, not across it, where
// the ticks and the edge line would cover them.
TEST(ruler, a_vertical_label_runs_along_the_ruler) {
    ruler vertical;
    vertical.set_orientation(Qt::Vertical);
    vertical.resize(14, 420);  // a ruler 200 twips wide; 100 mm lie at 378 pixels
    const QImage image = vertical.grab().toImage();
    // No tick reaches the left quarter of the ruler: ink there is the label's.
    std::vector<int> label_rows;
    for (int y = 378; y < 378 + 30; ++y)
        for (int x = 0; x < image.width() / 4; ++x)
            if (image.pixelColor(x, y).lightness() < 160) {
                label_rows.push_back(y);
                break;
            }
    ASSERT_FALSE(label_rows.empty()) << "the 100 mm label is drawn";
    EXPECT_GE(label_rows.back() - label_rows.front(), 10) << "three digits one after the other down the ruler";
    EXPECT_GT(label_rows.front(), 378) << "the label starts after its tick";
}

TEST(ruler, without_tracking_the_mark_stays_away) {
    ruler r;
    r.resize(300, 14);
    r.set_mousetrackingon(false);
    r.set_position_mark(1500, 0);
    EXPECT_LT(r.position_mark(), 0);
    EXPECT_TRUE(marked_at(r).empty());
}

TEST(ruler, draws_a_different_scale_for_each_unit) {
    ruler r;
    r.resize(400, 14);
    std::vector<QImage> drawn;
    for (ruler_unit unit : {ruler_unit::twips, ruler_unit::pixels, ruler_unit::millimetres, ruler_unit::inches}) {
        r.set_scalemode(unit);
        EXPECT_EQ(r.scalemode(), unit);
        drawn.push_back(r.grab().toImage());
    }
    for (size_t a = 0; a < drawn.size(); ++a)
        for (size_t b = a + 1; b < drawn.size(); ++b) EXPECT_NE(drawn[a], drawn[b]) << a << " and " << b;
}

}  // namespace
}  // namespace dravik
