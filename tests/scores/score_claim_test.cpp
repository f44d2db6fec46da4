// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The claim on a surname in a working directory, between this process and
// another one (claim_probe), with the lock files in a folder of the test's own,
// and in the user's own folder where two starts must meet.

#include "scores/ScoreClaim.h"
#include "tests/support/ClaimProbe.h"
#include "tests/support/NamedCase.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WorkingDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QStringList kGranted{"granted"};
const QStringList kRefused{"refused"};

class ScoreClaimTest : public testing::Test {
protected:
    QString LockFolder() const { return folder_.path() + "/ternio"; }
    QStringList LockFiles() const { return QDir(LockFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
    QByteArray Folder() const { return QFile::encodeName(folder_.path()); }
    std::optional<ScoreClaim> Take(const QString& surname) const { return ScoreClaim::Take(surname, {Folder()}); }
    QStringList StartOther(ClaimProbe& other, const QStringList& surnames) const
    {
        return other.Start(directory.Path(), surnames, {Folder()});
    }

    QTemporaryDir folder_;
    InWorkingDirectory directory;
};

// Catches a claim another game holds that does not refuse the same surname in
// the same folder (also reached by another path), that refuses another surname
// or another folder, or whose lock file is named by the raw surname, which a
// long name or one with odd characters could not be.
TEST_F(ScoreClaimTest, AClaimInAnotherGameRefusesTheSameSurnameInTheSameFolderOnly)
{
    const QString longName(300, u'ä');
    ClaimProbe other;
    ASSERT_EQ(StartOther(other, {"Müller"}), kGranted);
    ClaimProbe otherWithLongName;
    ASSERT_EQ(StartOther(otherWithLongName, {longName}), kGranted);
    ClaimProbe otherWithOddName;
    ASSERT_EQ(StartOther(otherWithOddName, {"..\\* ?"}), kGranted);

    EXPECT_FALSE(Take("Müller"));
    EXPECT_FALSE(Take(longName));
    EXPECT_FALSE(Take("..\\* ?"));
    EXPECT_TRUE(Take("Meier"));
    EXPECT_TRUE(Take(longName + u'e'));

    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(directory.Path(), elsewhere.path() + "/link"));
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path() + "/link"));
    EXPECT_FALSE(Take("Müller")) << "the same folder by another path";
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const std::optional<ScoreClaim> inAnotherFolder = Take("Müller");
    ASSERT_TRUE(inAnotherFolder);
    EXPECT_TRUE(inAnotherFolder->Held());
    ASSERT_TRUE(QDir::setCurrent(directory.Path()));

    EXPECT_TRUE(directory.Files().isEmpty()) << "nothing in the player's folder";
}

// Catches a claim that outlives its game and so refuses a later start: after a
// kill -9 the kernel's lock must be all there was, and an ordinary end must
// also take the lock file away.
TEST_F(ScoreClaimTest, TheClaimEndsWithTheOtherGameHoweverItEnds)
{
    for (const bool killed : {true, false}) {
        ClaimProbe other;
        ASSERT_EQ(StartOther(other, {"Müller"}), kGranted);
        ASSERT_FALSE(Take("Müller")) << killed;
        ASSERT_EQ(LockFiles().size(), 1) << killed;
        if (killed)
            other.Kill();
        else
            other.Exit();
        EXPECT_EQ(LockFiles().size(), killed ? 1 : 0) << killed;

        const std::optional<ScoreClaim> claim = Take("Müller");
        ASSERT_TRUE(claim) << killed;
        EXPECT_TRUE(claim->Held()) << killed;
    }
    EXPECT_TRUE(LockFiles().isEmpty()) << "a claim that ends in the process takes its file away";
}

