// TMainForm: the transcript at the right of the video (T), its search
// (Ctrl+F), and going to a line. The window keeps its size: the video gives
// the transcript its room; in full screen the transcript lies over the
// video's right side.

#include "window/TMainForm.h"

#include "player/Application.h"
#include "window/TranscriptPanel.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>

void TMainForm::CreateTranscript(QHBoxLayout *Row)
{
    Transcript = new TTranscriptPanel(PanelTextColor, VideoRow);
    Transcript->hide();
    Row->addWidget(Transcript);
    connect(Transcript, &TTranscriptPanel::LineChosen, this,
            [this](qsizetype Line) { Application::Guarded([&] { Playback->GoToTranscriptLine(Line); }); });
    connect(Transcript, &TTranscriptPanel::KeysReturned, this, [this] { GiveKeysToVideo(); });
    connect(Playback, &Player::TranscriptChanged, this, [this] { Application::Guarded([this] { ShowTranscript(); }); });

    FindAction = new QAction(tr("Find in transcript"), this);
    FindAction->setObjectName(QStringLiteral("FindAction"));
    FindAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    FindAction->setShortcutContext(Qt::WindowShortcut);
    connect(FindAction, &QAction::triggered, this, [this] { Application::Guarded([this] { FindInTranscript(); }); });
    addAction(FindAction);
}

bool TMainForm::TranscriptShown() const
{
    return !Transcript->isHidden();
}

void TMainForm::ToggleTranscript()
{
    SetTranscriptShown(!TranscriptShown());
}

void TMainForm::SetTranscriptShown(bool On)
{
    if (!On && Transcript->isAncestorOf(QApplication::focusWidget()))
        GiveKeysToVideo();
    Transcript->setVisible(On);
    Playback->WantTranscript(On);
    PlaceTranscript();
    ShowTranscript();
}

void TMainForm::FindInTranscript()
{
    if (!TranscriptShown())
        ToggleTranscript();
    Transcript->OpenSearch();
}

void TMainForm::ShowTranscript()
{
    if (!TranscriptShown())
        return;
    Transcript->ShowLines(Playback->TranscriptStatus(), Playback->TranscriptLines());
    Transcript->ShowPlayingLine(Playback->TranscriptLineNow());
}

void TMainForm::PlaceTranscript()
{
    // The engine is told of full screen before the transcript is made.
    if (!Transcript)
        return;
    auto *Row = static_cast<QHBoxLayout *>(VideoRow->layout());
    Transcript->setFixedWidth(TTranscriptPanel::WidthFor(width()));
    if (!(windowState() & Qt::WindowFullScreen)) {
        if (Row->indexOf(Transcript) < 0)
            Row->addWidget(Transcript);
        return;
    }
    // Over the video, which keeps the whole screen.
    Row->removeWidget(Transcript);
    Transcript->setGeometry(width() - Transcript->width(), 0, Transcript->width(), height());
    Transcript->raise();
}

void TMainForm::GiveKeysToVideo()
{
    if (auto *Surface = qobject_cast<QWidget *>(SurfaceInput->parent()))
        Surface->setFocus(Qt::OtherFocusReason);
}
