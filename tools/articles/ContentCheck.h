#pragma once

#include "articles/ArticleRules.h"
#include "catalogue/Catalogue.h"

#include <filesystem>
#include <string>
#include <vector>

namespace articles {

// An article file that is present, with everything wrong with it.
struct ArticleReport {
    catalogue::Topic topic;
    std::vector<std::u16string> lines;
    std::vector<Problem> problems;
};

// Problems of the stored file itself that its lines no longer show: a file
// must be valid UTF-8 and end with a line feed.
std::vector<Problem> fileProblems(const std::vector<std::uint8_t>& bytes);

// Every article present under the content folder, checked against its row of
// the catalogue; absent articles are left out.
std::vector<ArticleReport> checkContent(const std::filesystem::path& content);

// "NN «title»: problem", one line per problem.
std::vector<std::string> describeProblems(const ArticleReport& report);

}  // namespace articles
