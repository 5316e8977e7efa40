// TMainForm: the control panel's skin, its layout when the window is resized, the
// video-name box and the availability of the transport buttons.

#include "window/TMainForm.h"

#include "controls/ELumoError.h"
#include "controls/Lumocomponentutils.h"
#include "controls/Lumopanel.h"
#include "controls/PicUtils.h"
#include "controls/Picdraw.h"
#include "controls/TImage.h"
#include "player/Application.h"
#include "player/Volume.h"
#include "settings/Paths.h"
#include "window/Miscfuncs.h"
#include "window/PanelLayout.h"
#include "window/TranscriptPanel.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

using namespace PanelLayout;

void PlaceImagePanel(QWidget *Panel, TImage *Image, const QRect &Place)
{
    Panel->setGeometry(Place);
    Image->SetPictureSize(Place.width(), Place.height());
}

QFont CanvasFont(const char *Family, int Points, bool Bold)
{
    QFont Font{QLatin1String(Family)};
    Font.setPixelSize(Miscfuncs::PointsToPixels(Points));
    Font.setBold(Bold);
    SetFontAntialiased(Font);
    return Font;
}

// Runs Load, which loads a picture of the skin; a picture it cannot load is
// noted in Missing.
template <typename Step>
void LoadOrNote(QStringList &Missing, Step &&Load)
{
    try {
        Load();
    } catch (const ELumoError &Error) {
        Missing << Error.Message();
    }
}

} // namespace

QString TMainForm::SkinFile(const char *Name) const
{
    return JoinPackagePath(Environment.AppDir + QStringLiteral("Data/pics/"), QLatin1String(Name));
}

void TMainForm::LoadSkin()
{
    // A picture that is missing or cannot be read leaves its part of the panel
    // empty: the rest of the window is built all the same, and every such
    // picture is told in one report at the end.
    QStringList Missing;
    LoadSkinBackground(Missing);
    for (const SkinButton &Entry : SkinButtons()) {
        TLumoPanel *Button = ButtonOf(Entry);
        Button->setGeometry(Entry.Place);
        // In the order idle, mouse over, mouse down, checked, disabled.
        using Setter = void (TLumoPanel::*)(const QString &);
        static constexpr Setter Setters[] = {&TLumoPanel::SetPicOnIdle, &TLumoPanel::SetPicOnMouseMove,
                                             &TLumoPanel::SetPicOnMouseDown, &TLumoPanel::SetPicOnChecked,
                                             &TLumoPanel::SetPicOnDisabled};
        for (int Index = 0; Index < 5; ++Index) {
            if (!Entry.Pictures[Index])
                continue;
            const QString Path = SkinFile(Entry.Pictures[Index]);
            const Setter Set = Setters[Index];
            LoadOrNote(Missing, [Button, Set, &Path] { (Button->*Set)(Path); });
        }
    }
    LoadSkinPanels(Missing);

    if (!Missing.isEmpty())
        Application::ShowException(tr("The skin lacks pictures, so these parts of the panel are empty:\n")
                                   + Missing.join(u'\n'));
}

void TMainForm::LoadSkinBackground(QStringList &Missing)
{
    QImage Back;
    LoadOrNote(Missing, [&] { LoadImageToBitmap(Back, SkinFile("Back.png")); });
    // Screens of a higher ratio take the skin's high-resolution variant.
    BackPicture = WithHighResolutionVariant(std::move(Back), SkinFile("Back.png"), [](const QString &File) {
        QImage HighBack;
        LoadImageToBitmap(HighBack, File);
        return HighBack;
    });
    BackBitmap = BackPicture.AtRatio(devicePixelRatioF());

    resize(SkinWindowWidth, height());
    ControlPanel->setFixedHeight(SkinPanelHeight);
    // Wide enough for the whole background: until the first layout the panel
    // image holds it all, and the layout's gap fill reads its column bw - 50.
    ControlImage->SetPictureSize(qMax(LogicalSize(ControlImage->Picture).width(), LogicalSize(BackBitmap).width()),
                                 SkinPanelHeight);
    DrawOpaquePicture(ControlImage->Picture, 0, 0, BackBitmap);
}

void TMainForm::LoadSkinPanels(QStringList &Missing)
{
    PlaceImagePanel(TimePanel, TimeImage, TimePlace);
    TimeCanvasFont = CanvasFont("Tahoma", 14, true);
    DrawTime();

    PlaceImagePanel(TimelinePanel, TimelineImage, TimelinePlace);
    DrawTimeline();

    PlaceImagePanel(VolSliderPanel, VolSliderImage, VolumePlace);
    VolTrackPicture = DecodeScalableAlphaPicture(SkinFile("vol01.png"));
    VolLevelPicture = DecodeScalableAlphaPicture(SkinFile("vol02.png"));
    for (const char *Slider : {"vol01.png", "vol02.png"}) {
        if (!FileExists(SkinFile(Slider)))
            Missing << tr("File not found : ") + SkinFile(Slider);
    }
    const qreal Ratio = devicePixelRatioF();
    VolTrackImage = VolTrackPicture.AtRatio(Ratio);
    VolLevelImage = VolLevelPicture.AtRatio(Ratio);
    DrawVolume();

    NameCanvasFont = CanvasFont("Arial", 8, false);
}

