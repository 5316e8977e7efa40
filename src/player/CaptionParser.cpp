#include "player/CaptionParser.h"

#include "settings/ProfileFile.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace {

// How often the parsers ask whether to stop: every so many lines.
constexpr int LinesBetweenAsks = 4096;

QString DecodeCaptionText(const QByteArray &Bytes)
{
    if (Bytes.startsWith("\xFE\xFF")) {
        QStringDecoder Utf16(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        return Utf16.decode(QByteArrayView(Bytes).sliced(2));
    }
    return DecodeProfileText(Bytes);
}

// The lines of a text, whichever line ends it uses.
class LineReader
{
public:
    explicit LineReader(const QString &Text) : Text(Text) {}
    bool Next(QStringView &Line)
    {
        if (At > Text.size() || (At == Text.size() && At > 0))
            return false;
        qsizetype End = At;
        while (End < Text.size() && Text[End] != u'\n' && Text[End] != u'\r')
            ++End;
        Line = QStringView(Text).sliced(At, End - At);
        At = End + 1;
        if (End + 1 < Text.size() && Text[End] == u'\r' && Text[End + 1] == u'\n')
            ++At;
        ++Count;
        return true;
    }
    qsizetype Lines() const { return Count; }

private:
    const QString &Text;
    qsizetype At = 0;
    qsizetype Count = 0;
};

// At most Size characters of Text: the markup readers look ahead within it.
QStringView Bounded(QStringView Text, qsizetype Size)
{
    return Text.first(std::min(Text.size(), Size));
}

// Whether it is time to ask whether to stop, and the answer.
bool ShouldStop(const LineReader &Lines, const std::function<bool()> &StopAsked)
{
    return StopAsked && Lines.Lines() % LinesBetweenAsks == 0 && StopAsked();
}

// Collects the cues of a parse within the limits.
class CueCollector
{
public:
    explicit CueCollector(const CaptionLimits &Limits) : Limits(Limits) {}
    // False once no more cues are taken.
    bool Add(double Start, double End, QString Text)
    {
        if (Text.isEmpty() || !std::isfinite(Start) || !std::isfinite(End))
            return true;
        if (Result.Cues.size() >= Limits.MaxCues) {
            Result.Cut = true;
            return false;
        }
        if (Text.size() > Limits.MaxCueText)
            Text.truncate(Limits.MaxCueText);
        Result.Cues << CaptionCue{Start, End, Text};
        return true;
    }
    bool Full() const { return Result.Cut; }
    CaptionParse Take()
    {
        // Times before the start of the media are at its start, and a cue
        // ends no earlier than it starts; the lines go in order of time.
        for (CaptionCue &Cue : Result.Cues) {
            Cue.Start = std::max(0.0, Cue.Start);
            Cue.End = std::max(Cue.End, Cue.Start);
        }
        std::stable_sort(Result.Cues.begin(), Result.Cues.end(),
                         [](const CaptionCue &A, const CaptionCue &B) { return A.Start < B.Start; });
        return std::move(Result);
    }

private:
    const CaptionLimits &Limits;
    CaptionParse Result;
};

// The times of a cue's timing line, "start --> end [settings]"; nothing
// when the line is none (a line of text may hold an arrow).
std::optional<std::pair<double, double>> CueTiming(QStringView Line)
{
    const qsizetype Arrow = Line.indexOf(QLatin1String("-->"));
    if (Arrow < 0)
        return std::nullopt;
    QStringView After = Line.sliced(Arrow + 3).trimmed();
    const auto Blank = std::find_if(After.begin(), After.end(), [](QChar C) { return C.isSpace(); });
    After = After.first(Blank - After.begin());
    const std::optional<double> Start = ParseCaptionTime(Line.first(Arrow));
    const std::optional<double> End = ParseCaptionTime(After);
    if (!Start || !End)
        return std::nullopt;
    return std::make_pair(*Start, *End);
}

// SubRip and WebVTT: a timing line "start --> end [settings]", then the text
// up to a blank line. Anything else outside a cue (numbers, the header,
// notes, styles) is passed over.
CaptionParse ParseTimedText(const QString &Text, const CaptionLimits &Limits, const std::function<bool()> &StopAsked)
{
    CueCollector Collector(Limits);
    std::optional<std::pair<double, double>> Open;
    QString Lines;
    const auto Close = [&] {
        if (Open)
            Collector.Add(Open->first, Open->second, TimedPlainText(Lines));
        Open.reset();
        Lines.clear();
    };
    LineReader Reader(Text);
    QStringView Line;
    while (!Collector.Full() && Reader.Next(Line) && !ShouldStop(Reader, StopAsked)) {
        const std::optional<std::pair<double, double>> Timing = CueTiming(Line);
        if (Timing) {
            // A cue's number that had no blank line before it.
            if (Open && !Lines.isEmpty()) {
                const qsizetype LastBreak = Lines.lastIndexOf(u'\n');
                bool Number = false;
                Lines.mid(LastBreak + 1).trimmed().toLongLong(&Number);
                if (Number)
                    Lines.truncate(std::max<qsizetype>(LastBreak, 0));
            }
            Close();
            Open = Timing;
        } else if (Line.trimmed().isEmpty()) {
            Close();
        } else if (Open && Lines.size() <= Limits.MaxCueText) {
            if (!Lines.isEmpty())
                Lines += u'\n';
            Lines += Bounded(Line, Limits.MaxCueText);
        }
    }
    Close();
    return Collector.Take();
}

// The fields of an ASS event line after its "Dialogue:", as many as the
// format names, the last one taking the rest.
QList<QStringView> EventFields(QStringView Body, qsizetype Count)
{
    QList<QStringView> Fields;
    while (Fields.size() + 1 < Count) {
        const qsizetype Comma = Body.indexOf(u',');
        if (Comma < 0)
            break;
        Fields << Body.first(Comma).trimmed();
        Body = Body.sliced(Comma + 1);
    }
    Fields << Body;
    return Fields;
}

// ASS and SSA: the Dialogue lines of the [Events] section, read by the
// section's Format line.
CaptionParse ParseAss(const QString &Text, const CaptionLimits &Limits, const std::function<bool()> &StopAsked)
{
    CueCollector Collector(Limits);
    QStringList Format{QStringLiteral("layer"),   QStringLiteral("start"),   QStringLiteral("end"),
                       QStringLiteral("style"),   QStringLiteral("name"),    QStringLiteral("marginl"),
                       QStringLiteral("marginr"), QStringLiteral("marginv"), QStringLiteral("effect"),
                       QStringLiteral("text")};
    bool InEvents = false;
    LineReader Reader(Text);
    QStringView Line;
    while (!Collector.Full() && Reader.Next(Line) && !ShouldStop(Reader, StopAsked)) {
        Line = Line.trimmed();
        if (Line.startsWith(u'[')) {
            InEvents = Line.compare(QLatin1String("[Events]"), Qt::CaseInsensitive) == 0;
        } else if (InEvents && Line.startsWith(QLatin1String("Format:"), Qt::CaseInsensitive)) {
            Format.clear();
            for (QStringView Field : Line.sliced(7).split(u','))
                Format << Field.trimmed().toString().toLower();
        } else if (InEvents && Line.startsWith(QLatin1String("Dialogue:"), Qt::CaseInsensitive)) {
            const QList<QStringView> Fields = EventFields(Line.sliced(9), Format.size());
            const auto Field = [&](const char *Name) { return Fields.value(Format.indexOf(QLatin1String(Name))); };
            const std::optional<double> Start = ParseCaptionTime(Field("start"));
            const std::optional<double> End = ParseCaptionTime(Field("end"));
            if (Start && End && Format.contains(QLatin1String("text")))
                Collector.Add(*Start, *End, AssPlainText(Bounded(Field("text"), 4 * Limits.MaxCueText)));
        }
    }
    return Collector.Take();
}

bool IsAss(const QString &Text)
{
    return Text.contains(QLatin1String("[Events]"), Qt::CaseInsensitive)
           || Text.contains(QLatin1String("[Script Info]"), Qt::CaseInsensitive);
}

// A character reference of a WebVTT or SubRip text at its start ("&amp;"),
// and its length; nothing when it is none of those read.
std::optional<std::pair<QChar, qsizetype>> CharacterReference(QStringView Text)
{
    static const std::pair<QLatin1String, QChar> Named[] = {
        {QLatin1String("&amp;"), u'&'},  {QLatin1String("&lt;"), u'<'},    {QLatin1String("&gt;"), u'>'},
        {QLatin1String("&quot;"), u'"'}, {QLatin1String("&apos;"), u'\''}, {QLatin1String("&nbsp;"), u' '},
        {QLatin1String("&lrm;"), u' '},  {QLatin1String("&rlm;"), u' '},
    };
    for (const auto &[Name, Char] : Named) {
        if (Text.startsWith(Name))
            return std::make_pair(Char, Name.size());
    }
    return std::nullopt;
}

} // namespace

