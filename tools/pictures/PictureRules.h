#pragma once

#include <string>
#include <vector>

#include "MarkerWalk.h"

namespace pictures {

// The structure every stored picture must have, as its markers declare it.
// Each returns one message per fault found, empty when the file conforms;
// pixel size and byte count are the catalogue's business, not checked here.

// Page pictures: baseline, one scan, JFIF 1.01 at 96 or 72 dpi and nothing else.
std::vector<std::string> checkPageStructure(const JpegLayout& layout);

// The logo: progressive in 10 scans with refinement, Huffman tables between
// the scans, JFIF 1.01 at 300 dpi and the Exif segment.
std::vector<std::string> checkLogoStructure(const JpegLayout& layout);

}  // namespace pictures
