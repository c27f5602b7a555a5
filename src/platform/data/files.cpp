#include "platform/data/files.h"

#include "platform/data/error.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace morvek {

QString spelledAsOnDisk(const QString& path)
{
    const QFileInfo wanted(path);
    if (wanted.exists())
        return path;
    const QDir folder = wanted.dir();
    for (const QString& name : folder.entryList(QDir::Files))
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return path;
}

QString readableFile(const QString& path)
{
    const QFileInfo file(spelledAsOnDisk(path));
    if (!file.exists())
        throw Error::reading(path, ENOENT);
    if (!file.isFile())
        throw Error::reading(file.filePath(), EISDIR);
    if (!file.isReadable())
        throw Error::reading(file.filePath(), EACCES);
    return file.filePath();
}

QByteArray readFile(const QString& path)
{
    QFile file(readableFile(path));
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Error::reading(file.fileName(), errno);
    return content;
}

void writeFile(const QString& path, const QByteArray& content)
{
    // QSaveFile would put its file in the place of a device, and it sets no errno for a protected file.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        throw Error::writing(path, EISDIR);
    if (existing.exists() && !existing.isWritable())
        throw Error::writing(path, EACCES);

    // Unbuffered, because commit() does not notice when its last flush fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(content) != content.size() ||
        !file.commit())
        throw Error::writing(path, errno);
}

} // namespace morvek
