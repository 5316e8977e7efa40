/*
 * Fetches mpv's "decoder-list" property as a node tree and searches its maps for a "codec" string
 * equal to the wanted name; a property that cannot be read counts as no decoder.
 */
#include "media/mpv/MpvDecoders.h"

#include <mpv/client.h>

bool MpvHasDecoder(mpv_handle *Mpv, const QString &Codec)
{
    mpv_node List;
    if (mpv_get_property(Mpv, "decoder-list", MPV_FORMAT_NODE, &List) < 0)
        return false;
    bool Found = false;
    if (List.format == MPV_FORMAT_NODE_ARRAY) {
        for (int I = 0; I < List.u.list->num && !Found; ++I) {
            const mpv_node &Entry = List.u.list->values[I];
            if (Entry.format != MPV_FORMAT_NODE_MAP)
                continue;
            for (int K = 0; K < Entry.u.list->num; ++K) {
                const mpv_node &Value = Entry.u.list->values[K];
                if (qstrcmp(Entry.u.list->keys[K], "codec") == 0 && Value.format == MPV_FORMAT_STRING
                    && Codec.compare(QString::fromUtf8(Value.u.string), Qt::CaseInsensitive) == 0) {
                    Found = true;
                    break;
                }
            }
        }
    }
    // mpv allocated what List points to, so both loops end early rather than return.
    mpv_free_node_contents(&List);
    return Found;
}
