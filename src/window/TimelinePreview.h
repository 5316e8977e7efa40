#pragma once
// TTimelinePreview: the picture of the place under the pointer on the
// timeline, with its time and the chapter's title beneath it. The window
// places it below the pointer and gives it what to show; it only draws.

#include <QImage>
#include <QString>
#include <QWidget>

class TTimelinePreview : public QWidget
{
    Q_OBJECT
public:
    // The picture's room, in logical pixels: a picture of the video's shape
    // is fitted into it.
    static constexpr QSize PictureBox{200, 200};

    explicit TTimelinePreview(QWidget *Parent = nullptr);

    // A picture at the device resolution (its device pixel ratio set);
    // a null one leaves the last picture.
    void SetPicture(const QImage &Picture);
    // Forgets the picture: a new file shows black until its first comes.
    void ClearPicture();
    const QImage &Picture() const { return Shown; }
    void SetCaption(const QString &Time, const QString &Chapter);
    const QString &TimeShown() const { return TimeText; }
    const QString &ChapterShown() const { return ChapterText; }
    // Centres the preview below the point At of the parent, kept inside it.
    void PlaceBelow(QPoint At);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QSize PictureSize() const;
    void Fit();

    QImage Shown;
    QString TimeText;
    QString ChapterText;
};
