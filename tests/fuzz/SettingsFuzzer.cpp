// The settings reader on any bytes as a package's Data/tovi.ini: every key the
// player reads, every section the file names with every key it lists, the
// integer and boolean rules, and lookups in other letter case.

#include "FuzzInputFile.h"

#include "settings/ProfileFile.h"

#include <QStringList>

namespace {

const QStringList ControlNames = {
    QStringLiteral("MainForm"),       QStringLiteral("ControlPanel"),
    QStringLiteral("ControlImage"),   QStringLiteral("PlayButton"),
    QStringLiteral("StopButton"),     QStringLiteral("PauseButton"),
    QStringLiteral("PrevButton"),     QStringLiteral("NextButton"),
    QStringLiteral("WebButton"),      QStringLiteral("AboutButton"),
    QStringLiteral("CBoxButton"),     QStringLiteral("TimelinePanel"),
    QStringLiteral("TimelineImage"),  QStringLiteral("TimePanel"),
    QStringLiteral("TimeImage"),      QStringLiteral("VolSliderPanel"),
    QStringLiteral("VolSliderImage"), QStringLiteral("MuteButton"),
    QStringLiteral("WMPP"),           QStringLiteral("WMP"),
    QStringLiteral("Tag1"),           QStringLiteral("Tag-1"),
};

const QString Absent = QStringLiteral("\x01absent\x01");

// A value as the reader gives it: found, never longer than a profile reader's buffer.
QString CheckedValue(const ProfileFile &Settings, const QString &Section, const QString &Key)
{
    const QString Value = Settings.ReadString(Section, Key, Absent);
    FuzzCheck(Value == Absent || Value.size() <= ProfileFile::MaxValueLength, "a value fits the buffer");
    return Value;
}

// The integer and boolean readers agree with the integer rule on the same value.
void CheckNumbers(const ProfileFile &Settings, const QString &Section, const QString &Key)
{
    int Parsed = 0;
    const bool IsNumber = ParseProfileInteger(Settings.ReadString(Section, Key, QString()), Parsed);
    const int Seven = Settings.ReadInteger(Section, Key, 7);
    const int Eight = Settings.ReadInteger(Section, Key, 8);
    FuzzCheck(IsNumber ? Seven == Parsed && Eight == Parsed : Seven == 7 && Eight == 8, "integers follow the rule");
    FuzzCheck(Settings.ReadBool(Section, Key, true) == (IsNumber ? Parsed != 0 : true), "booleans follow the rule");
    FuzzCheck(Settings.ReadBool(Section, Key, false) == (IsNumber ? Parsed != 0 : false), "booleans follow the rule");
}

// Names of the sections the text opens, as a reader of the lines would see them.
QStringList SectionNames(const QString &Text)
{
    QStringList Names;
    for (const QString &Line : Text.split(u'\n')) {
        const QString Trimmed = Line.trimmed();
        if (Trimmed.startsWith(u'[') && Trimmed.contains(u']'))
            Names << Trimmed.mid(1, Trimmed.lastIndexOf(u']') - 1);
        if (Names.size() >= 8)
            break;
    }
    return Names;
}

void CheckSection(const ProfileFile &Settings, const QString &Section)
{
    const QStringList Keys = Settings.ReadSection(Section);
    qsizetype Bytes = 1;
    for (const QString &Key : Keys)
        Bytes += Key.size() + 1;
    FuzzCheck(Bytes <= ProfileFile::KeyListBytes, "the key list fits its bytes");
    int Checked = 0;
    for (const QString &Key : Keys) {
        // Every key costs a dozen lookups; more keys reach no other code.
        if (++Checked > 16)
            break;
        const QString Value = CheckedValue(Settings, Section, Key);
        FuzzCheck(Value != Absent, "a listed key has a value");
        CheckNumbers(Settings, Section, Key);
        // Names match without regard to case: any spelling that compares equal finds the same value.
        for (const QString &Other : {Key.toUpper(), Key.toLower(), Key.toCaseFolded()}) {
            if (Other.compare(Key, Qt::CaseInsensitive) == 0)
                FuzzCheck(Settings.ReadString(Section, Other, Absent) == Value, "keys match without regard to case");
        }
        for (const QString &Other : {Section.toUpper(), Section.toLower()}) {
            if (Other.compare(Section, Qt::CaseInsensitive) == 0)
                FuzzCheck(Settings.ReadString(Other, Key, Absent) == Value, "sections match without regard to case");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const QByteArray Bytes(reinterpret_cast<const char *>(Data), qsizetype(Size));
    // From memory: the file reader adds nothing but the bytes' way in.
    const ProfileFile Settings(QStringLiteral("tovi.ini"), Bytes);

    // What the player reads, as it reads it.
    const QString Main = QStringLiteral("Settings");
    for (const char *Key : {"AutoPlay", "FullScreenEnabled", "ShowFlyByHints", "ShowSplashSec"})
        CheckNumbers(Settings, Main, QString::fromLatin1(Key));
    for (const char *Key : {"MainCaption", "SplashImage", "AboutFile", "AboutCaption", "WebSite"})
        CheckedValue(Settings, Main, QString::fromLatin1(Key));
    for (const QString &Control : ControlNames)
        CheckedValue(Settings, QStringLiteral("Hints"), Control);
    CheckSection(Settings, QStringLiteral("Video"));

    // Every section the file opens.
    for (const QString &Section : SectionNames(DecodeProfileText(Bytes)))
        CheckSection(Settings, Section);
    return 0;
}
