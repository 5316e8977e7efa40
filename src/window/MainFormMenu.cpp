// TMainForm: the menu on the video, for what the skin has no button for, and
// the wheel on the timeline. Every item does what its key does, through the
// same operation of the player, and names that key.

#include "window/TMainForm.h"

#include "controls/TImage.h"
#include "player/Application.h"
#include "player/Captions.h"
#include "player/Chapters.h"
#include "player/Speeds.h"
#include "window/ScrollingMenus.h"

#include <QActionGroup>
#include <QMenu>
#include <QWheelEvent>

#include <functional>

namespace {

// The wheel seeks this many seconds a notch over the timeline, and moves the
// volume by this many percent over the volume slider (as Up and Down do).
constexpr double WheelStep = 5;
constexpr int VolumeWheelStep = 5;
constexpr int EighthsPerNotch = 120;

// An item that runs Do under the standard error report. Key, when given, is
// shown at the item's right as the key that does the same.
QAction *AddItem(QMenu *Menu, const QString &Text, const QString &Key, std::function<void()> Do,
                 QActionGroup *Group = nullptr)
{
    // Menus take '&' for a hot key; names from files are shown as they are.
    QString Label = QString(Text).replace(u'&', QStringLiteral("&&"));
    if (!Key.isEmpty())
        Label += u'\t' + Key;
    auto *Item = new QAction(Label, Menu);
    QObject::connect(Item, &QAction::triggered, Menu, [Do = std::move(Do)] { Application::Guarded(Do); });
    if (Group) {
        Item->setCheckable(true);
        Group->addAction(Item);
    }
    Menu->addAction(Item);
    return Item;
}

// The whole notches of a wheel turned by Eighths more; the part of a notch
// left over stays in Rest for the next turn (fine-grained wheels, touchpads).
int TakeNotches(int &Rest, int Eighths)
{
    Rest += Eighths;
    const int Notches = Rest / EighthsPerNotch;
    Rest %= EighthsPerNotch;
    return Notches;
}

QActionGroup *ChoiceGroup(QMenu *Menu)
{
    auto *Group = new QActionGroup(Menu);
    Group->setExclusive(true);
    return Group;
}

// The speeds the package allows, with the keys that step through them.
void AddSpeedMenu(QMenu *Menu, Player &Core)
{
    if (Core.AllowedSpeeds().size() > 1) {
        QMenu *Speed = Menu->addMenu(TMainForm::tr("Speed"));
        Speed->setObjectName(QStringLiteral("SpeedMenu"));
        AddItem(Speed, TMainForm::tr("Slower"), QStringLiteral("["), [&Core] { Core.StepSpeed(-1); });
        AddItem(Speed, TMainForm::tr("Faster"), QStringLiteral("]"), [&Core] { Core.StepSpeed(1); });
        AddItem(Speed, TMainForm::tr("Normal speed"), TMainForm::tr("Backspace"), [&Core] { Core.ResetSpeed(); });
        Speed->addSeparator();
        QActionGroup *Group = ChoiceGroup(Speed);
        for (const double Rate : Core.AllowedSpeeds())
            AddItem(
                Speed, Speeds::Name(Rate), QString(), [&Core, Rate] { Core.SetSpeed(Rate); }, Group)
                ->setChecked(Rate == Core.Speed());
    }
}

// The current video's caption tracks, and none.
void AddCaptionMenu(QMenu *Menu, Player &Core)
{
    const QList<MediaTrack> Captions = Core.CaptionTracks();
    QMenu *CaptionMenu = Menu->addMenu(TMainForm::tr("Captions"));
    CaptionMenu->setObjectName(QStringLiteral("CaptionsMenu"));
    CaptionMenu->setEnabled(!Captions.isEmpty());
    QActionGroup *CaptionGroup = ChoiceGroup(CaptionMenu);
    AddItem(
        CaptionMenu, TMainForm::tr("Off"), QStringLiteral("C"), [&Core] { Core.ChooseCaption(0); }, CaptionGroup)
        ->setChecked(true);
    for (qsizetype Index = 0; Index < Captions.size(); ++Index) {
        const int Id = Captions.at(Index).Id;
        AddItem(
            CaptionMenu, TrackName(Captions.at(Index), Index), QString(), [&Core, Id] { Core.ChooseCaption(Id); },
            CaptionGroup)
            ->setChecked(Captions.at(Index).Selected);
    }
}

// The current video's sound tracks, where it has more than one.
void AddAudioMenu(QMenu *Menu, Player &Core)
{
    const QList<MediaTrack> Sounds = Core.AudioTracks();
    if (Sounds.size() > 1) {
        // "Sound", as the notice and the mute's hint say, never "Audio".
        QMenu *Audio = Menu->addMenu(TMainForm::tr("Sound"));
        Audio->setObjectName(QStringLiteral("AudioMenu"));
        QActionGroup *Group = ChoiceGroup(Audio);
        for (qsizetype Index = 0; Index < Sounds.size(); ++Index) {
            const int Id = Sounds.at(Index).Id;
            AddItem(
                Audio, TrackName(Sounds.at(Index), Index), QString(), [&Core, Id] { Core.ChooseAudio(Id); }, Group)
                ->setChecked(Sounds.at(Index).Selected);
        }
    }
}

// The current video's chapters inside the clip, with the keys that step through them.
void AddChapterMenu(QMenu *Menu, Player &Core)
{
    const QList<MediaChapter> Chapters = Core.Chapters();
    if (!Chapters.isEmpty()) {
        QMenu *ChapterMenu = Menu->addMenu(TMainForm::tr("Chapters"));
        ChapterMenu->setObjectName(QStringLiteral("ChaptersMenu"));
        AddItem(ChapterMenu, TMainForm::tr("Previous chapter"), TMainForm::tr("PgUp"),
                [&Core] { Core.PreviousChapter(); });
        AddItem(ChapterMenu, TMainForm::tr("Next chapter"), TMainForm::tr("PgDown"), [&Core] { Core.NextChapter(); });
        ChapterMenu->addSeparator();
        for (qsizetype Index = 0; Index < Chapters.size(); ++Index)
            AddItem(ChapterMenu, ChapterName(Chapters.at(Index), Index), QString(),
                    [&Core, Index] { Core.GoToChapter(int(Index)); });
    }
}

} // namespace

