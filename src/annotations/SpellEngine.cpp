/*
 * Finds Hunspell .aff/.dic pairs in a process-wide list of search folders and ranks their
 * languages against the system locale. It loads the first one that passes its checks into a
 * SpellEngine. The private Dictionary wraps one Hunspell instance with an encoder and decoder for
 * the encoding the dictionary declares, and every spell, suggest and add call converts words to
 * those bytes first. SpellEngine keeps m_accepted, the personal words plus the words ignored for
 * the run, on top of the dictionary. setLanguage adds them to the new dictionary, so they survive
 * a switch.
 */
#include "annotations/SpellEngine.h"

#include "annotations/PersonalWords.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <optional>

#include <hunspell/hunspell.hxx>

namespace vellum {

namespace {

const QStringList& defaultFolders() {
    static const QStringList folders{QStringLiteral("/usr/share/hunspell"),
                                     QStringLiteral("/usr/share/myspell"),
                                     QStringLiteral("/usr/share/myspell/dicts")};
    return folders;
}

// A mutable copy of the defaults, made on first use; setSearchFolders replaces it and
// resetSearchFolders restores it.
QStringList& folders() {
    static QStringList list = defaultFolders();
    return list;
}

const QChar kTypographicApostrophe(0x2019);

// Hunspell names a few encodings its own way.
QByteArray converterName(const std::string& dictionaryEncoding) {
    // An empty encoding falls back to ISO-8859-1. A name with the checked 12-character prefix
    // keeps only the code page number, so 1252 becomes windows-1252.
    QByteArray name = QByteArray::fromStdString(dictionaryEncoding).trimmed();
    if (name.isEmpty())
        return QByteArrayLiteral("ISO-8859-1");
    if (name.toLower().startsWith("microsoft-cp"))
        return "windows-" + name.mid(12);
    return name;
}

// A .dic file starts with its word count; Hunspell itself only complains on
// stderr about a file that does not, so we check before handing it over.
bool looksLikeDictionary(const QString& affPath, const QString& dicPath) {
    QFile aff(affPath);
    QFile dic(dicPath);
    if (!aff.open(QIODevice::ReadOnly) || !dic.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    // Only the first line is read, capped at 64 bytes. After trimming it must be a whole number
    // above zero; text or "0" rejects the pair.
    const int count = dic.readLine(64).trimmed().toInt(&ok);
    return ok && count > 0;
}

// The first entries of a .dic file (without their affix flags), raw bytes in
// the dictionary's encoding.
QList<QByteArray> sampleEntries(const QString& dicPath, int wanted) {
    QFile dic(dicPath);
    QList<QByteArray> entries;
    if (!dic.open(QIODevice::ReadOnly))
        return entries;
    // The count line is skipped unread, because looksLikeDictionary already checked it.
    dic.readLine(); // the word count
    while (entries.size() < wanted && !dic.atEnd()) {
        QByteArray line = dic.readLine(4096).trimmed();
        const qsizetype end = line.indexOf('/');
        if (end >= 0)
            line.truncate(end);
        // Everything from the first slash, tab or space on is dropped: "colour/MS\tpo:noun" gives
        // "colour".
        line = line.split('\t').constFirst().split(' ').constFirst();
        if (!line.isEmpty())
            entries << line;
    }
    return entries;
}

// With the locale de_DE, de_DE ranks 0, de_AT ranks 1, en_US ranks 2 and fr_FR ranks 3; equal
// ranks sort by name.
int languageRank(const QString& language) {
    const QString own = QLocale().name();
    if (language == own)
        return 0;
    if (language.section(QLatin1Char('_'), 0, 0) == own.section(QLatin1Char('_'), 0, 0))
        return 1;
    return language == QLatin1String("en_US") ? 2 : 3;
}

} // namespace

// One loaded Hunspell dictionary and the converters for its encoding.
class SpellEngine::Dictionary {
public:
    // Nothing when the files are missing or damaged, the encoding is unknown,
    // or the dictionary cannot confirm a word of its own.
    static std::unique_ptr<Dictionary> load(const QString& language) {
        // Folders are tried in order, so a damaged pair in one folder does not hide a good pair of
        // the same name in a later one.
        for (const QString& folder : folders()) {
            const QDir dir(folder);
            const QString aff = dir.filePath(language + QStringLiteral(".aff"));
            const QString dic = dir.filePath(language + QStringLiteral(".dic"));
            if (!looksLikeDictionary(aff, dic))
                continue;
            std::unique_ptr<Dictionary> d(new Dictionary(language, aff, dic));
            // The Dictionary is built before these checks because they need its Hunspell instance
            // and converters; a rejected one is freed by the unique_ptr when the loop moves on.
            if (d->m_encoder.isValid() && d->m_decoder.isValid() && d->confirmsOwnWord(dic))
                return d;
        }
        return nullptr;
    }

    QString language() const { return m_language; }

    bool spell(const QString& word) const {
        // The word is tried as typed, then in its plain form. "don’t" with a typographic
        // apostrophe fails as typed and passes as "don't".
        if (const auto bytes = encode(word); bytes && m_hunspell->spell(*bytes))
            return true;
        const auto plain = encodePlain(word);
        return plain && m_hunspell->spell(*plain);
    }

    QStringList suggest(const QString& word) const {
        // Suggestions are always asked for with the plain form.
        const auto bytes = encodePlain(word);
        if (!bytes)
            return {};
        // Suggestions keep the apostrophe the user typed.
        const bool typographic =
            word.contains(kTypographicApostrophe) && !word.contains(QLatin1Char('\''));
        QStringList result;
        for (const std::string& s : m_hunspell->suggest(*bytes)) {
            // The decoder is shared and mutable, so each suggestion is decoded from a clean state.
            m_decoder.resetState();
            QString suggestion = m_decoder(QByteArray::fromStdString(s));
            // Only when the word has a typographic apostrophe and no straight one: "don’t" gets
            // back "don’t", not "don't".
            if (typographic)
                suggestion.replace(QLatin1Char('\''), kTypographicApostrophe);
            result << suggestion;
        }
        return result;
    }

