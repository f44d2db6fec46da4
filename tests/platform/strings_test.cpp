// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/Strings.h"

#include "platform/Controls.h"
#include "platform/Errors.h"
#include "tests/support/FifoReleaser.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LinkSwapper.h"
#include "tests/support/NamedCase.h"
#include "tests/support/Rounds.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WorkingDirectory.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QProcess>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <acl/libacl.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

QStringList LinesOf(const TStrings& strings)
{
    QStringList lines;
    for (int i = 0; i < strings.Count(); ++i)
        lines.append(strings.Strings(i));
    return lines;
}

QStringList Utf8Lines(const std::vector<const char*>& lines)
{
    QStringList result;
    for (const char* line : lines)
        result.append(QString::fromUtf8(line));
    return result;
}

// Runs action and checks that it raises exactly E with the given message.
template <class E, class Action>
void ExpectError(Action&& action, const QString& message)
{
    try {
        action();
        ADD_FAILURE() << "no error raised, expected: " << message.toStdString();
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), message);
    } catch (const Exception& e) {
        ADD_FAILURE() << "wrong error class, message: " << e.Message().toStdString();
    }
}

class StringsFiles : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    void TearDown() override { ResetTestApplication(); }

    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QString Directory() const { return dir_.path(); }

    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            return {};
        }
        return file.readAll();
    }

    QStringList Entries() const
    {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir dir_;
};

// --- SetText, Text, Strings ---------------------------------------------------

struct SplitCase : NamedCase {
    const char* text;
    std::vector<const char*> lines;
};


