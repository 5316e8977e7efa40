#pragma once
// TAboutViewer: the read-only viewer of the About document. A document comes
// with the package, and a package comes from outside: the viewer loads no
// resource but pictures and style sheets that are files inside the package's
// Data folder, and opens no link.

#include <QTextBrowser>

class TAboutViewer : public QTextBrowser
{
    Q_OBJECT
public:
    TAboutViewer(const QString &DataFolder, QWidget *Parent = nullptr);

    QVariant loadResource(int Type, const QUrl &Name) override;

    // The regular file inside the Data folder that Name stands for (relative
    // names count from the Data folder), or an empty string.
    QString LocalFileInDataFolder(const QUrl &Name) const;

    // Larger resources are not read.
    static constexpr qint64 MaxResourceBytes = 16 * 1024 * 1024;

private:
    QString FDataFolder;
};
