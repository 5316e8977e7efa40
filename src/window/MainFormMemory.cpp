// TMainForm: the learner's tools that leave the player: a link to this moment
// and the frame on the clipboard, going to a time typed in, and the A-B loop
// on the timeline. What they act on is the player's.

#include "window/TMainForm.h"

#include "player/Application.h"
#include "player/TimeEntry.h"
#include "player/Timeline.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QUrl>

QAction *TMainForm::AddWindowAction(const QString &Name, const QString &Text, const QKeySequence &Keys,
                                    void (TMainForm::*Run)())
{
    auto *Action = new QAction(Text, this);
    Action->setObjectName(Name);
    Action->setShortcut(Keys);
    // Window-wide, so they work whichever child has the focus and in full screen too.
    Action->setShortcutContext(Qt::WindowShortcut);
    connect(Action, &QAction::triggered, this, [this, Run] { Application::Guarded([this, Run] { (this->*Run)(); }); });
    addAction(Action);
    return Action;
}

void TMainForm::CreateMemoryActions()
{
    LinkAction = AddWindowAction(QStringLiteral("LinkAction"), tr("Copy link to this moment"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TMainForm::CopyMomentLink);
    GoToAction = AddWindowAction(QStringLiteral("GoToAction"), tr("Go to time..."), QKeySequence(Qt::CTRL | Qt::Key_G),
                                 &TMainForm::AskGoToTime);
}

void TMainForm::CopyMomentLink()
{
    const QString Link = Playback->MomentLink();
    if (Link.isEmpty())
        return;
    // As text for notes and mail, and as a link for what takes links.
    auto *Data = new QMimeData;
    Data->setText(Link);
    Data->setUrls({QUrl(Link)});
    QGuiApplication::clipboard()->setMimeData(Data);
    if (WMP)
        WMP->ShowNotice(tr("Link copied: %1").arg(Link));
}

void TMainForm::AskGoToTime()
{
    QString Prompt = tr("Go to the time (75, 1:15 or 0:01:15):");
    QString Entry;
    for (;;) {
        bool Given = false;
        Entry = QInputDialog::getText(this, Application::Title(), Prompt, QLineEdit::Normal, Entry, &Given);
        if (!Given)
            return;
        const std::optional<double> Seconds = TimeEntry::Parse(Entry);
        if (Seconds && Playback->GoTo(*Seconds))
            return;
        Prompt = Seconds ? tr("%1 is past the end (%2). Go to the time:")
                               .arg(Entry.trimmed(), TimeEntry::Format(Playback->TimelineSpan()))
                         : TimeEntry::Expected();
    }
}

void TMainForm::CopyFrame()
{
    if (!WMP)
        return;
    QPointer<TMainForm> Self(this);
    QPointer<MediaControl> Engine(WMP);
    WMP->GrabFrame([Self, Engine](const VideoFrame &Frame) {
        if (!Self || !Engine)
            return;
        if (Frame.isEmpty()) {
            Engine->ShowNotice(tr("No frame to copy"));
            return;
        }
        const QImage Picture = QImage(reinterpret_cast<const uchar *>(Frame.Pixels.constData()), Frame.Width,
                                      Frame.Height, Frame.Stride, QImage::Format_RGB32)
                                   .copy();
        QGuiApplication::clipboard()->setImage(Picture);
        Engine->ShowNotice(tr("Frame copied (%1×%2)").arg(Frame.Width).arg(Frame.Height));
    });
}

void TMainForm::DrawLoop(QImage &Bar, QSize Size)
{
    const std::optional<std::pair<double, double>> Loop = Playback->LoopSpan();
    const double Span = Playback->TimelineSpan();
    if (!Loop || Span <= 0 || Bar.isNull())
        return;
    const int Width = TimelinePanel->width();
    const int Left = std::max(0, TimelineFillEnd(Width, Loop->first / Span) - 1);
    const int Right = std::min(Width - 1, TimelineFillEnd(Width, Loop->second / Span) - 1);
    // A band along the top between the ends, and each end across the bar.
    QPainter Painter(&Bar);
    Painter.fillRect(QRect(QPoint(Left, 0), QPoint(Right, 1)), LoopColor);
    Painter.fillRect(QRect(QPoint(Left, 0), QPoint(Left, Size.height() - 1)), LoopColor);
    Painter.fillRect(QRect(QPoint(Right, 0), QPoint(Right, Size.height() - 1)), LoopColor);
}
