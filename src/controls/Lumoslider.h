#pragma once
// TLumoSlider: the skinned slider. A track composed of an end picture at each
// side and a middle picture tiled between them, and a knob the user drags to
// choose an integer Position between MinPosition and MaxPosition.

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include <array>

// The knob's offset along the track for a position: (Position - Min) x
// SlideSpace / (Max - Min), truncated toward zero. Max - Min must be positive.
int SliderOffsetOf(int Position, int MinPosition, int MaxPosition, int SlideSpace);

// The knob's offset when it is centred on the pointer: Pointer - Margin -
// KnobSize / 2, brought up to 0 and then down to SlideSpace (so a negative
// SlideSpace, a knob larger than the track, wins).
int KnobOffsetAt(int Pointer, int Margin, int KnobSize, int SlideSpace);

// The position a knob offset stands for: (Max - Min) x Offset / SlideSpace +
// Min. A track with no room (SlideSpace 0) cannot choose one: Current stays.
int SliderPositionOf(int Offset, int MinPosition, int MaxPosition, int SlideSpace, int Current);

// Where the tiles of a middle picture TileSize long start when they cover the
// gap of Gap pixels from Start on; the last one may reach past the gap.
QList<int> TrackTileStarts(int Start, int Gap, int TileSize);

// Composes the track into Track (its size is the control's): First at the
// left (top), Last at the right (bottom), Middle tiled from the end of First.
// Each copy is taken from the picture's top-left corner, as wide (high) as
// the picture and as high (wide) as the track.
void ComposeTrack(QImage &Track, const QImage &First, const QImage &Middle, const QImage &Last, bool Horizontal);

class TLumoSlider : public QWidget
{
    Q_OBJECT
public:
    explicit TLumoSlider(QWidget *Parent = nullptr);
    ~TLumoSlider() override;

    // Track and knob pictures, loaded when set; "File not found : " + path or
    // "Error loading : " + path when they cannot be (the end pictures always
    // say "Error loading : ").
    QString PicBackgroundLeft() const { return FPaths[SliderLeft]; }
    void SetPicBackgroundLeft(const QString &Path);
    QString PicBackgroundRight() const { return FPaths[SliderRight]; }
    void SetPicBackgroundRight(const QString &Path);
    QString PicBackgroundIdle() const { return FPaths[SliderBackIdle]; }
    void SetPicBackgroundIdle(const QString &Path);
    QString PicBackgroundMouseMove() const { return FPaths[SliderBackMouseMove]; }
    void SetPicBackgroundMouseMove(const QString &Path);
    QString PicSliderIdle() const { return FPaths[SliderKnobIdle]; }
    void SetPicSliderIdle(const QString &Path);
    // The knob shown while it is held.
    QString PicSliderHolded() const { return FPaths[SliderKnobHolded]; }
    void SetPicSliderHolded(const QString &Path);

    // The colours the track is filled with when there is no middle picture.
    QColor BkIdleColor() const { return FBkIdleColor; }
    void SetBkIdleColor(const QColor &Color) { FBkIdleColor = Color; }
    QColor BkMouseMoveColor() const { return FBkMouseMoveColor; }
    void SetBkMouseMoveColor(const QColor &Color) { FBkMouseMoveColor = Color; }

    int Position() const { return FPosition; }
    void SetPosition(int Value);
    int MinPosition() const { return FMinPosition; }
    void SetMinPosition(int Value);
    int MaxPosition() const { return FMaxPosition; }
    void SetMaxPosition(int Value);

    bool Horizontal() const { return FHorizontal; }
    void SetHorizontal(bool Value) { FHorizontal = Value; }
    // Where the knob's track starts inside the control.
    int MarginX() const { return FMarginX; }
    void SetMarginX(int Value) { FMarginX = Value; }
    int MarginY() const { return FMarginY; }
    void SetMarginY(int Value) { FMarginY = Value; }

    // How far the knob travels, in pixels. Values below 2 are ignored.
    int SlideSpaceSize() const { return FSlideSpaceSize; }
    void SetSlideSpaceSize(int Value);

    // The knob's current offset along the track.
    int SliderOffset() const { return FSliderOffset; }

    // Composes the track for the control's size; runs on every size change.
    void Resize();
    // Finishes construction: idle track and knob. Runs by itself before the
    // control is first shown; calling it again does nothing.
    void Loaded();
    // The pointer came to rest over the control, or left it.
    void MEnter();
    void MLeave();

signals:
    // The position changed through a setter, or the knob was dragged.
    void Change();
    void MouseDown(Qt::MouseButton Button, int X, int Y);
    void MouseUp(Qt::MouseButton Button, int X, int Y);

protected:
    bool event(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;

private:
    enum TPicture
    {
        SliderLeft,
        SliderRight,
        SliderBackIdle,
        SliderBackMouseMove,
        SliderKnobIdle,
        SliderKnobHolded,
        SliderPictureCount
    };

    bool LoadPicture(TPicture Index, const QString &Path);
    void LoadEndPicture(TPicture Index, const QString &Path);
    void SlideSpaceFromMiddle();
    void StoreSlideSpace(int Value);
    void Drag(int X, int Y);
    void SetCurBackground(TPicture Index, const QColor &Color);

    std::array<QImage, SliderPictureCount> FPictures;
    std::array<QString, SliderPictureCount> FPaths;
    QImage FTrack;
    QImage FBuffer;
    // Which middle picture the track is tiled from and which knob is drawn;
    // none until Loaded.
    int FCurBackground = -1;
    int FCurSlider = -1;
    QColor FCurColor = Qt::black;
    QColor FBkIdleColor = Qt::black;
    QColor FBkMouseMoveColor = Qt::black;
    int FPosition = 1;
    int FMinPosition = 0;
    int FMaxPosition = 100;
    bool FHorizontal = false;
    int FMarginX = 0;
    int FMarginY = 0;
    int FSlideSpaceSize = 0;
    int FSliderOffset = 0;
    int FSliderWidth = 1;
    int FSliderHeight = 1;
    bool FLoaded = false;
};
