#include "articles/ContentCheck.h"

#include <cstdio>

namespace articles {
namespace {

// Length of the well-formed UTF-8 sequence at `pos`, 0 when there is none.
std::size_t utf8SequenceLength(const std::vector<std::uint8_t>& bytes, std::size_t pos) {
    const std::uint8_t lead = bytes[pos];
    std::size_t length = 0;
    std::uint32_t value = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) length = 2, value = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) length = 3, value = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) length = 4, value = lead & 0x07;
    else return 0;
    if (bytes.size() - pos < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((bytes[pos + i] & 0xC0) != 0x80) return 0;
        value = (value << 6) | (bytes[pos + i] & 0x3F);
    }
    static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::vector<Problem> fileProblems(const std::vector<std::uint8_t>& bytes) {
    std::vector<Problem> problems;
    std::size_t line = 1;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = utf8SequenceLength(bytes, pos);
        if (length == 0) {
            char text[64];
            std::snprintf(text, sizeof text, "byte 0x%02X at offset %zu is not UTF-8", bytes[pos], pos);
            problems.push_back({line, 0, text});
            break;
        }
        if (bytes[pos] == '\n') ++line;
        pos += length;
    }
    if (!bytes.empty() && bytes.back() != '\n') problems.push_back({0, 0, "the file does not end with a line feed"});
    return problems;
}

std::vector<ArticleReport> checkContent(const std::filesystem::path& content) {
    const catalogue::Catalogue cat = catalogue::readCatalogue(content / "catalogue.tsv");
    std::vector<ArticleReport> reports;
    for (const catalogue::Topic& topic : cat.topics) {
        const auto file = catalogue::articlePath(content, topic.page);
        const auto bytes = catalogue::readFileBytes(file);
        if (!bytes) continue;
        ArticleReport report{topic, *catalogue::readArticle(file), fileProblems(*bytes)};
        for (auto& p : countProblems(topic, report.lines)) report.problems.push_back(std::move(p));
        for (auto& p : ruleProblems(report.lines)) report.problems.push_back(std::move(p));
        reports.push_back(std::move(report));
    }
    return reports;
}

std::vector<std::string> describeProblems(const ArticleReport& report) {
    char page[8];
    std::snprintf(page, sizeof page, "%02d", report.topic.page);
    std::vector<std::string> out;
    for (const auto& problem : report.problems)
        out.push_back(std::string(page) + " «" + report.topic.title + "»: " + describe(problem));
    return out;
}

}  // namespace articles