    // A word that neither form can encode stays out of the dictionary; isCorrect still accepts it
    // through m_accepted.
    void add(const QString& word) {
        if (const auto bytes = encode(word))
            m_hunspell->add(*bytes);
        else if (const auto plain = encodePlain(word))
            m_hunspell->add(*plain);
    }

private:
    // The initialisers depend on each other in order: m_hunspell gives the encoding, and the
    // encoding names both converters. The declaration order at the bottom of the class keeps this
    // sequence.
    Dictionary(const QString& language, const QString& aff, const QString& dic)
        : m_language(language),
          m_hunspell(std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                                QFile::encodeName(dic).constData())),
          m_encoding(converterName(m_hunspell->get_dict_encoding())),
          m_encoder(m_encoding.constData(), QStringConverter::Flag::Stateless),
          m_decoder(m_encoding.constData(), QStringConverter::Flag::Stateless) {}

    // A word the dictionary's encoding cannot hold cannot be in it.
    std::optional<std::string> encode(const QString& word) const {
        // Resetting makes hasError refer to this word only, not to an earlier call.
        m_encoder.resetState();
        const QByteArray bytes = m_encoder(word);
        if (m_encoder.hasError())
            return std::nullopt;
        return bytes.toStdString();
    }

    // Composed accents and the typewriter apostrophe, as dictionaries
    // spell their words.
    std::optional<std::string> encodePlain(const QString& word) const {
        QString plain = word.normalized(QString::NormalizationForm_C);
        plain.replace(kTypographicApostrophe, QLatin1Char('\''));
        return encode(plain);
    }

    bool confirmsOwnWord(const QString& dicPath) const {
        // Up to 50 entries are tried, and one recognised entry is enough. A dictionary whose affix
        // file or encoding leaves its own words unrecognised is rejected.
        const auto entries = sampleEntries(dicPath, 50);
        return std::any_of(entries.begin(), entries.end(), [this](const QByteArray& entry) {
            return m_hunspell->spell(entry.toStdString());
        });
    }

    QString m_language;
    std::unique_ptr<Hunspell> m_hunspell;
    QByteArray m_encoding;
    mutable QStringEncoder m_encoder;
    mutable QStringDecoder m_decoder;
};

SpellEngine::SpellEngine(std::unique_ptr<Dictionary> dictionary)
    : m_dictionary(std::move(dictionary)) {
    // Personal words are read once, when the engine is built, and fed to Hunspell as well as to
    // m_accepted.
    const QStringList personal = PersonalWords::load();
    m_accepted = QSet<QString>(personal.begin(), personal.end());
    for (const QString& word : personal)
        m_dictionary->add(word);
}

SpellEngine::~SpellEngine() = default;

QStringList SpellEngine::searchFolders() {
    return folders();
}
void SpellEngine::setSearchFolders(const QStringList& list) {
    folders() = list;
}
void SpellEngine::resetSearchFolders() {
    folders() = defaultFolders();
}

QStringList SpellEngine::installedLanguages() {
    QStringList languages;
    for (const QString& folder : folders()) {
        const QDir dir(folder);
        // The language is the file name without ".dic", and it counts only when the matching .aff
        // is in the same folder.
        for (const QString& dic : dir.entryList({QStringLiteral("*.dic")}, QDir::Files)) {
            const QString language = dic.chopped(4);
            if (dir.exists(language + QStringLiteral(".aff")))
                languages << language;
        }
    }
    // A language found in several folders is listed once.
    languages.removeDuplicates();
    std::sort(languages.begin(), languages.end(), [](const QString& a, const QString& b) {
        const int ra = languageRank(a), rb = languageRank(b);
        return ra != rb ? ra < rb : a < b;
    });
    return languages;
}

std::shared_ptr<SpellEngine> SpellEngine::create() {
    // Languages are tried in rank order; one that is listed but fails to load is skipped.
    for (const QString& language : installedLanguages()) {
        if (auto dictionary = Dictionary::load(language))
            return std::shared_ptr<SpellEngine>(new SpellEngine(std::move(dictionary)));
    }
    return nullptr;
}

QString SpellEngine::language() const {
    return m_dictionary->language();
}

bool SpellEngine::setLanguage(const QString& language) {
    // Asking for the current language succeeds without reloading.
    if (language == m_dictionary->language())
        return true;
    auto dictionary = Dictionary::load(language);
    if (!dictionary)
        return false;
    // Accepted words go into the new dictionary before it replaces the old one. A failed load
    // returns earlier and leaves the old dictionary untouched.
    for (const QString& word : std::as_const(m_accepted))
        dictionary->add(word);
    m_dictionary = std::move(dictionary);
    return true;
}

bool SpellEngine::isCorrect(const QString& word) const {
    // m_accepted is an exact string match, checked before the dictionary.
    return m_accepted.contains(word) || m_dictionary->spell(word);
}

QStringList SpellEngine::suggestions(const QString& word) const {
    return m_dictionary->suggest(word);
}

void SpellEngine::ignoreAll(const QString& word) {
    m_accepted.insert(word);
    m_dictionary->add(word);
}

bool SpellEngine::addToPersonal(const QString& word) {
    // The word is accepted for the run even when the file cannot be written.
    ignoreAll(word);
    return PersonalWords::add(word);
}

} // namespace vellum
