#include "document/ScenarioOpen.h"

#include "document/Cp1252.h"
#include "document/FileOutput.h"
#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "document/WorkingFiles.h"
#include "shell/AppState.h"

#include <QFile>
#include <QHash>
#include <utility>

namespace vellum {

namespace {

using Fields = QList<QByteArray>;

// The most outline nodes Open makes. A file the program writes has at most
// 32767 maps and 32767 footnotes, each footnote under one map; repeated map
// titles (a hand-edited or damaged file) give a footnote a node under every
// map of its title, which could take the outline into the billions.
constexpr qsizetype kMostNodes = 131072;

class Reading {
public:
    Reading(const QString& path, OpenedScenario& result)
        : m_in(path), m_reader(&m_in), m_result(result) {}

    bool header();
    bool maps();
    bool footnotes();

private:
    bool damaged() {
        m_result.stop =
            StoreResult::damaged(m_in.fileName(), m_reader.errorLine(), m_reader.errorString());
        return false;
    }
    void addMapNode(const QByteArray& title);
    bool addFootnoteNodes(const QByteArray& mapTitle, const QByteArray& label, qint64 line);

    QFile m_in;
    RecordReader m_reader;
    OpenedScenario& m_result;
    // Map title (its bytes in the file) to the number of its first node that
    // footnotes can hang under; a repeated title keeps its further nodes in
    // m_moreMapNodes, in the order they were made.
    QHash<QByteArray, int> m_mapNode;
    QHash<QByteArray, QList<int>> m_moreMapNodes;
    Fields m_fields;
};

bool Reading::header() {
    if (WorkingFiles::isWorkingFile(m_in.fileName())) {
        m_result.stop = StoreResult::workingFile(m_in.fileName());
        return false;
    }
    if (!m_in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_result.stop = StoreResult::cannotOpen(m_in.fileName(), m_in.errorString());
        return false;
    }
    if (!m_reader.readHeader(m_result.header))
        return damaged();
    app().lastHeader = m_result.header;
    return true;
}

void Reading::addMapNode(const QByteArray& title) {
    OpenedScenario& r = m_result;
    r.caption = r.header.workingTitle.toUpper() + QLatin1Char(' ');
    ++r.mapNodeCount;
    ++r.footnoteNodeCount;
    r.footnoteNodeKey = QStringLiteral("Child") + QString::number(r.footnoteNodeCount);
    r.mapNodeKey = QStringLiteral("Map") + QString::number(r.mapNodeCount);
    r.mapNodes.append({r.mapNodeKey, Cp1252::decode(title), {}});
    // Footnotes go under the nodes "Map1" to "Map<map count>" only.
    if (r.mapNodeCount < 1 || r.mapNodeCount > r.header.mapCount)
        return;
    if (const auto first = m_mapNode.constFind(title); first == m_mapNode.cend())
        m_mapNode.insert(title, r.mapNodeCount);
    else
        m_moreMapNodes[title].append(r.mapNodeCount);
}

bool Reading::maps() {
    const QString listPath = WorkingFiles::closedMapList();
    FileOutput list;
    app().mapListExists = true;
    if (!list.openFile(listPath, FileOutput::Mode::Truncate)) {
        m_result.stop = StoreResult::cannotWrite(listPath, list.errorString());
        return false;
    }
    m_result.stage = OpenedScenario::Stage::Header;
    RecordWriter writer(&list);
    Fields last;
    bool ok = true;
    for (int i = 0; i < m_result.header.mapCount; ++i) {
        if (!m_reader.readFields(3, m_fields)) {
            ok = damaged();
            break;
        }
        writer.writeFields(m_fields);
        addMapNode(m_fields[0]);
        ++m_result.mapsRead;
        std::swap(last, m_fields);
    }
    if (m_result.mapsRead > 0)
        app().lastMapRecord = RecordReader::toMap(last);
    if ((!writer.flush() || !list.finish()) && ok) {
        m_result.stop = StoreResult::cannotWrite(listPath, list.errorString());
        ok = false;
    }
    return ok;
}

// Same nodes as comparing the footnote with every node "Map" 1 to map count.
// False, the reading stopped as for a damaged file, when they would take the
// outline past kMostNodes.
bool Reading::addFootnoteNodes(const QByteArray& mapTitle, const QByteArray& label, qint64 line) {
    OpenedScenario& r = m_result;
    const auto first = m_mapNode.constFind(mapTitle);
    if (first == m_mapNode.cend())
        return true;
    const auto more =
        m_moreMapNodes.isEmpty() ? m_moreMapNodes.cend() : m_moreMapNodes.constFind(mapTitle);
    const qsizetype count = 1 + (more == m_moreMapNodes.cend() ? 0 : more->size());
    if (r.mapNodes.size() + r.footnoteNodes.size() + count > kMostNodes) {
        r.stop = StoreResult::damaged(
            m_in.fileName(), line,
            QStringLiteral("the outline would pass %1 nodes (map titles repeat)").arg(kMostNodes));
        return false;
    }
    const QString text = Cp1252::decode(label);
    const auto add = [&](int number) {
        ++r.footnoteNodeCount;
        r.footnoteNodeKey = QStringLiteral("Child") + QString::number(r.footnoteNodeCount);
        r.footnoteNodes.append(
            {r.footnoteNodeKey, text, QStringLiteral("Map") + QString::number(number)});
    };
    add(*first);
    if (more != m_moreMapNodes.cend()) {
        for (int number : *more)
            add(number);
    }
    return true;
}

bool Reading::footnotes() {
    m_result.stage = OpenedScenario::Stage::Maps;
    Fields last;
    bool ok = true;
    for (int i = 0; i < m_result.header.footnoteCount; ++i) {
        ++m_result.footnoteCount;
        const qint64 line = m_reader.line();
        if (!m_reader.readFields(5, m_fields)) {
            ok = damaged();
            break;
        }
        if (!addFootnoteNodes(m_fields[0], m_fields[1], line)) {
            ok = false;
            break;
        }
        ++m_result.footnotesRead;
        std::swap(last, m_fields);
    }
    if (m_result.footnotesRead > 0)
        app().lastFootnoteRecord = RecordReader::toFootnote(last);
    return ok;
}

} // namespace

OpenedScenario ScenarioOpen::read(const QString& path, int mapNodeCount, int footnoteNodeCount) {
    OpenedScenario result;
    result.mapNodeCount = mapNodeCount;
    result.footnoteNodeCount = footnoteNodeCount;
    Reading reading(path, result);
    if (reading.header() && reading.maps() && reading.footnotes())
        result.stage = OpenedScenario::Stage::Complete;
    return result;
}

} // namespace vellum
