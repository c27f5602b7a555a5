/*
 * Turns failed reading, writing and printing into the platform's exception, with a German message
 * and a number from 1 to 3. The overloads for an `errno` value look up a sentence for it and hand
 * that to the overloads for text, so each kind of failure has its wording in one place.
 */
#include "platform/data/error.h"

#include <cerrno>

namespace morvek {
namespace {

QString germanReason(int systemError)
{
    switch (systemError) {
    case ENOENT:
    case ENOTDIR:
        return "Die Datei oder ihr Verzeichnis wurde nicht gefunden.";
    case EACCES:
    case EPERM:
        return "Die Berechtigung fehlt.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "Auf dem Datenträger ist nicht genug Platz.";
    case EISDIR:
        return "Der Name bezeichnet keine gewöhnliche Datei.";
    case ENAMETOOLONG:
        return "Der Name ist zu lang.";
    default:
        return QString("Das Betriebssystem meldet den Fehler %1.").arg(systemError);
    }
}

} // namespace

Error Error::reading(const QString& file, const QString& reason)
{
    // Both texts go in with one call, so a "%2" within a file name stays as it is instead of
    // drawing in the reason.
    return {1, QString("Die Datei „%1“ kann nicht gelesen werden.\n%2").arg(file, reason)};
}

Error Error::writing(const QString& file, const QString& reason)
{
    return {2, QString("Die Datei „%1“ kann nicht geschrieben werden.\n%2").arg(file, reason)};
}

Error Error::printing(const QString& reason)
{
    return {3, "Es kann nicht gedruckt werden.\n" + reason};
}

Error Error::reading(const QString& file, int systemError)
{
    return reading(file, germanReason(systemError));
}

Error Error::writing(const QString& file, int systemError)
{
    return writing(file, germanReason(systemError));
}

} // namespace morvek
