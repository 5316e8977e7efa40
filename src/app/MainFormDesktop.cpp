// TMainForm: what the desktop is told of the player, read from the panel's
// state as the poll left it.

#include "app/TMainForm.h"

#include "controls/Lumopanel.h"
#include "panel/Timeline.h"
#include "settings/Paths.h"

PlayerStatus TMainForm::Status()
{
    PlayerStatus Status;
    Status.PlayState = PlayState;
    Status.Title = windowTitle();
    Status.Video = CurrentVideo;
    // Until the clip first opens, the panel names the catalogue's first video;
    // the desktop is told of the clip's, which Play opens.
    if (ClipMode && CurrentFile.isEmpty()) {
        const int Index = CmdLineIsId ? CatalogueIndexOf(CmdLineVideo) : -1;
        Status.Video = Index >= 0 ? VideoIds[Index] : CmdLineIsId ? CmdLineVideo : FileNamePart(CmdLineVideo);
    }
    Status.VideoIndex = Status.Video.isEmpty() ? -1 : CatalogueIndexOf(Status.Video);
    Status.File = CurrentFile;
    // The stopped state leaves Position as it was; the timeline shows the start.
    Status.Position = PlayState > PlayStates::Stopped ? Position : 0;
    Status.Length = ClipLength(Duration, ClipMode, StartTime, EndTime);
    Status.CanPlay = PlayButton->isEnabled();
    Status.CanGoNext = NextButton->isEnabled();
    Status.CanGoPrevious = PrevButton->isEnabled();
    Status.CanSeek = TimelineSpan(Duration, ClipMode, StartTime, EndTime) > 0;
    Status.FullScreenEnabled = FullScreenEnabled;
    // Read without CheckHResult, which may ask the user: the desktop asks often
    // and nobody is waiting for an answer box. The engine is gone once the
    // window has closed.
    if (WMP) {
        bool On = false;
        if (WMP->fullScreen(On) >= 0)
            Status.FullScreen = On;
        int Volume = 0;
        if (WMP->volume(Volume) >= 0)
            Status.Volume = Volume;
    }
    return Status;
}
