/*
 * Keeps the set of stages already written, so a repeated mark prints nothing.
 */
#include "player/StartupTrace.h"

#include <QByteArray>
#include <QSet>
#include <QtGlobal>

#include <chrono>
#include <cstdio>

namespace StartupTrace {

void Mark(const char *Stage)
{
    // Read once, at the first call; a later change of the environment has no effect.
    static const bool On = qEnvironmentVariableIntValue("TOVI_STARTUP_TRACE") != 0;
    static QSet<QByteArray> Marked;
    if (!On || Marked.contains(Stage))
        return;
    Marked.insert(Stage);
    const auto Now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "tovi-startup %s %lld\n", Stage,
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(Now).count()));
}

} // namespace StartupTrace