const SplitCase kSplitCases[] = {
    {"Empty", "", {}},
    {"OneLineWithoutBreak", "abc", {"abc"}},
    {"TrailingCrLfAddsNoLine", "abc\r\n", {"abc"}},
    {"CrLfAlone", "\r\n", {""}},
    {"LfAlone", "\n", {""}},
    {"CrAlone", "\r", {""}},
    {"EmptyLineBetweenCrLf", "a\r\n\r\nb", {"a", "", "b"}},
    {"LfThenCrAreTwoBreaks", "a\n\rb", {"a", "", "b"}},
    {"MixedBreaks", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
    {"TwoCrs", "\r\r", {"", ""}},
    {"TwoTrailingLfsKeepOneEmptyLine", "a\n\n", {"a", ""}},
    {"BlanksAndTabsKept", " a \t\r\n\tb ", {" a \t", "\tb "}},
    {"NonAsciiKept", "Spielstände\r\n€", {"Spielstände", "€"}},
};

class SetTextSplits : public testing::TestWithParam<SplitCase> {};

// Catches a wrong line split: a break counted twice or not at all, a trailing
// break turned into an empty line, blanks trimmed, old lines kept.
TEST_P(SetTextSplits, IntoLines)
{
    TStrings strings;
    strings.Add(QStringLiteral("alt"));
    strings.SetText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(LinesOf(strings), Utf8Lines(GetParam().lines));
}

INSTANTIATE_TEST_SUITE_P(Strings, SetTextSplits, testing::ValuesIn(kSplitCases),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// Catches a missing or different break after a line, the last one included, and
// text that SetText would not read back into the same lines.
TEST(Strings, TextEndsEveryLineWithCrLf)
{
    const struct {
        std::vector<const char*> lines;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{""}, "\r\n"},
        {{"3", "0", "12"}, "3\r\n0\r\n12\r\n"},
        {{"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {{"a", ""}, "a\r\n\r\n"},
    };
    for (const auto& c : cases) {
        TStrings strings;
        for (const char* line : c.lines)
            strings.Add(QString::fromUtf8(line));
        EXPECT_EQ(strings.Text(), QString::fromUtf8(c.text));

        TStrings reread;
        reread.SetText(strings.Text());
        EXPECT_EQ(LinesOf(reread), LinesOf(strings)) << c.text;
    }
}

// Catches Add inserting elsewhere than at the end, Clear leaving lines, and an
// index outside the lines reading memory or raising instead of giving "".
TEST(Strings, AddClearAndIndexing)
{
    TStrings strings;
    strings.Add(QStringLiteral("eins"));
    strings.Add(QString());
    strings.Add(QStringLiteral("drei"));
    ASSERT_EQ(strings.Count(), 3);
    EXPECT_EQ(LinesOf(strings), (QStringList{QStringLiteral("eins"), QString(), QStringLiteral("drei")}));
    EXPECT_EQ(strings[2], QStringLiteral("drei"));

    for (const int index : {-1, 3, 4, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_EQ(strings.Strings(index), QString()) << index;
        EXPECT_EQ(strings[index], QString()) << index;
    }

    strings.Clear();
    EXPECT_EQ(strings.Count(), 0);
    EXPECT_EQ(strings.Strings(0), QString());
    EXPECT_EQ(strings.Text(), QString());
}

// --- OnChange -----------------------------------------------------------------

// Catches a change that is not reported, or reported before the lines hold it.
TEST_F(StringsFiles, OnChangeFollowsEveryChange)
{
    const QString file = Path("fünf.txt");
    WriteBytes(file, "1\r\n2\r\n3\r\n4\r\n5\r\n");

    TStrings strings;
    std::vector<int> seen;
    strings.OnChange = [&] { seen.push_back(strings.Count()); };

    strings.Add(QStringLiteral("a"));
    strings.Add(QStringLiteral("b"));
    strings.Clear();
    strings.SetText(QStringLiteral("x\ny\nz"));
    strings.LoadFromFile(file);

    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 3, 5}));
}

// --- LoadFromFile ---------------------------------------------------------------

struct LoadCase : NamedCase {
    QByteArray bytes;
};


const LoadCase kThreeLineFiles[] = {
    {"LfOnly", "1\n2\n3\n"},
    {"CrOnly", "1\r2\r3\r"},
    {"CrLf", "1\r\n2\r\n3\r\n"},
    {"NoFinalBreak", "1\r\n2\r\n3"},
};

class LoadThreeLines : public testing::TestWithParam<LoadCase> {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QTemporaryDir dir_;
};

// Catches a file split differently from text, for any line break convention.
TEST_P(LoadThreeLines, WhateverTheBreaks)
{
    const QString path = dir_.filePath(QStringLiteral("drei.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(GetParam().bytes), GetParam().bytes.size());
    }
    TStrings strings;
    strings.LoadFromFile(path);
    EXPECT_EQ(LinesOf(strings), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

INSTANTIATE_TEST_SUITE_P(Strings, LoadThreeLines, testing::ValuesIn(kThreeLineFiles),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// Catches a file read as UTF-8 or Latin-1 instead of Windows-1252 (0x80 is the
// euro sign only there), and old lines left after loading.
TEST_F(StringsFiles, LoadReadsWindows1252AndReplacesTheLines)
{
    const QString file = Path("punkte.txt");
    WriteBytes(file, QByteArray("Sp\xE4ter\r\n\x80 5\r\n\xD6l \xDF\xFC\r\n"));

    TStrings strings;
    for (int i = 0; i < 5; ++i)
        strings.Add(QStringLiteral("alt"));
    strings.LoadFromFile(file);
    EXPECT_EQ(LinesOf(strings), Utf8Lines({"Später", "€ 5", "Öl ßü"}));

    WriteBytes(file, QByteArray());
    strings.LoadFromFile(file);
    EXPECT_EQ(strings.Count(), 0);
}

// Catches a missing file or a directory read as empty instead of refused, a file
// under a name of blanks only read although no such name is a file name, and a
// message that rewrites the name.
TEST_F(StringsFiles, LoadRefusesWhatCannotBeOpened)
{
    const QString folder = Path("ordner");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString strayBlanks = Path("   ");
    WriteBytes(strayBlanks, "1\r\n2\r\n3\r\n");
    for (const QString& name : {Path("fehlt.txt"), folder, Path("fehlt/punkte.txt"), QString(), strayBlanks}) {
        TStrings strings;
        ExpectError<EFOpenError>([&] { strings.LoadFromFile(name); },
            QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(name));
    }
}

// Catches a capacity that counts characters or lines instead of bytes, is off by
// one, or lets a refused file replace the lines.
TEST_F(StringsFiles, LoadHonoursTheCapacity)
{
    TMemo memo(nullptr, "Memo1");
    TStrings ten(std::optional<qint64>(10));
    const struct {
        const char* name;
        TStrings& strings;
        QByteArray fits;
        QByteArray tooLarge;
    } cases[] = {
        {"ten bytes, one line", ten, QByteArray(10, 'x'), QByteArray(11, 'x')},
        {"ten bytes with break", ten, "12345678\r\n", "123456789\r\n"},
        {"ten single-byte umlauts", ten, QByteArray(10, '\xE4'), QByteArray(11, '\xE4')},
        {"memo", memo.Lines, QByteArray(TMemo::kCapacity, 'm'), QByteArray(TMemo::kCapacity + 1, 'm')},
    };
    const QString file = Path("gross.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.strings.SetText(QStringLiteral("vorher"));

        WriteBytes(file, c.tooLarge);
        ExpectError<EOutOfResources>([&] { c.strings.LoadFromFile(file); },
            QStringLiteral("Text überschreitet Memo-Kapazität"));
        EXPECT_EQ(LinesOf(c.strings), QStringList{QStringLiteral("vorher")});

        WriteBytes(file, c.fits);
        c.strings.LoadFromFile(file);
        ASSERT_EQ(c.strings.Count(), 1);
        EXPECT_EQ(c.strings.Strings(0).size() + (c.fits.endsWith("\r\n") ? 2 : 0), c.fits.size());
    }
}

// --- SaveToFile / SaveToStream --------------------------------------------------

struct SaveCase : NamedCase {
    std::vector<const char*> lines;
    QByteArray bytes;
};


const SaveCase kSaveCases[] = {
    {"NoLines", {}, QByteArray()},
    {"OneEmptyLine", {""}, "\r\n"},
    {"Numbers", {"3", "0", "12"}, "3\r\n0\r\n12\r\n"},
    {"Windows1252", {"Später", "€ 5", "Öl ßü"}, "Sp\xE4ter\r\n\x80 5\r\n\xD6l \xDF\xFC\r\n"},
    {"WhatTheCodePageLacksIsAQuestionMark", {"Ā中😀 €"}, "??? \x80\r\n"},
};

class SaveWrites : public testing::TestWithParam<SaveCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        for (const char* line : GetParam().lines)
            strings_.Add(QString::fromUtf8(line));
    }

    QTemporaryDir dir_;
    TStrings strings_;
};

// Catches wrong bytes on disk: a missing final break, LF instead of CR LF, UTF-8
// instead of Windows-1252, a character the code page lacks dropped or written
// other than as "?", or anything written besides the lines.
TEST_P(SaveWrites, ExactBytesToFile)
{
    const QString path = dir_.filePath(QStringLiteral("neu.txt"));
    strings_.SaveToFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), GetParam().bytes);
}

// Catches the same faults on the stream path, which the file path builds on.
TEST_P(SaveWrites, ExactBytesToStream)
{
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    strings_.SaveToStream(buffer);
    EXPECT_EQ(buffer.data(), GetParam().bytes);
}

// Catches a file written over in place, leaving the tail of a longer old file.
TEST_P(SaveWrites, ReplacesALongerFileWhole)
{
    const QString path = dir_.filePath(QStringLiteral("alt.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray old(200, 'o');
        ASSERT_EQ(file.write(old), old.size());
    }
    strings_.SaveToFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Strings, SaveWrites, testing::ValuesIn(kSaveCases),
    [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// Catches a name that cannot hold a file being accepted, or the failure reported
// as a write error, or a message that rewrites the name. A name of blanks only
// is no file name, whether given alone or after a directory, and whether or not
// a file of that name is there already.
TEST_F(StringsFiles, SaveRefusesNamesThatCannotBeCreated)
{
    const QString folder = Path("ordner");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString strayBlanks = Path("  ");
    WriteBytes(strayBlanks, "1\r\n2\r\n3\r\n");
    TStrings strings;
    strings.Add(QStringLiteral("x"));
    const QString names[] = {QString(), folder, Path("fehlt/punkte.txt"), Path(" "), strayBlanks, Path("ordner/   ")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ExpectError<EFCreateError>([&] { strings.SaveToFile(name); },
            QStringLiteral("Datei %1 kann nicht erstellt werden").arg(name));
    }
    {
        // As the game gives it: relative to the working directory.
        InWorkingDirectory here;
        ExpectError<EFCreateError>([&] { strings.SaveToFile(QStringLiteral("   ")); },
            QStringLiteral("Datei     kann nicht erstellt werden"));
        EXPECT_TRUE(QDir(here.Path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_EQ(ReadBytes(strayBlanks), "1\r\n2\r\n3\r\n");
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("  "), QStringLiteral("ordner")}));
}

// Catches blanks taken for a blank name when the name has more than blanks.
TEST_F(StringsFiles, BlanksAroundANameAreKept)
{
    const QString name = Path(" a ");
    TStrings strings;
    strings.Add(QStringLiteral("7"));
    strings.SaveToFile(name);
    EXPECT_EQ(ReadBytes(name), "7\r\n");
    TStrings loaded;
    loaded.LoadFromFile(name);
    EXPECT_EQ(LinesOf(loaded), QStringList{QStringLiteral("7")});
}

mode_t ModeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Catches a write-protected file replaced all the same, which a rename can do
// without any right on the file itself, also for root, whom only the write bits
// stop; and a refusal that leaves anything behind.
TEST_F(StringsFiles, SaveRefusesAWriteProtectedFile)
{
    const QString file = Path("geschuetzt");
    TStrings strings;
    strings.Add(QStringLiteral("5"));
    for (const mode_t mode : {0444, 0400, 0550}) {
        SCOPED_TRACE(std::to_string(mode));
        WriteBytes(file, "alt\r\n");
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode), 0);
        ExpectError<EFCreateError>([&] { strings.SaveToFile(file); },
            QStringLiteral("Datei %1 kann nicht erstellt werden").arg(file));
        EXPECT_EQ(ModeOf(file), mode);
        EXPECT_EQ(ReadBytes(file), "alt\r\n");
        EXPECT_EQ(Entries(), QStringList{QStringLiteral("geschuetzt")});
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0600), 0);
    }
}

