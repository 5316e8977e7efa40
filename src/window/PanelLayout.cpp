/*
 * Holds the table of the panel's buttons and the lookups derived from it. The window's skin
 * loading and layout walk the table through SkinButtons; FindSkinButton searches it by name, and
 * SkinPictureUses turns it into a list of picture files with their shown sizes. A change to a
 * table row therefore reaches them all.
 */
#include "window/PanelLayout.h"

#include <algorithm>

// The table is static, so the span stays valid after the call. LoadSkin pairs each picture with a
// setter by its index, so a missing state needs nullptr to hold its slot. A right-anchored place
// is for a panel 792 wide: x 745 becomes 953 on a panel of 1000.
std::span<const SkinButton> SkinButtons()
{
    // clang-format off
    static const SkinButton Table[] = {
        {"MuteButton", {12, 47, 21, 16},
         {"Speaker01.png", "Speaker02.png", "Speaker02.png", "Speaker03.png", nullptr}, QT_TRANSLATE_NOOP("TMainForm", "Mute")},
        {"PlayButton", {484, 6, 48, 52},
         {"Play01.png", "Play02.png", "Play03.png", "Play03.png", "Play04.png"}, QT_TRANSLATE_NOOP("TMainForm", "Play")},
        {"StopButton", {390, 6, 48, 52},
         {"Stop01.png", "Stop02.png", "Stop03.png", nullptr, "Stop04.png"}, QT_TRANSLATE_NOOP("TMainForm", "Stop")},
        {"PauseButton", {437, 3, 46, 58},
         {"Pause01.png", "Pause02.png", "Pause03.png", "Pause03.png", "Pause04.png"}, QT_TRANSLATE_NOOP("TMainForm", "Pause")},
        {"NextButton", {533, 6, 64, 52},
         {"Next01.png", "Next02.png", "Next03.png", nullptr, "Next04.png"}, QT_TRANSLATE_NOOP("TMainForm", "Next video")},
        {"PrevButton", {323, 6, 64, 52},
         {"Prev01.png", "Prev02.png", "Prev03.png", nullptr, "Prev04.png"}, QT_TRANSLATE_NOOP("TMainForm", "Previous video")},
        {"WebButton", {745, 7, 47, 24},
         {"Web01.png", "Web02.png", "Web03.png", nullptr, nullptr}, QT_TRANSLATE_NOOP("TMainForm", "Web site"), true},
        {"AboutButton", {745, 32, 47, 24},
         {"About01.png", "About02.png", "About03.png", nullptr, nullptr}, QT_TRANSLATE_NOOP("TMainForm", "About"), true},
        {"CBoxButton", {278, 20, 15, 15},
         {"CBox01.png", "CBox02.png", "CBox03.png", nullptr, nullptr}, QT_TRANSLATE_NOOP("TMainForm", "Video list")},
    };
    // clang-format on
    return Table;
}

// Compares names exactly, case included; the result points into the static table and is not the
// caller's to delete.
const SkinButton *FindSkinButton(const QString &Name)
{
    for (const SkinButton &Button : SkinButtons()) {
        if (Name == QLatin1String(Button.Name))
            return &Button;
    }
    return nullptr;
}

QList<SkinPictureUse> SkinPictureUses()
{
    // The background is as high as the panel and stretches to any width; the
    // knob moves along the slider.
    QList<SkinPictureUse> Uses{
        {QStringLiteral("Back.png"), QStringLiteral("ControlPanel"), QSize(0, PanelLayout::SkinPanelHeight)},
        {QStringLiteral("vol01.png"), QStringLiteral("VolSliderPanel"), QSize(0, PanelLayout::VolumeKnobHeight)},
        {QStringLiteral("vol02.png"), QStringLiteral("VolSliderPanel"), QSize(0, PanelLayout::VolumeKnobHeight)}};
    for (const SkinButton &Button : SkinButtons()) {
        for (const char *Picture : Button.Pictures) {
            // Skips empty slots and files already listed: Speaker02.png serves two states of
            // MuteButton but gets one entry. A file shared by several buttons would keep the name
            // and size of the first.
            if (Picture && !std::any_of(Uses.cbegin(), Uses.cend(), [&](const SkinPictureUse &Use) {
                    return Use.FileName == QLatin1String(Picture);
                }))
                Uses.append({QLatin1String(Picture), QLatin1String(Button.Name), Button.Place.size()});
        }
    }
    return Uses;
}
