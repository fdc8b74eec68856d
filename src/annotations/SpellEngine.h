#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

namespace vellum {

// The spelling engine behind every "Spell Check" button: one Hunspell
// dictionary at a time, in the dictionary's own encoding, plus the words the
// user accepted (the personal word list and the words ignored for the run).
class SpellEngine {
public:
    ~SpellEngine();

    // Loads the first installed dictionary, in the order of
    // installedLanguages(), that loads and checks a word; nothing when none.
    static std::shared_ptr<SpellEngine> create();

    // Folders searched for <language>.aff / <language>.dic pairs. Tests point
    // this at a folder of their own.
    static QStringList searchFolders();
    static void setSearchFolders(const QStringList& folders);
    static void resetSearchFolders();
    // The languages with a dictionary in the search folders: the user's own
    // first (then others of the same language), then en_US, then the rest by
    // name.
    static QStringList installedLanguages();

    QString language() const;
    // Switches to another installed dictionary; false (keeping the current
    // one) when it does not load.
    bool setLanguage(const QString& language);

    bool isCorrect(const QString& word) const;
    QStringList suggestions(const QString& word) const;
    // "Ignore All": the word is correct for the rest of the run.
    void ignoreAll(const QString& word);
    // "Add to Dictionary": the word is correct from now on and in later runs.
    // False when the personal word list could not be written (the word is
    // still accepted for this run).
    bool addToPersonal(const QString& word);

private:
    class Dictionary;
    explicit SpellEngine(std::unique_ptr<Dictionary> dictionary);

    std::unique_ptr<Dictionary> m_dictionary;
    QSet<QString> m_accepted;
};

} // namespace vellum
