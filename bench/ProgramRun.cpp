#include <QApplication>
#include <chrono>
#include <cstdio>
#include <vector>

#include "Brisamol.h"
#include "PaintWatch.h"
#include "ProcessMetrics.h"
#include "Runs.h"
#include "StandIns.h"
#include "base/Text.h"
#include "native/ContainerWidget.h"
#include "native/FormWindow.h"
#include "native/QtPlatform.h"
#include "vcl/Image.h"
#include "vcl/PageControl.h"
#include "vcl/RichEdit.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// An error box would wait for a click that never comes: the bench writes the
// report out instead and counts it.
class CountingReporter : public vcl::ErrorReporter {
public:
    void showError(const std::u16string& caption, const std::u16string& text) override {
        ++errors;
        std::fprintf(stderr, "error box \"%s\": %s\n", vcl::utf16ToUtf8(caption).c_str(), vcl::utf16ToUtf8(text).c_str());
    }
    void showFatalError(const std::u16string& text) override { showError(u"Application Error", text); }
    int errors = 0;
};

QWidget* surfaceOf(vcl::TWinControl* control) { return dynamic_cast<QWidget*>(control->native()); }

// Every page once, starting after the active one and ending on it.
std::vector<int> tourFrom(int active, int count) {
    std::vector<int> order;
    for (int step = 1; step <= count; ++step) order.push_back((active + step) % count);
    return order;
}

// The main window read from a description made here instead of the built-in one.
class FullForm : public TForm1 {
public:
    using TForm1::TForm1;
    static inline std::vector<std::uint8_t> description;
    std::optional<std::span<const std::uint8_t>> findDescription() const override { return description; }
};

std::size_t articleLength(const vcl::TTabSheet& page) {
    for (vcl::TControl* control : page.controls())
        if (auto* edit = dynamic_cast<vcl::TRichEdit*>(control)) return edit->textLength();
    return 0;
}

bool holdsContent(const vcl::TTabSheet& page) {
    for (vcl::TControl* control : page.controls()) {
        if (auto* edit = dynamic_cast<vcl::TRichEdit*>(control); edit && !edit->paragraphs().empty()) return true;
        if (auto* image = dynamic_cast<vcl::TImage*>(control); image && image->picture().graphic()) {
            auto* jpeg = dynamic_cast<vcl::TJPEGImage*>(image->picture().graphic());
            if (jpeg && jpeg->header().width > 0) return true;
        }
    }
    return false;
}

}  // namespace

Figures measureProgram(const char* programPath, std::int64_t launchNs, const std::string& fullFile) {
    Figures figures;
    // The stand-ins' description is not the program's work: the time it takes
    // to load it is left out of the first paint.
    const auto preparing = Clock::now();
    if (!fullFile.empty()) FullForm::description = loadFullDescription(fullFile, &figures.standIns);
    // With nothing left to stand in for, the program reads its own.
    const bool full = figures.standIns > 0;
    if (!full) std::vector<std::uint8_t>().swap(FullForm::description);
    const double preparedMs = msSince(preparing);

    // The main block's steps, up to its loop.
    const auto making = Clock::now();
    native::QtPlatform platform(programPath);
    CountingReporter reporter;
    vcl::TApplication application(platform, reporter);
    application.setModuleName(platform.moduleName());
    vcl::Application->initialize();
    vcl::Application->setMainFormOnTaskBar(true);
    vcl::Application->setTitle(u"BMProg");
    if (full) {
        vcl::Application->createForm<FullForm>(Form1);
        // The window keeps nothing of its description, and the program lets
        // the pages of its own go once it is read: so goes the stand-ins'.
        std::vector<std::uint8_t>().swap(FullForm::description);
    } else {
        vcl::Application->createForm<TForm1>(Form1);
    }
    figures.windowMadeMs = msSince(making);

    // What the loop does before it waits: show, activate, focus.
    native::FormWindow* window = platform.mainWindow();
    PaintWatch surface(window->surface());
    window->show();
    window->activateWindow();
    window->focusFirstControl();
    surface.waitPastPaint(0);
    figures.firstPaintMs = sinceMs(launchNs) - preparedMs;
    figures.residentAtStartKiB = residentKiB();

    vcl::TPageControl& pages = *Form1->PageControl1;
    const int count = pages.pageCount();
    const int shownAtStart = pages.activePageIndex();
    figures.shownAtStart = shownAtStart;
    figures.firstShowMs.assign(static_cast<std::size_t>(count), std::nullopt);
    figures.againShowMs.assign(static_cast<std::size_t>(count), 0.0);
    for (int i = 0; i < count; ++i) {
        figures.pageNames.push_back(vcl::utf16ToUtf8(pages.page(i)->caption()));
        figures.hasContent.push_back(holdsContent(*pages.page(i)));
        if (figures.heaviestPage < 0 || articleLength(*pages.page(i)) > articleLength(*pages.page(figures.heaviestPage)))
            figures.heaviestPage = i;
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (int index : tourFrom(shownAtStart, count)) {
            PaintWatch page(surfaceOf(pages.page(index)));
            const auto start = Clock::now();
            pages.userSelectPage(index);
            page.waitPastPaint(0);
            const double ms = msSince(start);
            if (pass == 1) figures.againShowMs[static_cast<std::size_t>(index)] = ms;
            else if (index != shownAtStart) figures.firstShowMs[static_cast<std::size_t>(index)] = ms;
        }
    }
    figures.residentAtEndKiB = residentKiB();
    figures.errorsReported = reporter.errors;

    // The exit step.
    application.destroyForms();
    Form1 = nullptr;
    return figures;
}

}  // namespace bench