// Catches a replaced file that does not keep its permission bits, and a new
// file created with other bits than 0666 less the umask.
TEST_F(StringsFiles, SaveKeepsTheModeOfTheFileAndGivesANewOneTheUsualMode)
{
    TStrings strings;
    strings.Add(QStringLiteral("5"));
    const QString kept = Path("behalten");
    for (const mode_t mode : {0604, 0660, 0755}) {
        SCOPED_TRACE(std::to_string(mode));
        WriteBytes(kept, "alt\r\n");
        ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), mode), 0);
        strings.SaveToFile(kept);
        EXPECT_EQ(ModeOf(kept), mode);
        EXPECT_EQ(ReadBytes(kept), "5\r\n");
    }
    for (const mode_t mask : {022, 027, 077}) {
        SCOPED_TRACE(std::to_string(mask));
        const QString fresh = Path("neu") + QString::number(mask, 8);
        const mode_t previous = ::umask(mask);
        strings.SaveToFile(fresh);
        ::umask(previous);
        EXPECT_EQ(ModeOf(fresh), 0666 & ~mask);
    }
}

// Catches a save as root that hands another user's score file over to root:
// the file keeps its owner and group along with its mode.
TEST_F(StringsFiles, SaveAsRootKeepsTheOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "Only root may give a file to another user.";
    const QString file = Path("fremd");
    WriteBytes(file, "alt\r\n");
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 12345, 12345), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);

    TStrings strings;
    strings.Add(QStringLiteral("5"));
    strings.SaveToFile(file);

    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, 12345u);
    EXPECT_EQ(info.st_gid, 12345u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(file), "5\r\n");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("fremd")});
}

// The access control list of a file as text, empty for a file with none
// beyond its mode.
std::string AccessListOf(const QString& path)
{
    acl_t list = ::acl_get_file(QFile::encodeName(path).constData(), ACL_TYPE_ACCESS);
    if (!list)
        return {};
    std::string text;
    if (::acl_equiv_mode(list, nullptr) != 0) {
        char* written = ::acl_to_any_text(list, nullptr, ',', 0);
        text = written;
        ::acl_free(written);
    }
    ::acl_free(list);
    return text;
}

// Gives a file the access control list `text`; the error where its file system
// keeps none.
int SetAccessList(const QByteArray& path, const char* text)
{
    acl_t list = ::acl_from_text(text);
    if (!list) {
        ADD_FAILURE() << "not an access control list: " << text;
        return EINVAL;
    }
    const int error = ::acl_set_file(path.constData(), ACL_TYPE_ACCESS, list) == 0 ? 0 : errno;
    ::acl_free(list);
    return error;
}

std::string AttributeOf(const QString& path, const char* name)
{
    char value[256];
    const ssize_t size = ::lgetxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
    return size < 0 ? std::string() : std::string(value, std::size_t(size));
}

struct KeptCase : NamedCase {
    const char* accessList;  // a file's list of entries beyond its mode; none for a plain file
    const char* attribute;   // the value of user.ternio; none for a file without
};


class SaveKeeps : public StringsFiles, public testing::WithParamInterface<KeptCase> {};

// Catches a save that drops the file's access control list, so that the user
// it names can no longer write and the group, whose bits were the list's mask,
// can now; or that drops its extended attributes.
TEST_P(SaveKeeps, TheAccessControlListAndTheExtendedAttributes)
{
    const KeptCase& c = GetParam();
    const QString file = Path("Meier");
    WriteBytes(file, "1\r\n2\r\n3\r\n");
    const QByteArray path = Native(file);
    ASSERT_EQ(::chmod(path.constData(), 0640), 0);
    if (c.accessList) {
        if (const int error = SetAccessList(path, c.accessList); error != 0)
            GTEST_SKIP() << "No access control lists here: " << std::strerror(error);
    }
    if (c.attribute && ::lsetxattr(path.constData(), "user.ternio", c.attribute, std::strlen(c.attribute), 0) != 0)
        GTEST_SKIP() << "No user attributes here: " << std::strerror(errno);
    const std::string list = AccessListOf(file);
    const mode_t mode = ModeOf(file);

    TStrings strings;
    strings.Add(QStringLiteral("4"));
    strings.SaveToFile(file);

    EXPECT_EQ(ReadBytes(file), "4\r\n");
    EXPECT_EQ(AccessListOf(file), list);
    EXPECT_EQ(ModeOf(file), mode) << "the group's bits stand for the list's mask";
    EXPECT_EQ(AttributeOf(file, "user.ternio"), c.attribute ? c.attribute : "");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("Meier")});
}

INSTANTIATE_TEST_SUITE_P(
    Strings, SaveKeeps,
    testing::Values(KeptCase{"APlainFile", nullptr, nullptr},
                    KeptCase{"AnAccessControlList", "u::rw-,u:12345:rw-,g::r--,m::rw-,o::---", nullptr},
                    KeptCase{"AnExtendedAttribute", nullptr, "Gelb"},
                    KeptCase{"Both", "u::rw-,u:12345:rw-,g::r--,g:12345:r--,m::rw-,o::---", "Gr\xC3\xBCn"}),
    testing::PrintToStringParamName());

// A save in a process of its own (save_probe), run with `environment` added
// to this one's, under another user where `user` is given. Returns its exit
// code and what it printed; -1 where it did not end by itself.
struct ProbeResult {
    int exitCode = -1;
    QString output;
};

ProbeResult SaveInAProbe(const QString& file, const QString& text, const QProcessEnvironment& environment = {},
                         std::optional<uid_t> user = std::nullopt)
{
    QProcess probe;
    QProcessEnvironment whole = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        whole.insert(name, environment.value(name));
    probe.setProcessEnvironment(whole);
    QStringList arguments{file, text};
    if (user) {
        const QString id = QString::number(*user);
        probe.start(QStringLiteral("setpriv"), QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups",
                                                           QStringLiteral(SAVE_PROBE)} + arguments);
    } else {
        probe.start(QStringLiteral(SAVE_PROBE), arguments);
    }
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit)
        return {-1, QString::fromUtf8(probe.readAllStandardError())};
    return {probe.exitCode(), QString::fromUtf8(probe.readAllStandardOutput() + probe.readAllStandardError())};
}

// failing_calls, copied where a probe run as another user can load it too:
// the build tree may lie in a home nobody else may enter (/root).
QString FailingCallsForAnyone()
{
    static QTemporaryDir folder;
    static const QString copy = [] {
        const QString path = folder.filePath(QStringLiteral("failing_calls.so"));
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                 | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        QFile::copy(QStringLiteral(FAILING_CALLS), path);
        return path;
    }();
    return copy;
}

// Makes the probe's calls fail as some file systems do (failing_calls).
QProcessEnvironment FailingCalls(const char* variable, const QString& value)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LD_PRELOAD"), FailingCallsForAnyone());
    // A sanitized probe wants its runtime first; the preloaded calls come before it.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
    environment.insert(QString::fromLatin1(variable), value);
    return environment;
}

struct AttributeErrorCase : NamedCase {
    int error;   // what setting the attribute on the new file fails with
    bool saved;  // or refused, the old file kept whole
};


class SaveCopyingAnAttributeThatFails : public StringsFiles, public testing::WithParamInterface<AttributeErrorCase> {};

