#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <ostream>

#include "JpegFixtures.h"
#include "Screen.h"
#include "native/GraphicPainter.h"
#include "stream/PictureData.h"
#include "vcl/Image.h"
#include "vcl/Properties.h"

namespace {

struct RectCase {
    const char* name;
    QSize picture;
    QSize control;
    bool center;
    bool progressive;  // as the logo is stored
    QPoint origin;     // where the picture's top left lands, outside the control or not
    QRect drawn;       // what of it the control shows
};

void PrintTo(const RectCase& row, std::ostream* out) { *out << row.name; }

// Far from every colour of the block fixtures, JPEG noise included.
constexpr QRgb kBackground = qRgb(0, 0, 0);

class DestinationRects : public testing::TestWithParam<RectCase> {
protected:
    static void SetUpTestSuite() { screen::ensureApplication(); }
};

TEST_P(DestinationRects, DrawnOneToOneWhereTheLayoutPutsIt) {
    const RectCase& row = GetParam();
    const fixtures::Bytes file = fixtures::encode(
        fixtures::blocks(row.picture.width(), row.picture.height(), fixtures::Colours::Rgb),
        {.progressive = row.progressive});

    vcl::TImage image(nullptr);
    image.setBounds({0, 0, row.control.width(), row.control.height()});
    image.properties().findPublished("Center")->setInteger(image, row.center);
    image.picture().readData(stream::writeJpegPictureData(file));

    QImage band(row.control, QImage::Format_RGB32);
    band.fill(kBackground);
    {
        QPainter painter(&band);
        native::paintImage(painter, image);
    }

    QRect found;
    for (int y = 0; y < band.height(); ++y)
        for (int x = 0; x < band.width(); ++x)
            if (band.pixel(x, y) != kBackground) found |= QRect(x, y, 1, 1);
    EXPECT_EQ(found, row.drawn);

    // Every pixel shown is the decoded pixel it stands for, moved by the origin.
    auto* jpeg = dynamic_cast<vcl::TJPEGImage*>(image.picture().graphic());
    ASSERT_TRUE(jpeg && jpeg->isDecoded());
    const graphics::DecodedPicture& pixels = jpeg->decoded();
    int wrong = 0;
    for (int y = row.drawn.top(); y <= row.drawn.bottom(); ++y) {
        for (int x = row.drawn.left(); x <= row.drawn.right(); ++x) {
            const std::size_t at = 3 * (static_cast<std::size_t>(y - row.origin.y()) * pixels.width +
                                        static_cast<std::size_t>(x - row.origin.x()));
            const QRgb want = qRgb(pixels.rgb[at], pixels.rgb[at + 1], pixels.rgb[at + 2]);
            if (band.pixel(x, y) != want && ++wrong <= 3)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is not picture pixel ("
                              << x - row.origin.x() << ", " << y - row.origin.y() << ")";
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A repaint of part of the page draws the picture's part inside it, and
// exactly those pixels, whatever bands the drawing is made in.
TEST(PartialRepaint, DrawsThePictureOnlyInsideTheDirtyArea) {
    screen::ensureApplication();
    const fixtures::Bytes file = fixtures::encode(fixtures::blocks(460, 300, fixtures::Colours::Rgb), {});
    vcl::TImage image(nullptr);
    image.setBounds({0, 0, 591, 310});
    image.properties().findPublished("Center")->setInteger(image, true);
    image.picture().readData(stream::writeJpegPictureData(file));
    const QRect picture(65, 5, 460, 300);
    const QImage whole = [&] {
        QImage band(591, 310, QImage::Format_RGB32);
        band.fill(kBackground);
        QPainter painter(&band);
        native::paintImage(painter, image);
        return band;
    }();
    for (const QRect dirty : {QRect(0, 70, 591, 45), QRect(200, 0, 17, 310), QRect(500, 290, 91, 20), QRect(0, 0, 60, 4)}) {
        SCOPED_TRACE(testing::Message() << dirty.x() << "," << dirty.y() << " " << dirty.width() << "x" << dirty.height());
        QImage band(591, 310, QImage::Format_RGB32);
        band.fill(kBackground);
        {
            QPainter painter(&band);
            native::paintImage(painter, image, dirty);
        }
        int wrong = 0;
        for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x) {
                const bool drawn = dirty.contains(x, y) && picture.contains(x, y);
                if (band.pixel(x, y) != (drawn ? whole.pixel(x, y) : kBackground)) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// QRect(left, top, width, height): the right and bottom edges stated in the
// comments are exclusive.
INSTANTIATE_TEST_SUITE_P(
    Pictures, DestinationRects,
    testing::Values(
        // The widest stored picture: (59, 58) to (531, 252).
        RectCase{"Widest", {472, 194}, {591, 310}, true, false, {59, 58}, QRect(59, 58, 472, 194)},
        // (218, 5) to (372, 305).
        RectCase{"NarrowestAndTallest", {154, 300}, {591, 310}, true, false, {218, 5}, QRect(218, 5, 154, 300)},
        // Odd leftovers go right and below: (151, 106) to (440, 204).
        RectCase{"OddLeftovers", {289, 98}, {591, 310}, true, false, {151, 106}, QRect(151, 106, 289, 98)},
        // Picture columns 30 to 429 show.
        RectCase{"NarrowBand", {460, 300}, {400, 310}, true, false, {-30, 5}, QRect(0, 5, 400, 300)},
        // 29 columns cut on the left and 30 on the right.
        RectCase{"NarrowBandOddOverhang", {460, 300}, {401, 310}, true, false, {-29, 5}, QRect(0, 5, 401, 300)},
        // The logo at the top left; the control's last row is not drawn.
        RectCase{"LogoWithoutCenter", {40, 40}, {40, 41}, false, true, {0, 0}, QRect(0, 0, 40, 40)}),
    [](const testing::TestParamInfo<RectCase>& row) { return row.param.name; });

}  // namespace
