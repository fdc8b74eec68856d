#pragma once

#include <QString>

namespace vellum {

// What the user does with the misspelt word the spelling dialog shows.
struct SpellAction {
    enum class Kind { Change, ChangeAll, Ignore, IgnoreAll, AddToDictionary, Close };
    Kind kind = Kind::Close;
    QString replacement; // Change and Change All

    static SpellAction change(const QString& to) { return {Kind::Change, to}; }
    static SpellAction changeAll(const QString& to) { return {Kind::ChangeAll, to}; }
    static SpellAction ignore() { return {Kind::Ignore, {}}; }
    static SpellAction ignoreAll() { return {Kind::IgnoreAll, {}}; }
    static SpellAction addToDictionary() { return {Kind::AddToDictionary, {}}; }
    static SpellAction close() { return {Kind::Close, {}}; }
};

} // namespace vellum
