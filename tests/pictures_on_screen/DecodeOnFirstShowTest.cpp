#include <gtest/gtest.h>

#include <QApplication>
#include <map>
#include <memory>

#include "FakeHost.h"
#include "Screen.h"
#include "native/ContainerWidget.h"
#include "native/FormWindow.h"
#include "vcl/Image.h"
#include "vcl/PageControl.h"

using namespace vcl;

namespace {

TJPEGImage* jpegOf(TImage* image) {
    return image ? dynamic_cast<TJPEGImage*>(image->picture().graphic()) : nullptr;
}

QWidget* surfaceOf(TWinControl* control) { return dynamic_cast<QWidget*>(control->native()); }

// The shipped window on screen, every decode counted per graphic.
class FirstShow : public testing::Test {
protected:
    static void SetUpTestSuite() { screen::ensureApplication(); }

    void SetUp() override {
        TJPEGImage::decodeObserver = [this](const TJPEGImage& graphic) { ++decodes[&graphic]; };
        window = std::make_unique<native::FormWindow>(*Form1);
        screen::PaintSpy surface(window->surface());
        screen::PaintSpy page(surfaceOf(Form1->PageControl1->activePage()));
        window->show();
        ASSERT_TRUE(screen::processUntil([&] { return surface.paints() > 0 && page.paints() > 0; }));
    }
    void TearDown() override {
        window.reset();
        TJPEGImage::decodeObserver = nullptr;
    }

    // Switches pages as a tab click does and waits for the page to be painted.
    void show(int pageIndex) {
        TTabSheet* sheet = Form1->PageControl1->page(pageIndex);
        screen::PaintSpy page(surfaceOf(sheet));
        Form1->PageControl1->userSelectPage(pageIndex);
        ASSERT_EQ(Form1->PageControl1->activePage(), sheet);
        ASSERT_TRUE(screen::processUntil([&] { return page.paints() > 0; })) << "page " << pageIndex;
    }

    // The picture control on a page, or none.
    static TImage* pictureOn(int pageIndex) {
        for (TControl* control : Form1->PageControl1->page(pageIndex)->controls())
            if (auto* image = dynamic_cast<TImage*>(control)) return image;
        return nullptr;
    }

    int decodesOf(TImage* image) const {
        const auto found = decodes.find(jpegOf(image));
        return found == decodes.end() ? 0 : found->second;
    }
    int allDecodes() const {
        int sum = 0;
        for (const auto& [graphic, count] : decodes) sum += count;
        return sum;
    }

    ShippedWindow shipped;
    std::unique_ptr<native::FormWindow> window;
    std::map<const TJPEGImage*, int> decodes;
};

TEST_F(FirstShow, TheFirstPaintDecodesTheLogoAndTheShownPageOnly) {
    TImage* shown = pictureOn(Form1->PageControl1->activePageIndex());
    const bool shownHasPicture = jpegOf(shown) && !jpegOf(shown)->empty();
    EXPECT_EQ(decodesOf(Form1->Image58), 1);
    if (shownHasPicture) {
        EXPECT_EQ(decodesOf(shown), 1);
    }
    EXPECT_EQ(allDecodes(), 1 + (shownHasPicture ? 1 : 0));

    // Nothing on the pages never shown has been decoded.
    for (int i = 0; i < Form1->PageControl1->pageCount(); ++i) {
        if (i == Form1->PageControl1->activePageIndex()) continue;
        if (TJPEGImage* jpeg = jpegOf(pictureOn(i))) {
            EXPECT_FALSE(jpeg->isDecoded()) << "page " << i;
        }
    }
}

TEST_F(FirstShow, EachPageDecodesOnItsFirstShowingAndNeverAgain) {
    // Image7 (page 6) and Image12 (page 11) store the same file.
    ASSERT_EQ(pictureOn(6), Form1->Image7);
    ASSERT_EQ(pictureOn(11), Form1->Image12);
    TJPEGImage* first = jpegOf(Form1->Image7);
    TJPEGImage* second = jpegOf(Form1->Image12);
    ASSERT_TRUE(first && second && !first->empty());
    ASSERT_EQ(first->bytes(), second->bytes());
    EXPECT_NE(first->bytes().data(), second->bytes().data());
    const int before = allDecodes();

    show(6);
    EXPECT_EQ(decodesOf(Form1->Image7), 1);
    EXPECT_FALSE(second->isDecoded());
    EXPECT_EQ(allDecodes(), before + 1);

    show(11);
    EXPECT_EQ(decodesOf(Form1->Image12), 1);
    EXPECT_EQ(decodesOf(Form1->Image7), 1);
    EXPECT_EQ(allDecodes(), before + 2);
    // Each holds its own pixels.
    EXPECT_NE(&first->decoded(), &second->decoded());

    // Shown again, and the whole window painted over: the held pictures are drawn.
    show(6);
    show(11);
    window->surface()->repaint();
    surfaceOf(Form1->TabSheet12)->repaint();
    EXPECT_EQ(decodesOf(Form1->Image7), 1);
    EXPECT_EQ(decodesOf(Form1->Image12), 1);
    EXPECT_EQ(decodesOf(Form1->Image58), 1);
    EXPECT_EQ(allDecodes(), before + 2);
}

TEST_F(FirstShow, ShowingEveryPageDecodesEveryPictureOnce) {
    for (int i = 0; i < Form1->PageControl1->pageCount(); ++i) show(i);
    for (int i = 0; i < Form1->PageControl1->pageCount(); ++i) show(i);
    int pictures = 1;  // the logo
    for (int i = 0; i < Form1->PageControl1->pageCount(); ++i) {
        TImage* image = pictureOn(i);
        if (!jpegOf(image) || jpegOf(image)->empty()) continue;
        ++pictures;
        EXPECT_EQ(decodesOf(image), 1) << "page " << i;
    }
    EXPECT_EQ(decodesOf(Form1->Image58), 1);
    EXPECT_EQ(allDecodes(), pictures);
    EXPECT_EQ(decodes.size(), static_cast<std::size_t>(pictures));
}

}  // namespace
