/*
 * Asks for files in a modal dialog whose name filters are built from two lists of media types.
 * PatternsOf turns each list into file name patterns through Qt's MIME database, so the suffixes
 * offered follow what that database knows. PlayedFileTypes hands out the same two lists, so a type
 * added to either one reaches both callers.
 */
#include "window/VideoFileDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace {

// The types of the desktop entry, which the desktop offers the player: video,
// and sound alone (a lecture, a podcast), shown with its cover when it has one.
const QStringList VideoTypes{"video/mp4",   "video/x-m4v",     "video/mpeg",  "video/x-msvideo", "video/x-matroska",
                             "video/webm",  "video/quicktime", "video/ogg",   "video/x-ms-wmv",  "video/x-ms-asf",
                             "video/x-flv", "video/3gpp",      "video/3gpp2", "video/mp2t"};
const QStringList SoundTypes{"audio/mpeg",         "audio/mp4",        "audio/aac",     "audio/ogg",
                             "audio/x-vorbis+ogg", "audio/x-opus+ogg", "audio/flac",    "audio/x-wav",
                             "audio/x-matroska",   "audio/webm",       "audio/x-ms-wma"};

// The glob patterns of the types in their order, each once, as two types may share one. A name the
// database doesn't know gives an invalid type without patterns and so adds nothing.
QStringList PatternsOf(const QStringList &Types)
{
    const QMimeDatabase Database;
    QStringList Patterns;
    for (const QString &Name : Types) {
        for (const QString &Pattern : Database.mimeTypeForName(Name).globPatterns()) {
            if (!Patterns.contains(Pattern))
                Patterns << Pattern;
        }
    }
    return Patterns;
}

} // namespace

QStringList PlayedFileTypes()
{
    return VideoTypes + SoundTypes;
}

QStringList VideoFileFilters()
{
    const QStringList Videos = PatternsOf(VideoTypes);
    const QStringList Sounds = PatternsOf(SoundTypes);
    // The patterns stand in parentheses separated by spaces, the form QFileDialog reads filters
    // in; a translation has to keep them.
    return {
        QCoreApplication::translate("VideoFileDialog", "Videos and sound files (%1)").arg((Videos + Sounds).join(u' ')),
        QCoreApplication::translate("VideoFileDialog", "Videos (%1)").arg(Videos.join(u' ')),
        QCoreApplication::translate("VideoFileDialog", "Sound files (%1)").arg(Sounds.join(u' ')),
        QCoreApplication::translate("VideoFileDialog", "All files (*)")};
}

QStringList ChooseVideoFiles(QWidget *Over)
{
    QFileDialog Dialog(Over, QCoreApplication::translate("VideoFileDialog", "Open Videos"),
                       QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
    // Several existing files may be chosen at once.
    Dialog.setFileMode(QFileDialog::ExistingFiles);
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Dialog.setNameFilters(VideoFileFilters());
    if (Dialog.exec() != QDialog::Accepted)
        return {};
    return Dialog.selectedFiles();
}
