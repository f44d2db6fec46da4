// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The icon files are generated once and committed, so nothing in the build
// would notice a damaged or hand-edited copy. These tests read the bytes
// themselves (old Windows shells are picky about the exact layout) and then
// make sure Qt, which shows the icon at run time, sees the same picture.

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 32;
constexpr std::size_t kFileSize = 766;
constexpr std::size_t kImageOffset = 22;
constexpr std::size_t kPaletteOffset = kImageOffset + 40;
constexpr std::size_t kColourOffset = kPaletteOffset + 16 * 4;
constexpr std::size_t kColourRowBytes = kSize / 2;
constexpr std::size_t kMaskOffset = kColourOffset + kColourRowBytes * kSize;
constexpr std::size_t kMaskRowBytes = kSize / 8;

// Top row first. Crosses in cells 1, 3, 5 and 9, rings in the others.
const std::array<const char*, kSize> kExpectedPicture = {
    "........####........####........",
    ".#....#.####..####..####.#....#.",
    "..#..#..####.#....#.####..#..#..",
    "...##...####.#....#.####...##...",
    "...##...####.#....#.####...##...",
    "..#..#..####.#....#.####..#..#..",
    ".#....#.####..####..####.#....#.",
    "........####........####........",
    "################################",
    "################################",
    "################################",
    "################################",
    "........####........####........",
    "..####..####.#....#.####..####..",
    ".#....#.####..#..#..####.#....#.",
    ".#....#.####...##...####.#....#.",
    ".#....#.####...##...####.#....#.",
    ".#....#.####..#..#..####.#....#.",
    "..####..####.#....#.####..####..",
    "........####........####........",
    "################################",
    "################################",
    "################################",
    "################################",
    "........####........####........",
    "..####..####..####..####.#....#.",
    ".#....#.####.#....#.####..#..#..",
    ".#....#.####.#....#.####...##...",
    ".#....#.####.#....#.####...##...",
    ".#....#.####.#....#.####..#..#..",
    "..####..####..####..####.#....#.",
    "........####........####........",
};

std::string expectedPicture()
{
    std::string picture;
    for (const char* row : kExpectedPicture) {
        picture += row;
        picture += '\n';
    }
    return picture;
}

std::string resourcePath(const char* name)
{
    return std::string(TERNIO_RESOURCES_DIR) + "/" + name;
}

std::vector<std::uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian, as every field in the file is. at() turns a short file into a
// test failure instead of a read past the end.
std::uint32_t readLe(const std::vector<std::uint8_t>& bytes, std::size_t offset, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | bytes.at(offset + static_cast<std::size_t>(i));
    return value;
}

class IcoBytes : public ::testing::Test {
protected:
    void SetUp() override
    {
        bytes = readFile(resourcePath("Ternio.ico"));
        ASSERT_EQ(bytes.size(), kFileSize) << "missing or wrong-sized Ternio.ico";
    }

    // Palette index of a pixel counted from the top left; the bitmap itself is
    // stored bottom-up with the left pixel in the high nibble.
    int pixelIndex(int x, int y) const
    {
        const std::size_t row = static_cast<std::size_t>(kSize - 1 - y);
        const std::uint8_t byte =
            bytes.at(kColourOffset + row * kColourRowBytes + static_cast<std::size_t>(x / 2));
        return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
    }

    std::vector<std::uint8_t> bytes;
};

struct Field {
    const char* name;
    std::size_t offset;
    int width;
    std::uint32_t expected;
};

TEST_F(IcoBytes, HeaderDirectoryAndBitmapFields)
{
    const Field fields[] = {
        {"header reserved", 0, 2, 0},
        {"header type (icon)", 2, 2, 1},
        {"header image count", 4, 2, 1},
        {"entry width", 6, 1, 32},
        {"entry height", 7, 1, 32},
        {"entry colour count", 8, 1, 16},
        {"entry reserved", 9, 1, 0},
        {"entry planes", 10, 2, 1},
        {"entry bit count", 12, 2, 4},
        {"entry bytes in resource", 14, 4, 744},
        {"entry image offset", 18, 4, kImageOffset},
        {"bitmap header size", 22, 4, 40},
        {"bitmap width", 26, 4, 32},
        {"bitmap height (colour + mask)", 30, 4, 64},
        {"bitmap planes", 34, 2, 1},
        {"bitmap bit count", 36, 2, 4},
        {"bitmap compression", 38, 4, 0},
        {"bitmap image size", 42, 4, 640},
        {"bitmap x pixels per metre", 46, 4, 0},
        {"bitmap y pixels per metre", 50, 4, 0},
        {"bitmap colours used", 54, 4, 0},
        {"bitmap important colours", 58, 4, 0},
    };
    for (const Field& field : fields)
        EXPECT_EQ(readLe(bytes, field.offset, field.width), field.expected) << field.name;

    // The directory must describe exactly the image that follows it.
    EXPECT_EQ(readLe(bytes, 18, 4) + readLe(bytes, 14, 4), kFileSize);
    EXPECT_EQ(kMaskOffset + kMaskRowBytes * kSize, kFileSize);
}

