#pragma once
// The colours of the bundled skin, in one place: change them here and run
// make-skin again to redraw every picture.

#include <QColor>

struct TSkinPalette
{
    // The panel: a vertical fade from charcoal to near black, a fine lit line
    // along the top and a dark one along the bottom.
    QColor PanelTop{60, 64, 71};
    QColor PanelBottom{22, 24, 27};
    QColor PanelTopLine{104, 110, 119};
    QColor PanelBottomLine{4, 4, 5};
    QColor PanelPrint{92, 98, 106}; // the name printed on the panel

    // Recessed fields (video-name box, time display, timeline groove, volume
    // track): the face behind the player's green text, and the edges that
    // make them read as sunk into the panel.
    QColor FieldFace{7, 10, 8};
    QColor FieldFaceLow{13, 17, 14};
    QColor FieldRim{0, 0, 0};
    QColor FieldLip{255, 255, 255, 34}; // the lit lower edge below a recess

    // The green the player draws its text and the timeline progress in.
    QColor Accent{20, 255, 20};

    // Button bodies: a dark metal bezel around a glossy face.
    QColor BezelTop{132, 138, 147};
    QColor BezelBottom{28, 30, 34};
    QColor FaceTop{78, 83, 91};
    QColor FaceBottom{25, 27, 31};
    QColor FaceHoverTop{116, 123, 133};
    QColor FaceHoverBottom{35, 38, 43};
    QColor FacePressedTop{14, 16, 18};
    QColor FacePressedBottom{46, 50, 55};
    QColor Outline{4, 5, 6};

    // The volume knob: brighter metal than the buttons, so it stands out on
    // its dark track.
    QColor KnobTop{196, 202, 210};
    QColor KnobBottom{92, 98, 106};

    // Symbols on the buttons.
    QColor SymbolIdle{214, 219, 224};
    QColor SymbolHover{255, 255, 255};
    QColor SymbolDisabled{86, 90, 95};
    QColor MutedCross{232, 64, 48};

    // The splash picture.
    QColor SplashTop{38, 42, 48};
    QColor SplashBottom{9, 10, 12};
    QColor SplashTitle{236, 239, 242};
    QColor SplashText{150, 156, 164};
    QColor SplashFrame{72, 78, 86};
};
