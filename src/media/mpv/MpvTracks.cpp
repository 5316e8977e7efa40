// MpvMediaControl: speed, caption and sound tracks, chapters and the notice on
// the video. mpv reports the tracks and chapters as property events; they are
// kept for the wanted file only, like its position.

#include "media/mpv/MpvMediaControl.h"

#include <QFileInfo>

#include <mpv/client.h>

namespace {

// Reply ids of the observed lists and of the reads made when a file has
// loaded (the lists may have changed before mpv said it had loaded, when
// their events were not yet the wanted file's).
enum : uint64_t
{
    ObserveTrackList = 101,
    ObserveChapterList,
    ObserveMetadata
};

const mpv_node *Find(const mpv_node &Map, const char *Key)
{
    if (Map.format != MPV_FORMAT_NODE_MAP)
        return nullptr;
    for (int Index = 0; Index < Map.u.list->num; ++Index) {
        if (qstrcmp(Map.u.list->keys[Index], Key) == 0)
            return &Map.u.list->values[Index];
    }
    return nullptr;
}

QString Text(const mpv_node &Map, const char *Key)
{
    const mpv_node *Value = Find(Map, Key);
    return Value && Value->format == MPV_FORMAT_STRING ? QString::fromUtf8(Value->u.string) : QString();
}

double Number(const mpv_node &Map, const char *Key)
{
    const mpv_node *Value = Find(Map, Key);
    if (!Value)
        return 0;
    if (Value->format == MPV_FORMAT_DOUBLE)
        return Value->u.double_;
    if (Value->format == MPV_FORMAT_INT64)
        return double(Value->u.int64);
    return 0;
}

bool Flag(const mpv_node &Map, const char *Key)
{
    const mpv_node *Value = Find(Map, Key);
    return Value && Value->format == MPV_FORMAT_FLAG && Value->u.flag;
}

// The language a caption file's name gives: "lesson.de.srt" is German.
QString LanguageOfName(const QString &File)
{
    const QStringList Parts = QFileInfo(File).fileName().split(u'.');
    return Parts.size() >= 3 ? Parts.at(Parts.size() - 2) : QString();
}

// The title and artist of a file's tags, whatever case their keys are written
// in (Matroska writes TITLE, MP4 title).
MediaTags TagsOf(const mpv_node &Map)
{
    MediaTags Tags;
    if (Map.format != MPV_FORMAT_NODE_MAP)
        return Tags;
    for (int Index = 0; Index < Map.u.list->num; ++Index) {
        const mpv_node &Value = Map.u.list->values[Index];
        if (Value.format != MPV_FORMAT_STRING)
            continue;
        const QString Key = QString::fromUtf8(Map.u.list->keys[Index]);
        if (Key.compare(QLatin1String("title"), Qt::CaseInsensitive) == 0)
            Tags.Title = QString::fromUtf8(Value.u.string).trimmed();
        else if (Key.compare(QLatin1String("artist"), Qt::CaseInsensitive) == 0)
            Tags.Artist = QString::fromUtf8(Value.u.string).trimmed();
    }
    return Tags;
}

} // namespace

void MpvMediaControl::ObserveTracks()
{
    mpv_observe_property(Mpv, ObserveTrackList, "track-list", MPV_FORMAT_NODE);
    mpv_observe_property(Mpv, ObserveChapterList, "chapter-list", MPV_FORMAT_NODE);
    mpv_observe_property(Mpv, ObserveMetadata, "metadata", MPV_FORMAT_NODE);
}

void MpvMediaControl::OnTracksProperty(const mpv_event &Event)
{
    const auto *Property = static_cast<const mpv_event_property *>(Event.data);
    if (Event.error < 0 || !Property || Property->format != MPV_FORMAT_NODE || !Loads.ReportsWanted())
        return;
    const mpv_node &List = *static_cast<const mpv_node *>(Property->data);
    if (Event.reply_userdata == ObserveMetadata) {
        ReportTags(TagsOf(List));
        return;
    }
    if (List.format != MPV_FORMAT_NODE_ARRAY)
        return;
    if (Event.reply_userdata == ObserveTrackList) {
        QList<MediaTrack> Captions;
        QList<MediaTrack> Sounds;
        for (int Index = 0; Index < List.u.list->num; ++Index) {
            const mpv_node &Track = List.u.list->values[Index];
            const QString Type = Text(Track, "type");
            if (Type != QLatin1String("sub") && Type != QLatin1String("audio"))
                continue;
            MediaTrack Item{int(Number(Track, "id")), Text(Track, "title"), Text(Track, "lang"),
                            Flag(Track, "selected")};
            // Where a transcript finds the track's text.
            Item.ExternalFile = Text(Track, "external-filename");
            Item.StreamIndex = Find(Track, "ff-index") ? int(Number(Track, "ff-index")) : -1;
            (Type == QLatin1String("sub") ? Captions : Sounds) << Item;
        }
        ReportTracks(TrackKind::Caption, Captions);
        ReportTracks(TrackKind::Audio, Sounds);
    } else if (Event.reply_userdata == ObserveChapterList) {
        QList<MediaChapter> Chapters;
        for (int Index = 0; Index < List.u.list->num; ++Index)
            Chapters << MediaChapter{Number(List.u.list->values[Index], "time"),
                                     Text(List.u.list->values[Index], "title")};
        ReportChapters(Chapters);
    }
}

void MpvMediaControl::AddCaptionFiles()
{
    for (const QString &File : CaptionFilesOfWanted) {
        // Offered, not chosen: the choice is the player's.
        Command({"sub-add", QFileInfo(File).absoluteFilePath().toUtf8(), "auto", QFileInfo(File).fileName().toUtf8(),
                 LanguageOfName(File).toUtf8()});
    }
    CaptionFilesOfWanted.clear();
    // The lists as they stand now that the file is the wanted one.
    mpv_get_property_async(Mpv, ObserveTrackList, "track-list", MPV_FORMAT_NODE);
    mpv_get_property_async(Mpv, ObserveChapterList, "chapter-list", MPV_FORMAT_NODE);
    mpv_get_property_async(Mpv, ObserveMetadata, "metadata", MPV_FORMAT_NODE);
}

void MpvMediaControl::setTrack(TrackKind Kind, int Id)
{
    ReportTrackChosen(Kind, Id);
    if (!Mpv)
        return;
    const QByteArray Value = Id > 0 ? QByteArray::number(Id) : QByteArrayLiteral("no");
    char *Data = const_cast<char *>(Value.constData());
    mpv_set_property_async(Mpv, 0, Kind == TrackKind::Caption ? "sid" : "aid", MPV_FORMAT_STRING, &Data);
}

void MpvMediaControl::setRate(double Value)
{
    Rate = Value;
    if (Mpv)
        SetDouble("speed", Rate);
}

HResult MpvMediaControl::rate(double &Value)
{
    Value = Rate;
    return HResults::Ok;
}

void MpvMediaControl::ShowNotice(const QString &Text)
{
    // Level 0: shown although the engine's own messages are off (osd-level 0).
    if (Mpv)
        Command({"show-text", Text.toUtf8(), "1000", "0"});
}
