// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The events of the console soak: keys, mouse buttons, menu items, texts copied by other
// programs, input methods' commits, accessibility clients' edits, and another window taking the
// focus. They are drawn from a seed, replayed on the real window, and printed in readable form
// when a run fails.

#include <QList>
#include <QString>
#include <Qt>
#include <cstdint>

namespace calcorella {
class MainWindow;
}

namespace soak {

using calcorella::MainWindow;

enum class Action {
    KeyClick, // a press and its release
    KeyPress,
    KeyRepeat, // an auto-repeated press of a held key
    KeyRelease,
    MouseClick,       // a press and its release
    MouseDoubleClick, // a click, then the second press and its release
    MousePress,
    MouseSecondPress, // the press that makes a double click
    MouseMove,
    MouseRelease,
    MenuItem,       // text: the item's object name
    EditMenuItem,   // the "Edit" menu drops down first, so its items are enabled as shown
    Clipboard,      // text: what another program copies
    InputMethod,    // text: the commit; composition: the rest of the input method's event
    AccessibleEdit, // text: what an accessibility client puts in place of range
    FocusAway,      // another window takes the focus
    FocusBack,      // the main window takes it back
};

// Where the mouse goes: a text position, as lines above the last block and a column; or, when
// line is negative, a point of the console's view in thousandths of its width and height.
struct Spot {
    int line = -1;
    int x = 0;
    int y = 0;
};

// An input method's event besides its commit: the replacement range, counted from the caret; a
// composition shown; and a selection it makes, counted from the start of the caret's line.
struct Composition {
    int replaceStart = 0;
    int replaceLength = 0;
    QString preedit;
    bool selects = false;
    int selectStart = 0;
    int selectLength = 0;
};

// Characters of the console's text, the first one back characters before the end.
struct Range {
    int back = 0;
    int length = 0;
};

struct Event {
    Action action = Action::KeyClick;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
    Qt::MouseButton button = Qt::LeftButton;
    Spot spot;
    Composition composition;
    Range range;
};

QString describe(const Event& event);

// At least count events drawn from seed; a held key or a drag is never cut short.
QList<Event> generate(std::uint32_t seed, int count);

// The single steps an event takes: a click is a press and a release.
QList<Event> steps(const Event& event);

// Performs one step on the window.
void perform(MainWindow& form, const Event& step);

bool isEnterKey(const Event& event);

// Whether the step reaches the console: keys and input methods go to the window that has the
// focus; mouse buttons, menu items and accessibility clients reach the console wherever it is.
bool reachesConsole(const MainWindow& form, const Event& step);

} // namespace soak
