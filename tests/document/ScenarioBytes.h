#pragma once

#include "document/FootnoteRecord.h"
#include "document/MapRecord.h"

#include <QByteArray>
#include <QString>

// Records of a scenario file as the program writes them, for byte-exact checks.
namespace scenario_bytes {

inline QByteArray quoted(const QByteArray& text) {
    return '"' + text + '"';
}

inline QByteArray header(int maps, int footnotes, const QByteArray& title = "Keep") {
    return quoted(title) + ',' + quoted("Ann") + ',' + quoted("1/2/2024") + ',' +
           quoted("Start, then\r\nmore") + ',' + QByteArray::number(maps) + ',' +
           QByteArray::number(footnotes) + "\r\n";
}

inline QByteArray map(const QByteArray& title, const QByteArray& description = "A, b\r\nc") {
    return quoted(title) + ',' + quoted("Town") + ',' + quoted(description) + "\r\n";
}

inline QByteArray footnote(const QByteArray& mapTitle, const QByteArray& label,
                           const QByteArray& text = "x") {
    return quoted(mapTitle) + ',' + quoted(label) + ',' + quoted(text + " begins") + ',' +
           quoted(text + " read") + ',' + quoted(text + ",\r\nnot read") + "\r\n";
}

// Two maps and three footnotes, the footnotes not grouped by map.
inline QByteArray twoMapsThreeFootnotes() {
    return header(2, 3) + map("Map 1") + map("Map 2") + footnote("Map 2", "1") +
           footnote("Map 1", "1") + footnote("Map 2", "2");
}

// The records that the writer turns into map() and footnote() above.
inline const QString kDescription = QStringLiteral("A, b\r\nc");

inline vellum::MapRecord newMap(const QString& title) {
    return {title, QStringLiteral("Town"), kDescription};
}

inline vellum::FootnoteRecord newFootnote(const QString& mapTitle, const QString& label,
                                          const QString& text) {
    return {mapTitle, label, text + QStringLiteral(" begins"), text + QStringLiteral(" read"),
            text + QStringLiteral(",\r\nnot read")};
}

} // namespace scenario_bytes
