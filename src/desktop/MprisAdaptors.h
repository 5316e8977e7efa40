/*
 * Each adaptor is a child of the service, which is how Qt finds it when the service's object is
 * registered with its adaptors exported. Property reads go to the service's current status or
 * settings, and writes and slots go back through the service to the player or window. The service
 * also walks these properties through the meta-object to find out what changed, so a property
 * declared here is announced without further code.
 */
#pragma once
// The D-Bus interfaces of MprisService on /org/mpris/MediaPlayer2: MPRIS's
// root and player interfaces, and the player's own instance interface. They
// read the player's status and hand every request to the service.

#include "desktop/MprisService.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

// The application itself: window, identity and what it opens. Property and slot names are the
// names clients use on the bus, so renaming one changes the interface.
class MprisRootAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ CanQuit)
    Q_PROPERTY(bool CanRaise READ CanRaise)
    Q_PROPERTY(bool Fullscreen READ Fullscreen WRITE SetFullscreen)
    Q_PROPERTY(bool CanSetFullscreen READ CanSetFullscreen)
    Q_PROPERTY(bool HasTrackList READ HasTrackList)
    Q_PROPERTY(QString Identity READ Identity)
    Q_PROPERTY(QString DesktopEntry READ DesktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ SupportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ SupportedMimeTypes)
public:
    explicit MprisRootAdaptor(MprisService *Service) : QDBusAbstractAdaptor(Service), Service(Service) {}

    bool CanQuit() const { return true; }
    bool CanRaise() const { return true; }
    bool Fullscreen() const { return Service->Current().FullScreen; }
    void SetFullscreen(bool On);
    // Follows the player's status, so clients hear when full screen becomes available or is
    // withdrawn.
    bool CanSetFullscreen() const { return Service->Current().FullScreenEnabled; }
    bool HasTrackList() const { return false; }
    QString Identity() const { return Service->Current().Title; }
    QString DesktopEntry() const { return Service->Settings().DesktopEntry; }
    // Files are the catalogue's business; only the player's links are taken.
    QStringList SupportedUriSchemes() const { return {QStringLiteral("tovi")}; }
    // Empty, so file managers are offered no file type to hand over.
    QStringList SupportedMimeTypes() const { return {}; }

public slots:
    void Raise() { Service->Raise(); }
    void Quit() { Service->Quit(); }

private:
    // Not owned: the service is this adaptor's parent and deletes it.
    MprisService *Service;
};

// Playback control. Times on this interface are whole microseconds, while the player's status
// counts in seconds; the conversion is made in the service's code.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ PlaybackStatus)
    Q_PROPERTY(double Rate READ Rate WRITE SetRate)
    Q_PROPERTY(double MinimumRate READ MinimumRate)
    Q_PROPERTY(double MaximumRate READ MaximumRate)
    Q_PROPERTY(QVariantMap Metadata READ Metadata)
    Q_PROPERTY(double Volume READ Volume WRITE SetVolume)
    Q_PROPERTY(qlonglong Position READ Position)
    Q_PROPERTY(bool CanGoNext READ CanGoNext)
    Q_PROPERTY(bool CanGoPrevious READ CanGoPrevious)
    Q_PROPERTY(bool CanPlay READ CanPlay)
    Q_PROPERTY(bool CanPause READ CanPause)
    Q_PROPERTY(bool CanSeek READ CanSeek)
    Q_PROPERTY(bool CanControl READ CanControl)
public:
    explicit MprisPlayerAdaptor(MprisService *Service) : QDBusAbstractAdaptor(Service), Service(Service) {}

    QString PlaybackStatus() const;
    // The speeds the package allows; one alone when it switched speed off.
    double Rate() const { return Service->Current().Rate; }
    // The service holds the value to the allowed range, so a client may read back another rate
    // than it wrote.
    void SetRate(double Value) { Service->SetRate(Value); }
    double MinimumRate() const { return Service->Current().MinimumRate; }
    double MaximumRate() const { return Service->Current().MaximumRate; }
    QVariantMap Metadata() const { return MprisMetadata(Service->Current()); }
    // The status holds percent and MPRIS wants a fraction: 45 is told as 0.45.
    double Volume() const { return Service->Current().Volume / 100.0; }
    void SetVolume(double Value) { Service->SetVolume(Value); }
    qlonglong Position() const;
    bool CanGoNext() const { return Service->Current().CanGoNext; }
    bool CanGoPrevious() const { return Service->Current().CanGoPrevious; }
    bool CanPlay() const { return Service->Current().CanPlay; }
    // Pausing is offered whenever playing is, from the same flag.
    bool CanPause() const { return Service->Current().CanPlay; }
    bool CanSeek() const { return Service->Current().CanSeek; }
    bool CanControl() const { return true; }

public slots:
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    void Seek(qlonglong Offset) { Service->Seek(Offset); }
    void SetPosition(const QDBusObjectPath &TrackId, qlonglong Position) { Service->SetPosition(TrackId, Position); }
    void OpenUri(const QString &Uri) { Service->OpenUri(Uri); }

signals:
    // Emitted by the service's PublishSeek(); the exported adaptor's signal goes out on the bus,
    // which is how clients learn of a jump.
    void Seeked(qlonglong Position);

private:
    MprisService *Service;
};

// Lets a later start find the player of its package. LinkHandoff asks for this interface and
// property by name, so the strings there and here must stay the same.
class ToviInstanceAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.tovi.Instance")
    Q_PROPERTY(QString PackageFolder READ PackageFolder)
public:
    explicit ToviInstanceAdaptor(MprisService *Service) : QDBusAbstractAdaptor(Service), Service(Service) {}

    // DesktopServices empties the folder once the player plays the user's own files, which takes
    // the player out of the search for that package.
    QString PackageFolder() const { return Service->Settings().PackageFolder; }

private:
    MprisService *Service;
};