std::optional<double> ParseCaptionTime(QStringView Text)
{
    Text = Text.trimmed();
    const bool Negative = Text.startsWith(u'-');
    if (Negative)
        Text = Text.sliced(1);
    const QList<QStringView> Parts = Text.split(u':');
    if (Parts.size() < 2 || Parts.size() > 3)
        return std::nullopt;
    double Seconds = 0;
    for (qsizetype Index = 0; Index < Parts.size(); ++Index) {
        QStringView Part = Parts.at(Index);
        const bool Last = Index + 1 == Parts.size();
        QString Number = Part.toString();
        if (Last)
            Number.replace(u',', u'.');
        const bool Digits = !Part.isEmpty() && Part.size() <= 12 && std::all_of(Part.begin(), Part.end(), [&](QChar C) {
            return C.isDigit() || (Last && (C == u'.' || C == u','));
        });
        bool Ok = false;
        const double Value = Number.toDouble(&Ok);
        if (!Digits || !Ok || Part.front() == u'.' || Part.front() == u',')
            return std::nullopt;
        Seconds = Seconds * 60 + Value;
    }
    return Negative ? -Seconds : Seconds;
}

QString AssPlainText(QStringView Text)
{
    QString Plain;
    Plain.reserve(Text.size());
    bool Drawing = false; // inside {\p1} .. {\p0}: shapes, not words
    for (qsizetype At = 0; At < Text.size(); ++At) {
        const QChar C = Text[At];
        if (C == u'{') {
            const qsizetype Close = Text.indexOf(u'}', At);
            const QStringView Block = Text.sliced(At, (Close < 0 ? Text.size() : Close) - At);
            for (qsizetype Tag = Block.indexOf(QLatin1String("\\p")); Tag >= 0;
                 Tag = Block.indexOf(QLatin1String("\\p"), Tag + 2)) {
                if (Tag + 2 < Block.size() && Block[Tag + 2].isDigit())
                    Drawing = Block[Tag + 2] != u'0';
            }
            At = Close < 0 ? Text.size() : Close;
        } else if (C == u'\\' && At + 1 < Text.size()
                   && (Text[At + 1] == u'N' || Text[At + 1] == u'n' || Text[At + 1] == u'h')) {
            Plain += u' ';
            ++At;
        } else if (!Drawing) {
            Plain += C;
        }
    }
    return Plain.simplified();
}

