// Holds every stored picture under a content folder to the catalogue and to
// the file structure the program relies on. Exits 1 on any fault.
//
//   picture_check CONTENT_DIR

#include <cstdio>
#include <exception>

#include "ContentCheck.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_check CONTENT_DIR\n");
        return 2;
    }
    try {
        const pictures::ContentReport report = pictures::checkContent(argv[1]);
        for (const std::string& line : report.summary) std::printf("%s\n", line.c_str());
        for (const std::string& error : report.errors) std::fprintf(stderr, "error: %s\n", error.c_str());
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "picture_check: %s\n", error.what());
        return 1;
    }
}
