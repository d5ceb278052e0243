#include <gtest/gtest.h>

#include <random>

#include "FakeHost.h"
#include "form_writer/FormDescription.h"
#include "vcl/Image.h"

using namespace vcl;

namespace {

// The shipped window's structure without its articles and pictures: every
// kind of record and value the reader meets, in a few kilobytes.
std::vector<std::uint8_t> structureOnly() {
    form_writer::Content content;
    content.catalogue = catalogue::readCatalogue(BRISAMOL_CONTENT_DIR "/catalogue.tsv");
    content.articles.resize(content.catalogue.topics.size());
    content.pictures.resize(content.catalogue.topics.size());
    content.articles[3] = std::vector<std::u16string>{u"строка", u"", u"line"};
    return form_writer::writeFormDescription(content);
}

// A damaged description ends in an error of the reader's own kinds, or reads:
// never a crash, a read past the end or a hang (the sanitizers watch).
TEST(ReaderFuzz, DamagedDescriptionsFailCleanly) {
    registerJpegGraphic();
    const auto original = structureOnly();
    std::mt19937 random(20261218);
    int failures = 0;
    for (int round = 0; round < 1500; ++round) {
        auto bytes = original;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes; ++i) {
            const std::size_t at = random() % bytes.size();
            switch (random() % 3) {
            case 0: bytes[at] = static_cast<std::uint8_t>(random()); break;
            case 1: bytes.erase(bytes.begin() + static_cast<long>(at)); break;
            default: bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<std::uint8_t>(random())); break;
            }
        }
        FixtureForm::description = bytes;
        FakeHost host;
        TApplication application(host, host);
        try {
            application.createForm<FixtureForm>(Form1);
            application.destroyForms();
        } catch (const Exception&) {
            ++failures;
            EXPECT_EQ(Form1, nullptr);
        }
        Form1 = nullptr;
    }
    EXPECT_GT(failures, 0);
}

}  // namespace
