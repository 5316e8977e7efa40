#include "Lumocomponentutils.h"

#include <QObject>
#include <QVariant>

void SetFontAntialiased(QFont &Font)
{
    Font.setStyleStrategy(QFont::PreferAntialias);
}

int Tag(const QObject *Component)
{
    return Component->property("Tag").toInt();
}

void SetTag(QObject *Component, int Value)
{
    Component->setProperty("Tag", Value);
}
