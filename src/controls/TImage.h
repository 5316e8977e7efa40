#pragma once
// TImage: a plain image control. It owns a bitmap (`Picture`) that callers paint
// into and shows it at its top-left corner, unscaled; it reports mouse presses,
// moves and releases with the pointer's position in its own pixels. The bitmap
// has the device pixel ratio of the control's screen, so what is painted into
// it in logical pixels is as sharp as the screen.

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

// A value a picture shows, as a slider shows it, for screen readers.
struct TImageValue
{
    double Value = 0;
    double Minimum = 0;
    double Maximum = 0;
    double Step = 1;

    bool operator==(const TImageValue &) const = default;
};

class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget *Parent = nullptr);

    // The bitmap shown by the control. Paint into it, then call repaint().
    QImage Picture;

    // Resizes the bitmap to Width x Height logical pixels at the control's
    // ratio, keeping the pixels that still fit at their coordinates; new pixels
    // are black. Format_RGB32.
    void SetPictureSize(int Width, int Height);

    // For screen readers: the value the picture shows, which makes it a
    // slider, or the text it shows, which makes it a readout. Whoever paints
    // the picture keeps them current.
    const std::optional<TImageValue> &AccessibleValue() const { return FAccessibleValue; }
    void SetAccessibleValue(const TImageValue &Value);
    const QString &AccessibleText() const { return FAccessibleText; }
    void SetAccessibleText(const QString &Text);

signals:
    void MouseDown(Qt::MouseButton Button, int X, int Y);
    void MouseMove(int X, int Y);
    void MouseUp(Qt::MouseButton Button, int X, int Y);
    // A screen reader asks to set the value the picture shows.
    void AccessibleValueRequested(double Value);

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    std::optional<TImageValue> FAccessibleValue;
    QString FAccessibleText;
};
