// TMainForm: the panel's buttons and the video menu. Each forwards to the
// player; what the buttons show follows from its status (ShowPlayerStatus).

#include "window/TMainForm.h"

#include "window/PanelLayout.h"

#include "controls/Lumocomponentutils.h"
#include "player/Application.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

void TMainForm::PlayButtonClick()
{
    Playback->Play();
}

void TMainForm::PauseButtonClick()
{
    Playback->Pause();
}

void TMainForm::StopButtonClick()
{
    Playback->Stop();
}

// The arrow keys call these too: where the catalogue has no next or previous
// video, nothing happens.
void TMainForm::NextButtonClick()
{
    Playback->Next();
}

void TMainForm::PrevButtonClick()
{
    Playback->Previous();
}

void TMainForm::MuteButtonClick()
{
    Playback->ToggleMute();
}

void TMainForm::CBoxButtonClick()
{
    if (Playback->CurrentClip().ClipMode)
        return;
    PopupMenu->popup(ControlPanel->mapToGlobal(PanelLayout::VideoListAt));
}

void TMainForm::PopupMenuPopup()
{
    // The items belong to their group: deleting the group frees them.
    PopupMenu->clear();
    delete PopupMenu->findChild<QActionGroup *>(QStringLiteral("VideoMenuGroup"));
    auto *Group = new QActionGroup(PopupMenu);
    Group->setObjectName(QStringLiteral("VideoMenuGroup"));
    Group->setExclusive(true);
    const QStringList &Ids = Playback->Videos().Ids;
    for (int Index = 0; Index < Ids.size(); ++Index) {
        const QString &Id = Ids[Index];
        // Menus take '&' for a hot key; the catalogue's names are shown as they are.
        QString Label = Playback->VideoTitle(Id).replace(QLatin1Char('&'), QStringLiteral("&&"));
        // How far the learner got, at the item's right: its mark and words,
        // which a screen reader says with the name.
        if (const std::optional<Resume::Progress> Progress = Playback->ProgressOf(Id))
            Label += u'\t' + Resume::ProgressWords(*Progress);
        auto *Item = new QAction(Label, Group);
        Item->setData(Id);
        Item->setCheckable(true);
        Item->setChecked(Index == Playback->CurrentPlace());
        SetTag(Item, Index);
        connect(Item, &QAction::triggered, this,
                [this, Item] { Application::Guarded([&] { VideoMenuItemClick(Item); }); });
        PopupMenu->addAction(Item);
    }
}

void TMainForm::VideoMenuItemClick(QAction *Item)
{
    Playback->OpenEntry(Tag(Item));
}

void TMainForm::WebButtonClick()
{
    const QUrl Address = Playback->WebSiteAddress();
    // What the desktop makes of the address is not examined.
    if (!Address.isEmpty() && Environment.OpenWebAddress)
        Environment.OpenWebAddress(Address);
}

void TMainForm::AboutButtonClick()
{
    if (Environment.ShowAbout)
        Environment.ShowAbout(this);
}

void TMainForm::ShowSplash()
{
    // A package's splash: the user's own files have none.
    if (Environment.ShowSplash && !Playback->PlaysFiles())
        Environment.ShowSplash(Environment.AppDir, Playback->SettingsFileName());
}
