// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "ziparchive_p.h"
#include "entrynames_p.h"
#include "ziplayout_p.h"

#include <zip.h>

#include <cstring>
#include <limits>

namespace Tessary {

// Serves small reads from a window of the file read in one go. The position of the file itself
// is set before each read of it, so others may move it in between (Pass::rawData() does).
class ReadAheadDevice : public QIODevice
{
public:
    ReadAheadDevice(QIODevice *device, qint64 capacity)
        : m_device(device)
        , m_size(device->size())
        , m_capacity(capacity)
    {
        // Left closed over a device that cannot be read, which the archive then refuses.
        if (device->isReadable())
            QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return m_device->isSequential(); }
    // Asked for at every seek; a file would be asked again each time.
    qint64 size() const override { return m_size; }
    void release()
    {
        m_window = QByteArray();
        m_capacity = 0;
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 start = pos();
        qint64 done = 0;
        while (done < maxSize) {
            const qint64 copied = copyFromWindow(start + done, data + done, maxSize - done);
            if (copied > 0) {
                done += copied;
            } else if (maxSize - done >= m_capacity) {
                const qint64 got = readAt(start + done, data + done, maxSize - done);
                if (got < 0)
                    return done > 0 ? done : -1;
                return done + got;
            } else if (const qint64 got = fillWindow(start + done); got <= 0) {
                return done > 0 || got == 0 ? done : -1;
            }
        }
        return done;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 copyFromWindow(qint64 position, char *data, qint64 maxSize) const
    {
        const qint64 offset = position - m_windowStart;
        if (offset < 0 || offset >= m_window.size())
            return 0;
        const qint64 length = qMin(maxSize, m_window.size() - offset);
        memcpy(data, m_window.constData() + offset, size_t(length));
        return length;
    }
    // The bytes read into the window: 0 at the end of the file, -1 on a read error.
    qint64 fillWindow(qint64 position)
    {
        m_window.resize(m_capacity);
        const qint64 got = readAt(position, m_window.data(), m_capacity);
        m_window.resize(qMax<qint64>(got, 0));
        m_windowStart = position;
        return got;
    }
    qint64 readAt(qint64 position, char *data, qint64 maxSize)
    {
        if (m_device->pos() != position && !m_device->seek(position))
            return -1;
        return m_device->read(data, maxSize);
    }

    QIODevice *m_device;
    qint64 m_size;
    qint64 m_capacity;
    QByteArray m_window;
    qint64 m_windowStart = 0;
};

namespace {

// libzip reads the archive through this source, so a package is never copied whole.
struct DeviceSource
{
    QIODevice *device;
    zip_error_t error;
};

zip_int64_t readSource(DeviceSource *source, void *data, zip_uint64_t length)
{
    const auto wanted = qint64(qMin<zip_uint64_t>(length, std::numeric_limits<qint64>::max()));
    const qint64 got = source->device->read(static_cast<char *>(data), wanted);
    if (got < 0)
        zip_error_set(&source->error, ZIP_ER_READ, 0);
    return got;
}

zip_int64_t statSource(DeviceSource *source, void *data, zip_uint64_t length)
{
    auto *st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &source->error);
    if (!st)
        return -1;
    zip_stat_init(st);
    st->size = zip_uint64_t(source->device->size());
    st->valid |= ZIP_STAT_SIZE;
    return sizeof(zip_stat_t);
}

zip_int64_t seekSource(DeviceSource *source, void *data, zip_uint64_t length)
{
    QIODevice *device = source->device;
    const zip_int64_t offset = zip_source_seek_compute_offset(
        zip_uint64_t(device->pos()), zip_uint64_t(device->size()), data, length, &source->error);
    if (offset < 0)
        return -1;
    if (!device->seek(offset)) {
        zip_error_set(&source->error, ZIP_ER_SEEK, 0);
        return -1;
    }
    return 0;
}

zip_int64_t deviceCallback(
    void *userdata, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *source = static_cast<DeviceSource *>(userdata);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // The central directory sits at the end: pipes and sockets cannot be read as archives.
        if (!source->device->isReadable() || source->device->isSequential()) {
            zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
        return 0;
    case ZIP_SOURCE_READ:
        return readSource(source, data, length);
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT:
        return statSource(source, data, length);
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source->error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&source->error);
        delete source;
        return 0;
    case ZIP_SOURCE_SEEK:
        return seekSource(source, data, length);
    case ZIP_SOURCE_TELL:
        return source->device->pos();
    case ZIP_SOURCE_ACCEPT_EMPTY:
        // Empty input is no archive, not an archive without entries.
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_SEEKABLE
            | ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_ACCEPT_EMPTY);
    default:
        zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// Streams one entry; a read error, a wrong checksum or more data than the archive declares
// all end in an error, so a damaged entry never passes for a complete one.
class ZipFileDevice : public QIODevice
{
public:
    ZipFileDevice(zip_file_t *file, quint64 size)
        : m_file(file)
        , m_remaining(size)
    {
        QIODevice::open(QIODevice::ReadOnly);
    }
    ~ZipFileDevice() override { zip_fclose(m_file); }

