#pragma once
// Links into a package, for web pages, documents and other programs:
//   tovi:video/<ID>?start=<seconds>&end=<seconds>&autoplay=1
//   tovi:<package>/video/<ID>?...
// A link comes from anyone, so it can say nothing but which catalogue video of
// which installed package, and numbers: never a path, an option or any other
// word of the command line. What it says is checked here; whether the package
// and the video exist is checked where they are looked up.

#include <QString>
#include <QStringList>

#include <optional>

struct DeepLink
{
    QString Package;      // the installed package's name; empty for the package that plays
    QString VideoId;      // a catalogue ID, decoded
    double StartTime = 0; // seconds; 0 when the link gives none
    double EndTime = 0;
    bool AutoPlay = false;
};

// Whether Name may stand for a package in a link.
bool IsPackageName(const QString &Name);

// The link that says Link: what ParseDeepLink reads back as Link.
QString DeepLinkText(const DeepLink &Link);

// Whether an argument is meant as a link (it begins with the scheme "tovi:").
bool IsDeepLink(const QString &Argument);

// The link's parts; nothing, with Error set to a sentence for the user, when
// the link is malformed in any way.
std::optional<DeepLink> ParseDeepLink(const QString &Link, QString &Error);

// What a link asks of the player: the package folder to play, and the
// player's words for the clip (video=, starttime=, endtime=, autoplay).
struct LinkRequest
{
    QString PackageDir;
    QStringList Words;
};

// Parses Link and finds what it names: its package among the installed or
// registered ones of DataFolders (the package that plays, DefaultPackage, when
// it names none), and its video in that package's catalogue, read as the
// player reads it (ExeFileName names the settings file). Nothing, with Error
// set, when the link is malformed or names what is not there.
std::optional<LinkRequest> ResolveDeepLink(const QString &Link, const QString &DefaultPackage,
                                           const QString &ExeFileName, const QStringList &DataFolders, QString &Error);

// Limits of a link: longer ones are refused whole.
inline constexpr int MaxDeepLinkLength = 2048;
inline constexpr int MaxVideoIdLength = 256;
inline constexpr int MaxPackageNameLength = 64;
