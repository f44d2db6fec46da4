// The files that tie the program to a Linux desktop: the menu entry must name
// what the program announces, and the icons must show the program's board at
// every size the menus ask for.

#include "tests/support/TestApplication.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The menu entry as the build configured it: its file name and its keys.
struct DesktopEntry {
    QString id;
    QHash<QString, QString> values;
};

DesktopEntry ReadDesktopEntry()
{
    const QFileInfoList files = QDir(QStringLiteral(TERNIO_PACKAGING_DIR))
                                    .entryInfoList({QStringLiteral("*.desktop")}, QDir::Files);
    if (files.size() != 1) {
        ADD_FAILURE() << "expected one menu entry in " << TERNIO_PACKAGING_DIR << ", found " << files.size();
        return {};
    }
    DesktopEntry entry{files[0].completeBaseName(), {}};
    QFile file(files[0].filePath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (const qsizetype equals = line.indexOf(u'='); equals > 0)
            entry.values.insert(line.left(equals), line.mid(equals + 1));
    }
    return entry;
}

// Catches a renamed entry, window class or icon that no longer matches the
// program, so the dock would show its windows apart from the menu entry.
TEST(DesktopEntryTest, NamesWhatTheProgramAnnounces)
{
    const DesktopEntry entry = ReadDesktopEntry();
    EXPECT_EQ(entry.id, QGuiApplication::desktopFileName());
    EXPECT_EQ(entry.values.value(QStringLiteral("StartupWMClass")), QCoreApplication::applicationName());
    EXPECT_EQ(entry.values.value(QStringLiteral("Icon")), entry.id);
}

QImage HicolorIcon(int size)
{
    return QImage(QStringLiteral(TERNIO_PACKAGING_DIR "/hicolor/%1x%1/apps/%2.png")
                      .arg(size)
                      .arg(QGuiApplication::desktopFileName()));
}

// The runs of all-black lines across the image, as (first, length): columns,
// or rows when `rows` is set.
std::vector<std::pair<int, int>> BlackRuns(const QImage& image, bool rows)
{
    std::vector<std::pair<int, int>> runs;
    for (int a = 0; a < image.width(); ++a) {
        bool black = true;
        for (int b = 0; b < image.height() && black; ++b)
            black = (rows ? image.pixel(b, a) : image.pixel(a, b)) == qRgb(0, 0, 0);
        if (!black)
            continue;
        if (!runs.empty() && runs.back().first + runs.back().second == a)
            ++runs.back().second;
        else
            runs.emplace_back(a, 1);
    }
    return runs;
}

// Catches a missing size, a blurred or transparent icon, and a board whose
// cells come out of unequal size when drawn for a size that is no multiple.
TEST(HicolorIconTest, EverySizeIsACrispBoardOfThreeEqualCells)
{
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage image = HicolorIcon(size);
        ASSERT_FALSE(image.isNull()) << "no icon of this size";
        ASSERT_EQ(image.size(), QSize(size, size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                ASSERT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255))
                    << "pixel (" << x << ", " << y << ") is " << QColor::fromRgba(pixel).name(QColor::HexArgb).toStdString();
            }

        // Two bars of one width across and two down, the same, with three
        // cells of one width between them.
        const auto bars = BlackRuns(image, false);
        EXPECT_EQ(BlackRuns(image, true), bars);
        ASSERT_EQ(bars.size(), 2u);
        const auto [cell, bar] = bars[0];
        EXPECT_EQ(bars[1], std::make_pair(2 * cell + bar, bar));
        EXPECT_EQ(3 * cell + 2 * bar, size);
    }
}

// Catches scaling that smooths or shifts the picture: the large icons must be
// the program's own 32-pixel picture with each pixel repeated.
TEST(HicolorIconTest, MultiplesRepeatEachPixelOfTheProgramsPicture)
{
    const QImage picture(QStringLiteral(TERNIO_RESOURCES_DIR "/ternio.png"));
    ASSERT_EQ(picture.size(), QSize(32, 32));
    for (const int factor : {1, 2, 4, 8}) {
        SCOPED_TRACE(factor);
        const QImage image = HicolorIcon(32 * factor).convertToFormat(picture.format());
        ASSERT_EQ(image.size(), picture.size() * factor);
        EXPECT_TRUE(image == picture.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}

}  // namespace