    bool isSequential() const override { return true; }
    // Known up front, so that readers looping on atEnd() see the whole entry.
    qint64 bytesAvailable() const override
    {
        return qint64(m_remaining) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_failed || m_finished)
            return -1;
        if (m_remaining == 0)
            return finish();
        const auto wanted = qMin<quint64>(quint64(maxSize), m_remaining);
        const zip_int64_t got = zip_fread(m_file, data, wanted);
        if (got <= 0)
            return fail(got < 0 ? QString::fromUtf8(zip_file_strerror(m_file))
                                : QStringLiteral("Entry is shorter than declared"));
        m_remaining -= quint64(got);
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // One read past the declared size lets libzip verify the checksum and shows extra data.
    qint64 finish()
    {
        char probe;
        const zip_int64_t got = zip_fread(m_file, &probe, 1);
        if (got < 0)
            return fail(QString::fromUtf8(zip_file_strerror(m_file)));
        if (got > 0)
            return fail(QStringLiteral("Entry is longer than declared"));
        m_finished = true;
        return -1;
    }
    qint64 fail(const QString &error)
    {
        setErrorString(error);
        m_failed = true;
        return -1;
    }

    zip_file_t *m_file;
    quint64 m_remaining;
    bool m_finished = false;
    bool m_failed = false;
};

} // namespace

ZipEntry::~ZipEntry() = default;

const ZipDirectory *ZipEntry::toDirectory() const
{
    return isDirectory() ? static_cast<const ZipDirectory *>(this) : nullptr;
}

const ZipFile *ZipEntry::toFile() const
{
    return isDirectory() ? nullptr : static_cast<const ZipFile *>(this);
}

ZipFile::ZipFile(const ZipArchive *archive, const QString &name, quint64 index, quint64 size)
    : ZipEntry(name)
    , m_archive(archive)
    , m_index(index)
    , m_size(size)
{ }

std::unique_ptr<QIODevice> ZipFile::createDevice() const
{
    if (m_size > ZipArchive::maximumEntrySize)
        return nullptr;
    zip_file_t *file = zip_fopen_index(m_archive->m_zip, m_index, 0);
    if (!file)
        return nullptr;
    return std::make_unique<ZipFileDevice>(file, m_size);
}

std::optional<QByteArray> ZipFile::readAll() const
{
    QString error;
    return m_archive->read(m_index, m_size, &error);
}

QStringList ZipDirectory::entries() const
{
    QStringList names;
    names.reserve(qsizetype(m_children.size()));
    for (const auto &child : m_children)
        names.append(child->name());
    return names;
}

const ZipEntry *ZipDirectory::entry(const QString &name) const
{
    return entry(QStringView(name));
}

const ZipEntry *ZipDirectory::entry(QStringView name) const
{
    if (!m_byName.isEmpty())
        return m_byName.value(name.toString());
    for (const auto &child : m_children) {
        if (child->m_name == name)
            return child.get();
    }
    return nullptr;
}

const ZipFile *ZipDirectory::file(const QString &name) const
{
    const ZipEntry *found = entry(name);
    return found ? found->toFile() : nullptr;
}

ZipDirectory *ZipDirectory::directoryForInsert(QStringView name)
{
    if (const ZipEntry *existing = entry(name))
        return existing->isDirectory() ? const_cast<ZipDirectory *>(existing->toDirectory())
                                       : nullptr;
    auto directory = std::make_unique<ZipDirectory>(name.toString());
    ZipDirectory *result = directory.get();
    insert(std::move(directory));
    return result;
}

void ZipDirectory::insert(std::unique_ptr<ZipEntry> entry)
{
    m_children.push_back(std::move(entry));
    if (m_children.size() == indexedSize) {
        m_byName.reserve(qsizetype(indexedSize));
        for (const auto &child : m_children)
            m_byName.insert(child->m_name, child.get());
    } else if (m_children.size() > indexedSize) {
        m_byName.insert(m_children.back()->m_name, m_children.back().get());
    }
}

ZipArchive::ZipArchive(QIODevice *device, qint64 readAheadSize)
    : m_readAhead(
        readAheadSize > 0 ? std::make_unique<ReadAheadDevice>(device, readAheadSize) : nullptr)
    , m_device(m_readAhead ? m_readAhead.get() : device)
    , m_root(QString())
{ }

void ZipArchive::releaseReadBuffer()
{
    if (m_readAhead)
        m_readAhead->release();
}

ZipArchive::~ZipArchive()
{
    if (m_zip)
        zip_discard(m_zip);
}

zip_source_t *ZipArchive::createDeviceSource(zip_error_t *error) const
{
    auto *source = new DeviceSource {m_device, {}};
    zip_error_init(&source->error);
    zip_source_t *zipSource = zip_source_function_create(deviceCallback, source, error);
    if (!zipSource) {
        zip_error_fini(&source->error);
        delete source;
    }
    return zipSource;
}

bool ZipArchive::open()
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *zipSource = createDeviceSource(&error);
    if (zipSource) {
        m_zip = zip_open_from_source(zipSource, ZIP_RDONLY, &error);
        if (!m_zip)
            zip_source_free(zipSource);
    }
    if (!m_zip)
        m_errorString = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    if (m_zip && !checkLayout()) {
        zip_discard(m_zip);
        m_zip = nullptr;
    }
    if (m_zip)
        buildTree();
    return m_zip != nullptr;
}

