// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "packagecontents_p.h"
#include "entrynames_p.h"
#include "findinglist_p.h"
#include "ziparchive_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QSet>

#include <memory>
#include <optional>

namespace Tessary {

namespace {

// Names that could leave the folder a wallet unpacks into, or that no file system stores.
QString unsafeNameReason(Internal::EntryNameProblem problem)
{
    using Internal::EntryNameProblem;
    // With no default case a compiler can point out a problem that lacks a text. The caller asks
    // only about problems other than None.
    switch (problem) {
    case EntryNameProblem::None:
        break;
    case EntryNameProblem::Empty:
        return CheckText::tr("the name is empty");
    case EntryNameProblem::ControlByte:
        return CheckText::tr("the name contains a control character");
    case EntryNameProblem::Absolute:
        return CheckText::tr("the name is an absolute path");
    case EntryNameProblem::Backslash:
        return CheckText::tr("the name contains a backslash");
    case EntryNameProblem::DriveLetter:
        return CheckText::tr("the name starts with a drive letter");
    case EntryNameProblem::InvalidText:
        return CheckText::tr("the name contains a control character or invalid text");
    case EntryNameProblem::DotPart:
        return CheckText::tr("the name has an empty, \".\" or \"..\" part");
    }
    return QString();
}

// Looks at the last path part only: "en.lproj/pass.strings" is judged by "pass.strings". Without a
// slash lastIndexOf() gives -1, so mid(0) keeps the whole name. The comparison is case-sensitive.
bool isFileName(QStringView name)
{
    const int slash = int(name.lastIndexOf(QLatin1Char('/')));
    const QStringView last = name.mid(slash + 1);
    return last == QLatin1String("pass.json") || last == QLatin1String("manifest.json")
        || last == QLatin1String("signature") || last.endsWith(QLatin1String(".png"))
        || last.endsWith(QLatin1String(".strings")) || last.endsWith(QLatin1String(".json"));
}

} // namespace

// The pass.json limit holds for the root entry alone, so "x/pass.json" falls under the general
// limit, whereas pass.strings is matched in any .lproj folder at any depth.
qint64 PackageContents::sizeLimit(QStringView name)
{
    if (name == QLatin1String("pass.json"))
        return Internal::maximumPassJsonSize;
    if (name.endsWith(QLatin1String(".lproj/pass.strings")))
        return Internal::maximumStringsSize;
    return Internal::maximumEntrySize;
}

// The list keeps the archive's order, the hash serves lookups. The name must be new: a repeated
// one would stand in the list twice while the hash kept only the later bytes.
void PackageContents::addFile(const QString &name, const QByteArray &bytes)
{
    m_fileNames.append(name);
    m_files.insert(name, bytes);
}

// Takes each entry through tests of its name, uniqueness, kind and size before inflating it. An
// entry that fails costs a finding and the loop goes on, so one bad entry does not hide the rest.
// The result is marked as an archive only once the ZIP opens, and PassChecker relies on that mark
// before running further checks.
PackageContents PackageContents::read(
    const QByteArray &package, FindingList &findings, qint64 maximumInflated)
{
    PackageContents contents;
    if (package.isEmpty()) {
        findings.error("archive.invalid", QString(), QString(),
            CheckText::tr("The package is empty, not a ZIP archive"));
        return contents;
    }
    // Declared before the archive that is given its address, so it is destroyed after it.
    // setData() has to come first, as it has no effect on an open buffer.
    QBuffer device;
    device.setData(package);
    device.open(QIODevice::ReadOnly);
    // The reader's own archive, so that what it refuses is refused here too.
    ZipArchive archive(&device);
    if (!archive.open()) {
        findings.error("archive.invalid", QString(), QString(),
            CheckText::tr("The package is not a readable ZIP archive: ") + archive.errorString());
        return contents;
    }
    contents.m_isArchive = true;
    if (!archive.headersAgree())
        findings.warning("archive.inconsistent", QString(), QString(),
            CheckText::tr("The ZIP archive's headers contradict each other"));

    const std::vector<ZipMember> members = archive.members();
    const auto count = qint64(members.size());
    // Not fatal: the loop below stops at the same maximum, and the entries before it are still
    // checked.
    if (count > Internal::maximumEntryCount) {
        findings.error("archive.too-large", QString(), QString(),
            CheckText::tr("The archive has %1 entries; only the first %2 were read")
                .arg(count)
                .arg(Internal::maximumEntryCount));
    }
    QSet<QString> seen;
    // Folders named by their own entry or implied by a path: "a/b/c.png" adds "a" and "a/b".
    // Compared with the file names at the end.
    QSet<QString> folders;
    qint64 totalSize = 0;
    for (qint64 i = 0; i < qMin(count, Internal::maximumEntryCount); ++i) {
        const ZipMember &member = members[size_t(i)];
        const QByteArray &raw = member.rawName;
        const QString &name = member.name;
        const Internal::EntryNameProblem problem = Internal::entryNameProblem(raw, name);
        // Dropped before it reaches any set, so such a name is neither a file nor skipped, and
        // isSkipped() speaks of safe names only.
        if (problem != Internal::EntryNameProblem::None) {
            findings.error("archive.unsafe-name",
                problem == Internal::EntryNameProblem::ControlByte ? QString::fromUtf8(raw) : name,
                QString(), CheckText::tr("Unsafe entry name: ") + unsafeNameReason(problem));
            continue;
        }
        const bool isDirectory = name.endsWith(QLatin1Char('/'));
        // Without its slash the folder "a/" has the same key as a file "a", so the two count as
        // duplicates.
        const QString key = isDirectory ? name.chopped(1) : name;
        if (seen.contains(key)) {
            findings.error("archive.duplicate-name", name, QString(),
                CheckText::tr("The archive holds this name more than once"));
            continue;
        }
        // Done before the size and read tests, so the first entry claims the name even if it turns
        // out unreadable, and a later one cannot take its place.
        seen.insert(key);
        // Every folder above an entry exists implicitly.
        for (qsizetype slash = key.indexOf(QLatin1Char('/')); slash > 0;
             slash = key.indexOf(QLatin1Char('/'), slash + 1))
            folders.insert(key.left(slash));
        if (isDirectory) {
            folders.insert(key);
            // Catches a folder such as "pass.json/" or "icon.png/".
            if (isFileName(key))
                findings.error("archive.misplaced-directory", name, QString(),
                    CheckText::tr("A folder stands where a file belongs"));
            continue;
        }
        if (!member.size) {
            findings.error("archive.unreadable-entry", name, QString(),
                CheckText::tr("The entry states no size"));
            contents.m_skipped.insert(name);
            continue;
        }
        const quint64 declared = *member.size;
        // The declared size is an unsigned 64-bit number from the archive. Capping it just above
        // the package maximum keeps it from turning negative as qint64 and the sum below from
        // overflowing; messages still show the declared value.
        const auto size = qint64(qMin<quint64>(declared, Internal::maximumPackageBytes + 1));
        const qint64 limit = sizeLimit(name);
        // Decided on the declared size, before anything is inflated. A skipped entry uses none of
        // the budget: with 100 bytes allowed and 60 used, an entry of 50 is skipped, yet a
        // following one of 40 is still read.
        if (size > limit || totalSize + size > maximumInflated) {
            // The limit is named only when the file has a stricter one than the general maximum;
            // an exhausted budget gives the shorter text.
            findings.error("archive.too-large", name, QString(),
                size > limit && limit < Internal::maximumEntrySize
                    ? CheckText::tr("The entry is too large to check (%1 bytes; at most %2 for "
                                    "this file)")
                          .arg(declared)
                          .arg(limit)
                    : CheckText::tr("The entry is too large to check (%1 bytes)").arg(declared));
            contents.m_skipped.insert(name);
            continue;
        }
        QString error;
        const std::optional<QByteArray> bytes = archive.readMember(member, &error);
        if (!bytes) {
            findings.error("archive.unreadable-entry", name, QString(),
                CheckText::tr("The entry cannot be read: ") + error);
            contents.m_skipped.insert(name);
            continue;
        }
        // Adds the same figure that was tested against the budget. checkBundle() subtracts the
        // resulting inflatedSize() from what the bundle's remaining members may use.
        totalSize += size;
        contents.m_inflatedSize = totalSize;
        contents.addFile(name, *bytes);
    }
    // Has to wait until every entry is seen, since a file "a" may come before "a/b.png", which
    // implies the folder. Their keys differ, so the duplicate test in the loop does not notice.
    // The file stays in the contents.
    for (const QString &name : std::as_const(contents.m_fileNames)) {
        if (folders.contains(name)) {
            findings.error("archive.duplicate-name", name, QString(),
                CheckText::tr("The name is used both for a file and for a folder"));
        }
    }
    return contents;
}

} // namespace Tessary