// Catches a second claim on a name this game holds that opens the lock file
// anew, which the first lock refuses, and a hold that ends while a claim on it
// is still alive.
TEST_F(ScoreClaimTest, ClaimingANameThisGameHoldsIsGrantedAndSharesTheHold)
{
    std::optional<ScoreClaim> first = Take("Müller");
    ASSERT_TRUE(first);
    std::optional<ScoreClaim> second = Take("Müller");
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->Held());

    first.reset();
    ClaimProbe whileTheSecondHolds;
    EXPECT_EQ(StartOther(whileTheSecondHolds, {"Müller"}), kRefused);
    second.reset();
    ClaimProbe afterBoth;
    EXPECT_EQ(StartOther(afterBoth, {"Müller"}), kGranted);
}

// Catches a claim that, moved to another surname, keeps the first one from
// others or leaves its lock file behind; in this game and in another one.
TEST_F(ScoreClaimTest, AClaimMovedToAnotherSurnameFreesTheFirst)
{
    ScoreClaim claim = Take("Alt").value();
    claim = Take("Neu").value();
    EXPECT_EQ(LockFiles().size(), 1);
    ClaimProbe other;
    EXPECT_EQ(StartOther(other, {"Alt", "Neu", "Anders"}), (QStringList{"granted", "refused", "granted"}));

    EXPECT_TRUE(Take("Alt")) << "the other game moved on to Anders";
    EXPECT_FALSE(Take("Anders"));
}

// A holder removes its lock file as it lets go, so a game may lock a file that
// is no longer the one under the name, while another game locks the new one.
// Catches a lock taken without looking whether its file still has the name:
// several games claim one name over and over, each holding it for a moment,
// and count how often two held it at once.
TEST_F(ScoreClaimTest, GamesClaimingOneNameAtOnceNeverHoldItTogether)
{
    struct Counts {
        std::atomic<int> holders{0}, together{0}, granted{0}, unheld{0};
    };
    void* memory = ::mmap(nullptr, sizeof(Counts), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    Counts* counts = new (memory) Counts;
    std::vector<pid_t> games;
    for (int game = 0; game < 6; ++game) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int round = 0; round < 300; ++round) {
                const std::optional<ScoreClaim> claim = Take("Müller");
                if (!claim)
                    continue;
                if (!claim->Held())
                    ++counts->unheld;
                ++counts->granted;
                if (counts->holders++ != 0)
                    ++counts->together;
                // Holding it for a moment gives the others time to try.
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                --counts->holders;
            }
            ::_exit(0);
        }
        ASSERT_GT(pid, 0);
        games.push_back(pid);
    }
    for (const pid_t pid : games) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(counts->together.load(), 0);
    EXPECT_GT(counts->granted.load(), 0);
    EXPECT_EQ(counts->unheld.load(), 0);
    EXPECT_TRUE(LockFiles().isEmpty());
    counts->~Counts();
    ::munmap(memory, sizeof(Counts));
}

// Sets environment variables, or unsets those given no value, until it goes.
class Environment {
public:
    explicit Environment(const QStringList& settings)
    {
        for (const QString& setting : settings) {
            const QByteArray name = setting.section(u'=', 0, 0).toUtf8();
            previous_.append({name, qgetenv(name.constData())});
            if (setting.contains(u'='))
                qputenv(name.constData(), setting.section(u'=', 1).toUtf8());
            else
                qunsetenv(name.constData());
        }
    }
    ~Environment()
    {
        for (const auto& [name, value] : previous_)
            value.isNull() ? qunsetenv(name.constData()) : qputenv(name.constData(), value);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    QList<std::pair<QByteArray, QByteArray>> previous_;
};

// Catches places for the lock files that depend on what a start of the game
// happens to see: a game from the menu and one from a shell without
// XDG_RUNTIME_DIR, with another TMPDIR or HOME, must meet in one folder, or
// both sign in under one surname and the one leaving last writes over the
// other's wins. The places are read, never made or written to.
TEST(ScoreClaimPlace, TheUserPlacesDependOnNoVariable)
{
    QTemporaryDir elsewhere;
    const QStringList environments[] = {
        {"XDG_RUNTIME_DIR"},
        {"XDG_RUNTIME_DIR=" + elsewhere.path()},
        {"XDG_RUNTIME_DIR=relativ"},
        {"TMPDIR=" + elsewhere.path()},
        {"XDG_RUNTIME_DIR", "TMPDIR=" + elsewhere.path(), "HOME=" + elsewhere.path(), "XDG_CACHE_HOME=" + elsewhere.path()},
    };
    const std::vector<QByteArray> places = ScoreClaim::UserPlaces();
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.back(), "/run/user/" + QByteArray::number(::geteuid())) << "the runtime folder comes last";
    for (const QStringList& settings : environments) {
        SCOPED_TRACE(settings.join(u' ').toStdString());
        const Environment environment(settings);
        EXPECT_EQ(ScoreClaim::UserPlaces(), places);
        ClaimProbe other;
        other.SetEnvironment(QProcessEnvironment::systemEnvironment());
        EXPECT_EQ(other.Where(), places);
    }
}

