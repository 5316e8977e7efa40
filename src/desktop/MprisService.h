#pragma once
// MprisService: the player on the session bus as an MPRIS 2 media player, so
// that the desktop's media controls, media keys and lock screen see it and
// drive it. Every method goes through the Player's operation that the button
// or key doing the same uses, so the player's rules (the clip window, a seek
// that waits for the length, no next video after a stop) hold for the desktop
// too.

#include "desktop/DesktopPlayback.h"

#include "desktop/DesktopWindow.h"
#include "player/Player.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class QDBusAbstractAdaptor;
class QDBusObjectPath;
class MprisRootAdaptor;
class MprisPlayerAdaptor;
class ToviInstanceAdaptor;

// The bus's context of a call to an interface is kept on the object the
// interfaces belong to: the service answers with errors itself.
class MprisService : public QObject, protected QDBusContext
{
    Q_OBJECT
public:
    // Opens an address the desktop hands over (a tovi: link); false, with
    // the reason in Error, when it will not.
    using OpenUriHandler = std::function<bool(const QString &Uri, QString *Error)>;

    struct Options
    {
        QString DesktopEntry;  // the desktop entry's name, without ".desktop"
        QString PackageFolder; // the package playing: absolute, no trailing separator
        OpenUriHandler OpenUri;
    };

    static inline const QString ObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
    static inline const QString BaseName = QStringLiteral("org.mpris.MediaPlayer2.tovi");

    MprisService(Player &Playback, DesktopWindow Window, const QDBusConnection &Bus, Options Settings,
                 QObject *Parent = nullptr);
    ~MprisService() override;

    // The name taken on the bus: BaseName, or BaseName.instance<pid> when
    // another player has it; empty when not on the bus.
    QString BusName() const { return Name; }

    // Tells the bus's clients what changed since it last told them.
    void Publish(const PlayerStatus &Status, DesktopPlayback Playback);
    // Tells them that playback moved to another place by a seek.
    void PublishSeek();
    void SetPackageFolder(const QString &Folder);
    // Gives the name back and leaves the bus.
    void Close();

    // What the interfaces read and do; called by them alone.
    PlayerStatus Current() const;
    DesktopPlayback Playback() const { return Shown; }
    const Options &Settings() const { return Given; }
    Player &Core() const { return Playing; }
    void Seek(qlonglong Offset);
    void SetPosition(const QDBusObjectPath &Track, qlonglong Position);
    void SetVolume(double Volume);
    void SetRate(double Rate);
    void Raise();
    void Quit();
    void OpenUri(const QString &Uri);

private:
    void Announce(QDBusAbstractAdaptor *Adaptor, bool Send);

    Player &Playing;
    DesktopWindow Window;
    QDBusConnection Bus;
    Options Given;
    QString Name;
    DesktopPlayback Shown = DesktopPlayback::Stopped;
    const PlayerStatus *Publishing = nullptr;
    MprisRootAdaptor *Root;
    MprisPlayerAdaptor *PlayerInterface;
    ToviInstanceAdaptor *Instance;
    // The properties of each interface as last told.
    QHash<QDBusAbstractAdaptor *, QVariantMap> Told;
};

// The track's identity on the bus: one path for each video of the catalogue,
// one for a file outside it, and MPRIS's own for nothing at all.
QString MprisTrackId(const PlayerStatus &Status);

// The track's metadata: the identity, the video's ID as its title, its file's
// address and its length (the clip's in clip mode) in microseconds when known.
QVariantMap MprisMetadata(const PlayerStatus &Status);
