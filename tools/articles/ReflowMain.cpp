// reflow [--width N] [--unflow]: a draft on standard input becomes stored
// article lines on standard output (or back, with --unflow); the line and
// character counts go to standard error so they can be matched to the catalogue.
#include "articles/Reflow.h"

#include "base/Text.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: reflow [--width N] [--unflow] < input > output\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t width = articles::kDefaultWidth;
    bool unflow = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--unflow") {
            unflow = true;
        } else if (arg == "--width" && i + 1 < argc) {
            const char* text = argv[++i];
            const char* end = text + std::strlen(text);
            const auto [ptr, ec] = std::from_chars(text, end, width);
            if (ec != std::errc() || ptr != end || width == 0) return usage();
        } else {
            return usage();
        }
    }
    const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    const std::u16string text = vcl::utf8ToUtf16(input);

    if (unflow) {
        std::vector<std::u16string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find(u'\n', start);
            if (end == std::u16string::npos) end = text.size();
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        std::cout << vcl::utf16ToUtf8(articles::unflow(lines, width));
        return 0;
    }

    const auto lines = articles::reflow(text, width);
    std::size_t characters = 0;
    std::size_t longest = 0;
    for (const auto& line : lines) {
        std::cout << vcl::utf16ToUtf8(line) << '\n';
        characters += line.size();
        longest = std::max(longest, line.size());
    }
    std::cerr << "lines " << lines.size() << ", characters " << characters << ", longest " << longest << '\n';
    return 0;
}
