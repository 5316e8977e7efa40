#pragma once
// The texts of a menu's items, separators left out, for tests that read menus.

#include <QAction>
#include <QMenu>
#include <QStringList>

inline QStringList MenuItemTexts(const QMenu *Menu)
{
    QStringList Items;
    for (const QAction *Item : Menu->actions()) {
        if (!Item->isSeparator())
            Items << Item->text();
    }
    return Items;
}
