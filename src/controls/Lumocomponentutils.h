#pragma once
// Small helpers shared by the skinned controls and the windows that use them.

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

class QObject;

// Makes the font draw with antialiased glyphs. Apply it after name, size and
// style are final.
void SetFontAntialiased(QFont &Font);

// The integer every component carries for its owner's use, kept as the dynamic
// property "Tag" so that code walking a widget tree can read it on any object.
int Tag(const QObject *Component);
void SetTag(QObject *Component, int Value);

// Stores Value in Field and tells whether that changed it: the controls'
// setters repaint only when something changed.
template <class T>
bool ChangeField(T &Field, const T &Value)
{
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}

// A state font of a skinned control. A QFont has no colour, so the colour the
// text is drawn in travels with it.
struct TLumoFont
{
    QFont Font;
    QColor Color = Qt::black;

    bool operator==(const TLumoFont &) const = default;
};

// What a skinned control's state fonts hold until they are set: an 8-point
// sans serif (11 pixels) in black, antialiased.
TLumoFont DefaultLumoFont();

// Copies Source into Target and makes the copy antialiased: what every state
// font setter of the skinned controls does.
void AssignLumoFont(TLumoFont &Target, const TLumoFont &Source);

// Measures the width of a text in pixels; the layout functions of the controls
// take one so that tests can lay out text without fonts.
using TTextWidth = std::function<int(const QString &)>;

// The picture properties of the skinned controls all work alike. Setting the
// path already held does nothing (false). Otherwise a missing file throws
// "File not found : " + Path (or, with MissingIsLoadError, "Error loading : "
// + Path) before anything is loaded; then the path is stored and Load runs,
// and whatever Load throws becomes "Error loading : " + Path. After either
// error the property reads empty.
bool SetPictureProperty(QString &Property, const QString &Path, const std::function<void()> &Load,
                        bool MissingIsLoadError = false);
