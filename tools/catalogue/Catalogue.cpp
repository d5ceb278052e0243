#include "catalogue/Catalogue.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/Text.h"

namespace catalogue {
namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

long number(const std::string& field, int lineNumber, const char* column) {
    if (field == "-") return -1;
    try {
        std::size_t used = 0;
        const long value = std::stol(field, &used);
        if (used == field.size()) return value;
    } catch (const std::exception&) {
    }
    throw CatalogueError("catalogue line " + std::to_string(lineNumber) + ": column " + column + " is not a number: '" +
                         field + "'");
}

std::string describe(const Topic& topic) { return "topic " + std::to_string(topic.page) + " \"" + topic.title + "\""; }

}  // namespace

Catalogue readCatalogue(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw CatalogueError("cannot open " + file.string());
    Catalogue catalogue;
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (line.empty() || line[0] == '#') continue;
        const auto fields = splitTabs(line);
        if (fields.size() != 11)
            throw CatalogueError("catalogue line " + std::to_string(lineNumber) + ": expected 11 columns, found " +
                                 std::to_string(fields.size()));
        Topic topic;
        topic.page = static_cast<int>(number(fields[0], lineNumber, "page"));
        topic.control = static_cast<int>(number(fields[1], lineNumber, "control"));
        topic.depth = static_cast<int>(number(fields[2], lineNumber, "depth"));
        topic.parent = static_cast<int>(number(fields[3], lineNumber, "parent"));
        topic.children = static_cast<int>(number(fields[4], lineNumber, "children"));
        topic.jpegBytes = number(fields[5], lineNumber, "bytes");
        if (std::sscanf(fields[6].c_str(), "%dx%d", &topic.width, &topic.height) != 2)
            throw CatalogueError("catalogue line " + std::to_string(lineNumber) + ": size is not WxH");
        topic.samePictureAs = static_cast<int>(number(fields[7], lineNumber, "same"));
        topic.lines = static_cast<int>(number(fields[8], lineNumber, "lines"));
        topic.characters = number(fields[9], lineNumber, "chars");
        topic.title = fields[10];
        topic.title16 = vcl::utf8ToUtf16(topic.title);
        catalogue.topics.push_back(std::move(topic));
    }
    return catalogue;
}

void checkInvariants(const Catalogue& catalogue) {
    const auto& topics = catalogue.topics;
    if (topics.size() != kTopicCount)
        throw CatalogueError("the catalogue holds " + std::to_string(topics.size()) + " topics, not 57");

    std::vector<bool> controlSeen(kTopicCount + 1, false);
    for (std::size_t i = 0; i < topics.size(); ++i) {
        const Topic& topic = topics[i];
        if (topic.page != static_cast<int>(i))
            throw CatalogueError(describe(topic) + " stands at place " + std::to_string(i) + " of the page order");
        if (topic.control < 1 || topic.control > kTopicCount || controlSeen[static_cast<std::size_t>(topic.control)])
            throw CatalogueError(describe(topic) + ": control number " + std::to_string(topic.control) +
                                 " is out of range or already used");
        controlSeen[static_cast<std::size_t>(topic.control)] = true;
        if (topic.title16.empty() || topic.title16.size() > 255)
            throw CatalogueError(describe(topic) + ": a title holds 1 to 255 UTF-16 units");
        if ((topic.parent < 0) != (i == 0))
            throw CatalogueError(describe(topic) + (i == 0 ? ": the root has a parent" : ": a second top-level topic"));
        if (i > 0 && topic.parent >= topic.page)
            throw CatalogueError(describe(topic) + ": its parent comes after it in page order");
        const int expectedDepth = i == 0 ? 0 : topics[static_cast<std::size_t>(topic.parent)].depth + 1;
        if (topic.depth != expectedDepth)
            throw CatalogueError(describe(topic) + ": depth " + std::to_string(topic.depth) + ", its place gives " +
                                 std::to_string(expectedDepth));
        for (std::size_t j = 0; j < i; ++j)
            if (vcl::sameName(topics[j].title16, topic.title16))
                throw CatalogueError(describe(topic) + ": its title repeats that of topic " + std::to_string(j));
    }

    // Pre-order: a topic's parent must be the nearest earlier topic still open,
    // that is, an ancestor of the topic just before it (or that topic itself).
    std::vector<int> open{0};
    for (std::size_t i = 1; i < topics.size(); ++i) {
        while (!open.empty() && open.back() != topics[i].parent) open.pop_back();
        if (open.empty())
            throw CatalogueError(describe(topics[i]) + ": page order is not the tree's pre-order (its parent's subtree "
                                                       "has already ended)");
        open.push_back(static_cast<int>(i));
    }

    for (const Topic& topic : topics) {
        int children = 0;
        for (const Topic& other : topics) children += other.parent == topic.page ? 1 : 0;
        if (children != topic.children)
            throw CatalogueError(describe(topic) + ": lists " + std::to_string(topic.children) + " children, has " +
                                 std::to_string(children));
    }
}

std::filesystem::path articlePath(const std::filesystem::path& content, int page) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.txt", page);
    return content / "articles" / name;
}

std::filesystem::path picturePath(const std::filesystem::path& content, int page) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.jpg", page);
    return content / "pictures" / name;
}

std::filesystem::path logoPath(const std::filesystem::path& content) { return content / "pictures" / "logo.jpg"; }

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::vector<std::u16string>> readArticle(const std::filesystem::path& file) {
    const auto bytes = readFileBytes(file);
    if (!bytes) return std::nullopt;
    const std::string text(bytes->begin(), bytes->end());
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(vcl::utf8ToUtf16(std::string_view(text).substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

}  // namespace catalogue
