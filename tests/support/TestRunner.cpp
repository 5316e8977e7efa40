// Runs GoogleTest inside a QApplication, so widgets, timers and pictures work.
// Tests run on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "support/TestRunner.h"

#include "controls/PicUtils.h"
#include "controls/ScreenScale.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>

namespace {

QtMessageHandler DefaultHandler = nullptr;

// The offscreen platform warns about window features it lacks; that is noise here.
void QuietMessages(QtMsgType Type, const QMessageLogContext &Context, const QString &Message)
{
    if (Message.contains(QLatin1String("This plugin does not support")))
        return;
    DefaultHandler(Type, Context, Message);
}

} // namespace

int RunAllTests(int argc, char **argv)
{
    UseBundledFontMap(argv[0]);
    KeepRatioAtLeastOne();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    DefaultHandler = qInstallMessageHandler(QuietMessages);
    QApplication App(argc, argv);
    // libmpv refuses to start unless numbers are read the C way.
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
