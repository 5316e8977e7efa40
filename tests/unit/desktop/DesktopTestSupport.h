#pragma once
// The player on the scripted engine, without a window, with its desktop
// services on a private session bus, and ways to wait for the bus to have
// done its part.

#include "desktop/DesktopServices.h"
#include "support/CoreFixture.h"
#include "support/PrivateBus.h"

#include <memory>

class DesktopFixture : public CoreFixture
{
protected:
    static inline const QByteArray Caption = "[Settings]\nMainCaption=Course One\n";

    void SetUp() override { ASSERT_TRUE(Bus.Running()) << "no dbus-daemon"; }
    // Starts the player as CoreFixture::Start does, with the desktop services
    // on the private bus.
    void Serve(const QStringList &Parameters = {}, const QByteArray &More = {},
               DesktopServices::Options Options = DesktopServices::Options());
    // Returns once the services on the bus have answered everything the
    // player asked of them before, and the player has heard the answers.
    void Settle();

    PrivateBus Bus;
    QDBusConnection PlayerBus{QString()};
    std::unique_ptr<DesktopServices> Services;
    // What the services asked of the window.
    int Raised = 0;
    int Quitted = 0;
};