// Inflates straight into the result: the size is known, so no device and no ring buffer.
std::optional<QByteArray> ZipArchive::read(quint64 index, quint64 size, QString *error) const
{
    if (size > maximumEntrySize) {
        *error = QStringLiteral("The entry is larger than %1 MiB").arg(maximumEntrySize >> 20);
        return std::nullopt;
    }
    zip_file_t *file = zip_fopen_index(m_zip, index, 0);
    if (!file) {
        *error = QString::fromUtf8(zip_strerror(m_zip));
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    quint64 done = 0;
    zip_int64_t got = 1;
    while (got > 0 && done < size) {
        got = zip_fread(file, bytes.data() + done, size - done);
        done += got > 0 ? quint64(got) : 0;
    }
    // One read past the declared size lets libzip verify the checksum and shows extra data.
    char probe;
    const zip_int64_t extra = got > 0 || size == 0 ? zip_fread(file, &probe, 1) : got;
    if (got < 0 || extra < 0)
        *error = QString::fromUtf8(zip_file_strerror(file));
    else if (done < size)
        *error = QStringLiteral("The entry holds less data than it declares");
    else if (extra > 0)
        *error = QStringLiteral("The entry holds more data than it declares");
    zip_fclose(file);
    if (!error->isEmpty())
        return std::nullopt;
    return bytes;
}

std::vector<ZipMember> ZipArchive::members() const
{
    std::vector<ZipMember> result;
    const zip_int64_t count = m_zip ? zip_get_num_entries(m_zip, 0) : 0;
    result.reserve(size_t(qMax<zip_int64_t>(count, 0)));
    for (zip_int64_t i = 0; i < count; ++i) {
        ZipMember member;
        member.index = zip_uint64_t(i);
        const char *raw = zip_get_name(m_zip, member.index, ZIP_FL_ENC_RAW);
        member.rawName = QByteArray(raw ? raw : "");
        const char *guessed = zip_get_name(m_zip, member.index, ZIP_FL_ENC_GUESS);
        member.name = QString::fromUtf8(guessed ? guessed : "");
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, member.index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
            member.size = st.size;
        result.push_back(std::move(member));
    }
    return result;
}

std::optional<QByteArray> ZipArchive::readMember(const ZipMember &member, QString *error) const
{
    error->clear();
    if (!member.size) {
        *error = QStringLiteral("The entry states no size");
        return std::nullopt;
    }
    return read(member.index, *member.size, error);
}

bool ZipArchive::headersAgree() const
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *zipSource = createDeviceSource(&error);
    zip_t *checked
        = zipSource ? zip_open_from_source(zipSource, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    const bool inconsistent = !checked && zip_error_code_zip(&error) == ZIP_ER_INCONS;
    if (checked)
        zip_discard(checked);
    else if (zipSource)
        zip_source_free(zipSource);
    zip_error_fini(&error);
    return !inconsistent;
}

// libzip does not look for members that share data, so the directory is read a second time
// for their offsets; it must list the same members libzip found.
bool ZipArchive::checkLayout()
{
    const std::optional<ZipLayout> layout = readZipLayout(*m_device);
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    bool consistent = layout && count >= 0 && quint64(count) == layout->members.size();
    for (zip_int64_t index = 0; consistent && index < count; ++index) {
        const ZipMemberSpan &member = layout->members[size_t(index)];
        zip_stat_t st;
        consistent = zip_stat_index(m_zip, zip_uint64_t(index), ZIP_FL_ENC_RAW, &st) == 0 && st.name
            && member.name == st.name
            && (!(st.valid & ZIP_STAT_COMP_SIZE) || st.comp_size == member.compressedSize);
    }
    if (!consistent) {
        m_errorString = QStringLiteral("Cannot read the archive's central directory");
        return false;
    }
    if (hasOverlappingMembers(*layout)) {
        m_errorString = QStringLiteral("Archive members overlap");
        return false;
    }
    return true;
}

// Directories exist in a ZIP archive only as prefixes of member names, and sometimes as
// entries of their own; both end up as one tree with the archive's order kept. Members whose
// names the checker refuses are left out, so that "/pass.json" never stands for "pass.json".
void ZipArchive::buildTree()
{
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    // Passes and bundles keep nearly all their members in the root.
    m_root.m_children.reserve(size_t(count));
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t st;
        const char *raw = zip_get_name(m_zip, zip_uint64_t(index), ZIP_FL_ENC_RAW);
        if (!raw || zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) != 0 || !st.name)
            continue;
        const QString name = QString::fromUtf8(st.name);
        if (Internal::entryNameProblem(raw, name) != Internal::EntryNameProblem::None)
            continue;
        insertPath(name, zip_uint64_t(index), (st.valid & ZIP_STAT_SIZE) ? st.size : 0);
    }
}

void ZipArchive::insertPath(const QString &path, quint64 index, quint64 size)
{
    // Walked in place; buildTree() hands over safe names only, which have no empty parts.
    const QStringView rest(path);
    ZipDirectory *directory = &m_root;
    qsizetype begin = 0;
    qsizetype end = rest.indexOf(u'/');
    while (end >= 0 && directory) {
        directory = directory->directoryForInsert(rest.sliced(begin, end - begin));
        begin = end + 1;
        end = rest.indexOf(u'/', begin);
    }
    // Nothing left: a directory entry of its own ("a/b/"), made above.
    if (!directory || begin == path.size())
        return;
    const QStringView leaf = rest.sliced(begin);
    if (directory->entry(leaf))
        return;
    // Most members sit in the root: their name is the path itself, shared, not copied.
    const QString name = begin == 0 ? path : leaf.toString();
    directory->insert(std::make_unique<ZipFile>(this, name, index, size));
}

} // namespace Tessary
