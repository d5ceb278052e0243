#pragma once

#include <QLineEdit>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "native/ArticleView.h"
#include "vcl/RichEdit.h"

namespace testing_article {

// Sets a published property as the stored-description reader would.
void setProperty(vcl::TPersistent& object, std::string_view name, std::int32_t value);

// Lines of prose cut at word boundaries, about 95 characters each, the blank
// at each cut left at the end of the first line.
std::vector<std::u16string> proseLines(int count);

// An article control set up as the stored ones are, on a sheet between two
// other focusable controls: before, the view, after, in tab order.
class ArticlePage {
public:
    explicit ArticlePage(const std::vector<std::u16string>& lines, QSize viewSize = {400, 200});

    // Shows the window and makes it the active one, so that focus moves.
    void show();
    void resizeView(int width, int height);
    QString documentText() const;

    vcl::TRichEdit model{nullptr};
    QWidget window;
    QLineEdit* before;
    QWidget* sheet;
    QLineEdit* after;
    native::ArticleView* view;
};

}  // namespace testing_article