// Catches a save that reports success while the file's extended attribute is
// lost on the way (a full disk, a failing one); only an attribute this process
// may not set, or one the file system cannot keep, stays behind.
TEST_P(SaveCopyingAnAttributeThatFails, IsRefusedUnlessTheAttributeCouldNotBeKeptAnyway)
{
    const QString file = Path("Meier");
    WriteBytes(file, "1\r\n");
    if (::lsetxattr(Native(file).constData(), "user.ternio", "Gelb", 4, 0) != 0)
        GTEST_SKIP() << "No user attributes here: " << std::strerror(errno);

    const ProbeResult result = SaveInAProbe(file, QStringLiteral("2"),
        FailingCalls("TERNIO_FAIL_USER_ATTRIBUTES", QString::number(GetParam().error)));

    if (GetParam().saved) {
        EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
        EXPECT_EQ(ReadBytes(file), "2\r\n");
    } else {
        EXPECT_EQ(result.exitCode, 1) << result.output.toStdString();
        EXPECT_EQ(result.output, QStringLiteral("EFCreateError: Datei %1 kann nicht erstellt werden\n").arg(file));
        EXPECT_EQ(ReadBytes(file), "1\r\n");
        EXPECT_EQ(AttributeOf(file, "user.ternio"), "Gelb");
    }
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("Meier")});
}

INSTANTIATE_TEST_SUITE_P(Strings, SaveCopyingAnAttributeThatFails,
                         testing::Values(AttributeErrorCase{"NoRoomLeft", ENOSPC, false},
                                         AttributeErrorCase{"QuotaExceeded", EDQUOT, false},
                                         AttributeErrorCase{"AnInputOutputError", EIO, false},
                                         AttributeErrorCase{"ANamespaceWeMayNotSet", EPERM, true},
                                         AttributeErrorCase{"AFileSystemWithoutAttributes", EOPNOTSUPP, true}),
                         testing::PrintToStringParamName());

struct FolderSyncErrorCase : NamedCase {
    int error;  // what syncing the folder fails with once the new file has its name
    bool saved; // or reported as a failed write
};


class SaveWhoseFolderSyncFails : public StringsFiles, public testing::WithParamInterface<FolderSyncErrorCase> {};

// Catches a save that reports success although the disk failed after the
// rename, so that the new name may never reach it and the score be lost
// without a word; only a file system that syncs no folders at all saves.
TEST_P(SaveWhoseFolderSyncFails, IsReportedAsAFailedWrite)
{
    const QString file = Path("Meier");
    WriteBytes(file, "1\r\n");

    const ProbeResult result = SaveInAProbe(file, QStringLiteral("2"),
        FailingCalls("TERNIO_FAIL_FOLDER_SYNC", QString::number(GetParam().error)));

    if (GetParam().saved) {
        EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
    } else {
        EXPECT_EQ(result.exitCode, 1) << result.output.toStdString();
        EXPECT_EQ(result.output, QStringLiteral("EWriteError: Stream-Write-Fehler\n"));
    }
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("Meier")});
}

INSTANTIATE_TEST_SUITE_P(Strings, SaveWhoseFolderSyncFails,
                         testing::Values(FolderSyncErrorCase{"AnInputOutputError", EIO, false},
                                         FolderSyncErrorCase{"NoRoomLeft", ENOSPC, false},
                                         FolderSyncErrorCase{"AFileSystemThatSyncsNoFolders", EINVAL, true}),
                         testing::PrintToStringParamName());

// Users that exist on every Debian system, for saves under another user.
constexpr uid_t kSaver = 65534;     // nobody, group nogroup
constexpr uid_t kOtherUser = 1;     // daemon, group daemon

struct ForeignFileCase : NamedCase {
    uid_t owner;
    gid_t group;
    mode_t mode;
    const char* accessList;  // none for a file with only its mode
    bool saved;
};


class SaveByAUserWhoCannotKeepTheOwner : public StringsFiles, public testing::WithParamInterface<ForeignFileCase> {};

// Catches a save over a file whose owner or group the saver cannot keep that
// gives the old permissions to the saver's own: his group would get in where
// it was kept out, and the old owner would lose his own file. Such a save is
// refused as for a write-protected file, and the file stays as it was; only a
// group that was allowed nothing may change.
TEST_P(SaveByAUserWhoCannotKeepTheOwner, IsRefusedUnlessNoOneGainsOrLoses)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "Saving as another user over a third one's file needs root to set up.";
    const ForeignFileCase& c = GetParam();
    const QByteArray directory = Native(Directory());
    ASSERT_EQ(::chmod(directory.constData(), 0777), 0);
    const QString file = Path("Meier");
    WriteBytes(file, "1\r\n");
    const QByteArray path = Native(file);
    ASSERT_EQ(::chown(path.constData(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
    if (c.accessList) {
        if (const int error = SetAccessList(path, c.accessList); error != 0)
            GTEST_SKIP() << "No access control lists here: " << std::strerror(error);
    }
    const std::string list = AccessListOf(file);

    const ProbeResult result = SaveInAProbe(file, QStringLiteral("2"), {}, kSaver);

    struct stat info {};
    ASSERT_EQ(::lstat(path.constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode);
    EXPECT_EQ(info.st_uid, c.owner);
    EXPECT_EQ(AccessListOf(file), list);
    if (c.saved) {
        EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
        EXPECT_EQ(ReadBytes(file), "2\r\n");
    } else {
        EXPECT_EQ(result.exitCode, 1) << result.output.toStdString();
        EXPECT_EQ(result.output, QStringLiteral("EFCreateError: Datei %1 kann nicht erstellt werden\n").arg(file));
        EXPECT_EQ(info.st_gid, c.group);
        EXPECT_EQ(ReadBytes(file), "1\r\n");
    }
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("Meier")});
}

INSTANTIATE_TEST_SUITE_P(
    Strings, SaveByAUserWhoCannotKeepTheOwner,
    testing::Values(
        ForeignFileCase{"AnothersFileSharedThroughItsList", kOtherUser, kOtherUser, 0660,
                        "u::rw-,u:65534:rw-,g::rw-,m::rw-,o::---", false},
        ForeignFileCase{"AnothersFileOpenToAll", kOtherUser, kOtherUser, 0666, nullptr, false},
        ForeignFileCase{"OursInAGroupWeAreNotIn", kSaver, kOtherUser, 0660, nullptr, false},
        ForeignFileCase{"OursInAGroupAllowedNothing", kSaver, kOtherUser, 0604, nullptr, true}),
    testing::PrintToStringParamName());

// Sets the directory's append-only flag, which lets names in but none go, and
// takes it off again.
class AppendOnly {
public:
    explicit AppendOnly(const QString& directory)
        : handle_(::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        int flags = 0;
        if (::ioctl(handle_, FS_IOC_GETFLAGS, &flags) != 0) {
            error_ = errno;
            return;
        }
        flags |= FS_APPEND_FL;
        error_ = ::ioctl(handle_, FS_IOC_SETFLAGS, &flags) == 0 ? 0 : errno;
    }
    ~AppendOnly()
    {
        int flags = 0;
        if (error_ == 0 && ::ioctl(handle_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_APPEND_FL;
            ::ioctl(handle_, FS_IOC_SETFLAGS, &flags);
        }
        ::close(handle_);
    }
    AppendOnly(const AppendOnly&) = delete;
    AppendOnly& operator=(const AppendOnly&) = delete;

    // Why the flag could not be set; 0 once it is.
    int Error() const { return error_; }

private:
    int handle_;
    int error_ = 0;
};

// Catches a save in a directory that lets names in but none go which leaves
// its new file behind under a hidden name, one more each time it is refused;
// and one that refuses a new file there, which needs no name to go.
TEST_F(StringsFiles, InAnAppendOnlyDirectoryASaveLeavesNothingBehind)
{
    const QString file = Path("Meier");
    WriteBytes(file, "1\r\n2\r\n3\r\n");
    const AppendOnly appendOnly(Directory());
    if (appendOnly.Error() != 0)
        GTEST_SKIP() << "The directory cannot be made append-only here (that needs root): "
                     << std::strerror(appendOnly.Error());

    TStrings strings;
    strings.Add(QStringLiteral("4"));
    for (int attempt = 0; attempt < 3; ++attempt)
        ExpectError<EFCreateError>([&] { strings.SaveToFile(file); },
            QStringLiteral("Datei %1 kann nicht erstellt werden").arg(file));
    EXPECT_EQ(ReadBytes(file), "1\r\n2\r\n3\r\n");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("Meier")});

    strings.SaveToFile(Path("Neumann"));
    EXPECT_EQ(ReadBytes(Path("Neumann")), "4\r\n");
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("Meier"), QStringLiteral("Neumann")}));
}

