#pragma once
// Menus that hold long lists (a catalogue of thousands of videos, a file with
// a thousand chapters) scroll within the screen, instead of opening in
// columns that run past its edge.

class QMenu;

// Menu and the submenus it holds now scroll where they outgrow the screen.
void ScrollWithinScreen(QMenu *Menu);
