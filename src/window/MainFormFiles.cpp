// TMainForm: the user's own files, which the window plays as they are when
// they are chosen (Ctrl+O) or dropped on it, links dropped on it, and the keys
// that close it as its close button does.

#include "window/TMainForm.h"

#include "controls/Lumopanel.h"
#include "player/Application.h"
#include "settings/DeepLink.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

// What of Urls the window plays: the local files, as absolute paths, in order.
QStringList LocalFilesOf(const QList<QUrl> &Urls)
{
    QStringList Paths;
    for (const QUrl &Url : Urls) {
        if (Url.isLocalFile())
            Paths << QFileInfo(Url.toLocalFile()).absoluteFilePath();
    }
    return Paths;
}

// The first tovi: link among Urls; empty when there is none.
QString LinkAmong(const QList<QUrl> &Urls)
{
    for (const QUrl &Url : Urls) {
        if (IsDeepLink(Url.toString()))
            return Url.toString();
    }
    return {};
}

} // namespace

void TMainForm::CreateFileActions()
{
    // Window-wide shortcuts, so they work whichever child has the focus and in
    // full screen too.
    OpenAction = new QAction(tr("Open files..."), this);
    OpenAction->setObjectName(QStringLiteral("OpenAction"));
    OpenAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    OpenAction->setShortcutContext(Qt::WindowShortcut);
    connect(OpenAction, &QAction::triggered, this, [this] { Application::Guarded([this] { OpenFileDialog(); }); });
    addAction(OpenAction);

    // The same way out as the close button: FormClose, and exit code 0.
    CloseAction = new QAction(tr("Close"), this);
    CloseAction->setObjectName(QStringLiteral("CloseAction"));
    CloseAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)});
    CloseAction->setShortcutContext(Qt::WindowShortcut);
    connect(CloseAction, &QAction::triggered, this, [this] { close(); });
    addAction(CloseAction);

    setAcceptDrops(true);
    connect(Playback, &Player::Changed, this, [this] { Application::Guarded([this] { ShowPlayedFiles(); }); });
}

void TMainForm::OpenFileDialog()
{
    if (!Environment.ChooseFiles)
        return;
    const QStringList Paths = Environment.ChooseFiles(this);
    if (!Paths.isEmpty())
        Playback->OpenFiles(Paths);
}

void TMainForm::OpenDropped(const QList<QUrl> &Urls)
{
    if (const QStringList Paths = LocalFilesOf(Urls); !Paths.isEmpty())
        Playback->OpenFiles(Paths);
    else if (const QString Link = LinkAmong(Urls); !Link.isEmpty() && Environment.OpenLink)
        Environment.OpenLink(Link);
}

void TMainForm::ShowPlayedFiles()
{
    if (const QString Title = Playback->WindowTitle(); windowTitle() != Title)
        setWindowTitle(Title);
    if (FilesShown == Playback->PlaysFiles())
        return;
    FilesShown = Playback->PlaysFiles();
    // The package's web site, About text and hints are not the files'.
    WebButton->setVisible(!FilesShown);
    AboutButton->setVisible(!FilesShown);
    if (FilesShown) {
        for (QWidget *Child : findChildren<QWidget *>())
            Child->setToolTip(QString());
    }
}

void TMainForm::dragEnterEvent(QDragEnterEvent *Event)
{
    const QList<QUrl> Urls = Event->mimeData()->urls();
    if (!LocalFilesOf(Urls).isEmpty() || !LinkAmong(Urls).isEmpty())
        Event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent *Event)
{
    const QList<QUrl> Urls = Event->mimeData()->urls();
    Event->acceptProposedAction();
    // After the drop has finished: the source waits for it, and playing may
    // ask the user something.
    QTimer::singleShot(0, this, [this, Urls] { Application::Guarded([this, &Urls] { OpenDropped(Urls); }); });
}