// A name like those a save hides its folders under: a full stop, the
// program's name, "-" and the rest.
QByteArray HiddenName(const char* rest)
{
    return "." + QFile::encodeName(QCoreApplication::applicationName().toLower()) + "-" + rest;
}

struct LeftoverCase : NamedCase {
    bool folder;        // a hiding folder with the new file in it, as a killed save leaves it; else a file
    bool held;          // locked, as a save in progress holds its folder
    bool anotherUsers;  // given to another user
    bool removed;
};


const LeftoverCase kLeftovers[] = {
    {"AHidingFolderNoSaveHolds", true, false, false, true},
    {"AHidingFolderAnotherSaveHolds", true, true, false, false},
    {"AnotherUsersHidingFolder", true, false, true, false},
    {"AFileUnderAHiddenName", false, false, false, false},
};

class SaveFindsLeftovers : public StringsFiles, public testing::WithParamInterface<LeftoverCase> {};

// A save killed between naming its new file and renaming it over the score
// leaves its hiding folder behind. Catches such leftovers that pile up because
// no later save removes them, and a save that removes what is no leftover: the
// folder of another save in progress, another user's, or a file that only
// looks like one (a player may name themselves so).
TEST_P(SaveFindsLeftovers, AndRemovesOnlyThem)
{
    const LeftoverCase& c = GetParam();
    const QString score = Path("Meier");
    WriteBytes(score, "1\r\n");
    const QString hidden = Path(HiddenName("a1b2c3").constData());
    if (c.folder) {
        ASSERT_TRUE(QDir().mkdir(hidden));
        WriteBytes(hidden + "/neu", "2\r\n");
    } else {
        WriteBytes(hidden, "2\r\n");
    }
    const int held = c.held ? ::open(Native(hidden).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    const auto closeHeld = qScopeGuard([held] {
        if (held >= 0)
            ::close(held);
    });
    if (c.held) {
        ASSERT_TRUE(held >= 0 && ::flock(held, LOCK_EX | LOCK_NB) == 0) << std::strerror(errno);
    }
    if (c.anotherUsers && ::chown(Native(hidden).constData(), 12345, 12345) != 0)
        GTEST_SKIP() << "Only root may give a folder to another user: " << std::strerror(errno);

    TStrings strings;
    strings.Add(QStringLiteral("3"));
    strings.SaveToFile(score);

    EXPECT_EQ(ReadBytes(score), "3\r\n");
    EXPECT_EQ(QFileInfo::exists(hidden), !c.removed);
}

INSTANTIATE_TEST_SUITE_P(Strings, SaveFindsLeftovers, testing::ValuesIn(kLeftovers), testing::PrintToStringParamName());

// A device that refuses writes, or takes only the first bytes of each.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 accepted) : accepted_(accepted) {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override { return accepted_ < 0 ? -1 : std::min(length, accepted_); }

private:
    qint64 accepted_;
};

// Catches a failed or short write being taken as success.
TEST(Strings, SaveToStreamReportsAFailedWrite)
{
    const struct {
        const char* name;
        qint64 accepted;
    } cases[] = {
        {"refused", -1},
        {"nothing taken", 0},
        {"short", 3},
    };
    TStrings strings;
    strings.Add(QStringLiteral("Zeile eins"));
    strings.Add(QStringLiteral("Zeile zwei"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FailingDevice device(c.accepted);
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        ExpectError<EWriteError>([&] { strings.SaveToStream(device); }, QStringLiteral("Stream-Write-Fehler"));
    }
}

// Catches a failed write that still replaces the old file with a truncated one,
// or goes unreported, or leaves the half-written file behind.
TEST_F(StringsFiles, SaveKeepsTheOldFileWhenTheWriteFails)
{
    const QString file = Path("punkte.txt");
    const QByteArray old = "alter Inhalt\r\n";
    WriteBytes(file, old);

    TStrings strings;
    strings.Add(QStringLiteral("ein neuer, längerer Inhalt"));
    {
        FileSizeLimit limit(4);
        ASSERT_TRUE(limit.Ok());
        ExpectError<EWriteError>([&] { strings.SaveToFile(file); }, QStringLiteral("Stream-Write-Fehler"));
    }
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("punkte.txt")});
}

// Catches lines that do not survive a save and a load unchanged.
TEST_F(StringsFiles, SaveThenLoadGivesTheSameLines)
{
    const QString file = Path("runde.txt");
    TStrings saved;
    saved.SetText(QString::fromUtf8("Gelb 3\r\n\r\nGrün 12 – €\r\n  eingerückt"));
    saved.SaveToFile(file);

    TStrings loaded;
    loaded.LoadFromFile(file);
    EXPECT_EQ(LinesOf(loaded), LinesOf(saved));
}

// --- Names that are no regular file ---------------------------------------------

// Catches a FIFO taken for a file: opening it for reading waits for a writer that
// never comes, and what a writer sends has no end. Through a link it is the same.
TEST_F(StringsFiles, LoadRefusesAFifoWithoutWaiting)
{
    const QString fifo = Path("fifo");
    ASSERT_EQ(::mkfifo(Native(fifo).constData(), 0600), 0) << std::strerror(errno);
    const QString link = Path("zur-fifo");
    ASSERT_TRUE(QFile::link(fifo, link));
    for (const QString& name : {fifo, link}) {
        for (const std::optional<qint64> capacity : {std::optional<qint64>(), std::optional<qint64>(10)}) {
            SCOPED_TRACE(name.toStdString() + (capacity ? " with a capacity" : " without a capacity"));
            TStrings strings(capacity);
            strings.SetText(QStringLiteral("vorher"));
            FifoReleaser releaser(fifo);
            ExpectError<EFOpenError>([&] { strings.LoadFromFile(name); },
                QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(name));
            EXPECT_EQ(LinesOf(strings), QStringList{QStringLiteral("vorher")});
        }
    }
}