QStringList EntriesOf(const QString& path) { return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

struct InTheWayCase : NamedCase {
    // Puts something in the way of the lock folder or of the lock file of a
    // claim on Müller, perhaps pointing elsewhere; false where this process
    // may not.
    std::function<bool(const QString& lockFolder, const QString& lockFile, const QString& elsewhere)> plant;
};


const InTheWayCase kInTheWay[] = {
    {"ALinkAtTheLockFolder",
     [](const QString& lockFolder, const QString&, const QString& elsewhere) {
         return QDir(lockFolder).removeRecursively() && QFile::link(elsewhere, lockFolder);
     }},
    {"ALockFolderOpenToOthers",
     [](const QString& lockFolder, const QString&, const QString&) {
         return ::chmod(QFile::encodeName(lockFolder).constData(), 0777) == 0;
     }},
    {"ALockFolderMadeBySomeoneElse",
     [](const QString& lockFolder, const QString&, const QString&) {
         return ::chown(QFile::encodeName(lockFolder).constData(), 12345, 12345) == 0;
     }},
    {"ALinkAtTheLockFile",
     [](const QString&, const QString& lockFile, const QString& elsewhere) {
         return QFile::link(elsewhere + "/ziel", lockFile);
     }},
};

class ClaimInTheWay : public ScoreClaimTest, public testing::WithParamInterface<InTheWayCase> {};

// The folder of the lock files is the user's own, so whatever stands in the
// way there was left by the user's own programs. Catches a claim that gives
// way to it without a word, so that two games both sign in under one
// surname; and one that follows a link there and creates its files elsewhere.
TEST_P(ClaimInTheWay, IsClearedAndTheClaimHolds)
{
    QTemporaryDir elsewhere;
    QString lockFile;
    {
        const std::optional<ScoreClaim> once = Take("Müller");
        ASSERT_TRUE(once && once->Held());
        ASSERT_EQ(LockFiles().size(), 1);
        lockFile = LockFolder() + "/" + LockFiles().constFirst();
    }
    if (!GetParam().plant(LockFolder(), lockFile, elsewhere.path()))
        GTEST_SKIP() << "This process may not put that in the way here (another owner needs root).";

    const std::optional<ScoreClaim> claim = Take("Müller");
    ASSERT_TRUE(claim);
    EXPECT_TRUE(claim->Held());
    ClaimProbe other;
    EXPECT_EQ(StartOther(other, {"Müller"}), kRefused);

    EXPECT_TRUE(EntriesOf(elsewhere.path()).isEmpty());
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(LockFolder()).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(directory.Files().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ScoreClaimTest, ClaimInTheWay, testing::ValuesIn(kInTheWay), testing::PrintToStringParamName());

// Users that exist on every Debian system, for claims under two users.
constexpr uid_t kPlayer = 65534;  // nobody
constexpr uid_t kOtherUser = 1;   // daemon
// A group that is no user's own.
constexpr gid_t kSharedGroup = 100;  // users

// A home and a runtime folder of the test's own, the places of a user's
// claims: the cache folder in the home first, the runtime folder after it.
class UserPlacesTest : public testing::Test {
public:
    QString Home() const { return root_.path() + "/home"; }
    QString Cache() const { return Home() + "/.cache"; }
    QString Runtime() const { return root_.path() + "/runtime"; }
    QString Elsewhere() const { return root_.path() + "/anderswo"; }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkdir(Home()));
        ASSERT_TRUE(QDir().mkdir(Runtime()));
        for (const QString& path : {Home(), Runtime()})
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0700), 0);
    }

    std::vector<QByteArray> Places() const { return {QFile::encodeName(Cache()), QFile::encodeName(Runtime())}; }

    QTemporaryDir root_;
    InWorkingDirectory directory;
};

