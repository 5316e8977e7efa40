/*
 * Reads, writes and resolves tovi: links. ParseDeepLink checks length and scheme, splits the rest
 * at the first question mark and gives the halves to ReadLinkPath and ReadLinkQuery, which fill
 * one DeepLink or return the sentence that says why they cannot. ResolveDeepLink builds on it: it
 * finds the package folder, looks the video up in the package's settings and writes the request as
 * words in the form ParseCommandLine reads. DeepLinkText goes the other way, from a DeepLink to
 * its text.
 */
#include "settings/DeepLink.h"

#include "settings/Paths.h"
#include "settings/ProfileFile.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <QUrl>

namespace {

const QString Scheme = QStringLiteral("tovi:");

int HexDigit(QChar C)
{
    if (C >= u'0' && C <= u'9')
        return C.unicode() - u'0';
    if (C >= u'a' && C <= u'f')
        return C.unicode() - u'a' + 10;
    if (C >= u'A' && C <= u'F')
        return C.unicode() - u'A' + 10;
    return -1;
}

// Percent-decoding that refuses what browsers would repair: a "%" without two
// hexadecimal digits, bytes that are not UTF-8, and control characters.
std::optional<QString> Decoded(QStringView Part)
{
    QByteArray Bytes;
    for (qsizetype At = 0; At < Part.size(); ++At) {
        const QChar C = Part[At];
        if (C == u'%') {
            // A position past the end counts as a bad digit, so a link ending in "%4" is refused
            // without reading beyond it.
            const int High = At + 1 < Part.size() ? HexDigit(Part[At + 1]) : -1;
            const int Low = At + 2 < Part.size() ? HexDigit(Part[At + 2]) : -1;
            if (High < 0 || Low < 0)
                return std::nullopt;
            // Bytes are gathered first and decoded together, because one character may take
            // several escapes: "%C3%A9" gives 12 * 16 + 3 = 195 and 10 * 16 + 9 = 169, which only
            // as a pair are one letter.
            Bytes.append(static_cast<char>(High * 16 + Low));
            At += 2;
        } else {
            Bytes.append(QString(C).toUtf8());
        }
    }
    // Stateless makes a sequence cut off at the end an error instead of something to be continued
    // by a later call.
    QStringDecoder Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString Text = Utf8.decode(Bytes);
    if (Utf8.hasError())
        return std::nullopt;
    // Checked on the decoded text, so that an escaped control character such as "%0A" is caught as
    // well.
    for (const QChar C : Text) {
        if (C.category() == QChar::Other_Control)
            return std::nullopt;
    }
    return Text;
}

// Seconds as a link writes them: digits with an optional decimal point.
std::optional<double> Seconds(const QString &Text)
{
    // Signs, exponents and a bare point do not match, so "-5", "1e3" and ".5" are refused. The
    // largest time is 9999999.999999.
    static const QRegularExpression Number(QStringLiteral("^[0-9]{1,7}(\\.[0-9]{1,6})?$"));
    if (!Number.match(Text).hasMatch())
        return std::nullopt;
    return Text.toDouble();
}

// The link's path, "video/<ID>" or "<package>/video/<ID>", read into Result;
// why it cannot be read, or nothing.
QString ReadLinkPath(QStringView Path, DeepLink &Result)
{
    // The path is split before it is decoded, so an escaped slash, "%2F", stays inside the ID
    // instead of starting another part.
    const QList<QStringView> Parts = Path.split(u'/');
    // The count is tested first; with fewer than two parts the index Parts.size() - 2 would be
    // negative.
    if ((Parts.size() != 2 && Parts.size() != 3) || Parts[Parts.size() - 2] != u"video")
        return QCoreApplication::translate("DeepLink", "the link names no video; it must read tovi:video/<ID>");
    if (Parts.size() == 3) {
        const std::optional<QString> Package = Decoded(Parts[0]);
        if (!Package || !IsPackageName(*Package))
            return QCoreApplication::translate("DeepLink", "\"%1\" is not the name of a package")
                .arg(Parts[0].left(80));
        Result.Package = *Package;
    }
    const std::optional<QString> Id = Decoded(Parts.last());
    if (!Id)
        return QCoreApplication::translate("DeepLink", "the video's name in the link is not written correctly");
    // Measured after decoding, so an escape such as "%41" counts as one character, not three.
    if (Id->isEmpty() || Id->size() > MaxVideoIdLength)
        return QCoreApplication::translate("DeepLink",
                                           "the link names no video, or one with a name longer than %1 characters")
            .arg(MaxVideoIdLength);
    Result.VideoId = *Id;
    return {};
}

// The link's query (start, end and autoplay, each once) read into Result; why
// it cannot be read, or nothing.
QString ReadLinkQuery(QStringView Query, DeepLink &Result)
{
    bool HasStart = false, HasEnd = false, HasAutoPlay = false;
    // Empty pairs are skipped, so an empty query and a trailing "&" are both accepted.
    for (const QStringView Pair : Query.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype Equals = Pair.indexOf(u'=');
        const QString Key = (Equals < 0 ? Pair : Pair.first(Equals)).toString();
        // Value is empty both when "=" is missing and when the escapes are bad, and the branches
        // below refuse either case. Key is compared undecoded, so an escaped spelling of a known
        // key counts as unknown.
        const std::optional<QString> Value = Equals < 0 ? std::optional<QString>() : Decoded(Pair.sliced(Equals + 1));
        // Seen points at the flag of a known key and is null for an unknown one, which then falls
        // through to the last branch and is refused.
        bool *Seen = Key == u"start"      ? &HasStart
                     : Key == u"end"      ? &HasEnd
                     : Key == u"autoplay" ? &HasAutoPlay
                                          : nullptr;
        if (Seen && *Seen)
            return QCoreApplication::translate("DeepLink", "the link gives %1 more than once").arg(Key);
        if (Key == u"start" || Key == u"end") {
            const std::optional<double> Time = Value ? Seconds(*Value) : std::nullopt;
            if (!Time)
                return QCoreApplication::translate("DeepLink", "\"%1\" in the link is not a number of seconds")
                    .arg(Pair.left(80));
            *Seen = true;
            (Key == u"start" ? Result.StartTime : Result.EndTime) = *Time;
        } else if (Key == u"autoplay") {
            if (!Value || (*Value != u"1" && *Value != u"0"))
                return QCoreApplication::translate("DeepLink", "\"%1\" in the link must be autoplay=1 or autoplay=0")
                    .arg(Pair.left(80));
            HasAutoPlay = true;
            Result.AutoPlay = *Value == u"1";
        } else {
            return QCoreApplication::translate("DeepLink",
                                               "a link may ask for start, end and autoplay only, not \"%1\"")
                .arg(Key.left(80));
        }
    }
    // Compared after the loop because start and end may come in either order. Equal times are
    // refused too: start=10&end=10 would be an empty clip. With only one of them given there is
    // nothing to compare.
    if (HasStart && HasEnd && Result.EndTime <= Result.StartTime)
        return QCoreApplication::translate("DeepLink", "the link's clip ends before it starts");
    return {};
}

} // namespace

