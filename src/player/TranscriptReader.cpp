#include "player/TranscriptReader.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <memory>

TranscriptReader::TranscriptReader(CaptionLimits Limits, QObject *Parent) : QObject(Parent), Parser(Limits) {}

TranscriptReader::~TranscriptReader()
{
    // A reading under way stops at its next question and its result is dropped.
    Reading.cancel();
}

void TranscriptReader::Read(const Source &Given)
{
    if (Given == Wanted)
        return;
    Reading.cancel();
    // What the last reading's watcher would still tell is no news.
    delete Watcher;
    Watcher = nullptr;
    Wanted = Given;
    Lines.clear();
    WasCut = false;
    if (Given.IsNone()) {
        Reading = {};
        Now = TranscriptState::None;
        emit Changed();
        return;
    }
    auto Promise = std::make_shared<QPromise<CaptionParse>>();
    Reading = Promise->future();
    Promise->start();
    // The worker holds copies only: the reader may be gone when it ends.
    QThreadPool::globalInstance()->start([Promise, Given, Parser = Parser] {
        const auto StopAsked = [&Promise] { return Promise->isCanceled(); };
        CaptionParse Result;
        try {
            Result =
                Given.CaptionFile.isEmpty()
                    ? Parser.Tidy(Given.Reader(Given.MediaFile, Given.Stream, Parser.Bounds().MaxCues + 1, StopAsked))
                    : Parser.ParseFile(Given.CaptionFile, StopAsked);
        } catch (...) {
            // A reading that fails (out of memory) gives no lines, and the
            // panel says there is no transcript; nothing may escape a worker.
        }
        Promise->addResult(std::move(Result));
        Promise->finish();
    });
    Watcher = new QFutureWatcher<CaptionParse>(this);
    connect(Watcher, &QFutureWatcherBase::finished, this, [this] { Finished(); });
    Watcher->setFuture(Reading);
    Now = TranscriptState::Reading;
    emit Changed();
}

void TranscriptReader::Finished()
{
    if (Reading.isCanceled() || Reading.resultCount() == 0)
        return;
    CaptionParse Result = Reading.takeResult();
    Lines = std::move(Result.Cues);
    WasCut = Result.Cut;
    Now = Lines.isEmpty() ? TranscriptState::None : TranscriptState::Ready;
    emit Changed();
}
