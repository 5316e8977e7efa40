/*
 * Gives the skinned controls their common fonts, tags and picture loading. SetPictureProperty
 * keeps a path and its picture in step: the path is stored only around a load, and a failure
 * leaves it empty.
 */
#include "controls/Lumocomponentutils.h"

#include "controls/ELumoError.h"
#include "controls/PicUtils.h"

#include <QObject>
#include <QVariant>

void SetFontAntialiased(QFont &Font)
{
    Font.setStyleStrategy(QFont::PreferAntialias);
}

int Tag(const QObject *Component)
{
    // An object never tagged reads 0, since an invalid QVariant converts to that.
    return Component->property("Tag").toInt();
}

void SetTag(QObject *Component, int Value)
{
    Component->setProperty("Tag", Value);
}

TLumoFont DefaultLumoFont()
{
    TLumoFont Result;
    Result.Font = QFont(QStringLiteral("MS Sans Serif"));
    Result.Font.setPixelSize(11);
    SetFontAntialiased(Result.Font);
    return Result;
}

void AssignLumoFont(TLumoFont &Target, const TLumoFont &Source)
{
    Target = Source;
    SetFontAntialiased(Target.Font);
}

bool SetPictureProperty(QString &Property, const QString &Path, const std::function<void()> &Load,
                        bool MissingIsLoadError)
{
    if (Path == Property)
        return false;
    if (!FileExists(Path)) {
        // With the path emptied, setting the same file again later is a change and tries the load
        // anew.
        Property.clear();
        throw ELumoError((MissingIsLoadError ? "Error loading : " : "File not found : ") + Path);
    }
    Property = Path;
    try {
        Load();
    } catch (...) {
        // Whatever the load threw, the caller learns only which file failed.
        Property.clear();
        throw ELumoError("Error loading : " + Path);
    }
    return true;
}
