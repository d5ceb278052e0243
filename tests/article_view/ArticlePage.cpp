#include "ArticlePage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "native/Palette.h"
#include "vcl/Names.h"
#include "vcl/Properties.h"

namespace testing_article {

namespace {

// Qt's application for the whole run, gone again before the program's exit
// handlers take Qt's own statics away.
class Application : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "article_view_test";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QApplication>(argc, argv);
        native::loadFonts();  // as the program does at start
    }
    void TearDown() override { application_.reset(); }

private:
    std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] testing::Environment* const kApplication = testing::AddGlobalTestEnvironment(new Application);

}  // namespace

void setProperty(vcl::TPersistent& object, std::string_view name, std::int32_t value) {
    const vcl::Property* property = object.properties().findPublished(name);
    if (!property || !property->setInteger) throw std::logic_error("no such property: " + std::string(name));
    property->setInteger(object, value);
}

std::vector<std::u16string> proseLines(int count) {
    static const std::u16string words[] = {
        u"Видеокарта", u"преобразует", u"изображение,", u"которое", u"строит", u"процессор,", u"в", u"сигнал",
        u"для", u"монитора.", u"На", u"плате", u"стоят", u"графический", u"процессор,", u"память", u"и",
        u"разъёмы", u"выходов;", u"её", u"вставляют", u"в", u"слот", u"материнской", u"платы.",
    };
    std::vector<std::u16string> lines;
    std::u16string line;
    std::size_t next = 0;
    while (static_cast<int>(lines.size()) < count) {
        const std::u16string& word = words[next++ % std::size(words)];
        if (!line.empty() && line.size() + word.size() > 95) {
            lines.push_back(line);
            line.clear();
        }
        line += word + u" ";
    }
    return lines;
}

ArticlePage::ArticlePage(const std::vector<std::u16string>& lines, QSize viewSize) {
    // As the stored article controls have it.
    model.setColor(vcl::colors::clInfoBk);
    model.setParentFont(false);
    model.font().setCharset(204);
    setProperty(model, "ReadOnly", 1);
    setProperty(model, "ScrollBars", static_cast<std::int32_t>(vcl::TScrollStyle::ssVertical));
    model.setBounds({0, 0, viewSize.width(), viewSize.height()});
    model.lines().assignLines(lines);

    window.resize(viewSize.width() + 40, viewSize.height() + 100);
    before = new QLineEdit(&window);
    before->setGeometry(10, 10, 100, 24);
    sheet = new QWidget(&window);
    sheet->setGeometry(10, 40, viewSize.width(), viewSize.height());
    view = new native::ArticleView(model, sheet);
    after = new QLineEdit(&window);
    after->setGeometry(10, 50 + viewSize.height(), 100, 24);
    QWidget::setTabOrder(before, view);
    QWidget::setTabOrder(view, after);
}

void ArticlePage::show() {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) throw std::runtime_error("the test window never became active");
}

void ArticlePage::resizeView(int width, int height) {
    sheet->resize(width, height);
    model.setBounds({0, 0, width, height});
    QApplication::processEvents();
}

QString ArticlePage::documentText() const { return view->document()->toPlainText(); }

}  // namespace testing_article
