// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// A claim on Windows is a lock file opened without sharing: while one process
// has it open, no other can open it, and Windows closes it when the process
// ends however it ends. Opened to be deleted on its close, it goes with its
// last handle, so that nothing is left behind. The lock files lie in the
// folder "Ternio" of the user's local application data, which is the user's
// alone, named by the working directory's volume and file index and a hash of
// the surname.

#include "scores/ScoreClaim.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

#include <shlobj.h>
#include <windows.h>

namespace {

std::wstring Native(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// The working directory as the file system knows it, whichever path led to it.
std::optional<QByteArray> WorkingDirectoryId()
{
    const HANDLE directory = ::CreateFileW(L".", 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (directory == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info {};
    const bool known = ::GetFileInformationByHandle(directory, &info);
    ::CloseHandle(directory);
    if (!known)
        return std::nullopt;
    const quint64 index = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return QByteArray::number(info.dwVolumeSerialNumber, 16) + '-' + QByteArray::number(index, 16);
}

}  // namespace

struct ScoreClaim::Lock {
    QString path;
    HANDLE file;

    Lock(QString lockPath, HANDLE lockFile) : path(std::move(lockPath)), file(lockFile) {}
    ~Lock() { ::CloseHandle(file); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
};

std::vector<QByteArray> ScoreClaim::SystemPlaces(bool)
{
    // Where Windows keeps the user's local application data, whatever a
    // variable of a start says.
    PWSTR folder = nullptr;
    std::vector<QByteArray> places;
    if (::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &folder) == S_OK)
        places.push_back(QFile::encodeName(QString::fromWCharArray(folder)));
    ::CoTaskMemFree(folder);
    return places;
}

std::optional<ScoreClaim> ScoreClaim::Take(const QString& surname, const std::vector<QByteArray>& places)
{
    // The locks this process holds: a second open of a held file would be
    // refused like another process's, so a claim on a name held already
    // shares the hold.
    static std::vector<std::weak_ptr<Lock>> held;
    std::erase_if(held, [](const std::weak_ptr<Lock>& lock) { return lock.expired(); });

    const std::optional<QByteArray> here = WorkingDirectoryId();
    if (!here)
        return ScoreClaim();
    const QString name = QString::fromLatin1(
        *here + '-' + QCryptographicHash::hash(surname.toUtf8(), QCryptographicHash::Sha256).toHex() + ".lock");
    for (const QByteArray& place : places) {
        const QString folder = QFile::decodeName(place) + QStringLiteral("/Ternio");
        ::CreateDirectoryW(Native(folder).c_str(), nullptr);
        const DWORD attributes = ::GetFileAttributesW(Native(folder).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0
            || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
            continue;
        const QString path = folder + u'/' + name;
        for (const std::weak_ptr<Lock>& weak : held)
            if (std::shared_ptr<Lock> lock = weak.lock(); lock && lock->path == path)
                return ScoreClaim(std::move(lock));
        // A lock file that its holder has just closed is gone only once the
        // last handle on it is: meanwhile it cannot be opened at all.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const HANDLE file = ::CreateFileW(Native(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                              OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
            if (file != INVALID_HANDLE_VALUE) {
                auto lock = std::make_shared<Lock>(path, file);
                held.push_back(lock);
                return ScoreClaim(std::move(lock));
            }
            const DWORD error = ::GetLastError();
            if (error == ERROR_SHARING_VIOLATION)
                return std::nullopt;
            if (error != ERROR_ACCESS_DENIED)
                break;
            ::Sleep(1);
        }
    }
    return ScoreClaim();
}
