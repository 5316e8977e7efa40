#include "media/mpv/LoadBook.h"

uint64_t LoadBook::NextLoad()
{
    EarlyEndEntry = -1;
    return ++LastLoad;
}

void LoadBook::Want(uint64_t Serial)
{
    WantedLoad = Serial;
    WantedEntry = -1;
}

void LoadBook::WantNothing()
{
    WantedLoad = 0;
    WantedEntry = -1;
}

bool LoadBook::Adopt(const QString &File, double Start, double Stop)
{
    const bool Adopted = Prepared && Prepared->Load != 0 && Prepared->Opens(File, Start, Stop);
    if (Adopted) {
        WantedLoad = Prepared->Load;
        // An end that came before the reply stays recorded: the reply, when
        // it comes, then finds its file ended.
        WantedEntry = Prepared->Entry;
    }
    Prepared.reset();
    return Adopted;
}

LoadBook::Answer LoadBook::WantedEnd(int Reason)
{
    WantNothing();
    return {News::WantedEnded, Reason};
}

LoadBook::Answer LoadBook::OnReply(uint64_t Serial, bool Failed, int64_t Entry)
{
    if (Prepared && Serial != 0 && Serial == Prepared->Load) {
        Prepared->Entry = Failed ? -1 : Entry;
        if (Prepared->Entry < 0 || EarlyEndEntry == Prepared->Entry) {
            Prepared.reset();
            return {News::PreparedEnded};
        }
        return {};
    }
    // Only the reply to the newest load matters; the others were replaced.
    if (Serial == 0 || Serial != WantedLoad)
        return {};
    if (Failed) {
        WantNothing();
        return {News::WantedFailed};
    }
    WantedEntry = Entry;
    // mpv sends the reply before it starts the file, but should the file have
    // loaded or ended already, it is taken up now.
    if (WantedEntry < 0)
        return {};
    if (FileLoaded())
        return {News::WantedLoaded};
    if (EarlyEndEntry == WantedEntry)
        return WantedEnd(EarlyEndReason);
    return {};
}

LoadBook::Answer LoadBook::OnLoaded()
{
    // file-loaded carries no entry: it belongs to the last one started.
    LoadedEntry = StartedEntry;
    return FileLoaded() ? Answer{News::WantedLoaded} : Answer{};
}

LoadBook::Answer LoadBook::OnEnd(int64_t Entry, int Reason)
{
    if (Entry == LoadedEntry)
        LoadedEntry = -1;
    if (WantedEntry >= 0 && Entry == WantedEntry)
        return WantedEnd(Reason);
    if (Prepared && Prepared->Entry >= 0 && Entry == Prepared->Entry) {
        Prepared.reset();
        return {News::PreparedEnded};
    }
    if ((WantedLoad != 0 && WantedEntry < 0) || (Prepared && Prepared->Load != 0 && Prepared->Entry < 0)) {
        // Perhaps the wanted file's end, before the reply that names it.
        EarlyEndEntry = Entry;
        EarlyEndReason = Reason;
    }
    // The end of any other file (one that a newer load replaced, or one stopped
    // by the player) is no news: the player would take it for the end of playback.
    return {};
}
