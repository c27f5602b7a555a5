#pragma once

#include <QStringDecoder>

namespace morvek {

/// For a Windows, DOS or Macintosh code page by its number; invalid if this machine cannot decode it.
QStringDecoder decoderOfCodePage(int codePage);

/// For a .dbf table: by the text of its .cpg file, else by the code-page byte of its header, else
/// Windows-1252.
QStringDecoder decoderOfTable(const QString& cpgText, int codePageByte);

} // namespace morvek
