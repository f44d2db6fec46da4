// The claim on a surname in a working directory, between this process and
// another one (claim_probe), with the lock files in a runtime folder of the
// test's own.

#include "scores/ScoreClaim.h"
#include "tests/support/ClaimProbe.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WorkingDirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QStringList kGranted{"granted"};
const QStringList kRefused{"refused"};

// Sets an environment variable, or unsets it for a null value, until it goes.
class Environment {
public:
    Environment(const char* name, const QByteArray& value) : name_(name), previous_(qgetenv(name))
    {
        Set(value);
    }
    ~Environment() { Set(previous_); }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    void Set(const QByteArray& value) const { value.isNull() ? qunsetenv(name_) : qputenv(name_, value); }

    const char* name_;
    QByteArray previous_;
};

class ScoreClaimTest : public testing::Test {
protected:
    QString LockFolder() const { return runtime_.path() + "/ternio"; }
    QStringList LockFiles() const { return QDir(LockFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir runtime_;
    Environment runtimeVariable_{"XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path())};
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
    ASSERT_EQ(other.Start(directory.Path(), {"Müller"}), kGranted);
    ClaimProbe otherWithLongName;
    ASSERT_EQ(otherWithLongName.Start(directory.Path(), {longName}), kGranted);
    ClaimProbe otherWithOddName;
    ASSERT_EQ(otherWithOddName.Start(directory.Path(), {"..\\* ?"}), kGranted);

    EXPECT_FALSE(ScoreClaim::Take("Müller"));
    EXPECT_FALSE(ScoreClaim::Take(longName));
    EXPECT_FALSE(ScoreClaim::Take("..\\* ?"));
    EXPECT_TRUE(ScoreClaim::Take("Meier"));
    EXPECT_TRUE(ScoreClaim::Take(longName + u'e'));

    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(directory.Path(), elsewhere.path() + "/link"));
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path() + "/link"));
    EXPECT_FALSE(ScoreClaim::Take("Müller")) << "the same folder by another path";
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const std::optional<ScoreClaim> inAnotherFolder = ScoreClaim::Take("Müller");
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
        ASSERT_EQ(other.Start(directory.Path(), {"Müller"}), kGranted);
        ASSERT_FALSE(ScoreClaim::Take("Müller")) << killed;
        ASSERT_EQ(LockFiles().size(), 1) << killed;
        if (killed)
            other.Kill();
        else
            other.Exit();
        EXPECT_EQ(LockFiles().size(), killed ? 1 : 0) << killed;

        const std::optional<ScoreClaim> claim = ScoreClaim::Take("Müller");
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
    std::optional<ScoreClaim> first = ScoreClaim::Take("Müller");
    ASSERT_TRUE(first);
    std::optional<ScoreClaim> second = ScoreClaim::Take("Müller");
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->Held());

    first.reset();
    ClaimProbe whileTheSecondHolds;
    EXPECT_EQ(whileTheSecondHolds.Start(directory.Path(), {"Müller"}), kRefused);
    second.reset();
    ClaimProbe afterBoth;
    EXPECT_EQ(afterBoth.Start(directory.Path(), {"Müller"}), kGranted);
}

// Catches a claim that, moved to another surname, keeps the first one from
// others or leaves its lock file behind; in this game and in another one.
TEST_F(ScoreClaimTest, AClaimMovedToAnotherSurnameFreesTheFirst)
{
    ScoreClaim claim = ScoreClaim::Take("Alt").value();
    claim = ScoreClaim::Take("Neu").value();
    EXPECT_EQ(LockFiles().size(), 1);
    ClaimProbe other;
    EXPECT_EQ(other.Start(directory.Path(), {"Alt", "Neu", "Anders"}), (QStringList{"granted", "refused", "granted"}));

    EXPECT_TRUE(ScoreClaim::Take("Alt")) << "the other game moved on to Anders";
    EXPECT_FALSE(ScoreClaim::Take("Anders"));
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
                const std::optional<ScoreClaim> claim = ScoreClaim::Take("Müller");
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

// Catches a claim without the runtime folder that puts its lock files into the
// working directory (a relative XDG_RUNTIME_DIR), into a folder of the shared
// temporary directory that others could have made, or nowhere at all.
TEST_F(ScoreClaimTest, WithoutARuntimeFolderTheLocksGoToAFolderOfOurOwnInTheTemporaryDirectory)
{
    QTemporaryDir temporary;
    const Environment temporaryVariable("TMPDIR", QFile::encodeName(temporary.path()));
    const QString folder = temporary.path() + "/ternio-" + QString::number(::geteuid());
    for (const QByteArray& runtime : {QByteArray(), QByteArray("relativ")}) {
        const Environment runtimeVariable("XDG_RUNTIME_DIR", runtime);
        const std::optional<ScoreClaim> claim = ScoreClaim::Take("Müller");
        ASSERT_TRUE(claim) << runtime.constData();
        EXPECT_TRUE(claim->Held()) << runtime.constData();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1) << runtime.constData();
        ClaimProbe other;
        EXPECT_EQ(other.Start(directory.Path(), {"Müller"}), kRefused) << runtime.constData();
    }
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(directory.Files().isEmpty());
}

// Where no lock can be had, the player must still be able to sign in. Catches
// a claim refused for want of a folder, and a folder used that someone else
// could have put there: a link, or one that others may write to.
TEST_F(ScoreClaimTest, WithoutAFolderOnlyWeCanWriteToTheClaimIsGrantedWithoutAHold)
{
    QTemporaryDir target;
    const struct {
        const char* name;
        std::function<void()> prepare;
    } cases[] = {
        {"a file where the folder's parent should be",
         [this] {
             QFile file(runtime_.path() + "/Datei");
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             qputenv("XDG_RUNTIME_DIR", QFile::encodeName(file.fileName()));
         }},
        {"a link to a folder", [&] { ASSERT_TRUE(QFile::link(target.path(), LockFolder())); }},
        {"a folder others may write to",
         [this] {
             ASSERT_TRUE(QDir().mkdir(LockFolder()));
             ASSERT_EQ(::chmod(QFile::encodeName(LockFolder()).constData(), 0777), 0);
         }},
    };
    for (const auto& c : cases) {
        const Environment runtimeVariable("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        c.prepare();
        const std::optional<ScoreClaim> claim = ScoreClaim::Take("Müller");
        ASSERT_TRUE(claim) << c.name;
        EXPECT_FALSE(claim->Held()) << c.name;
        ClaimProbe other;
        EXPECT_EQ(other.Start(directory.Path(), {"Müller"}), kGranted) << c.name;
        EXPECT_TRUE(QDir(target.path()).isEmpty()) << c.name;
        EXPECT_TRUE(directory.Files().isEmpty()) << c.name;
        QFile::remove(LockFolder());
        QDir(LockFolder()).removeRecursively();
    }
}

}  // namespace
