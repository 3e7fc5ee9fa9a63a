#pragma once
// Rules every window and box of a program follows, applied in one place for
// all of them by an application-wide watcher:
//
// - A window opens inside the available area of its screen: a window placed
//   by its form (moved there explicitly) or a dialog centred over its parent
//   keeps its place when it fits and is moved (and, when larger than the area,
//   made smaller) until its frame, title bar included, lies inside. Other
//   windows are placed by the window system.
// - A text the program sets into a line edit shows its start, not its tail
//   (a long number "0,103534449760766" reads "0,1035…", not "…9760766"), the
//   same text set again included, in the focused box too; what the designer
//   types stays where it was typed, in the box of an editable list too (whose
//   keys the list hands on); an item an editable list sets (Up, Down, Page Up,
//   Page Down, the wheel, a pick from its drop-down) shows its start; an edit
//   made through a box's context menu (paste, cut, delete) leaves the cursor
//   where the edit puts it; a box the designer leaves shows its start again; a
//   box whose form gives it no hint of its own shows its whole number as its
//   tooltip.

#include <QMargins>
#include <QRect>
#include <QString>

class QLineEdit;
class QMenu;
class QWidget;

namespace zp {

// Installs (once) the watcher that applies the rules. installActivationWatcher()
// does it too, so every Form and main window has it.
void installWindowRules();

// The rectangle `frame` moved, and where it is larger shrunk, to lie inside
// `area`. A rectangle that already lies inside is returned unchanged.
QRect fitInside(const QRect &frame, const QRect &area);

// The area windows open inside: the available area of the screen the window
// is on (the screen without panels and docks), or the one set for tests.
QRect availableArea(const QWidget *window);
// Tests set the area (a 1280 × 800 screen, say); an empty rectangle gives
// the screens' own back.
void setAvailableAreaForTests(const QRect &area);

// Moves a window that is about to be shown inside the available area, as the
// watcher does for every window shown.
void keepInsideScreen(QWidget *window);
// The same for a shown window that is about to take `size`: a resize reaches the
// window's geometry only once the window system has made it.
void keepInsideScreen(QWidget *window, QSize size);

// Pops `menu` up at its button: under the button, its left edges aligned, or
// above it when there is no room below; inside the screen either way.
void popupAtButton(QMenu *menu, QWidget *button);

// The rule for boxes, for a text set by the program: the box shows its start.
void showStartOfText(QLineEdit *box);
// The tooltip a box shows: its whole number when the number does not fit and
// the form gave the box no hint of its own; empty otherwise.
QString numberTip(const QLineEdit *box);

} // namespace zp