QString TimedPlainText(QStringView Text)
{
    QString Plain;
    Plain.reserve(Text.size());
    for (qsizetype At = 0; At < Text.size(); ++At) {
        const QChar C = Text[At];
        const QChar Following = At + 1 < Text.size() ? Text[At + 1] : QChar();
        const qsizetype TagEnd = C == u'<' ? Text.indexOf(u'>', At) : -1;
        const qsizetype BlockEnd = C == u'{' && Following == u'\\' ? Text.indexOf(u'}', At) : -1;
        if (TagEnd > 0 && (Following.isLetterOrNumber() || Following == u'/' || Following == u'.')) {
            At = TagEnd;
        } else if (BlockEnd > 0) {
            // An ASS override some SubRip files carry ({\an8}).
            At = BlockEnd;
        } else if (const auto Reference = C == u'&' ? CharacterReference(Text.sliced(At)) : std::nullopt) {
            Plain += Reference->first;
            At += Reference->second - 1;
        } else {
            Plain += C;
        }
    }
    return Plain.simplified();
}

CaptionParse CaptionParser::Parse(const QByteArray &Bytes, const std::function<bool()> &StopAsked) const
{
    const QString Text = DecodeCaptionText(Bytes.size() > Limits.MaxBytes ? Bytes.first(Limits.MaxBytes) : Bytes);
    CaptionParse Result = IsAss(Text) ? ParseAss(Text, Limits, StopAsked) : ParseTimedText(Text, Limits, StopAsked);
    Result.Cut = Result.Cut || Bytes.size() > Limits.MaxBytes;
    return Result;
}

CaptionParse CaptionParser::ParseFile(const QString &Path, const std::function<bool()> &StopAsked) const
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    const QByteArray Bytes = File.read(Limits.MaxBytes);
    CaptionParse Result = Parse(Bytes, StopAsked);
    Result.Cut = Result.Cut || File.size() > Limits.MaxBytes;
    return Result;
}

CaptionParse CaptionParser::Tidy(QList<CaptionCue> Cues) const
{
    CueCollector Collector(Limits);
    for (CaptionCue &Cue : Cues) {
        if (!Collector.Add(Cue.Start, Cue.End, AssPlainText(Bounded(Cue.Text, 4 * Limits.MaxCueText))))
            break;
    }
    return Collector.Take();
}
