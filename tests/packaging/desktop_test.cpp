// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The files that tie the program to a Linux desktop: the menu entry must name
// what the program announces, the English texts must tell that the game speaks
// German, and the icons must show the program's board at every size the menus
// ask for.

#include "shell/StartUp.h"
#include "tests/support/TestApplication.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QTextStream>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The names the program gives itself at start-up, which the files must match.
class ProgramNames : public testing::Environment {
    void SetUp() override { NameTheProgram(); }
};
testing::Environment* const programNames = testing::AddGlobalTestEnvironment(new ProgramNames);

}  // namespace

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

// The untranslated texts of the AppStream metadata: its summary, and its
// description's paragraphs run together.
std::pair<QString, QString> MetadataInEnglish()
{
    QFile file(QStringLiteral(TERNIO_PACKAGING_SOURCE_DIR "/%1.metainfo.xml").arg(QGuiApplication::desktopFileName()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString summary, description;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.attributes().hasAttribute(QStringLiteral("xml:lang")))
            continue;
        if (xml.name() == u"summary")
            summary = xml.readElementText();
        else if (xml.name() == u"p")
            description += xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified() + u' ';
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return {summary, description};
}

// The languages the AppStream metadata says the game speaks.
QStringList MetadataLanguages()
{
    QFile file(QStringLiteral(TERNIO_PACKAGING_SOURCE_DIR "/%1.metainfo.xml").arg(QGuiApplication::desktopFileName()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QStringList languages;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"lang")
            languages << xml.readElementText();
    languages.sort();
    return languages;
}

// Catches a translation built into the game that a software centre would not
// list, and an English text a user reads before installing, in the menu or in
// a software centre, that still says the game speaks German alone.
TEST(DesktopEntryTest, TextsNameTheLanguagesTheGameSpeaks)
{
    QStringList spoken = TranslatedLanguages() << QStringLiteral("de");
    spoken.sort();
    EXPECT_EQ(MetadataLanguages(), spoken);
    const auto [summary, description] = MetadataInEnglish();
    const std::pair<const char*, QString> texts[] = {
        {"the menu entry's comment", ReadDesktopEntry().values.value(QStringLiteral("Comment"))},
        {"the metadata's summary", summary},
    };
    for (const auto& [where, text] : texts)
        EXPECT_FALSE(text.contains(u"German")) << where << ": " << text.toStdString();
    EXPECT_TRUE(description.contains(u"speaks English and German")) << description.toStdString();
}

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

QImage HicolorIcon(int size)
{
    return QImage(QStringLiteral(TERNIO_PACKAGING_DIR "/hicolor/%1x%1/apps/%2.png")
                      .arg(size)
                      .arg(QGuiApplication::desktopFileName()));
}

bool IsBlack(QRgb pixel)
{
    return pixel == qRgba(0, 0, 0, 255);
}

bool IsInk(QRgb pixel)
{
    return qAlpha(pixel) == 255 && qGray(pixel) < 128;
}

// The runs of lines that are black across the whole of `area`, as (first,
// length): columns, or rows when `rows` is set.
std::vector<std::pair<int, int>> BlackRuns(const QImage& image, const QRect& area, bool rows)
{
    std::vector<std::pair<int, int>> runs;
    const auto [first, last] = rows ? std::pair(area.top(), area.bottom()) : std::pair(area.left(), area.right());
    const auto [from, to] = rows ? std::pair(area.left(), area.right()) : std::pair(area.top(), area.bottom());
    for (int a = first; a <= last; ++a) {
        bool black = true;
        for (int b = from; b <= to && black; ++b)
            black = IsBlack(rows ? image.pixel(b, a) : image.pixel(a, b));
        if (!black)
            continue;
        if (!runs.empty() && runs.back().first + runs.back().second == a)
            ++runs.back().second;
        else
            runs.emplace_back(a, 1);
    }
    return runs;
}

// The board as an icon shows it: the area it covers, every pixel that is not
// wholly clear, and the cells and bars in it.
struct Board {
    QRect area;
    int cell = 0;
    int bar = 0;

    // Cells 0 to 8, row by row from the top left.
    QRect Cell(int n) const
    {
        return {area.left() + n % 3 * (cell + bar), area.top() + n / 3 * (cell + bar), cell, cell};
    }
};

// Reads the board off an icon; fails the test where it is no board of three
// equal cells between two bars of one width, across and down alike.
std::optional<Board> FindBoard(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                area |= QRect(x, y, 1, 1);
    const auto columns = BlackRuns(image, area, false);
    const auto rows = BlackRuns(image, area, true);
    if (columns.size() != 2 || rows.size() != 2) {
        ADD_FAILURE() << "expected two bars across and two down, found " << rows.size() << " and " << columns.size();
        return std::nullopt;
    }
    const Board board{area, columns[0].first - area.left(), columns[0].second};
    for (const auto& [runs, origin] : {std::pair(columns, area.left()), std::pair(rows, area.top())}) {
        EXPECT_EQ(runs[0], std::pair(origin + board.cell, board.bar));
        EXPECT_EQ(runs[1], std::pair(origin + 2 * board.cell + board.bar, board.bar));
    }
    EXPECT_EQ(area.size(), QSize(3 * board.cell + 2 * board.bar, 3 * board.cell + 2 * board.bar));
    return board;
}

// Catches a missing size, an icon drawn as an opaque square, a board shifted
// or of unequal cells, and bars blurred by falling between pixels.
TEST(HicolorIconTest, EverySizeIsASharpBoardOnAClearBackground)
{
    for (const int size : kIconSizes) {
        SCOPED_TRACE(size);
        const QImage image = HicolorIcon(size);
        ASSERT_FALSE(image.isNull()) << "no icon of this size";
        ASSERT_EQ(image.size(), QSize(size, size));
        for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << ::testing::PrintToString(corner);

        const std::optional<Board> board = FindBoard(image);
        ASSERT_TRUE(board);
        const int margin = board->area.left();
        EXPECT_EQ(board->area, QRect(margin, margin, size - 2 * margin, size - 2 * margin)) << "not centred";

        // Across the last pixels of the top row of cells, and down those of the
        // left column, nothing but the bars' black and the cells' white: a bar
        // that falls between pixels leaves grey beside it.
        const int inCells = margin + board->cell - 1;
        for (int a = board->area.left(); a <= board->area.right(); ++a)
            for (const QPoint point : {QPoint(a, inCells), QPoint(inCells, a)}) {
                const QRgb pixel = image.pixel(point);
                EXPECT_TRUE(IsBlack(pixel) || pixel == qRgba(255, 255, 255, 255))
                    << "pixel " << ::testing::PrintToString(point) << " is " << QColor::fromRgba(pixel).name(QColor::HexArgb).toStdString();
            }
    }
}

// Catches marks missing, swapped or in the wrong cells: crosses in cells 1, 3,
// 5 and 9, completing the diagonal, rings in the others. A cross puts ink at
// its cell's centre, a ring above an empty centre.
TEST(HicolorIconTest, MarksAreWhereTheGameShowsThem)
{
    for (const int size : {24, 32, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage image = HicolorIcon(size);
        const std::optional<Board> board = FindBoard(image);
        ASSERT_TRUE(board);
        std::string marks;
        for (int n = 0; n < 9; ++n) {
            const QRect cell = board->Cell(n);
            const int middle = cell.left() + board->cell / 2;
            bool inkAbove = false;
            for (int y = cell.top(); y <= cell.top() + board->cell * 3 / 10; ++y)
                inkAbove = inkAbove || IsInk(image.pixel(middle, y));
            const bool inkAtCentre = IsInk(image.pixel(middle, cell.top() + board->cell / 2));
            marks += inkAtCentre && !inkAbove ? 'X' : !inkAtCentre && inkAbove ? 'O' : '?';
        }
        EXPECT_EQ(marks, "XOX" "OXO" "OOX");
    }
}

}  // namespace