TEST_F(IcoBytes, PaletteIsTheStandardSixteenColours)
{
    struct Colour {
        const char* name;
        std::uint8_t r, g, b;
    };
    const Colour palette[16] = {
        {"black", 0x00, 0x00, 0x00},  {"maroon", 0x80, 0x00, 0x00}, {"green", 0x00, 0x80, 0x00},
        {"olive", 0x80, 0x80, 0x00},  {"navy", 0x00, 0x00, 0x80},   {"purple", 0x80, 0x00, 0x80},
        {"teal", 0x00, 0x80, 0x80},   {"silver", 0xC0, 0xC0, 0xC0}, {"gray", 0x80, 0x80, 0x80},
        {"red", 0xFF, 0x00, 0x00},    {"lime", 0x00, 0xFF, 0x00},   {"yellow", 0xFF, 0xFF, 0x00},
        {"blue", 0x00, 0x00, 0xFF},   {"fuchsia", 0xFF, 0x00, 0xFF}, {"aqua", 0x00, 0xFF, 0xFF},
        {"white", 0xFF, 0xFF, 0xFF},
    };
    for (std::size_t i = 0; i < 16; ++i) {
        const std::size_t at = kPaletteOffset + 4 * i;
        SCOPED_TRACE(::testing::Message() << "palette entry " << i << " (" << palette[i].name << ")");
        // Stored as RGBQUAD: blue first, then a zero reserved byte.
        EXPECT_EQ(bytes.at(at + 0), palette[i].b);
        EXPECT_EQ(bytes.at(at + 1), palette[i].g);
        EXPECT_EQ(bytes.at(at + 2), palette[i].r);
        EXPECT_EQ(bytes.at(at + 3), 0);
    }
}

TEST_F(IcoBytes, MaskLeavesEveryPixelOpaque)
{
    for (std::size_t i = kMaskOffset; i < kFileSize; ++i)
        EXPECT_EQ(bytes.at(i), 0) << "mask byte " << (i - kMaskOffset) << " sets transparent pixels";
}

TEST_F(IcoBytes, UsesOnlyBlackAndWhite)
{
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int index = pixelIndex(x, y);
            EXPECT_TRUE(index == 0 || index == 15)
                << "pixel (" << x << ", " << y << ") uses palette index " << index;
        }
}

TEST_F(IcoBytes, PictureIsTheBoard)
{
    std::string picture;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int index = pixelIndex(x, y);
            picture += index == 0 ? '#' : index == 15 ? '.' : '?';
        }
        picture += '\n';
    }
    EXPECT_EQ(picture, expectedPicture());
}

// What the user actually sees comes through Qt's decoders, which may read the
// mask or the row order differently from the parser above.
std::string decodedPicture(const QImage& image)
{
    std::string picture;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            picture += pixel == qRgba(0, 0, 0, 255)       ? '#'
                       : pixel == qRgba(255, 255, 255, 255) ? '.'
                                                            : '?';
        }
        picture += '\n';
    }
    return picture;
}

TEST(IconThroughQt, DecodesToTheBoard)
{
    for (const char* name : {"Ternio.ico", "ternio.png"}) {
        SCOPED_TRACE(name);
        const QImage image(QString::fromStdString(resourcePath(name)));
        ASSERT_FALSE(image.isNull()) << "Qt could not decode the file (image plugin missing?)";
        EXPECT_EQ(image.width(), kSize);
        EXPECT_EQ(image.height(), kSize);
        EXPECT_EQ(decodedPicture(image), expectedPicture());
    }
}

}  // namespace
