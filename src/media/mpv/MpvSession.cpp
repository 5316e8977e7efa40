#include "media/mpv/MpvSession.h"

#include <mpv/client.h>

#include <clocale>

#include <QCoreApplication>

namespace {

// What no part of the player wants from mpv: a user's mpv.conf and scripts are
// not ours to run, nothing is downloaded, nothing is drawn over the video and
// nothing talks to the terminal; decoding stays on the CPU.
constexpr MpvOption SharedOptions[] = {
    {"config", "no"}, {"load-scripts", "no"}, {"ytdl", "no"},      {"terminal", "no"},
    {"osc", "no"},    {"idle", "yes"},        {"keep-open", "no"}, {"hwdec", "no"},
};

} // namespace

mpv_handle *StartMpvSession(std::initializer_list<MpvOption> Options, QString &Error)
{
    mpv_handle *Mpv = mpv_create();
    if (!Mpv) {
        // libmpv refuses to start when the numeric locale is not "C", and when
        // it cannot allocate its core.
        Error = QCoreApplication::translate("MpvSession", "libmpv could not create its player (numeric locale \"%1\")")
                    .arg(QString::fromLocal8Bit(setlocale(LC_NUMERIC, nullptr)));
        return nullptr;
    }
    for (const auto &[Name, Value] : SharedOptions)
        mpv_set_option_string(Mpv, Name, Value);
    for (const auto &[Name, Value] : Options)
        mpv_set_option_string(Mpv, Name, Value);
    if (const int Code = mpv_initialize(Mpv); Code < 0) {
        Error = QCoreApplication::translate("MpvSession", "libmpv could not start: %1")
                    .arg(QString::fromUtf8(mpv_error_string(Code)));
        mpv_terminate_destroy(Mpv);
        return nullptr;
    }
    return Mpv;
}
