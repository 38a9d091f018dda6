// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The events of the console soak: keys, mouse buttons, menu items and texts copied by other
// programs. They are drawn from a seed, replayed on the real window, and printed in readable
// form when a run fails.

#include <QList>
#include <QString>
#include <Qt>
#include <cstdint>

class TMainForm;

namespace soak {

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
    MenuItem,     // text: the item's object name
    EditMenuItem, // the "Edit" menu drops down first, so its items are enabled as shown
    Clipboard,    // text: what another program copies
};

// Where the mouse goes: a text position, as lines above the last block and a column; or, when
// line is negative, a point of the console's view in thousandths of its width and height.
struct Spot {
    int line = -1;
    int x = 0;
    int y = 0;
};

struct Event {
    Action action = Action::KeyClick;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
    Qt::MouseButton button = Qt::LeftButton;
    Spot spot;
};

QString describe(const Event& event);

// At least count events drawn from seed; a held key or a drag is never cut short.
QList<Event> generate(std::uint32_t seed, int count);

// The single steps an event takes: a click is a press and a release.
QList<Event> steps(const Event& event);

// Performs one step on the window.
void perform(TMainForm& form, const Event& step);

bool isEnterKey(const Event& event);

} // namespace soak
