// Draws the program's icon and writes it as XPM source on standard output:
// the white capitals "БР" on a purple field, 32 x 32 pixels, every pixel
// opaque. The letters are built from rectangles and rounded rectangles in
// pixel coordinates; each pixel is sampled on a fine grid, and the share of
// samples inside a letter blends white over purple (the edge smoothing).
//
// Regenerate:
//   g++ -std=c++20 -O2 -o /tmp/make_icon tools/icon/make_icon.cpp
//   /tmp/make_icon > src/resources/MainIcon.xpm
//
// The outer edges of both letters lie on pixel boundaries, so the letter
// block covers whole pixels (columns 5..26, rows 7..24) and the margins
// stay pure purple; only the rounded bowls produce blended pixels.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kSize = 32;
constexpr int kSamples = 16;  // per axis, per pixel
constexpr int kLevels = 32;   // coverage is rounded to multiples of 1/kLevels

struct Rgb {
  int r, g, b;
  bool operator<(const Rgb& o) const {
    return std::tie(r, g, b) < std::tie(o.r, o.g, o.b);
  }
};

constexpr Rgb kField{153, 0, 153};
constexpr Rgb kInk{255, 255, 255};

// Axis-aligned box [x0, x1) x [y0, y1) whose right-hand corners are rounded
// with radius rr (the left-hand side joins a stem, so it stays square).
struct Box {
  double x0, y0, x1, y1, rr;
  bool contains(double x, double y) const {
    if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
    if (rr <= 0 || x < x1 - rr) return true;
    const double cx = x1 - rr;
    double cy;
    if (y < y0 + rr)
      cy = y0 + rr;
    else if (y >= y1 - rr)
      cy = y1 - rr;
    else
      return true;
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) < rr * rr;
  }
};

// A bowl: a rounded box with a rounded hole.
struct Ring {
  Box outer, inner;
  bool contains(double x, double y) const {
    return outer.contains(x, y) && !inner.contains(x, y);
  }
};

// Stroke weight 3 px, letters 10 px wide with a 2 px gap, 18 px tall.
constexpr double kTop = 7, kBottom = 25, kStroke = 3;

bool inLetters(double x, double y) {
  // Б: stem, top bar, lower bowl.
  const Box bStem{5, kTop, 5 + kStroke, kBottom, 0};
  const Box bBar{5, kTop, 15, kTop + kStroke, 0};
  const Ring bBowl{{5, 14, 15, kBottom, 4.5}, {5 + kStroke, 14 + kStroke, 15 - kStroke, kBottom - kStroke, 2}};
  // Р: stem and upper bowl.
  const Box pStem{17, kTop, 17 + kStroke, kBottom, 0};
  const Ring pBowl{{17, kTop, 27, 18, 4.5}, {17 + kStroke, kTop + kStroke, 27 - kStroke, 18 - kStroke, 2}};
  return bStem.contains(x, y) || bBar.contains(x, y) || bBowl.contains(x, y) ||
         pStem.contains(x, y) || pBowl.contains(x, y);
}

Rgb blend(int level) {
  auto mix = [level](int a, int b) {
    return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(level) / kLevels));
  };
  return {mix(kField.r, kInk.r), mix(kField.g, kInk.g), mix(kField.b, kInk.b)};
}

}  // namespace

int main() {
  std::vector<int> level(kSize * kSize);
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          if (inLetters(px + (sx + 0.5) / kSamples, py + (sy + 0.5) / kSamples)) ++hits;
      level[py * kSize + px] =
          static_cast<int>(std::lround(static_cast<double>(hits) * kLevels / (kSamples * kSamples)));
    }

  // Palette: field first, ink second, then the blends from dark to light.
  std::vector<int> used(level);
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  std::stable_partition(used.begin(), used.end(), [](int l) { return l == 0 || l == kLevels; });
  if (used.size() >= 2 && used[0] == kLevels) std::swap(used[0], used[1]);

  const std::string keys = ".#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::map<int, char> key;
  for (std::size_t i = 0; i < used.size(); ++i) key[used[i]] = keys.at(i);

  std::printf("/* XPM */\n");
  std::printf("/* The program's icon: white \"БР\" on purple. Written by tools/icon/make_icon.cpp. */\n");
  std::printf("static const char* const MAINICON_xpm[] = {\n");
  std::printf("\"%d %d %zu 1\",\n", kSize, kSize, used.size());
  for (int l : used) {
    const Rgb c = blend(l);
    std::printf("\"%c c #%02X%02X%02X\",\n", key[l], c.r, c.g, c.b);
  }
  for (int py = 0; py < kSize; ++py) {
    std::string row;
    for (int px = 0; px < kSize; ++px) row += key[level[py * kSize + px]];
    std::printf("\"%s\"%s\n", row.c_str(), py + 1 < kSize ? "," : "");
  }
  std::printf("};\n");
  return 0;
}