bool IsPackageName(const QString &Name)
{
    // The first character must be a letter or digit, which rules out an empty name, ".." and a
    // leading "-"; slashes are not allowed anywhere.
    static const QRegularExpression Allowed(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
    return Name.size() <= MaxPackageNameLength && Allowed.match(Name).hasMatch();
}

QString DeepLinkText(const DeepLink &Link)
{
    QString Text = QStringLiteral("tovi:");
    // Percent-encoding also covers "/", "?", "&" and "#", so such characters in a name cannot be
    // taken for the link's own separators when it is read back.
    if (!Link.Package.isEmpty())
        Text += QString::fromLatin1(QUrl::toPercentEncoding(Link.Package)) + u'/';
    Text += QStringLiteral("video/") + QString::fromLatin1(QUrl::toPercentEncoding(Link.VideoId));
    // Seconds as a link takes them: a decimal point, at most three places.
    const QRegularExpression TrailingZeros(QStringLiteral("\\.?0+$"));
    // Three fixed places are written and the surplus cut: 12.5 goes from "12.500" to "12.5", and
    // 90 from "90.000" to "90". The zero of 90 survives because the match must reach the end of
    // the text.
    auto Number = [&](double Seconds) { return QString::number(Seconds, 'f', 3).remove(TrailingZeros); };
    QStringList Query;
    if (Link.StartTime > 0)
        Query << QStringLiteral("start=") + Number(Link.StartTime);
    if (Link.EndTime > 0)
        Query << QStringLiteral("end=") + Number(Link.EndTime);
    if (Link.AutoPlay)
        Query << QStringLiteral("autoplay=1");
    return Query.isEmpty() ? Text : Text + u'?' + Query.join(u'&');
}

bool IsDeepLink(const QString &Argument)
{
    return Argument.startsWith(Scheme, Qt::CaseInsensitive);
}

std::optional<DeepLink> ParseDeepLink(const QString &Link, QString &Error)
{
    auto Refuse = [&Error](const QString &Why) {
        Error = Why;
        return std::nullopt;
    };
    // Tested before anything else, so the splitting and decoding below work on a bounded text.
    if (Link.size() > MaxDeepLinkLength)
        return Refuse(
            QCoreApplication::translate("DeepLink", "the link is longer than %1 characters").arg(MaxDeepLinkLength));
    if (!IsDeepLink(Link))
        return Refuse(QCoreApplication::translate("DeepLink", "it is not a tovi: link"));
    QStringView Rest = QStringView(Link).sliced(Scheme.size());
    if (Rest.startsWith(u"//"))
        Rest = Rest.sliced(2);
    if (Rest.contains(u'#'))
        return Refuse(QCoreApplication::translate("DeepLink", "a link may not hold a \"#\" part"));
    const qsizetype Question = Rest.indexOf(u'?');
    DeepLink Result;
    if (const QString Why = ReadLinkPath(Question < 0 ? Rest : Rest.first(Question), Result); !Why.isEmpty())
        return Refuse(Why);
    if (const QString Why = ReadLinkQuery(Question < 0 ? QStringView() : Rest.sliced(Question + 1), Result);
        !Why.isEmpty())
        return Refuse(Why);
    return Result;
}

std::optional<LinkRequest> ResolveDeepLink(const QString &Link, const QString &DefaultPackage,
                                           const QString &ExeFileName, const QStringList &DataFolders, QString &Error)
{
    const std::optional<DeepLink> Parsed = ParseDeepLink(Link, Error);
    if (!Parsed)
        return std::nullopt;
    LinkRequest Request;
    Request.PackageDir =
        Parsed->Package.isEmpty() ? DefaultPackage : FindInstalledPackage(Parsed->Package, DataFolders);
    if (Request.PackageDir.isEmpty()) {
        Error = QCoreApplication::translate("DeepLink", "no package called \"%1\" is installed").arg(Parsed->Package);
        return std::nullopt;
    }
    // The catalogue's own spelling of the ID, found as the player finds it.
    const ProfileFile Settings(SettingsFileName(Request.PackageDir, ExeFileName));
    QString Id;
    // When entries differ only in letter case, the first one wins. The word built below takes Id
    // from the catalogue, not the text of the link.
    for (const QString &Entry : Settings.ReadSection(QStringLiteral("Video"))) {
        if (Entry.compare(Parsed->VideoId, Qt::CaseInsensitive) == 0) {
            Id = Entry;
            break;
        }
    }
    if (Id.isEmpty()) {
        Error = QCoreApplication::translate("DeepLink", "the package has no video called \"%1\"")
                    .arg(Parsed->VideoId.left(80));
        return std::nullopt;
    }
    Request.Words << QStringLiteral("video=") + Id;
    // Six places keep all that a link can give, and the point is accepted by ParseCommandLineTime
    // in every locale: 90.5 becomes "starttime=90.500000". A time of 0 means none was given, so it
    // adds no word.
    if (Parsed->StartTime != 0)
        Request.Words << QStringLiteral("starttime=") + QString::number(Parsed->StartTime, 'f', 6);
    if (Parsed->EndTime != 0)
        Request.Words << QStringLiteral("endtime=") + QString::number(Parsed->EndTime, 'f', 6);
    if (Parsed->AutoPlay)
        Request.Words << QStringLiteral("autoplay");
    return Request;
}
