#include "articles/Reflow.h"

#include <algorithm>

namespace articles {
namespace {

constexpr char16_t kBlank = u' ';
constexpr char16_t kMarker = u'|';

std::vector<std::u16string_view> splitLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void appendWords(std::u16string_view text, std::vector<std::u16string>& words) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t begin = text.find_first_not_of(kBlank, pos);
        if (begin == std::u16string_view::npos) return;
        std::size_t end = text.find(kBlank, begin);
        if (end == std::u16string_view::npos) end = text.size();
        words.emplace_back(text.substr(begin, end - begin));
        pos = end;
    }
}

// Greedy fill: a word joins the current line while the line stays within the
// width, counting the blank that ends it unless the word ends the paragraph.
void fill(const std::vector<std::u16string>& words, std::size_t width, std::vector<std::u16string>& out) {
    std::u16string line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::size_t blank = i + 1 < words.size() ? 1 : 0;
        if (!line.empty() && line.size() + words[i].size() + blank > width) {
            out.push_back(line);
            line.clear();
        }
        line += words[i];
        line += kBlank;
    }
    if (!line.empty()) {
        line.pop_back();
        out.push_back(line);
    }
}

bool isVerbatim(std::u16string_view line) {
    return line == u"|" || line.starts_with(u"| ");
}

bool reflowsTo(const std::vector<std::u16string>& lines, std::size_t first, std::size_t last, std::size_t width) {
    std::u16string joined;
    for (std::size_t i = first; i <= last; ++i) joined += lines[i];
    std::vector<std::u16string> words;
    appendWords(joined, words);
    std::vector<std::u16string> again;
    fill(words, width, again);
    return again.size() == last - first + 1 && std::equal(again.begin(), again.end(), lines.begin() + static_cast<std::ptrdiff_t>(first));
}

}  // namespace

std::vector<std::u16string> reflow(std::u16string_view draft, std::size_t width) {
    std::vector<std::u16string> out;
    std::vector<std::u16string> words;
    const auto endParagraph = [&] {
        fill(words, width, out);
        words.clear();
    };
    for (std::u16string_view line : splitLines(draft)) {
        if (line.ends_with(u'\r')) line.remove_suffix(1);
        if (isVerbatim(line)) {
            endParagraph();
            out.emplace_back(line.size() > 1 ? line.substr(2) : std::u16string_view());
        } else if (line.find_first_not_of(kBlank) == std::u16string_view::npos) {
            endParagraph();
        } else {
            appendWords(line, words);
        }
    }
    endParagraph();
    return out;
}

std::u16string unflow(const std::vector<std::u16string>& lines, std::size_t width) {
    std::u16string draft;
    bool lastWasParagraph = false;
    const auto separate = [&](bool paragraph) {
        if (!draft.empty() && (paragraph || lastWasParagraph)) draft += u'\n';
        lastWasParagraph = paragraph;
    };
    std::size_t i = 0;
    while (i < lines.size()) {
        // A paragraph candidate runs up to the first line without a trailing blank.
        std::size_t last = i;
        while (last + 1 < lines.size() && lines[last].ends_with(kBlank) && !lines[last + 1].empty()) ++last;
        // Table rows reflow to themselves too, but read better marked as rows.
        const bool tabbed = lines[i].find(u'\t') != std::u16string::npos;
        if (!lines[i].empty() && !tabbed && reflowsTo(lines, i, last, width)) {
            separate(true);
            // One draft line per stored line keeps the draft easy to compare.
            for (std::size_t k = i; k <= last; ++k) {
                std::u16string_view line = lines[k];
                if (k < last) line.remove_suffix(1);
                draft += line;
                draft += u'\n';
            }
            i = last + 1;
            continue;
        }
        separate(false);
        draft += lines[i].empty() ? u"|" : u"| " + lines[i];
        draft += u'\n';
        ++i;
    }
    return draft;
}

}  // namespace articles
