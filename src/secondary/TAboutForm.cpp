#include "secondary/TAboutForm.h"

#include "secondary/TAboutViewer.h"
#include "settings/Paths.h"
#include "settings/ProfileFile.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// An HTML document may name its encoding; anything else is read like the
// settings file, so that text written on Windows shows right.
QString DecodeDocument(const QByteArray &Bytes, bool Html)
{
    if (Html) {
        if (const auto Encoding = QStringConverter::encodingForHtml(Bytes)) {
            QStringDecoder Decoder(*Encoding);
            return Decoder(Bytes);
        }
    }
    return DecodeProfileText(Bytes);
}

} // namespace

TAboutForm::TAboutForm(const QString &AppDir, const QString &SettingsFile, const QString &DefaultCaption,
                       QWidget *Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About"));
    QFont FormFont(QStringLiteral("MS Sans Serif"));
    FormFont.setPixelSize(11);
    setFont(FormFont);
    setFixedSize(510, 483);

    OK = new QPushButton(tr("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(216, 448, 105, 25);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);

    ScripPanel = new QFrame(this);
    ScripPanel->setObjectName(QStringLiteral("ScripPanel"));
    ScripPanel->setGeometry(8, 8, 489, 425);
    ScripPanel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto *Layout = new QVBoxLayout(ScripPanel);
    Layout->setContentsMargins(0, 0, 0, 0);
    Web = new TAboutViewer(ResolveCaseInsensitive(AppDir + QStringLiteral("Data")) + QLatin1Char('/'), ScripPanel);
    Web->setObjectName(QStringLiteral("Web"));
    Layout->addWidget(Web);
    setTabOrder(Web, OK);

    const ProfileFile Settings(SettingsFile);
    FDocumentFile = JoinPackagePath(
        AppDir + QStringLiteral("Data/"),
        Settings.ReadString(QStringLiteral("Settings"), QStringLiteral("AboutFile"), QStringLiteral("About.txt")));
    try {
        Navigate(FDocumentFile);
    } catch (...) {
        // A document that cannot be shown leaves the viewer empty; the window
        // is made all the same.
    }
    setWindowTitle(Settings.ReadString(QStringLiteral("Settings"), QStringLiteral("AboutCaption"), DefaultCaption));
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::ShowOver(QWidget *Over)
{
    // Kept above the main window, though it is centred on the screen.
    winId();
    if (QWindow *Window = windowHandle(); Window && Over)
        Window->setTransientParent(Over->window()->windowHandle());
    exec();
}

void TAboutForm::Navigate(const QString &FileName)
{
    Web->clear();
    // Only a regular file of sensible size: a pipe or a device named by the
    // settings would never end reading.
    const QFileInfo Info(FileName);
    if (!Info.isFile() || Info.size() > MaxDocumentBytes)
        return;
    QFile Document(FileName);
    if (!Document.open(QIODevice::ReadOnly))
        return;
    const bool Html = IsHtmlDocument(FileName);
    // The size was checked above; readAll takes what the file holds, where
    // read(MaxDocumentBytes) would reserve the whole limit first.
    const QString Text = DecodeDocument(Document.readAll().left(MaxDocumentBytes), Html);
    if (Html)
        Web->setHtml(Text);
    else
        Web->setPlainText(Text);
}

bool IsHtmlDocument(const QString &FileName)
{
    const QString Suffix = QFileInfo(FileName).suffix();
    return Suffix.compare(QLatin1String("htm"), Qt::CaseInsensitive) == 0
           || Suffix.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0;
}
