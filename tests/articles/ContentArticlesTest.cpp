// The articles in the repository's content folder: every one present must
// meet its catalogue counts and the shared rules.
#include "articles/ContentCheck.h"

#include <gtest/gtest.h>

TEST(ContentArticles, EveryArticlePresentIsWellFormed) {
    const auto reports = articles::checkContent(BRISAMOL_CONTENT_DIR);
    for (const auto& report : reports)
        for (const auto& problem : articles::describeProblems(report)) ADD_FAILURE() << problem;
}