// Catches a device taken for a file: /dev/null would load as an empty file and
// /dev/zero would be read up to the capacity, or without end where there is none.
TEST_F(StringsFiles, LoadRefusesDevices)
{
    const QString link = Path("zum-geraet");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), link));
    for (const QString& name : {QStringLiteral("/dev/null"), QStringLiteral("/dev/zero"), link}) {
        SCOPED_TRACE(name.toStdString());
        // A capacity, so that a load that reads the device ends all the same.
        TStrings strings(std::optional<qint64>(10));
        strings.SetText(QStringLiteral("vorher"));
        ExpectError<EFOpenError>([&] { strings.LoadFromFile(name); },
            QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(name));
        EXPECT_EQ(LinesOf(strings), QStringList{QStringLiteral("vorher")});
    }
}

// Catches a load that follows a link at the name: in a folder that others may
// write, a link would show the player, or root, a file that is not his score.
// Refused as a save refuses it, whatever it points to.
TEST_F(StringsFiles, LoadRefusesALinkEvenToAFile)
{
    const QString file = Path("punkte.txt");
    WriteBytes(file, "3\r\n0\r\n12\r\n");
    const QString link = Path("verweis");
    ASSERT_TRUE(QFile::link(file, link));
    TStrings strings;
    strings.SetText(QStringLiteral("vorher"));
    ExpectError<EFOpenError>([&] { strings.LoadFromFile(link); },
        QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(link));
    EXPECT_EQ(LinesOf(strings), QStringList{QStringLiteral("vorher")});
}

// What a name stands for: its kind and file, and where it points if it is a link.
struct EntryState {
    mode_t kind = 0;
    ino_t inode = 0;
    std::string linkTarget;

    bool operator==(const EntryState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const EntryState& state)
{
    return out << "kind " << std::oct << state.kind << std::dec << ", inode " << state.inode << ", link to '"
               << state.linkTarget << "'";
}

EntryState StateOf(const QString& path)
{
    struct stat info {};
    if (::lstat(Native(path).constData(), &info) != 0)
        return {};
    EntryState state{info.st_mode & S_IFMT, info.st_ino, {}};
    if (S_ISLNK(info.st_mode)) {
        char target[4096];
        const ssize_t size = ::readlink(Native(path).constData(), target, sizeof target);
        state.linkTarget.assign(target, size < 0 ? 0 : std::size_t(size));
    }
    return state;
}

int BindSocket(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::size_t(path.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int result = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(socket);
    return result;
}

// What a name may stand for besides a regular file, planted at a path. The
// planting may point at the fixture's file, folder and FIFO.
struct Planted {
    QString file, folder, fifo;
};

struct EntryCase : NamedCase {
    std::function<int(const QByteArray& path, const Planted& others)> plant;
};


int LinkTo(const QString& to, const QByteArray& path) { return ::symlink(Native(to).constData(), path.constData()); }

const EntryCase kEntriesButFiles[] = {
    {"LinkToAFile", [](const QByteArray& path, const Planted& p) { return LinkTo(p.file, path); }},
    {"DanglingLink", [](const QByteArray& path, const Planted& p) { return LinkTo(p.file + ".fehlt", path); }},
    {"LinkToADirectory", [](const QByteArray& path, const Planted& p) { return LinkTo(p.folder, path); }},
    {"LinkToAFifo", [](const QByteArray& path, const Planted& p) { return LinkTo(p.fifo, path); }},
    {"Fifo", [](const QByteArray& path, const Planted&) { return ::mkfifo(path.constData(), 0600); }},
    {"Device", [](const QByteArray& path, const Planted&) { return ::mknod(path.constData(), S_IFCHR | 0600, makedev(1, 3)); }},
    {"Socket", [](const QByteArray& path, const Planted&) { return BindSocket(path); }},
    {"Directory", [](const QByteArray& path, const Planted&) { return ::mkdir(path.constData(), 0700); }},
};

class SaveRefuses : public StringsFiles, public testing::WithParamInterface<EntryCase> {};

// Catches a save that writes through a link, whatever it points to, or renames
// its file over a FIFO, a device, a socket or a directory: the entry must stay
// as it was, and so must what a link points to.
TEST_P(SaveRefuses, EverythingButARegularFile)
{
    const Planted others{Path("ziel.txt"), Path("ordner"), Path("fifo")};
    const QByteArray targetBytes = "Ziel\r\n";
    WriteBytes(others.file, targetBytes);
    ASSERT_TRUE(QDir().mkdir(others.folder));
    ASSERT_EQ(::mkfifo(Native(others.fifo).constData(), 0600), 0) << std::strerror(errno);
    const QString name = Path("spieler");
    if (GetParam().plant(Native(name), others) != 0)
        GTEST_SKIP() << "This process may not create one here (a device needs root): " << std::strerror(errno);
    const EntryState before = StateOf(name);
    const QStringList entries = Entries();

    TStrings strings;
    strings.Add(QStringLiteral("neu"));
    ExpectError<EFCreateError>([&] { strings.SaveToFile(name); },
        QStringLiteral("Datei %1 kann nicht erstellt werden").arg(name));

    EXPECT_EQ(StateOf(name), before);
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(ReadBytes(others.file), targetBytes);
    EXPECT_FALSE(QFileInfo::exists(others.file + ".fehlt"));
}

INSTANTIATE_TEST_SUITE_P(Strings, SaveRefuses, testing::ValuesIn(kEntriesButFiles), testing::PrintToStringParamName());

// Catches a load that looks at the name and then opens it: a link swapped in
// between makes it open whatever the link points to, here a FIFO (for root in
// a folder others may write, a device). Whenever the link stands in the
// name's place, the load must open nothing through it.
TEST_F(StringsFiles, ALoadRacedByALinkSwapNeverOpensWhatTheLinkPointsTo)
{
    const QString file = Path("punkte.txt");
    const QString fifo = Path("fifo");
    const QString link = Path("zeiger");
    WriteBytes(file, "1\r\n2\r\n");
    ASSERT_EQ(::mkfifo(Native(fifo).constData(), 0600), 0) << std::strerror(errno);
    ASSERT_EQ(::symlink(Native(fifo).constData(), Native(link).constData()), 0);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
    ASSERT_GE(::inotify_add_watch(watch, Native(fifo).constData(), IN_OPEN), 0);

    LinkSwapper swapper(file, link);
    int loads = 0;
    int fifoOpens = 0;
    QStringList wrongContents;
    const auto load = [&] {
        TStrings strings;
        try {
            strings.LoadFromFile(file);
            if (LinesOf(strings) != QStringList{QStringLiteral("1"), QStringLiteral("2")})
                wrongContents << LinesOf(strings).join(u'|');
        } catch (const EFOpenError&) {
            // The name held the link when the load opened it.
        }
    };
    const std::optional<std::string> unavailable = swapper.Run([&] {
        const int calls = swapper.During(-1, -1, load);
        for (int in = 0; in < calls; ++in) {
            for (int out = in + 1; out <= calls; ++out) {
                ++loads;
                swapper.During(in, out, load);
                alignas(inotify_event) char events[4096];
                for (ssize_t size; (size = ::read(watch, events, sizeof events)) > 0;)
                    fifoOpens += int(size / ssize_t(sizeof(inotify_event)));
            }
        }
    });
    if (unavailable)
        GTEST_SKIP() << "The swaps cannot be timed here: " << *unavailable;
    EXPECT_GT(loads, 0);
    EXPECT_EQ(fifoOpens, 0) << "of " << loads << " loads";
    EXPECT_EQ(wrongContents, QStringList());
    EXPECT_EQ(swapper.SwapFailures(), 0);
}

// Catches a save that a link swapped in at the right moment still redirects:
// whatever the name holds at any moment, the save must never write to the file
// a link points to, and it must still succeed whenever it found a file there.
TEST_F(StringsFiles, ASaveRacedByALinkSwapNeverWritesThroughTheLink)
{
    const QString file = Path("punkte.txt");
    const QString victim = Path("opfer.txt");
    const QString link = Path("zeiger");
    const QByteArray victimBytes = "nicht anfassen\r\n";
    WriteBytes(file, "1\r\n2\r\n3\r\n");
    WriteBytes(victim, victimBytes);
    const auto plantLink = [&] { return ::symlink(Native(victim).constData(), Native(link).constData()) == 0; };
    ASSERT_TRUE(plantLink());

    TStrings strings;
    strings.Add(QStringLiteral("neu"));
    LinkSwapper swapper(file, link);
    int saves = 0;
    int saved = 0;
    int linksReplaced = 0;
    int victimChanges = 0;
    QStringList otherErrors;
    bool linkPlanted = true;
    const auto save = [&] {
        try {
            strings.SaveToFile(file);
            ++saved;
        } catch (const EFCreateError&) {
            // The name held the link when the save looked at it.
        } catch (const Exception& e) {
            otherErrors << e.Message();
        }
    };
    const std::optional<std::string> unavailable = swapper.Run([&] {
        // A save without a swap, to count its system calls.
        const int calls = swapper.During(-1, -1, save);
        saved = 0;
        for (int in = 0; in < calls; ++in) {
            for (int out = in + 1; out <= calls; ++out) {
                ++saves;
                swapper.During(in, out, save);
                if (ReadBytes(victim) != victimBytes) {
                    ++victimChanges;
                    WriteBytes(victim, victimBytes);
                }
                // A save that renamed its file over the link leaves that file
                // where the link was, now that the name's entry is back.
                if (StateOf(link).kind != S_IFLNK) {
                    ++linksReplaced;
                    linkPlanted = linkPlanted && QFile::remove(link) && plantLink();
                }
            }
        }
    });
    if (unavailable)
        GTEST_SKIP() << "The swaps cannot be timed here: " << *unavailable;
    std::cout << "Raced saves " << saves << ", saved " << saved << ", links replaced " << linksReplaced
              << ", victim changed " << victimChanges << "\n";
    EXPECT_GT(saves, 0);
    EXPECT_EQ(victimChanges, 0);
    EXPECT_GT(saved, saves / 2);
    EXPECT_EQ(otherErrors, QStringList());
    EXPECT_TRUE(linkPlanted);
    EXPECT_EQ(swapper.SwapFailures(), 0);
    EXPECT_EQ(StateOf(file).kind, S_IFREG);
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("opfer.txt"), QStringLiteral("punkte.txt"), QStringLiteral("zeiger")}));
}

