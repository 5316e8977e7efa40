// The hint formatter on any text: bars become line breaks, a long text wraps
// at the first blank after sixty characters of a line and is trimmed, and
// nothing else changes.

#include "FuzzInputFile.h"

#include "secondary/Hintsfromini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const QString Value = QString::fromUtf8(reinterpret_cast<const char *>(Data), qsizetype(Size));
    const QString Hint = FormatHint(Value);
    QString Text = Value;
    Text.replace(u'|', u'\n');
    if (Text.size() <= 60) {
        FuzzCheck(Hint == Text, "a short text keeps all but its bars");
        return 0;
    }
    FuzzCheck(Hint.isEmpty() || (Hint.front().unicode() > 32 && Hint.back().unicode() > 32), "a long text is trimmed");
    qsizetype Lead = 0;
    while (Lead < Text.size() && Text[Lead].unicode() <= 32)
        ++Lead;
    FuzzCheck(Lead + Hint.size() <= Text.size(), "nothing is added");
    // The hint is the text from Lead on, a blank turned into a line break
    // exactly where sixty characters of its line come before it.
    int Count = 0;
    for (qsizetype At = 0; At < Lead + Hint.size(); ++At) {
        const QChar Source = Text[At];
        const bool Wraps = Count >= 60 && Source == u' ';
        if (At >= Lead) {
            const QChar Shown = Hint[At - Lead];
            FuzzCheck(Shown == (Wraps ? QChar(u'\n') : Source), "only blanks past sixty become line breaks");
        }
        Count = Wraps || Source == u'\n' ? 1 : Count + 1;
    }
    return 0;
}
