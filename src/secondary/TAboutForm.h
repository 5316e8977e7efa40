#pragma once
// TAboutForm: the About dialog. It shows the package's About document (plain
// text, or HTML by the file's suffix) above an OK button. It is made once at
// start-up, reads its settings and document then, and is shown modally by the
// main window's About button.

#include "player/PackageRules.h"

#include <QDialog>

class QFrame;
class QPushButton;
class TAboutViewer;

class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    // AppDir with its trailing '/'; DefaultCaption is the caption when the
    // settings give none (the main window's caption).
    TAboutForm(const QString &AppDir, const QString &SettingsFile, const QString &DefaultCaption,
               QWidget *Parent = nullptr);
    ~TAboutForm() override;

    QPushButton *OK = nullptr;
    QFrame *ScripPanel = nullptr;
    TAboutViewer *Web = nullptr;

    // Shows the window modally, above the window of Over.
    void ShowOver(QWidget *Over);

    // The document's path as formed from the settings.
    QString DocumentFile() const { return FDocumentFile; }

    // Larger documents are shown empty.
    static constexpr qint64 MaxDocumentBytes = AboutDocumentMaxBytes;

private:
    void Navigate(const QString &FileName);

    QString FDocumentFile;
};

// Whether the document at FileName is shown as HTML (.htm, .html in any case).
bool IsHtmlDocument(const QString &FileName);