void TMainForm::VideoMenuPopup(const QPoint &Where)
{
    FillVideoMenu();
    VideoMenu->popup(Where);
}

void TMainForm::FillVideoMenu()
{
    VideoMenu->clear();
    // The submenus and their groups are children of the menu: gone with them.
    qDeleteAll(VideoMenu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly));
    Player &Core = *Playback;
    const PlayerStatus Status = Core.Status();
    AddSpeedMenu(VideoMenu, Core);
    AddCaptionMenu(VideoMenu, Core);
    AddAudioMenu(VideoMenu, Core);
    AddChapterMenu(VideoMenu, Core);
    AddLearnerTools(VideoMenu);

    VideoMenu->addSeparator();
    if (Status.FullScreenEnabled) {
        QAction *Full =
            AddItem(VideoMenu, tr("Full screen"), QStringLiteral("F"), [&Core] { Core.SwitchFullScreen(); });
        Full->setCheckable(true);
        Full->setChecked(Status.FullScreen);
    }
    QAction *ShowsTranscript =
        AddItem(VideoMenu, tr("Transcript"), QStringLiteral("T"), [this] { ToggleTranscript(); });
    ShowsTranscript->setCheckable(true);
    ShowsTranscript->setChecked(TranscriptShown());
    AddItem(VideoMenu, tr("Open files..."), tr("Ctrl+O"), [this] { OpenFileDialog(); });
    // The user's own files come with no About document.
    if (!Playback->PlaysFiles())
        AddItem(VideoMenu, tr("About"), QString(), [this] { AboutButtonClick(); });
    ScrollWithinScreen(VideoMenu);
}

void TMainForm::AddLearnerTools(QMenu *Menu)
{
    Player &Core = *Playback;
    Menu->addSeparator();
    const bool Open = IsOpen(Core.Status().PlayState);
    const auto Loop = Core.LoopSpan();
    AddItem(Menu, Loop ? tr("A-B loop: clear") : tr("A-B loop: mark"), QStringLiteral("A"), [&Core] {
        Core.MarkLoop();
    })->setEnabled(Open);
    AddItem(Menu, tr("Go to time..."), tr("Ctrl+G"), [this] { AskGoToTime(); });
    AddItem(Menu, tr("Copy frame"), QStringLiteral("S"), [this] { CopyFrame(); })->setEnabled(Open);
    // A file of the user's has no link.
    if (!Core.MomentLink().isEmpty())
        AddItem(Menu, tr("Copy link to this moment"), tr("Ctrl+Shift+C"), [this] { CopyMomentLink(); });
    if (Core.Remembers())
        AddItem(Menu, Core.PlaysFiles() ? tr("Forget this file") : tr("Forget this course"), QString(),
                [&Core] { Core.ForgetCurrent(); });
}

void TMainForm::TimelineImageWheel(int Eighths)
{
    if (const int Notches = TakeNotches(WheelRest, Eighths))
        Playback->SeekBy(WheelStep * Notches);
}

void TMainForm::VolSliderImageWheel(int Eighths)
{
    if (const int Notches = TakeNotches(VolumeWheelRest, Eighths))
        Playback->StepVolume(VolumeWheelStep * Notches);
}

bool TMainForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == TimelineImage && Event->type() == QEvent::Leave)
        Application::Guarded([this] { HidePreview(); });
    if ((Watched == TimelineImage || Watched == VolSliderImage) && Event->type() == QEvent::Wheel) {
        const int Eighths = static_cast<QWheelEvent *>(Event)->angleDelta().y();
        Application::Guarded([&] {
            if (Watched == TimelineImage)
                TimelineImageWheel(Eighths);
            else
                VolSliderImageWheel(Eighths);
        });
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}
