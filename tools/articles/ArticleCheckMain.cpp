// article_check CONTENT_DIR [--table]: checks every article present against
// its catalogue row and the rules all articles share, then prints the figures
// of all articles together. Fails only for per-article problems: the figures
// come right only when every article is in.
#include "articles/ContentCheck.h"
#include "articles/TextFigures.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && std::string_view(argv[2]) != "--table")) {
        std::cerr << "usage: article_check CONTENT_DIR [--table]\n";
        return 2;
    }
    const bool table = argc == 3;
    std::vector<articles::ArticleReport> reports;
    try {
        reports = articles::checkContent(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "article_check: " << e.what() << '\n';
        return 2;
    }

    std::size_t broken = 0;
    for (const auto& report : reports) {
        const auto problems = articles::describeProblems(report);
        if (!problems.empty()) ++broken;
        for (const auto& line : problems) std::cout << line << '\n';
        long characters = 0;
        for (const auto& line : report.lines) characters += static_cast<long>(line.size());
        // Pad by characters, not bytes: the titles are mostly Cyrillic.
        std::string title = report.topic.title;
        title.append(report.topic.title16.size() < 28 ? 28 - report.topic.title16.size() : 0, ' ');
        std::printf("%02d %s lines %4zu/%-4d characters %6ld/%-6ld %s\n", report.topic.page, title.c_str(),
                    report.lines.size(), report.topic.lines, characters, report.topic.characters,
                    problems.empty() ? "ok" : "BROKEN");
    }
    std::cout << reports.size() << " articles present, " << broken << " broken\n";
    if (table || broken == 0) std::cout << '\n' << articles::formatFigures(articles::textFigures(reports));
    return broken == 0 ? 0 : 1;
}
