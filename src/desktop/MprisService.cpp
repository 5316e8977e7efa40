/*
 * Puts the player on the session bus and keeps clients informed. Publish() lets the adaptors read
 * one status, compares their properties with what was last recorded and sends only the
 * differences. Requests travel the other way, from an adaptor through Application::Guarded to the
 * player, after being brought into the range it accepts. Publish() must be called whenever the
 * status changes, and PublishSeek() after a jump, since position changes are not part of the
 * comparison.
 */
#include "desktop/MprisService.h"

#include "desktop/MprisAdaptors.h"

#include "player/Application.h"
#include "player/Volume.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QMetaProperty>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// Rounds rather than truncates, so a product that lands just under a whole microsecond does not
// lose one. 1.5 seconds become 1500000.
qlonglong Microseconds(double Seconds)
{
    return qlonglong(std::llround(Seconds * 1e6));
}

// Changes of Position are not told: clients work it out from the rate, and
// hear of jumps through Seeked.
const char *const UntoldProperty = "Position";

} // namespace

// The id names a video by its index, such as /org/example/tovi/Video/3; a negative index gives
// "File", and no video gives the path MPRIS reserves for no track. SetPosition() compares against
// this id, so both must come from here.
QString MprisTrackId(const PlayerStatus &Status)
{
    if (Status.Video.isEmpty())
        return QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
    return QStringLiteral("/org/example/tovi/Video/")
           + (Status.VideoIndex >= 0 ? QString::number(Status.VideoIndex) : QStringLiteral("File"));
}

// Fields that are not known are left out rather than sent empty; the track id is there even
// without a video.
QVariantMap MprisMetadata(const PlayerStatus &Status)
{
    QVariantMap Metadata{{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(MprisTrackId(Status)))}};
    if (Status.Video.isEmpty())
        return Metadata;
    Metadata.insert(QStringLiteral("xesam:title"), Status.Video);
    if (!Status.Artist.isEmpty())
        Metadata.insert(QStringLiteral("xesam:artist"), QStringList{Status.Artist});
    if (!Status.File.isEmpty())
        Metadata.insert(QStringLiteral("xesam:url"), QUrl::fromLocalFile(Status.File).toString(QUrl::FullyEncoded));
    if (Status.Length > 0)
        Metadata.insert(QStringLiteral("mpris:length"), Microseconds(Status.Length));
    return Metadata;
}

// The adaptors are created before the object is registered, so they are exported with it. The
// first player gets BaseName; a second one with process id 4711 gets BaseName followed by
// ".instance4711". If neither is granted, Name stays empty and no property changes are sent.
MprisService::MprisService(Player &Playback, DesktopWindow Shows, const QDBusConnection &Connection, Options Settings,
                           QObject *Parent)
    : QObject(Parent), Playing(Playback), Window(std::move(Shows)), Bus(Connection), Given(std::move(Settings)),
      Root(new MprisRootAdaptor(this)), PlayerInterface(new MprisPlayerAdaptor(this)),
      Instance(new ToviInstanceAdaptor(this))
{
    const PlayerStatus Now = Playing.Status();
    // Name is still empty, so this sends nothing and only records the starting values for later
    // comparisons.
    Publish(Now, DesktopPlaybackOf(Now.PlayState, Shown));
    if (!Bus.isConnected() || !Bus.registerObject(ObjectPath, this, QDBusConnection::ExportAdaptors))
        return;
    // The object first: a client that sees the name appear finds it there.
    if (Bus.registerService(BaseName))
        Name = BaseName;
    else if (const QString Own =
                 BaseName + QStringLiteral(".instance") + QString::number(QCoreApplication::applicationPid());
             Bus.registerService(Own))
        Name = Own;
}

MprisService::~MprisService()
{
    Close();
}

void MprisService::Close()
{
    // The exchange empties Name before the name is given up, so a second Close(), as from the
    // destructor, does not release it again, and a later Publish() sends nothing.
    if (!Name.isEmpty())
        Bus.unregisterService(std::exchange(Name, QString()));
    Bus.unregisterObject(ObjectPath);
}

