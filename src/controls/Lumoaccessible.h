#pragma once
// What screen readers are told of the controls that draw themselves from
// pictures: without this a panel of them reads as a wall of images. Each
// control's constructor installs the interfaces below once, through Qt's
// accessibility factory.

#include <QString>

class QWidget;

// The name a screen reader gives a control: its hint (the settings' tooltip,
// lines joined), else the accessible name its owner set, else Fallback.
QString LumoAccessibleName(const QWidget *Control, const QString &Fallback = QString());

// Installs the accessibility factory for TLumoPanel, TLumoSlider, TLumoList and
// TImage; calling it again does nothing.
void InstallLumoAccessibility();
