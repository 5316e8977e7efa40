#pragma once
// TLumoPanel: the skinned image button. It shows one of five pictures by its
// visual state (idle, mouse over, mouse down, checked, disabled) over a copy of
// the background image that lies behind it, with an optional caption on top.

#include <QColor>
#include <QString>
#include <QWidget>

class TImage;

class TLumoPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TLumoPanel(QWidget *Parent = nullptr);
    ~TLumoPanel() override;

    // State pictures, loaded when set. Setting a path that does not exist throws
    // "File not found : " + path; a load that throws gives "Error loading : " + path.
    QString PicOnIdle() const;
    void SetPicOnIdle(const QString &Path);
    QString PicOnMouseMove() const;
    void SetPicOnMouseMove(const QString &Path);
    QString PicOnMouseDown() const;
    void SetPicOnMouseDown(const QString &Path);
    QString PicOnChecked() const;
    void SetPicOnChecked(const QString &Path);
    QString PicOnDisabled() const;
    void SetPicOnDisabled(const QString &Path);

    // Decides how pictures loaded afterwards are drawn: blended through their
    // alpha channel (true) or opaque (false). Set it before the pictures.
    bool UseAlpha() const;
    void SetUseAlpha(bool Value);

    // The image control whose picture lies behind this control; not owned.
    TImage *BackgroundImage() const;
    void SetBackgroundImage(TImage *Image);

    QColor BkColor() const;
    void SetBkColor(const QColor &Color);

    bool Checked() const;
    void SetChecked(bool Value);

    QString Text() const;
    void SetText(const QString &Value);

signals:
    // A left click released over the control.
    void Click();

private:
    struct Private;
    Private *d;
};