void TMainForm::ApplyScreenRatio()
{
    const qreal Ratio = devicePixelRatioF();
    if (BackBitmap.isNull() || BackBitmap.devicePixelRatio() == Ratio)
        return;
    BackBitmap = BackPicture.AtRatio(Ratio);
    VolTrackImage = VolTrackPicture.AtRatio(Ratio);
    VolLevelImage = VolLevelPicture.AtRatio(Ratio);
    for (TImage *Image : {TimeImage, TimelineImage, VolSliderImage})
        Image->SetPictureSize(Image->parentWidget()->width(), Image->parentWidget()->height());
    LayoutControlPanel(true);
    DrawTime();
    DrawTimeline();
    DrawVolume();
}

QSize TMainForm::FormCanResize(QSize Requested) const
{
    return Requested.expandedTo(MinimumWindowSize);
}

void TMainForm::FormResize()
{
    LayoutControlPanel(true);
    PlaceTranscript();
    // Restarted at every step of a resize, so it fires once the size has settled.
    WMPUTimer->stop();
    WMPUTimer->start();
}

void TMainForm::LayoutControlPanel(bool Refresh)
{
    // The panel spans the window's width; its image control fills it. Taken
    // from the window, since at the first showing the window's resize comes
    // before its children have been laid out.
    QImage &Panel = ControlImage->Picture;
    ResizeBitmap(Panel, width(), ControlPanel->height(), ControlImage->devicePixelRatioF());
    const int Width = LogicalSize(Panel).width();
    const int Height = LogicalSize(Panel).height();
    const int BackWidth = LogicalSize(BackBitmap).width();

    CopyRect(Panel, 0, 0, BackBitmap, 0, 0, BackWidth - StretchMargin, Height);
    // After the left part: where the two overlap, the right-hand part wins.
    CopyRect(Panel, Width - StretchMargin, 0, BackBitmap, BackWidth - StretchMargin, 0, StretchMargin, Height);

    // A panel wider than the picture: each row of the gap takes the colour of
    // the panel's own first gap column, which neither copy reaches.
    const int GapStart = BackWidth - StretchMargin;
    const int GapEnd = Width - StretchMargin;
    if (GapStart < GapEnd) {
        const QRect Gap = DeviceRect(QRect(GapStart, 0, GapEnd - GapStart, Height), Panel.devicePixelRatio());
        const int First = qMax(0, Gap.x());
        const int End = qMin(Panel.width(), Gap.x() + Gap.width());
        for (int Row = 0; Row < Panel.height(); ++Row) {
            auto *Line = reinterpret_cast<QRgb *>(Panel.scanLine(Row));
            const QRgb Colour = Gap.x() >= 0 ? Line[Gap.x()] : qRgb(0, 0, 0);
            std::fill(Line + First, Line + End, Colour);
        }
    }
    // From the first layout on, the first showing included.
    for (const SkinButton &Entry : SkinButtons()) {
        if (Entry.RightAnchored)
            ButtonOf(Entry)->move(Width - (SkinPanelWidth - Entry.Place.x()), Entry.Place.y());
    }
    DrawVideoName(Refresh);
    if (Refresh)
        ControlImage->repaint();
}

void TMainForm::DrawVideoName(bool Refresh)
{
    NameShown = Playback->CurrentVideoName();
    CBoxButton->SetValueText(NameShown);
    QImage &Panel = ControlImage->Picture;
    CopyRect(Panel, VideoNameBox.x(), VideoNameBox.y(), BackBitmap, VideoNameBox.x(), VideoNameBox.y(),
             VideoNameBox.width(), VideoNameBox.height());
    if (!NameShown.isEmpty() && !Panel.isNull()) {
        QPainter Painter(&Panel);
        Painter.setFont(NameCanvasFont);
        Painter.setPen(PanelTextColor);
        Painter.setClipRect(VideoNameBox);
        // The bottom of the text cell lies one row below the box, so that row is cut.
        const QFontMetrics Metrics(NameCanvasFont, &Panel);
        const int Top = VideoNameBox.y() + 15 - Metrics.height();
        Painter.drawText(VideoNameBox.x(), Top + Metrics.ascent(), NameShown);
    }
    if (Refresh)
        ControlImage->repaint();
}

void TMainForm::ShowPlayerStatus()
{
    const PlayerStatus Status = Playback->Status();
    PlayButton->SetChecked(Status.PlayState == PlayStates::Playing);
    PauseButton->SetChecked(Status.PlayState == PlayStates::Paused);
    MuteButton->SetChecked(Status.Muted);
    for (TLumoPanel *Button : {PlayButton, PauseButton, StopButton})
        Button->setEnabled(Status.CanPlay);
    NextButton->setEnabled(Status.CanGoNext);
    PrevButton->setEnabled(Status.CanGoPrevious);
    if (Playback->CurrentVideoName() != NameShown)
        DrawVideoName(true);
    DrawTime();
    DrawTimeline();
    if (Status.Volume != VolumeShown) {
        VolumeShown = Status.Volume;
        DrawVolumeAt(VolumeFraction(Status.Volume));
    }
    if (Transcript && TranscriptShown())
        Transcript->ShowPlayingLine(Playback->TranscriptLineNow());
}

void TMainForm::UpdateButtonStates()
{
    Playback->UpdateButtonStates();
}
