#include "vcl/Names.h"

namespace vcl::names {

const NameTable& colors() {
    static const NameTable table{
        // fixed colours, 0x00BBGGRR
        {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
        {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
        {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
        {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
        {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
        {"clNone", 0x1FFFFFFF}, {"clDefault", 0x20000000},
        // system colours: entries of the desktop's colour scheme
        {"clScrollBar", systemColor(0)}, {"clBackground", systemColor(1)}, {"clActiveCaption", systemColor(2)},
        {"clInactiveCaption", systemColor(3)}, {"clMenu", systemColor(4)}, {"clWindow", systemColor(5)},
        {"clWindowFrame", systemColor(6)}, {"clMenuText", systemColor(7)}, {"clWindowText", systemColor(8)},
        {"clCaptionText", systemColor(9)}, {"clActiveBorder", systemColor(10)}, {"clInactiveBorder", systemColor(11)},
        {"clAppWorkSpace", systemColor(12)}, {"clHighlight", systemColor(13)}, {"clHighlightText", systemColor(14)},
        {"clBtnFace", systemColor(15)}, {"clBtnShadow", systemColor(16)}, {"clGrayText", systemColor(17)},
        {"clBtnText", systemColor(18)}, {"clInactiveCaptionText", systemColor(19)}, {"clBtnHighlight", systemColor(20)},
        {"cl3DDkShadow", systemColor(21)}, {"cl3DLight", systemColor(22)}, {"clInfoText", systemColor(23)},
        {"clInfoBk", systemColor(24)}, {"clHotLight", systemColor(26)}, {"clGradientActiveCaption", systemColor(27)},
        {"clGradientInactiveCaption", systemColor(28)}, {"clMenuHighlight", systemColor(29)},
        {"clMenuBar", systemColor(30)}};
    return table;
}

const NameTable& charsets() {
    static const NameTable table{
        {"ANSI_CHARSET", 0},          {"DEFAULT_CHARSET", 1},   {"SYMBOL_CHARSET", 2},    {"MAC_CHARSET", 77},
        {"SHIFTJIS_CHARSET", 128},    {"HANGEUL_CHARSET", 129}, {"JOHAB_CHARSET", 130},   {"GB2312_CHARSET", 134},
        {"CHINESEBIG5_CHARSET", 136}, {"GREEK_CHARSET", 161},   {"TURKISH_CHARSET", 162}, {"VIETNAMESE_CHARSET", 163},
        {"HEBREW_CHARSET", 177},      {"ARABIC_CHARSET", 178},  {"BALTIC_CHARSET", 186},  {"RUSSIAN_CHARSET", 204},
        {"THAI_CHARSET", 222},        {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255}};
    return table;
}

const NameTable& align() {
    static const NameTable table{{"alNone", 0}, {"alTop", 1},    {"alBottom", 2}, {"alLeft", 3},
                                 {"alRight", 4}, {"alClient", 5}, {"alCustom", 6}};
    return table;
}

const NameTable& alignment() {
    static const NameTable table{{"taLeftJustify", 0}, {"taRightJustify", 1}, {"taCenter", 2}};
    return table;
}

const NameTable& bidiMode() {
    static const NameTable table{{"bdLeftToRight", 0}, {"bdRightToLeft", 1}, {"bdRightToLeftNoAlign", 2},
                                 {"bdRightToLeftReadingOnly", 3}};
    return table;
}

const NameTable& position() {
    static const NameTable table{{"poDesigned", 0},       {"poDefault", 1},       {"poDefaultPosOnly", 2},
                                 {"poDefaultSizeOnly", 3}, {"poScreenCenter", 4},  {"poDesktopCenter", 5},
                                 {"poMainFormCenter", 6},  {"poOwnerFormCenter", 7}};
    return table;
}

const NameTable& scrollStyle() {
    static const NameTable table{{"ssNone", 0}, {"ssHorizontal", 1}, {"ssVertical", 2}, {"ssBoth", 3}};
    return table;
}

const NameTable& fontStyle() {
    static const NameTable table{{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline},
                                 {"fsStrikeOut", fsStrikeOut}};
    return table;
}

const NameTable& fontPitch() {
    static const NameTable table{{"fpDefault", 0}, {"fpVariable", 1}, {"fpFixed", 2}};
    return table;
}

const NameTable& borderStyle() {
    static const NameTable table{{"bsNone", 0}, {"bsSingle", 1}};
    return table;
}

}  // namespace vcl::names
