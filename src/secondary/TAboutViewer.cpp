#include "secondary/TAboutViewer.h"

#include "settings/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>

TAboutViewer::TAboutViewer(const QString &DataFolder, QWidget *Parent) : QTextBrowser(Parent), FDataFolder(DataFolder)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
}

QString TAboutViewer::LocalFileInDataFolder(const QUrl &Name) const
{
    QString Path;
    if (Name.isLocalFile() && Name.host().isEmpty())
        Path = Name.toLocalFile();
    else if (Name.scheme().isEmpty() && Name.host().isEmpty() && !Name.path().isEmpty())
        Path = JoinPackagePath(FDataFolder, Name.path(QUrl::FullyDecoded));
    if (Path.isEmpty())
        return {};
    const QFileInfo Info(Path);
    const QString Folder = QFileInfo(FDataFolder).canonicalFilePath();
    const QString File = Info.canonicalFilePath();
    if (Folder.isEmpty() || File.isEmpty() || !Info.isFile() || !File.startsWith(Folder + QLatin1Char('/')))
        return {};
    return File;
}

QVariant TAboutViewer::loadResource(int Type, const QUrl &Name)
{
    // Whatever is refused gets a value that is not null: on a null value the
    // document would go and read the name by itself.
    const QString File = LocalFileInDataFolder(Name);
    const bool Readable = !File.isEmpty() && QFileInfo(File).size() <= MaxResourceBytes;
    if (Type == QTextDocument::ImageResource) {
        QImage Picture;
        if (Readable)
            Picture = QImageReader(File).read();
        if (Picture.isNull()) {
            // An empty picture would make the document try the name as a file.
            Picture = QImage(1, 1, QImage::Format_ARGB32);
            Picture.fill(Qt::transparent);
        }
        return Picture;
    }
    if (Type == QTextDocument::StyleSheetResource && Readable) {
        QFile Sheet(File);
        if (Sheet.open(QIODevice::ReadOnly))
            return QString::fromUtf8(Sheet.readAll());
    }
    return QString();
}