// Makes a folder with the mode, and its owner and group where given.
bool MakeFolder(const QString& path, mode_t mode, std::optional<uid_t> owner = {}, std::optional<gid_t> group = {})
{
    const QByteArray name = QFile::encodeName(path);
    return ::mkdir(name.constData(), mode) == 0 && ::chmod(name.constData(), mode) == 0
        && ((!owner && !group)
            || ::lchown(name.constData(), owner.value_or(uid_t(-1)), group.value_or(gid_t(-1))) == 0);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct PlaceCase : NamedCase {
    // Sets up the home's cache folder, the runtime folder and a folder
    // elsewhere as the case needs; false where this process may not.
    std::function<bool(const UserPlacesTest& places)> setUp;
    enum Where { InTheHome, InTheRuntimeFolder, Nowhere } held;
    // Where something stood at the lock folder's name in the home, what must
    // be found where it went aside: the entry itself (""), or a file in it.
    const char* keptAside = nullptr;
};

const PlaceCase kPlaces[] = {
    {"APrivateCache", [](const UserPlacesTest& p) { return MakeFolder(p.Cache(), 0700); }, PlaceCase::InTheHome},
    {"ACacheLinkedToAPrivateFolderOfTheUsers",
     [](const UserPlacesTest& p) { return MakeFolder(p.Elsewhere(), 0700) && QFile::link(p.Elsewhere(), p.Cache()); },
     PlaceCase::InTheHome},
    {"ACacheLinkedToAFolderOthersMayWriteTo",
     [](const UserPlacesTest& p) { return MakeFolder(p.Elsewhere(), 0777) && QFile::link(p.Elsewhere(), p.Cache()); },
     PlaceCase::InTheRuntimeFolder},
    {"ACacheLinkOfSomeoneElses",
     [](const UserPlacesTest& p) {
         return MakeFolder(p.Elsewhere(), 0700) && QFile::link(p.Elsewhere(), p.Cache())
             && ::lchown(QFile::encodeName(p.Cache()).constData(), kOtherUser, kOtherUser) == 0;
     },
     PlaceCase::InTheRuntimeFolder},
    {"ACacheOthersMayWriteTo", [](const UserPlacesTest& p) { return MakeFolder(p.Cache(), 0777); },
     PlaceCase::InTheRuntimeFolder},
    {"ACacheOpenToTheUsersPrivateGroup",
     [](const UserPlacesTest& p) {
         // Root's group is root's alone on Debian.
         return ::geteuid() == 0 && MakeFolder(p.Cache(), 0770, {}, gid_t(0));
     },
     PlaceCase::InTheHome},
    {"ACacheOpenToAGroupOfOthers", [](const UserPlacesTest& p) { return MakeFolder(p.Cache(), 0770, {}, kSharedGroup); },
     PlaceCase::InTheRuntimeFolder},
    {"AFileForACache", [](const UserPlacesTest& p) { return WriteFile(p.Cache(), "Notiz"); },
     PlaceCase::InTheRuntimeFolder},
    {"AFileAtTheLockFolder",
     [](const UserPlacesTest& p) { return MakeFolder(p.Cache(), 0700) && WriteFile(p.Cache() + "/ternio", "Notiz"); },
     PlaceCase::InTheHome, ""},
    {"AnotherUsersFolderWithFilesAtTheLockFolder",
     [](const UserPlacesTest& p) {
         const QString lockFolder = p.Cache() + "/ternio";
         return MakeFolder(p.Cache(), 0700) && MakeFolder(lockFolder, 0755) && WriteFile(lockFolder + "/datei", "Notiz")
             && ::chown(QFile::encodeName(lockFolder + "/datei").constData(), kOtherUser, kOtherUser) == 0
             && ::chown(QFile::encodeName(lockFolder).constData(), kOtherUser, kOtherUser) == 0;
     },
     PlaceCase::InTheHome, "datei"},
    {"NoHome", [](const UserPlacesTest& p) { return QDir(p.Home()).removeRecursively(); },
     PlaceCase::InTheRuntimeFolder},
    {"NoHomeNorRuntimeFolder",
     [](const UserPlacesTest& p) { return QDir(p.Home()).removeRecursively() && QDir(p.Runtime()).removeRecursively(); },
     PlaceCase::Nowhere},
};

class ClaimInTheUserPlaces : public UserPlacesTest, public testing::WithParamInterface<PlaceCase> {};

// Catches a claim that gives up without a word wherever the home's cache
// folder is not exactly a private real folder (one moved to another disk
// behind a link, one open to the user's private group, something else at the
// lock folder's name), so that two games of one user both sign in under one
// surname and the one leaving last writes over the other's wins; one that
// trusts a place others may write to or lead elsewhere; one that throws away
// what the user's programs left; and a user without a home, who has the
// runtime folder, or else must be told there is no hold.
TEST_P(ClaimInTheUserPlaces, HoldsInTheFirstPlaceThatCanBeTrusted)
{
    const PlaceCase& c = GetParam();
    if (!c.setUp(*this))
        GTEST_SKIP() << "This process may not set up the case here (another owner or group needs root): "
                     << std::strerror(errno);

    const std::optional<ScoreClaim> claim = ScoreClaim::Take("Müller", Places());
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->Held(), c.held != PlaceCase::Nowhere);
    ClaimProbe other;
    EXPECT_EQ(other.Start(directory.Path(), {"Müller"}, Places()),
              QStringList{c.held == PlaceCase::Nowhere ? "unguarded" : "refused"});

    const QStringList inTheHome = EntriesOf(Cache() + "/ternio");
    const QStringList inTheRuntimeFolder = EntriesOf(Runtime() + "/ternio");
    EXPECT_EQ(inTheHome.size(), c.held == PlaceCase::InTheHome ? 1 : 0) << inTheHome.join(u' ').toStdString();
    EXPECT_EQ(inTheRuntimeFolder.size(), c.held == PlaceCase::InTheRuntimeFolder ? 1 : 0);
    if (c.keptAside) {
        const QStringList aside = QDir(Cache()).entryList({".ternio.not-ours-*"}, QDir::AllEntries | QDir::Hidden);
        ASSERT_EQ(aside.size(), 1) << "moved aside, not away";
        const QString kept = Cache() + u'/' + aside.constFirst();
        EXPECT_TRUE(QFileInfo::exists(*c.keptAside ? kept + u'/' + QLatin1String(c.keptAside) : kept));
    }
    EXPECT_TRUE(directory.Files().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ScoreClaimPlace, ClaimInTheUserPlaces, testing::ValuesIn(kPlaces),
                         testing::PrintToStringParamName());

// The runtime folder /run/user/<uid> is there in a desktop session and not for
// a start from su, sudo or cron, and goes with the last logout. Catches claims
// of a user with a home that live there while it is there and elsewhere when
// not: two games of one user would both hold one surname.
TEST_F(UserPlacesTest, TwoGamesWithAHomeMeetWhetherOrNotTheRuntimeFolderIsThere)
{
    ASSERT_TRUE(MakeFolder(Cache(), 0700));
    const std::optional<ScoreClaim> claim = ScoreClaim::Take("Müller", Places());
    ASSERT_TRUE(claim && claim->Held());
    ASSERT_TRUE(QDir(Runtime()).removeRecursively());
    ClaimProbe withoutIt;
    EXPECT_EQ(withoutIt.Start(directory.Path(), {"Müller"}, Places()), QStringList{"refused"});
    ASSERT_TRUE(MakeFolder(Runtime(), 0700));
    ClaimProbe withItRemade;
    EXPECT_EQ(withItRemade.Start(directory.Path(), {"Müller"}, Places()), QStringList{"refused"});
}

// Makes a folder of the player's for the lock folder, and a working directory
// the player may enter; root alone may set them up.
class TwoUsers : public testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "Playing as one user beside another needs root to set up.";
        ASSERT_TRUE(parent_.isValid() && working_.isValid());
        for (const QString& path : {parent_.path(), working_.path()}) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kPlayer, kPlayer), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0755), 0);
        }
    }

    QString LockFolder() const { return parent_.path() + "/ternio"; }
    // Starts a game of the player's that claims the surnames.
    QStringList Claim(ClaimProbe& game, const QStringList& surnames) const
    {
        game.SetUser(kPlayer);
        return game.Start(working_.path(), surnames, {QFile::encodeName(parent_.path())});
    }

    QTemporaryDir parent_;
    QTemporaryDir working_;
};

