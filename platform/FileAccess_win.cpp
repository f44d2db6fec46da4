// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Why a save is not a QSaveFile on Windows either. QSaveFile writes a new file
// and renames it over the name, as a save must, but the new file keeps none of
// the old one's access control list, attributes or alternate data streams. Nor
// is it ReplaceFileW, which keeps them but does not promise to replace at
// once: Wine's moves the old file aside first, and a save killed in that
// moment leaves no file under the name at all. So the save here writes the new
// file itself beside the old one, flushes it to the disk (FlushFileBuffers),
// gives it what the old one has besides its content (its streams, its owner
// and access control list, its attributes and creation time), and only then
// renames it over the name in one step (MoveFileExW, through to the disk).
// What cannot be given is a reason to refuse the save, as on Linux: nobody
// gets access he did not have, nor loses his own file. The new file's name
// starts like every save's hidden names and comes from the file's name: a save
// killed before the rename leaves it behind, and the next save of the file
// removes it. What is Qt's stays Qt's: the lines, the code page's conversion
// and the writing itself (TStrings::SaveToStream) go through QIODevice.

#include "platform/FileAccess.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <string>
#include <utility>

#include <windows.h>

#include <aclapi.h>

namespace {

std::wstring Native(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// The folder part of a name, with its separator, and the last part.
std::pair<QString, QString> Split(const QString& fileName)
{
    const qsizetype separator = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    return {fileName.left(separator + 1), fileName.mid(separator + 1)};
}

// Whether the last part can name a file: Windows forbids control characters
// and <>:"|?* in it, and a colon would name a stream of another file.
bool CanNameAFile(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || QStringView(u"<>:\"|?*").contains(c))
            return false;
    return true;
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle()
    {
        if (*this)
            ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    void Close()
    {
        if (*this)
            ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
    }

private:
    HANDLE handle_;
};

// Whether the open file is a regular file on a disk: no directory, no link or
// junction or other reparse point, no device ("CON", "NUL"...).
bool IsRegularFile(const Handle& file)
{
    BY_HANDLE_FILE_INFORMATION info {};
    return ::GetFileType(file.get()) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file.get(), &info)
        && (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

// Opens the entry at the path itself, a link as the link.
HANDLE OpenEntry(const QString& path, DWORD access)
{
    return ::CreateFileW(Native(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// The hidden names of the new file: first the one this file's saves share, so
// that the next of them finds what a killed one left; then names of chance,
// for a save while another one holds that.
QString HiddenName(const QString& name, int attempt)
{
    const QByteArray tail = attempt == 0
        ? QCryptographicHash::hash(name.toLower().toUtf8(), QCryptographicHash::Sha256).toHex().left(32)
        : QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    return HiddenNamePrefix() + QString::fromLatin1(tail);
}

// Copies a stream's bytes; false where any read or write fails.
bool CopyStream(const QString& from, const QString& to)
{
    const Handle source(::CreateFileW(Native(from).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr));
    const Handle target(::CreateFileW(Native(to).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    if (!source || !target)
        return false;
    char buffer[4096];
    for (DWORD read = 0;;) {
        if (!::ReadFile(source.get(), buffer, sizeof buffer, &read, nullptr))
            return false;
        if (read == 0)
            return ::FlushFileBuffers(target.get());
        DWORD written = 0;
        if (!::WriteFile(target.get(), buffer, read, &written, nullptr) || written != read)
            return false;
    }
}

// Gives the new file the old one's alternate data streams; a file system
// without streams (ERROR_INVALID_PARAMETER) has none to give.
bool TakeOverStreams(const QString& oldPath, const QString& newPath)
{
    WIN32_FIND_STREAM_DATA stream {};
    const HANDLE streams = ::FindFirstStreamW(Native(oldPath).c_str(), FindStreamInfoStandard, &stream, 0);
    if (streams == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_HANDLE_EOF || ::GetLastError() == ERROR_INVALID_PARAMETER;
    bool taken = true;
    do {
        // ":name:$DATA"; the file's own content, "::$DATA", is written already.
        const QString suffix = QString::fromWCharArray(stream.cStreamName);
        if (suffix != u"::$DATA")
            taken = CopyStream(oldPath + suffix, newPath + suffix);
    } while (taken && ::FindNextStreamW(streams, &stream));
    const bool complete = taken && ::GetLastError() == ERROR_HANDLE_EOF;
    ::FindClose(streams);
    return complete;
}

// Gives the new file the old one's owner, where it is not this user already,
// and its access control list, inherited entries and all: the new file must
// let in exactly whom the old one let in.
bool TakeOverSecurity(const Handle& old, const Handle& made)
{
    PSID owner = nullptr;
    PSID newOwner = nullptr;
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR oldSecurity = nullptr;
    PSECURITY_DESCRIPTOR newSecurity = nullptr;
    const auto release = qScopeGuard([&] {
        ::LocalFree(oldSecurity);
        ::LocalFree(newSecurity);
    });
    if (::GetSecurityInfo(old.get(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner,
                          nullptr, &list, nullptr, &oldSecurity) != ERROR_SUCCESS
        || ::GetSecurityInfo(made.get(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &newOwner, nullptr, nullptr,
                             nullptr, &newSecurity) != ERROR_SUCCESS)
        return false;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!::GetSecurityDescriptorControl(oldSecurity, &control, &revision))
        return false;
    SECURITY_INFORMATION given = DACL_SECURITY_INFORMATION
        | ((control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION);
    if (!::EqualSid(owner, newOwner))
        given |= OWNER_SECURITY_INFORMATION;
    return ::SetSecurityInfo(made.get(), SE_FILE_OBJECT, given, owner, nullptr, list, nullptr) == ERROR_SUCCESS;
}

// Gives the new file what the old one has besides its content: its streams,
// its owner and access control list, its attributes and creation time.
bool TakeOver(const QString& oldPath, const Handle& old, const QString& newPath, const Handle& made)
{
    FILE_BASIC_INFO basics {};
    if (!TakeOverStreams(oldPath, newPath) || !TakeOverSecurity(old, made)
        || !::GetFileInformationByHandleEx(old.get(), FileBasicInfo, &basics, sizeof basics))
        return false;
    basics.LastAccessTime.QuadPart = 0;  // zero: as the write left them
    basics.LastWriteTime.QuadPart = 0;
    basics.ChangeTime.QuadPart = 0;
    return ::SetFileInformationByHandle(made.get(), FileBasicInfo, &basics, sizeof basics);
}

}  // namespace

QByteArray ReadRegularFile(const QString& fileName, std::optional<qint64> limit)
{
    if (!CanNameAFile(Split(fileName).second))
        CannotOpen(fileName);
    const Handle file(OpenEntry(fileName, GENERIC_READ));
    if (!file || !IsRegularFile(file))
        CannotOpen(fileName);
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const qint64 wanted = limit ? std::min<qint64>(qint64(sizeof buffer), *limit - bytes.size()) : qint64(sizeof buffer);
        DWORD read = 0;
        if (wanted <= 0)
            break;
        if (!::ReadFile(file.get(), buffer, DWORD(wanted), &read, nullptr))
            CannotRead();
        if (read == 0)
            break;
        bytes.append(buffer, read);
    }
    return bytes;
}

void ReplaceRegularFile(const QString& fileName, const std::function<void(QIODevice&)>& write)
{
    const auto [folder, name] = Split(fileName);
    if (!CanNameAFile(name))
        CannotCreate(fileName);

    // Only a regular file is replaced, and only one that is not write-protected
    // and that this user may write; it stays open while the save takes over
    // what it has.
    const DWORD attributes = ::GetFileAttributesW(Native(fileName).c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND)
        CannotCreate(fileName);
    Handle old(exists ? OpenEntry(fileName, GENERIC_READ | GENERIC_WRITE | READ_CONTROL) : INVALID_HANDLE_VALUE);
    if (exists && (!old || !IsRegularFile(old) || (attributes & FILE_ATTRIBUTE_READONLY) != 0))
        CannotCreate(fileName);

    // What the save writes, whole, before anything is written to the disk.
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    write(buffer);

    QString hidden;
    HANDLE made = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && made == INVALID_HANDLE_VALUE; ++attempt) {
        hidden = folder + HiddenName(name, attempt);
        if (attempt == 0)
            ::DeleteFileW(Native(hidden).c_str());  // what a killed save left, unless a save holds it
        made = ::CreateFileW(Native(hidden).c_str(), GENERIC_READ | GENERIC_WRITE | READ_CONTROL | WRITE_DAC | WRITE_OWNER,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (made == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS)
            CannotCreate(fileName);
    }
    Handle file(made);
    if (!file)
        CannotCreate(fileName);
    bool placed = false;
    const auto removeUnplaced = qScopeGuard([&] {
        file.Close();
        if (!placed)
            ::DeleteFileW(Native(hidden).c_str());
    });

    DWORD written = 0;
    if (!::WriteFile(file.get(), content.constData(), DWORD(content.size()), &written, nullptr)
        || written != DWORD(content.size()) || !::FlushFileBuffers(file.get()))
        CannotWrite();
    if (exists && !TakeOver(fileName, old, hidden, file))
        CannotCreate(fileName);
    // A file that is open cannot be renamed over, nor renamed.
    old.Close();
    file.Close();

    const DWORD flags = MOVEFILE_WRITE_THROUGH | (exists ? MOVEFILE_REPLACE_EXISTING : 0);
    placed = ::MoveFileExW(Native(hidden).c_str(), Native(fileName).c_str(), flags);
    if (!placed)
        CannotCreate(fileName);
}
