/*
 * Routes shapelib's file calls through QFile. The handle that shapelib carries around is really a
 * QFile pointer: FOpen gives up ownership of it, the other hooks cast it back through fileOf, and
 * FClose deletes it. Writes report zero elements, and error messages are swallowed.
 */
#include "platform/data/shapelib_files.h"

#include "platform/data/files.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace morvek {
namespace {

QFile& fileOf(SAFile handle)
{
    return *reinterpret_cast<QFile*>(handle);
}

} // namespace

// QFile rather than stdio: shapelib seeks before every record, and a seek within QFile's buffer is free.
SAHooks shapelibFiles()
{
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = [](const char* path, const char*) -> SAFile {
        auto file = std::make_unique<QFile>(spelledAsOnDisk(QString::fromUtf8(path)));
        return file->open(QIODevice::ReadOnly) ? reinterpret_cast<SAFile>(file.release()) : nullptr;
    };
    hooks.FClose = [](SAFile handle) {
        delete &fileOf(handle);
        return 0;
    };
    hooks.FRead = [](void* buffer, SAOffset size, SAOffset count, SAFile handle) -> SAOffset {
        const qint64 read = fileOf(handle).read(static_cast<char*>(buffer), qint64(size * count));
        // Counts whole elements, as fread does: 250 bytes read at size 100 give 2. A size of zero
        // reads nothing and so never reaches the division.
        return read > 0 ? SAOffset(read) / size : 0;
    };
    hooks.FSeek = [](SAFile handle, SAOffset offset, int whence) -> SAOffset {
        QFile& file = fileOf(handle);
        const qint64 origin = whence == SEEK_END ? file.size() : whence == SEEK_CUR ? file.pos() : 0;
        const qint64 target = origin + qint64(offset);
        // Zero means success, as with fseek; a target before the start is refused.
        return target == file.pos() || (target >= 0 && file.seek(target)) ? 0 : 1;
    };
    hooks.FTell = [](SAFile handle) { return SAOffset(fileOf(handle).pos()); };
    hooks.FWrite = [](void*, SAOffset, SAOffset, SAFile) -> SAOffset { return 0; };
    hooks.FFlush = [](SAFile) { return 0; };
    hooks.Error = [](const char*) {};
    return hooks;
}

} // namespace morvek