struct PlantedCase : NamedCase {
    // Puts another user's entry at the lock file's name, and may hold it.
    std::function<bool(const QString& lockFile, QFile& held)> plant;
};


const PlantedCase kPlanted[] = {
    {"AHeldLockFileOpenToAll",
     [](const QString& lockFile, QFile& held) {
         held.setFileName(lockFile);
         return held.open(QIODevice::ReadWrite) && ::fchown(held.handle(), kOtherUser, kOtherUser) == 0
             && ::fchmod(held.handle(), 0666) == 0 && ::flock(held.handle(), LOCK_EX | LOCK_NB) == 0;
     }},
    {"AFolderWithAFileInIt",
     [](const QString& lockFile, QFile&) {
         const QByteArray path = QFile::encodeName(lockFile);
         QFile inside(lockFile + "/datei");
         return ::mkdir(path.constData(), 0755) == 0 && inside.open(QIODevice::WriteOnly)
             && ::chown(QFile::encodeName(inside.fileName()).constData(), kOtherUser, kOtherUser) == 0
             && ::chown(path.constData(), kOtherUser, kOtherUser) == 0;
     }},
};

class WhatAnotherUserPutInTheLockFolder : public TwoUsers, public testing::WithParamInterface<PlantedCase> {};

// While the lock folder was open to all, another user could put things into
// it; closing it keeps them. Catches a claim that believes them: his held lock
// file refusing the player's surname for as long as he likes, his folder at
// the lock name letting two of the player's games both sign in under it.
TEST_P(WhatAnotherUserPutInTheLockFolder, NeitherRefusesNorLetsTwoGamesIn)
{
    QString lockFile;
    {
        // A game killed leaves its lock file, whose name is the one to plant at.
        ClaimProbe killed;
        ASSERT_EQ(Claim(killed, {"Müller"}), QStringList{"granted"});
        killed.Kill();
        const QStringList files = QDir(LockFolder()).entryList(QDir::Files);
        ASSERT_EQ(files.size(), 1);
        lockFile = LockFolder() + "/" + files.constFirst();
        ASSERT_TRUE(QFile::remove(lockFile));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(LockFolder()).constData(), 0777), 0);
    QFile held;
    ASSERT_TRUE(GetParam().plant(lockFile, held)) << std::strerror(errno);

    ClaimProbe first, second;
    EXPECT_EQ(Claim(first, {"Müller"}), QStringList{"granted"});
    EXPECT_EQ(Claim(second, {"Müller"}), QStringList{"refused"});
}

INSTANTIATE_TEST_SUITE_P(ScoreClaimTest, WhatAnotherUserPutInTheLockFolder, testing::ValuesIn(kPlanted),
                         testing::PrintToStringParamName());

}  // namespace