// --- Full disk and a killed save ------------------------------------------------

struct FullDiskCase : NamedCase {
    int freePages;     // what the disk has left
    int contentPages;  // how much the save writes
    bool fits;
};


// Texts below and above the 16 KiB that a QIODevice buffers, so that a save that
// buffered would be caught both at the flush and while writing; the last shows
// the disk itself works.
const FullDiskCase kFullDiskCases[] = {
    {"NoPageLeftForAShortText", 0, 0, false},
    {"OnePageLeftForThreeBufferedPages", 1, 3, false},
    {"OnePageLeftForMoreThanTheBuffer", 1, 10, false},
    {"RoomEnough", 8, 3, true},
};

class SaveOnAFullDisk : public testing::TestWithParam<FullDiskCase> {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QTemporaryDir dir_;
};

// Catches a full disk that destroys the old score: the save must fail with a
// write error and leave the old file whole, with nothing else beside it.
TEST_P(SaveOnAFullDisk, KeepsTheOldFileWhole)
{
    const FullDiskCase& row = GetParam();
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    const QByteArray old = "alter Inhalt\r\n";
    {
        QFile file(dir_.filePath(QStringLiteral("punkte.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    // One line of the given number of pages, or a short one.
    const QByteArray line = row.contentPages == 0 ? QByteArray("ein neuer, l\xC3\xA4ngerer Inhalt")
                                                  : QByteArray(row.contentPages * page - 2, 'n');

    QProcess disk;
    disk.start(QStringLiteral(TINY_DISK),
        {dir_.path(), QString::number(row.freePages * page), QStringLiteral(SAVE_PROBE), QStringLiteral("punkte.txt"),
         QString::fromUtf8(line)});
    ASSERT_TRUE(disk.waitForFinished(60000));
    const QString errors = QString::fromUtf8(disk.readAllStandardError());
    if (disk.exitCode() == 77)
        GTEST_SKIP() << "No tiny disk can be mounted here (mounting needs root): " << errors.toStdString();
    ASSERT_EQ(disk.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(errors, QString());

    QFile file(dir_.filePath(QStringLiteral("punkte.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    if (row.fits) {
        EXPECT_EQ(disk.exitCode(), 0) << disk.readAllStandardOutput().toStdString();
        EXPECT_EQ(file.readAll(), line + "\r\n");
    } else {
        EXPECT_EQ(disk.exitCode(), 1);
        EXPECT_EQ(disk.readAllStandardOutput(), "EWriteError: Stream-Write-Fehler\n");
        EXPECT_EQ(file.readAll(), old);
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("punkte.txt")});
}

INSTANTIATE_TEST_SUITE_P(Strings, SaveOnAFullDisk, testing::ValuesIn(kFullDiskCases),
    [](const testing::TestParamInfo<FullDiskCase>& info) { return std::string(info.param.name); });

// Catches a save that empties the file or writes over it in place: killed at
// any moment, it must leave the old content or the new one. Readers between the
// saves must never see anything else either. And catches files left beside it:
// only a kill between naming the new file and renaming it can leave one, and
// the next save removes it. A save that writes in place, or that names its new
// file before writing it, is caught within a few rounds: 25 miss it about once
// in ten thousand runs.
TEST_F(StringsFiles, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewContent)
{
    const QString file = Path("punkte.txt");
    const QByteArray old = "1\r\n2\r\n3\r\n";
    // Several pages long, so that a save in place would be caught half done.
    const QByteArray newLine(3000, 'n');
    const QByteArray fresh = newLine + "\r\n" + newLine + "\r\n" + newLine + "\r\n";
    const QString newText = QString::fromLatin1(newLine + '\n' + newLine + '\n' + newLine);
    WriteBytes(file, old);

    const auto oldOrNew = [&](const QByteArray& bytes) {
        return bytes == old || bytes == fresh ? testing::AssertionSuccess()
                                              : testing::AssertionFailure() << bytes.size() << " bytes";
    };
    std::mt19937 random(1252);
    std::uniform_int_distribution<int> readsBeforeKill(0, 40);
    int killsThatLeftAFile = 0;
    const int rounds = Rounds(25, 200);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QProcess probe;
        probe.start(QStringLiteral(SAVE_PROBE), {file, newText, QStringLiteral("1\n2\n3")});
        while (!probe.canReadLine() && probe.waitForReadyRead(30000)) {
        }
        ASSERT_EQ(probe.readLine(), "saving\n") << probe.readAllStandardError().toStdString();
        // Reading the file a random number of times lets the kill fall at a
        // different moment of a save each round.
        for (int reads = readsBeforeKill(random); reads > 0; --reads)
            ASSERT_TRUE(oldOrNew(ReadBytes(file)));
        probe.kill();
        ASSERT_TRUE(probe.waitForFinished(30000));
        ASSERT_EQ(probe.exitStatus(), QProcess::CrashExit) << "the probe stopped saving by itself";
        ASSERT_TRUE(oldOrNew(ReadBytes(file)));
        if (Entries().size() > 1)
            ++killsThatLeftAFile;
        ASSERT_LE(Entries().size(), 2) << "a leftover that the next save did not remove";
    }
    std::cout << "Kills that left a file beside the score: " << killsThatLeftAFile << " of " << rounds << "\n";
    TStrings last;
    last.Add(QStringLiteral("4"));
    last.SaveToFile(file);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("punkte.txt")});
}

struct KilledSaveCase : NamedCase {
    bool namelessFiles;          // whether the file system can make a nameless file
    bool asRootOverAnothersFile; // or as the owner of the file
};


class KilledSaveLeavesNothing : public StringsFiles, public testing::WithParamInterface<KilledSaveCase> {};

// Catches leftovers of killed saves that no later save removes: where the
// file system cannot make a nameless file, the new file has a name all along;
// a save as root over another user's file gives its new file to that user
// before naming it. Each kill falls at a random moment of endless saves; the
// next save, by the same user on the same file system, must leave the score
// alone in the folder. How often a kill leaves something depends on the
// machine, from nearly every time without nameless files to one time in six
// with them, so the rounds go on until a few kills have: each is a leftover
// that the next save must remove.
TEST_P(KilledSaveLeavesNothing, AfterTheNextSave)
{
    const KilledSaveCase& c = GetParam();
    const QString file = Path("punkte.txt");
    WriteBytes(file, "1\r\n");
    if (c.asRootOverAnothersFile) {
        if (::geteuid() != 0)
            GTEST_SKIP() << "Only root may save over another user's file and keep its owner.";
        ASSERT_EQ(::chown(Native(file).constData(), 12345, 12345), 0);
    }
    QProcessEnvironment environment = c.namelessFiles ? QProcessEnvironment()
                                                      : FailingCalls("TERNIO_NO_O_TMPFILE", QStringLiteral("1"));
    QProcessEnvironment whole = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        whole.insert(name, environment.value(name));
    const QString text = QString(2000, u'n') + u'\n' + QString(2000, u'n');

    std::mt19937 random(1252);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    int killsThatLeftSomething = 0;
    const int leftoversWanted = Rounds(3, 20);
    const int roundsAtLeast = Rounds(0, 100);
    int round = 0;
    for (; killsThatLeftSomething < leftoversWanted || round < roundsAtLeast; ++round) {
        ASSERT_LT(round, 1000) << "only " << killsThatLeftSomething
                               << " kills left something, so the next save was hardly tested";
        SCOPED_TRACE("round " + std::to_string(round));
        QProcess probe;
        probe.setProcessEnvironment(whole);
        probe.start(QStringLiteral(SAVE_PROBE), {file, text, QStringLiteral("1")});
        while (!probe.canReadLine() && probe.waitForReadyRead(30000)) {
        }
        ASSERT_EQ(probe.readLine(), "saving\n") << probe.readAllStandardError().toStdString();
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        probe.kill();
        ASSERT_TRUE(probe.waitForFinished(30000));
        if (Entries().size() > 1)
            ++killsThatLeftSomething;
        const ProbeResult next = SaveInAProbe(file, QStringLiteral("2"), environment);
        ASSERT_EQ(next.exitCode, 0) << next.output.toStdString();
        ASSERT_EQ(Entries(), QStringList{QStringLiteral("punkte.txt")});
        struct stat info {};
        ASSERT_EQ(::lstat(Native(file).constData(), &info), 0);
        ASSERT_EQ(info.st_uid, c.asRootOverAnothersFile ? 12345u : ::geteuid());
    }
    std::cout << "Kills that left something beside the score: " << killsThatLeftSomething << " of " << round << "\n";
}

INSTANTIATE_TEST_SUITE_P(Strings, KilledSaveLeavesNothing,
                         testing::Values(KilledSaveCase{"WithoutNamelessFiles", false, false},
                                         KilledSaveCase{"AsRootOverAnothersFile", true, true},
                                         KilledSaveCase{"AsRootOverAnothersFileWithoutNamelessFiles", false, true}),
                         testing::PrintToStringParamName());


struct KilledAtTheRenameCase : NamedCase {
    bool namelessFiles;  // whether the file system can make a nameless file
    bool inADropBox;     // a folder the saver may write and search but not read (1733)
    // The next save is this test's own rather than another probe's: what the
    // tests that kill probes check after them, which sweeps only what a
    // program of the same name left.
    bool nextSaveHere = false;
};


class SaveKilledAtTheRename : public StringsFiles, public testing::WithParamInterface<KilledAtTheRenameCase> {};

// Catches what a save killed at the worst moment, its rename, leaves for
// good: the next save of the same file by the same user must remove it, also
// in a drop box, whose entries the saver cannot list.
TEST_P(SaveKilledAtTheRename, LeavesNothingAfterTheNextSave)
{
    const KilledAtTheRenameCase& c = GetParam();
    const QString file = Path("punkte.txt");
    WriteBytes(file, "1\r\n");
    std::optional<uid_t> saver;
    if (c.inADropBox) {
        if (::geteuid() != 0)
            GTEST_SKIP() << "Only root can set up a drop box that another user saves into.";
        ASSERT_EQ(::chown(Native(file).constData(), kSaver, kSaver), 0);
        ASSERT_EQ(::chmod(Native(Directory()).constData(), 01733), 0);
        saver = kSaver;
    }
    QProcessEnvironment killed = FailingCalls("TERNIO_DIE_AT_RENAME", QStringLiteral("1"));
    QProcessEnvironment next;
    if (!c.namelessFiles) {
        killed.insert(QStringLiteral("TERNIO_NO_O_TMPFILE"), QStringLiteral("1"));
        next = FailingCalls("TERNIO_NO_O_TMPFILE", QStringLiteral("1"));
    }

    ASSERT_EQ(SaveInAProbe(file, QStringLiteral("2"), killed, saver).exitCode, -1) << "the save was not killed";
    ASSERT_GT(Entries().size(), 1) << "the killed save left nothing behind";
    if (c.nextSaveHere) {
        TStrings lines;
        lines.Add(QStringLiteral("3"));
        lines.SaveToFile(file);
    } else {
        const ProbeResult result = SaveInAProbe(file, QStringLiteral("3"), next, saver);
        EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
    }
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("punkte.txt")});
    EXPECT_EQ(ReadBytes(file), "3\r\n");
}

INSTANTIATE_TEST_SUITE_P(Strings, SaveKilledAtTheRename,
                         testing::Values(KilledAtTheRenameCase{"InAFolderOfItsOwn", true, false},
                                         KilledAtTheRenameCase{"WithoutNamelessFiles", false, false},
                                         KilledAtTheRenameCase{"InADropBox", true, true},
                                         KilledAtTheRenameCase{"InADropBoxWithoutNamelessFiles", false, true},
                                         KilledAtTheRenameCase{"ThenSavedByTheTest", true, false, true}),
                         testing::PrintToStringParamName());


}  // namespace
