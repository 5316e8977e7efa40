// TMainForm: the time readout.

#include "window/TMainForm.h"

#include "controls/Picdraw.h"
#include "controls/TImage.h"
#include "window/Timefuncs.h"

#include <QPainter>

void TMainForm::DrawTime()
{
    QImage &Readout = TimeImage->Picture;
    const QSize Size = LogicalSize(Readout);
    // Copying the background from under TimePanel wipes the previous time; without it the new
    // digits would be drawn over the old ones.
    CopyRect(Readout, 0, 0, BackBitmap, TimePanel->x(), TimePanel->y(), Size.width(), Size.height());
    const QString Text = FormatSeconds(Playback->ShownPosition(), false);
    TimeImage->SetAccessibleText(Text);
    if (!Readout.isNull()) {
        const QFontMetrics Metrics(TimeCanvasFont, &Readout);
        const int Left = (Size.width() - Metrics.horizontalAdvance(Text)) / 2;
        // Centres the line of text: in a height of 34, a 20-pixel line starts at 7. drawText takes
        // the baseline, hence the ascent added below.
        const int Top = (Size.height() - Metrics.height()) / 2;
        QPainter Painter(&Readout);
        Painter.setFont(TimeCanvasFont);
        Painter.setPen(PanelTextColor);
        Painter.drawText(Left, Top + Metrics.ascent(), Text);
    }
    TimeImage->repaint();
}
