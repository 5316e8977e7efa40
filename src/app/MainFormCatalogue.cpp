// TMainForm: the video catalogue, opening a video, and moving through the
// catalogue by hand (Next, Prev, the video menu) and by itself (PlayTimer).

#include "app/TMainForm.h"

#include "app/Application.h"
#include "controls/Lumocomponentutils.h"
#include "controls/Lumopanel.h"
#include "settings/CommandLine.h"
#include "settings/Paths.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

int TMainForm::CatalogueIndexOf(const QString &Id) const
{
    for (int Index = 0; Index < VideoIds.size(); ++Index) {
        if (VideoIds[Index].compare(Id, Qt::CaseInsensitive) == 0)
            return Index;
    }
    return -1;
}

int TMainForm::NameToOpen(QString &Name, bool &IsId) const
{
    if (ClipMode) {
        Name = CmdLineVideo;
        IsId = CmdLineIsId;
    }
    if (Name.isEmpty())
        Name = CurrentVideo;
    return Name.isEmpty() ? 0 : CatalogueIndexOf(Name);
}

QString TMainForm::FileToOpen(const QString &Name, bool IsId, int Index)
{
    if (!IsId)
        return Name;
    if (Index < 0)
        throw Exception(QStringLiteral("File ID not found: ") + Name);
    if (Index >= VideoIds.size())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(Index));
    return VideoFileOf(VideoIds[Index]);
}

void TMainForm::OpenVideo(QString Name, int StartOffset, bool IsId)
{
    Duration = 0;
    Position = StartOffset;
    const int Index = NameToOpen(Name, IsId);
    SetNextPrevEnabled(Index);

    CurrentFile = FileToOpen(Name, IsId, Index);
    CurrentVideo = IsId ? VideoIds[Index] : FileNamePart(Name);
    DrawVideoName(true);

    try {
        // A missing file opens nothing and says nothing; what plays goes on.
        if (!WMP || !QFileInfo(CurrentFile).isFile())
            return;
        // The file opened now replaces whatever auto-play or auto-advance
        // was about to open, so at most one opening is ever pending.
        PlayTimer->stop();
        WMP->setURL(CurrentFile);
        WMP->setCurrentPosition(StartOffset + ClipStartPosition());
        WMP->setStopPosition(ClipStopPosition());
        WMP->play();
    } catch (...) {
        // Errors of the media control while opening are dropped by design.
    }
}

void TMainForm::OpenLink(const QStringList &Words)
{
    Application::Guarded([&] {
        CommandLineWords Link;
        ParseCommandLine(Words, Link);
        // Stopped first, with the auto-advance flag clear: the end of what
        // played must not open the next video over the link's.
        StopButtonClick();
        PlayTimer->stop();
        TakeClipWords(Link);
        const int Index = ClipMode && CmdLineIsId ? CatalogueIndexOf(CmdLineVideo) : -1;
        if (Link.AutoPlay)
            StartPlayTimer();
        else if (Index >= 0)
            CurrentVideo = VideoIds[Index];
        UpdateButtonStates();
        DrawVideoName(true);
        UpdateDisplay();
    });
}

std::optional<QString> TMainForm::NextVideoName() const
{
    if (CurrentVideo.isEmpty())
        return QString();
    const int Index = CatalogueIndexOf(CurrentVideo);
    if (Index + 1 < VideoIds.size())
        return VideoIds[Index + 1];
    return std::nullopt;
}

void TMainForm::PlayNextVideo()
{
    if (const std::optional<QString> Name = NextVideoName())
        OpenVideo(*Name, 0, true);
}

// The engine may open the file paused and show its first frame while the timer
// runs; the timer's opening then goes on from there.
void TMainForm::StartPlayTimer()
{
    PlayTimer->start();
    if (!WMP)
        return;
    try {
        std::optional<QString> Name = NextVideoName();
        if (!Name)
            return;
        bool IsId = true;
        const int Index = NameToOpen(*Name, IsId);
        const QString File = FileToOpen(*Name, IsId, Index);
        if (QFileInfo(File).isFile())
            WMP->PrepareOpening(File, ClipStartPosition(), ClipStopPosition());
    } catch (...) {
        // What cannot be opened is reported when the timer opens it.
    }
}

void TMainForm::PlayPrevVideo()
{
    if (CurrentVideo.isEmpty()) {
        OpenVideo(QString(), 0, true);
        return;
    }
    const int Index = CatalogueIndexOf(CurrentVideo);
    if (Index - 1 >= 0)
        OpenVideo(VideoIds[Index - 1], 0, true);
}

// The arrow keys call these directly, so the buttons' enabled state decides.
void TMainForm::NextButtonClick()
{
    if (NextButton->isEnabled())
        PlayNextVideo();
}

void TMainForm::PrevButtonClick()
{
    if (PrevButton->isEnabled())
        PlayPrevVideo();
}

void TMainForm::CBoxButtonClick()
{
    if (ClipMode)
        return;
    PopupMenu->popup(ControlPanel->mapToGlobal(QPoint(13, 37)));
}

void TMainForm::PopupMenuPopup()
{
    // The items belong to their group: deleting the group frees them.
    PopupMenu->clear();
    delete PopupMenu->findChild<QActionGroup *>(QStringLiteral("VideoMenuGroup"));
    auto *Group = new QActionGroup(PopupMenu);
    Group->setObjectName(QStringLiteral("VideoMenuGroup"));
    Group->setExclusive(true);
    for (int Index = 0; Index < VideoIds.size(); ++Index) {
        const QString &Id = VideoIds[Index];
        // Menus take '&' for a hot key; the catalogue's names are shown as they are.
        auto *Item = new QAction(QString(Id).replace(QLatin1Char('&'), QStringLiteral("&&")), Group);
        Item->setData(Id);
        Item->setCheckable(true);
        Item->setChecked(Id == CurrentVideo);
        SetTag(Item, Index);
        connect(Item, &QAction::triggered, this,
                [this, Item] { Application::Guarded([&] { VideoMenuItemClick(Item); }); });
        PopupMenu->addAction(Item);
    }
}

void TMainForm::VideoMenuItemClick(QAction *Item)
{
    OpenVideo(Item->data().toString(), 0, true);
}

void TMainForm::PlayTimerTimer()
{
    try {
        PlayNextVideo();
    } catch (...) {
        // One report, and no second try by the timer.
        PlayTimer->stop();
        throw;
    }
    PlayTimer->stop();
    UpdateDisplay();
}