// During Publish() every property is read from the status being published, so one announcement
// cannot mix two moments; at other times the player is asked afresh.
PlayerStatus MprisService::Current() const
{
    return Publishing ? *Publishing : Playing.Status();
}

void MprisService::Publish(const PlayerStatus &Status, DesktopPlayback Playback)
{
    Shown = Playback;
    // Points at the caller's object and is valid only during this call, so it must be cleared
    // before returning.
    Publishing = &Status;
    for (QDBusAbstractAdaptor *Adaptor :
         {static_cast<QDBusAbstractAdaptor *>(Root), static_cast<QDBusAbstractAdaptor *>(PlayerInterface),
          static_cast<QDBusAbstractAdaptor *>(Instance)})
        Announce(Adaptor, !Name.isEmpty());
    Publishing = nullptr;
}

// Compares the adaptor's properties with those recorded last time and, if Send is set, tells
// clients the changed ones in a single signal.
void MprisService::Announce(QDBusAbstractAdaptor *Adaptor, bool Send)
{
    const QMetaObject *Meta = Adaptor->metaObject();
    QVariantMap Now;
    // Starting at the offset skips the properties inherited from QObject, such as objectName,
    // which are not part of the bus interface.
    for (int Index = Meta->propertyOffset(); Index < Meta->propertyCount(); ++Index) {
        const QMetaProperty Property = Meta->property(Index);
        if (qstrcmp(Property.name(), UntoldProperty) != 0)
            Now.insert(QLatin1String(Property.name()), Property.read(Adaptor));
    }
    QVariantMap &Before = Told[Adaptor];
    QVariantMap Changed;
    for (auto It = Now.cbegin(); It != Now.cend(); ++It) {
        // A key not yet recorded gives an invalid QVariant, so in the first round each property
        // counts as changed.
        if (Before.value(It.key()) != It.value())
            Changed.insert(It.key(), It.value());
    }
    // Recorded even when nothing is sent, so a change made while no name is held is not announced
    // later.
    Before = Now;
    if (Changed.isEmpty() || !Send)
        return;
    QDBusMessage Signal = QDBusMessage::createSignal(ObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The interface name comes from the adaptor's class info, so it matches the exported one. The
    // last list, of properties told without a value, is empty because the new values are sent
    // along.
    Signal << QString::fromLatin1(Meta->classInfo(Meta->indexOfClassInfo("D-Bus Interface")).value()) << Changed
           << QStringList();
    Bus.send(Signal);
}

void MprisService::PublishSeek()
{
    emit PlayerInterface->Seeked(Microseconds(Current().Position));
}

void MprisService::SetPackageFolder(const QString &Folder)
{
    Given.PackageFolder = Folder;
    Announce(Instance, !Name.isEmpty());
}

void MprisService::Seek(qlonglong Offset)
{
    Application::Guarded([&] {
        const PlayerStatus Status = Playing.Status();
        // Stopped, there is nothing to move, and no next track to go on to.
        if (!Status.CanSeek || !IsOpen(Status.PlayState))
            return;
        // Offset is relative and may be negative: at 30 s, -45000000 gives -15 s and so the start.
        // At 95 s of 100, 10000000 gives 105 s and so the next track. A length of 0 sets no end,
        // and the target goes to the player as it is.
        const double Target = Status.Position + double(Offset) / 1e6;
        // As MPRIS asks: a seek past the end goes on to the next track, where
        // there is one; one before the start goes to the start.
        if (Status.Length > 0 && Target > Status.Length)
            Playing.Next();
        else
            Playing.MoveTo(std::max(0.0, Target));
    });
}

void MprisService::SetPosition(const QDBusObjectPath &Track, qlonglong Position)
{
    Application::Guarded([&] {
        const PlayerStatus Status = Playing.Status();
        // A stale track, or a place before the start or past the end, is
        // ignored, as MPRIS asks.
        const double Target = double(Position) / 1e6;
        if (Track.path() != MprisTrackId(Status) || !Status.CanSeek || Position < 0
            || (Status.Length > 0 && Target > Status.Length))
            return;
        Playing.MoveTo(Target);
    });
}

void MprisService::SetVolume(double Volume)
{
    // NaN would pass through std::clamp, and rounding it gives no defined number. Other values are
    // held to the range: 0.456 becomes 46 percent, 1.7 becomes 100.
    if (std::isnan(Volume))
        return;
    // The knob goes from silence to the engine's full volume, in whole percent.
    const int Percent = int(std::lround(std::clamp(Volume, 0.0, 1.0) * 100));
    Application::Guarded([&] { Playing.SetVolume(FractionOfVolume(Percent)); });
}

void MprisService::SetRate(double Rate)
{
    // NaN would fail the test for a pause and then pass through the clamp to the player.
    if (std::isnan(Rate))
        return;
    Application::Guarded([&] {
        // As MPRIS asks, a rate of 0 pauses; others are held to the range.
        if (Rate <= 0) {
            // Negative rates pause as well, and the speed that was set is left alone.
            Playing.PausePlayback();
            return;
        }
        const PlayerStatus Status = Playing.Status();
        // With a range of 0.5 to 2, a request for 3 sets 2; where both ends are equal, each
        // positive request gives that one speed.
        Playing.SetSpeed(std::clamp(Rate, Status.MinimumRate, Status.MaximumRate));
    });
}

void MprisService::Raise()
{
    // The window may have left this callback unset, and calling an empty std::function throws.
    if (Window.Raise)
        Window.Raise();
}

// Runs from the event loop; with the service as context, the call is dropped if the service is
// destroyed first.
void MprisService::Quit()
{
    // After the answer: closing ends the process.
    QTimer::singleShot(0, this, [this] {
        if (Window.Quit)
            Window.Quit();
    });
}

void MprisRootAdaptor::SetFullscreen(bool On)
{
    Application::Guarded([&] { Service->Core().ToggleFullScreen(On); });
}

// Tells the desktop's view of playback, not the engine's state, so a passing state such as
// buffering does not show up here.
QString MprisPlayerAdaptor::PlaybackStatus() const
{
    switch (Service->Playback()) {
    case DesktopPlayback::Playing: return QStringLiteral("Playing");
    case DesktopPlayback::Paused: return QStringLiteral("Paused");
    case DesktopPlayback::Stopped: break;
    }
    return QStringLiteral("Stopped");
}

qlonglong MprisPlayerAdaptor::Position() const
{
    return Microseconds(Service->Current().Position);
}

void MprisPlayerAdaptor::Next()
{
    Application::Guarded([&] { Service->Core().Next(); });
}

void MprisPlayerAdaptor::Previous()
{
    Application::Guarded([&] { Service->Core().Previous(); });
}

void MprisPlayerAdaptor::Pause()
{
    Application::Guarded([&] { Service->Core().PausePlayback(); });
}

void MprisPlayerAdaptor::PlayPause()
{
    Application::Guarded([&] { Service->Core().TogglePlayback(); });
}

void MprisPlayerAdaptor::Stop()
{
    Application::Guarded([&] { Service->Core().Stop(); });
}

void MprisPlayerAdaptor::Play()
{
    Application::Guarded([&] { Service->Core().ResumePlayback(); });
}

void MprisService::OpenUri(const QString &Uri)
{
    // A slot returns nothing, so a refusal reaches the caller only as an error reply; LinkHandoff
    // relies on it to try the next player.
    if (!Given.OpenUri) {
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("This player opens no addresses"));
        return;
    }
    // Stays false unless the callback reports success, so a call that does not run to its end is
    // answered as a refusal.
    bool Opened = false;
    QString Error;
    Application::Guarded([&] { Opened = Given.OpenUri(Uri, &Error); });
    if (!Opened)
        sendErrorReply(QDBusError::InvalidArgs,
                       Error.isEmpty() ? QStringLiteral("This address cannot be opened: ") + Uri : Error);
}
