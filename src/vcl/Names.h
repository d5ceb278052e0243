#pragma once

#include <cstdint>

#include "vcl/Properties.h"

namespace vcl {

// A colour: a fixed colour 0x00BBGGRR, or a system colour (an entry of the
// desktop's colour scheme, looked up when drawing) marked by the top byte.
using TColor = std::int32_t;
inline constexpr TColor kSystemColorFlag = static_cast<TColor>(0xFF000000u);
constexpr TColor systemColor(int index) { return kSystemColorFlag | index; }
constexpr bool isSystemColor(TColor color) { return (color & kSystemColorFlag) == kSystemColorFlag; }
constexpr int systemColorIndex(TColor color) { return color & 0xFF; }
constexpr TColor fixedColor(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

namespace colors {
inline constexpr TColor clBtnFace = systemColor(15);
inline constexpr TColor clWindowText = systemColor(8);
inline constexpr TColor clWindow = systemColor(5);
inline constexpr TColor clInfoBk = systemColor(24);
inline constexpr TColor clHighlight = systemColor(13);
inline constexpr TColor clHighlightText = systemColor(14);
inline constexpr TColor clLime = fixedColor(0, 255, 0);
inline constexpr TColor clBlue = fixedColor(0, 0, 255);
inline constexpr TColor clRed = fixedColor(255, 0, 0);
inline constexpr TColor clMoneyGreen = fixedColor(192, 220, 192);
inline constexpr TColor clBlack = fixedColor(0, 0, 0);
}  // namespace colors

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
enum class TPosition {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
    poMainFormCenter, poOwnerFormCenter
};
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TFontStyle : std::int32_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

inline constexpr std::int32_t DEFAULT_CHARSET = 1;
inline constexpr std::int32_t RUSSIAN_CHARSET = 204;

// The tables of names the stored description uses for these types.
namespace names {
const NameTable& colors();
const NameTable& charsets();
const NameTable& align();
const NameTable& alignment();
const NameTable& bidiMode();
const NameTable& position();
const NameTable& scrollStyle();
const NameTable& fontStyle();  // members carry their bit
const NameTable& fontPitch();
const NameTable& borderStyle();
}  // namespace names

}  // namespace vcl
