/*
 * Turns command-line parameters into the fields of CommandLineWords. Each parameter is stripped of
 * blanks and control characters and compared with a table of keyword prefixes; the text after the
 * keyword is stripped again and becomes the value, with times going through ParseCommandLineTime.
 * A parameter that matches no keyword is passed over without an error. IsCommandLineWord uses the
 * same stripping and table, so it agrees with ParseCommandLine on what counts as a word.
 */
#include "settings/CommandLine.h"

#include <QByteArray>
#include <QLocale>
#include <QStringView>

#include <cmath>

namespace {

bool IsBlankOrControl(QChar C)
{
    return C.isSpace() || C.category() == QChar::Other_Control;
}

QStringView Stripped(QStringView Text)
{
    qsizetype Begin = 0;
    qsizetype End = Text.size();
    while (Begin < End && IsBlankOrControl(Text[Begin]))
        ++Begin;
    while (End > Begin && IsBlankOrControl(Text[End - 1]))
        --End;
    // The result is a view into the caller's text, not a copy, so that text must outlive it. Text
    // made only of blanks gives an empty view.
    return Text.sliced(Begin, End - Begin);
}

// Keywords are lower-case ASCII; only ASCII letters fold onto them, so no other
// script's letter can stand in for one.
bool StartsWithKeyword(QStringView Word, QStringView Keyword)
{
    if (Word.size() < Keyword.size())
        return false;
    for (qsizetype I = 0; I < Keyword.size(); ++I) {
        char16_t C = Word[I].unicode();
        if (C >= u'A' && C <= u'Z')
            C = C - u'A' + u'a';
        if (C != Keyword[I].unicode())
            return false;
    }
    return true;
}

enum class Kind
{
    Video,
    VideoFile,
    StartTime,
    EndTime,
    AutoPlay
};

struct Keyword
{
    QStringView Text;
    Kind Word;
};

// Tested in this order; the first that begins the word decides.
constexpr Keyword Keywords[] = {
    {u"video=", Kind::Video},     {u"videofile=", Kind::VideoFile}, {u"starttime=", Kind::StartTime},
    {u"endtime=", Kind::EndTime}, {u"autoplay", Kind::AutoPlay},
};

const Keyword *KeywordOf(QStringView Word)
{
    // The "=" is part of the keyword, so "videofile=x" does not match "video=": the two differ at
    // the sixth character.
    for (const Keyword &Key : Keywords) {
        if (StartsWithKeyword(Word, Key.Text))
            return &Key;
    }
    return nullptr;
}

bool IsDigit(QChar C)
{
    return C >= u'0' && C <= u'9';
}

// Appends the run of ASCII digits at Pos to Out; gives how many there were.
qsizetype TakeDigits(QStringView Text, qsizetype &Pos, QByteArray &Out)
{
    const qsizetype Start = Pos;
    while (Pos < Text.size() && IsDigit(Text[Pos]))
        Out.append(static_cast<char>(Text[Pos++].unicode()));
    return Pos - Start;
}

void TakeSign(QStringView Text, qsizetype &Pos, QByteArray &Out)
{
    if (Pos < Text.size() && (Text[Pos] == u'+' || Text[Pos] == u'-'))
        Out.append(static_cast<char>(Text[Pos++].unicode()));
}

} // namespace

double ParseCommandLineTime(const QString &Text)
{
    // The number is checked here and rewritten in the C form, so that neither the
    // process locale nor a laxer library grammar ("inf", hex, thousands) takes part.
    const QString LocalePoint = QLocale().decimalPoint();
    const QStringView View(Text);
    QByteArray Number;
    qsizetype Pos = 0;
    TakeSign(View, Pos, Number);
    qsizetype Digits = TakeDigits(View, Pos, Number);
    if (View.sliced(Pos).startsWith(u'.')) {
        ++Pos;
    } else if (!LocalePoint.isEmpty() && View.sliced(Pos).startsWith(LocalePoint)) {
        Pos += LocalePoint.size();
    }
    // Written even when the text has no separator: "12" becomes "12.", and "-1,5e2" under a comma
    // locale becomes "-1.5e2", which is -150.
    Number.append('.');
    Digits += TakeDigits(View, Pos, Number);
    // Digits counts both sides of the separator, so "5." and ".5" pass while a lone sign or point
    // gives 0.
    if (Digits == 0)
        return 0;
    if (Pos < View.size() && (View[Pos] == u'e' || View[Pos] == u'E')) {
        ++Pos;
        Number.append('e');
        TakeSign(View, Pos, Number);
        if (TakeDigits(View, Pos, Number) == 0)
            return 0;
    }
    // Anything left over refuses the whole text: "12s" is 0, not 12.
    if (Pos != View.size())
        return 0;
    bool Ok = false;
    const double Value = Number.toDouble(&Ok);
    return Ok && std::isfinite(Value) ? Value : 0;
}

bool IsCommandLineWord(const QString &Word)
{
    return KeywordOf(Stripped(Word)) != nullptr;
}

void ParseCommandLine(const QStringList &Parameters, CommandLineWords &Words)
{
    for (const QString &Parameter : Parameters) {
        const QStringView Word = Stripped(Parameter);
        const Keyword *Key = KeywordOf(Word);
        if (!Key)
            continue;
        // Folding compares one character with one character, so the keyword's length is also the
        // length of the part to cut off.
        const QString Value = Stripped(Word.sliced(Key->Text.size())).toString();
        switch (Key->Word) {
        case Kind::Video:
        case Kind::VideoFile:
            // Both keywords share one field, and CmdLineIsId tells which kind it holds. They are
            // set together, so "video=A" followed by "videofile=B" leaves B marked as a path.
            Words.CmdLineVideo = Value;
            Words.CmdLineIsId = Key->Word == Kind::Video;
            Words.ClipMode = true;
            break;
        case Kind::StartTime: Words.StartTime = ParseCommandLineTime(Value); break;
        case Kind::EndTime: Words.EndTime = ParseCommandLineTime(Value); break;
        case Kind::AutoPlay: Words.AutoPlay = true; break;
        }
    }
}
