/*
 * Flattens the outline tree into strings that one QCOMPARE can check. Each top-level map gives
 * "key=text" from its Qt::UserRole data and its label, and each of its children follows it,
 * indented by two spaces.
 */
#pragma once

#include "document/frmOutline.h"

#include <QStringList>
#include <QTreeWidget>

// The outline's nodes as "key=text", children indented under their map.
inline QStringList nodeKeys(frmOutline* outline) {
    QStringList keys;
    QTreeWidget* tree = outline->TreeView1;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* map = tree->topLevelItem(i);
        keys << map->data(0, Qt::UserRole).toString() + "=" + map->text(0);
        for (int j = 0; j < map->childCount(); ++j)
            keys << "  " + map->child(j)->data(0, Qt::UserRole).toString() + "=" +
                        map->child(j)->text(0);
    }
    return keys;
}
