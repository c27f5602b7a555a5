#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

namespace morvek {

/// `path` as it is spelled on disk: its file name is matched in any letter case. Unchanged if there is none.
QString spelledAsOnDisk(const QString& path);

/// As `spelledAsOnDisk`, but throws unless the file can be read.
QString readableFile(const QString& path);

QByteArray readFile(const QString& path);

/// All or nothing: after a failure an existing file is as it was, and no new one is left.
void writeFile(const QString& path, const QByteArray& content);

/// The folder that holds the town's data and the help text.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& path) : m_folder(QDir(path).absolutePath()) {}

    QString file(const QString& name) const { return m_folder.filePath(name); }

    /// File names that the user gives without a folder then mean this one.
    void makeCurrent() const { QDir::setCurrent(m_folder.path()); }

private:
    QDir m_folder;
};

} // namespace morvek
