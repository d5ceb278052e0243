#include "PictureRules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ExifReader.h"
#include "LogoFormat.h"

namespace pictures {
namespace {

using Faults = std::vector<std::string>;

std::string n(std::size_t value) { return std::to_string(value); }
std::string n(int value) { return std::to_string(value); }

bool startsWith(const std::vector<std::uint8_t>& data, const char* signature, std::size_t size) {
    return data.size() >= size && std::memcmp(data.data(), signature, size) == 0;
}

bool isJfif(const AppSegment& app) { return app.n == 0 && startsWith(app.data, "JFIF\0", 5); }
bool isExif(const AppSegment& app) { return app.n == 1 && startsWith(app.data, "Exif\0\0", 6); }
bool isAdobe(const AppSegment& app) { return app.n == 14 && startsWith(app.data, "Adobe", 5); }

// What page pictures and the logo share: 8-bit 4:2:0 YCbCr with two tables,
// and none of the segments that neither may have.
void checkCommon(const JpegLayout& layout, Faults& faults) {
    if (layout.frameCount != 1) faults.push_back("expected one frame header, found " + n(layout.frameCount));
    if (layout.precision != 8) faults.push_back("sample precision is " + n(layout.precision) + " bits, expected 8");

    static constexpr int kSampling[3][3] = {{1, 2, 2}, {2, 1, 1}, {3, 1, 1}};  // id, h, v
    const auto& c = layout.components;
    if (c.size() != 3 || c[0].id != 1 || c[1].id != 2 || c[2].id != 3) {
        faults.push_back("expected 3 components with identifiers 1, 2, 3");
    } else {
        for (std::size_t i = 0; i < 3; ++i) {
            if (c[i].h != kSampling[i][1] || c[i].v != kSampling[i][2])
                faults.push_back("component " + n(c[i].id) + " is sampled " + n(c[i].h) + "x" + n(c[i].v) +
                                 ", expected " + n(kSampling[i][1]) + "x" + n(kSampling[i][2]));
            const int table = i == 0 ? 0 : 1;
            if (c[i].quantTable != table)
                faults.push_back("component " + n(c[i].id) + " uses quantisation table " + n(c[i].quantTable) +
                                 ", expected " + n(table));
        }
    }

    const auto& q = layout.quantTables;
    const bool tablesRight = q.size() == 2 && q[0].id == 0 && q[1].id == 1 && q[0].precision == 0 && q[1].precision == 0;
    if (!tablesRight)
        faults.push_back("expected two 8-bit quantisation tables 0 and 1, found " + n(q.size()) + " definitions");

    if (layout.restartIntervals > 0) faults.push_back("restart interval defined");
    if (layout.comments > 0) faults.push_back("comment segment present");
    for (const int marker : layout.otherMarkers) {
        char text[40];
        std::snprintf(text, sizeof text, "unexpected marker %02X", marker);
        faults.push_back(text);
    }
    if (layout.bytesAfterEnd > 0) faults.push_back(n(layout.bytesAfterEnd) + " bytes after the end-of-image marker");
}

// JFIF 1.01 as the first application segment, at the given density, no thumbnail.
void checkJfif(const JpegLayout& layout, const std::vector<int>& densities, Faults& faults) {
    if (layout.apps.empty() || !isJfif(layout.apps.front())) {
        faults.push_back("no JFIF segment first");
        return;
    }
    const auto& d = layout.apps.front().data;
    // | "JFIF\0" | major | minor | units | Xdensity:u16 | Ydensity:u16 | Xthumb | Ythumb | thumbnail |
    if (d.size() < 14) {
        faults.push_back("JFIF segment too short");
        return;
    }
    if (d[5] != 1 || d[6] != 1) {
        char text[48];
        std::snprintf(text, sizeof text, "JFIF version %d.%02d, expected 1.01", d[5], d[6]);
        faults.push_back(text);
    }
    const int x = d[8] << 8 | d[9], y = d[10] << 8 | d[11];
    const bool densityRight =
        d[7] == 1 && x == y && std::find(densities.begin(), densities.end(), x) != densities.end();
    if (!densityRight) {
        std::string wanted;
        for (const int dpi : densities) wanted += (wanted.empty() ? "" : " or ") + n(dpi);
        faults.push_back("JFIF density " + n(x) + "x" + n(y) + " in unit " + n(int{d[7]}) + ", expected " + wanted +
                         " dots per inch");
    }
    if (d[12] != 0 || d[13] != 0 || d.size() != 14) faults.push_back("JFIF segment holds a thumbnail");
}

void reportOtherApps(const JpegLayout& layout, bool exifAllowed, Faults& faults) {
    for (std::size_t i = 0; i < layout.apps.size(); ++i) {
        const AppSegment& app = layout.apps[i];
        if (i == 0 && isJfif(app)) continue;
        if (exifAllowed && isExif(app)) continue;
        if (isAdobe(app)) faults.push_back("Adobe segment present");
        else faults.push_back("unexpected APP" + n(app.n) + " segment");
    }
}

}  // namespace

std::vector<std::string> checkPageStructure(const JpegLayout& layout) {
    Faults faults;
    if (layout.frameMarker != 0xC0) {
        char text[64];
        std::snprintf(text, sizeof text, "frame is SOF%d, expected SOF0 (baseline)", layout.frameMarker - 0xC0);
        faults.push_back(text);
    }
    checkCommon(layout, faults);

    if (layout.scans.size() != 1) {
        faults.push_back("expected one scan, found " + n(layout.scans.size()));
    } else {
        const ScanHeader& s = layout.scans.front();
        if (s.components != std::vector<int>{1, 2, 3} || s.ss != 0 || s.se != 63 || s.ah != 0 || s.al != 0)
            faults.push_back("the scan is not one sequential scan of components 1, 2, 3");
    }
    const auto& h = layout.huffmanTables;
    const auto dc = std::count_if(h.begin(), h.end(), [](const HuffmanDefinition& t) { return t.tableClass == 0; });
    const int before = layout.scans.empty() ? 0 : layout.scans.front().huffmanDefinitionsBefore;
    if (h.size() != 4 || dc != 2 || before != 4)
        faults.push_back("expected 4 Huffman tables (2 DC, 2 AC) before the scan, found " + n(h.size()) + " (" +
                         n(static_cast<std::size_t>(dc)) + " DC) with " + n(before) + " before it");

    checkJfif(layout, {96, 72}, faults);
    reportOtherApps(layout, false, faults);
    return faults;
}

std::vector<std::string> checkLogoStructure(const JpegLayout& layout) {
    Faults faults;
    if (layout.frameMarker != 0xC2) {
        char text[64];
        std::snprintf(text, sizeof text, "frame is SOF%d, expected SOF2 (progressive)", layout.frameMarker - 0xC0);
        faults.push_back(text);
    }
    checkCommon(layout, faults);

    const auto& scans = layout.scans;
    if (scans.size() != 10) faults.push_back("expected 10 scans, found " + n(scans.size()));
    if (std::none_of(scans.begin(), scans.end(), [](const ScanHeader& s) { return s.ss > 0; }))
        faults.push_back("no scan selects AC coefficients (no spectral selection)");
    if (std::none_of(scans.begin(), scans.end(), [](const ScanHeader& s) { return s.ah > 0; }))
        faults.push_back("no refinement scan (no successive approximation)");
    if (layout.huffmanTables.size() != 10)
        faults.push_back("expected 10 Huffman table definitions, found " + n(layout.huffmanTables.size()));
    if (std::none_of(scans.begin() + (scans.empty() ? 0 : 1), scans.end(),
                     [](const ScanHeader& s) { return s.huffmanDefinitionsBefore > 0; }))
        faults.push_back("no Huffman table is defined between the scans");

    checkJfif(layout, {kLogoDotsPerInch}, faults);
    reportOtherApps(layout, true, faults);
    const auto exif = std::find_if(layout.apps.begin(), layout.apps.end(), isExif);
    if (exif == layout.apps.end()) {
        faults.push_back("no Exif segment");
    } else {
        if (exif->lengthField != kLogoExifSegmentLength)
            faults.push_back("Exif segment length is " + n(exif->lengthField) + ", expected " + n(kLogoExifSegmentLength));
        const auto tags = readExifTags(exif->data);
        if (!tags) {
            faults.push_back("Exif segment is not a readable Exif structure");
        } else {
            const auto has = [&](std::uint16_t tag) { return std::find(tags->begin(), tags->end(), tag) != tags->end(); };
            if (!has(0x013B)) faults.push_back("Exif segment has no Artist tag");
            if (!has(0x9003)) faults.push_back("Exif segment has no DateTimeOriginal tag");
        }
        if (std::count_if(layout.apps.begin(), layout.apps.end(), isExif) > 1) faults.push_back("more than one Exif segment");
    }
    return faults;
}

}  // namespace pictures
