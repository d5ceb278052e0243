#pragma once

#include "articles/ContentCheck.h"

#include <string>
#include <vector>

namespace articles {

// One measured figure of all articles together and the value the finished
// reference must reach.
struct Figure {
    std::string name;
    std::string have;
    std::string want;

    bool met() const { return have == want; }
};

// The figures of the articles given, in a fixed order; they reach their
// wanted values only once all 57 articles are in.
std::vector<Figure> textFigures(const std::vector<ArticleReport>& articles);

// The figures as an aligned have/want table.
std::string formatFigures(const std::vector<Figure>& figures);

}  // namespace articles
