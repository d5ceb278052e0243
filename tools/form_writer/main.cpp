// Writes the window description from content/ for the build to embed.
#include <cstdio>
#include <fstream>

#include "form_writer/FormDescription.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    try {
        const auto content = form_writer::loadContent(argv[1]);
        const auto bytes = form_writer::writeFormDescription(content);
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "form_writer: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "form_writer: %s\n", error.what());
        return 1;
    }
    return 0;
}
