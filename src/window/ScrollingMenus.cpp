#include "window/ScrollingMenus.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>

namespace {

// The application's style, but menus scroll: Qt then keeps a menu one column
// high, within the screen, with arrows and the wheel to move along it.
class ScrollingMenuStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint Hint, const QStyleOption *Option, const QWidget *Widget,
                  QStyleHintReturn *Return) const override
    {
        if (Hint == SH_Menu_Scrollable)
            return 1;
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
};

// One for the application, freed with it; a widget does not own its style.
QStyle *MenuStyle()
{
    static QPointer<QStyle> Style;
    if (!Style) {
        Style = new ScrollingMenuStyle;
        Style->setParent(qApp);
    }
    return Style;
}

} // namespace

void ScrollWithinScreen(QMenu *Menu)
{
    Menu->setStyle(MenuStyle());
    for (QMenu *Submenu : Menu->findChildren<QMenu *>())
        Submenu->setStyle(MenuStyle());
}
