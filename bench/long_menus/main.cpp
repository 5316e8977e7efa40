// How long the menus take to open with long lists, and whether they stay on
// the screen: the video list with a catalogue of N videos, and the menu on the
// video with N chapters. On the display there is (run it under Xvfb for an X
// server's figures), else offscreen on a screen of 800x600 pixels.
//   long_menus [N]    (1000 by default; the video list gets twice as many)
// Prints, for each menu, the milliseconds from the click to the menu shown
// (the first and the median of 5 openings), its size, its columns and
// whether it fits the screen.

#include "../DemoSkinPackage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The first and the median of 5 runs of Open, each until Menu shows, in
// milliseconds.
std::pair<double, double> Openings(QMenu *Menu, const std::function<void()> &Open)
{
    std::vector<double> Times;
    for (int Run = 0; Run < 5; ++Run) {
        QElapsedTimer Clock;
        Clock.start();
        Open();
        while (!Menu->isVisible() && Clock.elapsed() < 30000)
            QApplication::processEvents();
        QApplication::processEvents();
        Times.push_back(Clock.nsecsElapsed() / 1e6);
        Menu->hide();
        QApplication::processEvents();
    }
    const double First = Times.front();
    std::sort(Times.begin(), Times.end());
    return {First, Times[2]};
}

// The menu shown: its size, its columns, and whether it fits the screen (one
// column that fits scrolls to every item; more columns than fit run off it).
void Report(const char *Name, QMenu *Menu, std::pair<double, double> Ms)
{
    const QRect Screen = QApplication::primaryScreen()->availableGeometry();
    Menu->popup(QPoint(10, 10));
    QApplication::processEvents();
    const QRect Shown = Menu->geometry();
    QSet<int> Columns;
    for (QAction *Item : Menu->actions())
        Columns.insert(Menu->actionGeometry(Item).x());
    Menu->hide();
    std::printf("%-11s %5lld items  first %6.1f ms, median %6.1f ms to open  %4dx%-4d %3lld column(s), %s\n", Name,
                qlonglong(Menu->actions().size()), Ms.first, Ms.second, Shown.width(), Shown.height(),
                qlonglong(Columns.size()),
                Shown.width() < Screen.width() && Shown.height() <= Screen.height() ? "within the screen"
                                                                                    : "as large as the screen");
}

} // namespace

int main(int argc, char **argv)
{
    const int Count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    DemoSkinPackage Package;
    QFile Settings(Package.Folder.filePath(QStringLiteral("Data/tovi.ini")));
    if (!Settings.open(QIODevice::WriteOnly))
        return 1;
    Settings.write("[Video]\n");
    for (int Index = 0; Index < 2 * Count; ++Index)
        Settings.write(QStringLiteral("Lesson %1=lesson%1.mp4\n").arg(Index + 1).toUtf8());
    Settings.close();

    TMainForm Form(Package.Startup());
    ScriptedMediaControl *Engine = Package.Engine;
    Form.show();
    QApplication::processEvents();

    auto *List = Form.findChild<QMenu *>(QStringLiteral("PopupMenu"));
    Report("video list", List, Openings(List, [&] { Form.CBoxButtonClick(); }));

    Form.Core().OpenVideo(QStringLiteral("Lesson 1"), 0, true);
    Engine->SetDuration(Count * 10.0);
    Engine->EmitPlayState(PlayStates::Playing);
    QList<MediaChapter> Chapters;
    for (int Index = 0; Index < Count; ++Index)
        Chapters.append({Index * 10.0, QStringLiteral("Chapter %1").arg(Index + 1)});
    Engine->SetChapters(Chapters);
    QApplication::processEvents();
    auto *Menu = Form.findChild<QMenu *>(QStringLiteral("VideoMenu"));
    Report("video menu", Menu, Openings(Menu, [&] { Form.VideoMenuPopup(QPoint(10, 10)); }));
    Form.FillVideoMenu();
    auto *ChapterMenu = Menu->findChild<QMenu *>(QStringLiteral("ChaptersMenu"));
    if (!ChapterMenu) {
        std::printf("no chapter menu\n");
        return 1;
    }
    Report("chapters", ChapterMenu, Openings(ChapterMenu, [&] { ChapterMenu->popup(QPoint(10, 10)); }));
    return 0;
}
