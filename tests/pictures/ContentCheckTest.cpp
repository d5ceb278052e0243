#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentCheck.h"
#include "ExactSize.h"
#include "Fixtures.h"
#include "catalogue/Catalogue.h"

namespace pictures::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(PictureFile, ReportsSizeCountAndDecodeFaults) {
    Bytes file = goodPageFile();
    EXPECT_THAT(checkPictureFile(file, {false, 32, 24, file.size()}), IsEmpty());
    EXPECT_THAT(checkPictureFile(file, {false, 33, 24, file.size() + 1}),
                ElementsAre("holds " + std::to_string(file.size()) + " bytes, expected " + std::to_string(file.size() + 1),
                            "is 32x24, expected 33x24"));
    file.resize(file.size() - 40);
    EXPECT_THAT(checkPictureFile(file, {false, 32, 24, file.size()}),
                Contains(HasSubstr("libjpeg warns")));
}

// A content folder with the real catalogue and only the pictures a case writes.
class ScratchContent : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brisamol-pictures-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "pictures");
        fs::copy_file(fs::path(BRISAMOL_CONTENT_DIR) / "catalogue.tsv", dir_ / "catalogue.tsv");
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write(int page, const Bytes& bytes) {
        std::ofstream(catalogue::picturePath(dir_, page), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Page 6's picture (460 x 133, 24,270 bytes), which page 11 repeats.
    static Bytes pageSix(std::uint32_t seed) {
        return encodeExactSize(speckledImage(460, 133, seed), 24270, EncodeOptions{}).bytes;
    }

    fs::path dir_;
};

TEST_F(ScratchContent, PassesSharedPicturesThatMatch) {
    const Bytes six = pageSix(1);
    write(6, six);
    write(11, six);
    const ContentReport report = checkContent(dir_);
    EXPECT_THAT(report.errors, IsEmpty());
    EXPECT_THAT(report.summary, ElementsAre("pages: 2 of 57 present, 48,540 of 1,620,369 bytes",
                                            "distinct pictures: 1 of 50 present, 24,270 of 1,460,151 bytes",
                                            "logo: absent, 0 of 5,525 bytes"));
}

TEST_F(ScratchContent, ReportsSharedPicturesThatDifferOrAreMissing) {
    write(6, pageSix(1));
    EXPECT_THAT(checkContent(dir_).errors,
                ElementsAre("11.jpg and 06.jpg share a picture, but only one of them is present"));
    write(11, pageSix(2));
    EXPECT_THAT(checkContent(dir_).errors, ElementsAre("11.jpg and 06.jpg share a picture, but their bytes differ"));
}

TEST_F(ScratchContent, NamesTheFileOfEachFault) {
    write(3, goodPageFile());
    EXPECT_THAT(checkContent(dir_).errors, Contains("03.jpg is 32x24, expected 399x300"));
}

TEST(RealContent, EveryPicturePresentPasses) {
    const ContentReport report = checkContent(BRISAMOL_CONTENT_DIR);
    EXPECT_THAT(report.errors, IsEmpty());
}

}  // namespace
}  // namespace pictures::testing
