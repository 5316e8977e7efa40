#include "secondary/Hintsfromini.h"

#include "controls/Lumocomponentutils.h"
#include "settings/ProfileFile.h"

#include <QTextDocument>
#include <QWidget>

namespace {

constexpr int HintLineWidth = 60;

// Qt shows a tooltip as HTML whenever Qt::mightBeRichText takes it for rich
// text (a tag in its first line), and HTML may name local files as pictures.
// Such a hint goes to the tooltip escaped, in a paragraph that keeps its
// blanks and line breaks; any other hint goes as it is, so what accessibility
// tools read of it stays the plain text.
QString ToolTipOf(const QString &Hint)
{
    if (!Qt::mightBeRichText(Hint))
        return Hint;
    return QStringLiteral("<p style='white-space:pre'>") + Hint.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

QString FormatHint(const QString &Value)
{
    QString Text = Value;
    Text.replace(QLatin1Char('|'), QLatin1Char('\n'));
    if (Text.size() <= HintLineWidth)
        return Text;
    int Count = 0;
    for (QChar &Character : Text) {
        if (Count >= HintLineWidth && Character == QLatin1Char(' ')) {
            Character = QLatin1Char('\n');
            Count = 0;
        } else if (Character == QLatin1Char('\n')) {
            Count = 0;
        }
        ++Count;
    }
    qsizetype First = 0;
    qsizetype Last = Text.size();
    while (First < Last && Text[First].unicode() <= 32)
        ++First;
    while (Last > First && Text[Last - 1].unicode() <= 32)
        --Last;
    return Text.mid(First, Last - First);
}

void LoadHints(QWidget *Control, const ProfileFile &Settings, const QString &Prefix)
{
    if (!Control)
        return;
    try {
        const QString Section = Prefix + QStringLiteral("Hints");
        QString Value;
        if (!Control->objectName().isEmpty())
            Value = Settings.ReadString(Section, Control->objectName(), QString());
        const int ControlTag = Tag(Control);
        if (Value.isEmpty() && ControlTag != 0)
            Value = Settings.ReadString(Section, QStringLiteral("Tag") + QString::number(ControlTag), QString());
        const QString Hint = FormatHint(Value);
        Control->setProperty("Hint", Hint);
        Control->setProperty("ShowHint", !Hint.isEmpty());
        Control->setToolTip(ToolTipOf(Hint));
        // The child list is read afresh at each step. Child windows (the popup
        // menu, dialogs) are not controls of this window and get no hint.
        for (int Index = 0; Index < Control->children().size(); ++Index) {
            auto *Child = qobject_cast<QWidget *>(Control->children().at(Index));
            if (Child && !Child->isWindow())
                LoadHints(Child, Settings, Prefix);
        }
    } catch (...) {
        // A control whose hint cannot be set is skipped with its children; the
        // walk goes on with the next control.
    }
}
