// The memory's file with MemoryStore::MaxVideos videos in it, as a learner's
// would look after a year: half of them videos of courses installed under
// ~/.local/share/tovi, half files of the user's own. Fills FOLDER's store
// (made anew), prints its size in bytes, then the median milliseconds of
// reading it and of saving one changed place into it over RUNS runs.
//   memory_store FOLDER [RUNS]

#include "player/MemoryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

void Fill(MemoryStore &Store)
{
    for (int Index = 0; Index < MemoryStore::MaxVideos; ++Index) {
        const QString Key =
            Index % 2 == 0
                ? MemoryStore::VideoKey(QStringLiteral("/home/learner/.local/share/tovi/course-%1").arg(Index % 40),
                                        QStringLiteral("Lesson%1").arg(Index))
                : MemoryStore::FileKey(QStringLiteral("/home/learner/Videos/Talks/2026 talk number %1.mkv").arg(Index),
                                       734003200 + Index);
        Store.SetVideo(Key, {Index * 7.3, 1800.0 + Index, Index % 3 == 0});
    }
    for (int Course = 0; Course < 40; ++Course)
        Store.SetCourse(QStringLiteral("/home/learner/.local/share/tovi/course-%1").arg(Course),
                        {1.25, true, QStringLiteral("en")});
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication App(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: memory_store FOLDER [RUNS]\n");
        return 2;
    }
    const QString Folder = QString::fromLocal8Bit(argv[1]);
    const int Runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
    QDir(Folder).removeRecursively();
    MemoryStore Filled(Folder);
    Fill(Filled);
    if (!Filled.Save())
        return 1;
    std::vector<double> Reads;
    std::vector<double> Saves;
    for (int Run = 0; Run < Runs; ++Run) {
        QElapsedTimer Clock;
        Clock.start();
        MemoryStore Store(Folder);
        Store.Load();
        Reads.push_back(Clock.nsecsElapsed() / 1e6);
        if (Store.VideoCount() != MemoryStore::MaxVideos)
            return 1;
        Store.SetVideo(MemoryStore::VideoKey(QStringLiteral("/home/learner/.local/share/tovi/course-0"),
                                             QStringLiteral("Lesson0")),
                       {double(Run), 1800, false});
        Clock.restart();
        if (!Store.Save())
            return 1;
        Saves.push_back(Clock.nsecsElapsed() / 1e6);
    }
    std::printf("memory file at %d videos: %lld bytes\n", MemoryStore::MaxVideos,
                static_cast<long long>(QFileInfo(Folder + QStringLiteral("/memory.json")).size()));
    std::printf("read it: %.2f ms, save one change into it: %.2f ms (median of %d)\n", Median(Reads), Median(Saves),
                Runs);
    return 0;
}
