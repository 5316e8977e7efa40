#include "window/VideoFileDialog.h"

#include <QFileDialog>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace {

// The video types of the desktop entry, which the desktop offers the player.
const char *const VideoTypes[] = {"video/mp4",        "video/x-m4v",    "video/mpeg",      "video/x-msvideo",
                                  "video/x-matroska", "video/webm",     "video/quicktime", "video/ogg",
                                  "video/x-ms-wmv",   "video/x-ms-asf", "video/x-flv",     "video/3gpp",
                                  "video/3gpp2",      "video/mp2t"};

} // namespace

QStringList VideoFileFilters()
{
    const QMimeDatabase Types;
    QStringList Patterns;
    for (const char *Name : VideoTypes) {
        for (const QString &Pattern : Types.mimeTypeForName(QLatin1String(Name)).globPatterns()) {
            if (!Patterns.contains(Pattern))
                Patterns << Pattern;
        }
    }
    return {QStringLiteral("Videos (%1)").arg(Patterns.join(u' ')), QStringLiteral("All files (*)")};
}

QStringList ChooseVideoFiles(QWidget *Over)
{
    QFileDialog Dialog(Over, QStringLiteral("Open Videos"),
                       QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
    Dialog.setFileMode(QFileDialog::ExistingFiles);
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Dialog.setNameFilters(VideoFileFilters());
    if (Dialog.exec() != QDialog::Accepted)
        return {};
    return Dialog.selectedFiles();
}
