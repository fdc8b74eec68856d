#pragma once

#include "document/StoreResult.h"
#include "output/RichTextBuffer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

class QIODevice;

namespace vellum {

// Writes a RichTextBuffer as a Rich Text Format document: one font for the
// whole text, sizes in half-points, bold, italic and underline switched
// where they change, one \par per ended paragraph and the alignment set
// where it changes. Text is in the Windows-1252 code page.
class RtfWriter {
public:
    // The face every word processor can stand in for.
    static inline const QString kFontFace = QStringLiteral("Times New Roman");

    // Text as RTF: \ { } escaped, bytes above 127 as \'hh, a tab as \tab,
    // a character the code page cannot hold as \uN? (N its signed UTF-16 unit).
    static QByteArray escaped(QStringView text);
    // Windows-1252 bytes as RTF: the same as their decoded text.
    static QByteArray escapedCp1252(QByteArrayView bytes);

    // False when the device refused a write.
    static bool write(const RichTextBuffer& buffer, QIODevice* device);
    // Replaces `path` atomically: an existing file stays whole if the write fails.
    static StoreResult save(const RichTextBuffer& buffer, const QString& path);
};

} // namespace vellum
