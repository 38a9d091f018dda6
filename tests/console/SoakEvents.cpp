// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoakEvents.h"

#include "WindowTestSupport.h"
#include "console/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <random>

namespace soak {

namespace {

using windowtest::menuItem;
using windowtest::windowMenu;

// Texts another program may have copied: single lines, line breaks of every kind, and more
// than the engine takes.
const QStringList ClipboardTexts{
    QStringLiteral("7"),          QStringLiteral("12+3"),       QStringLiteral("sin(30°)"),
    QStringLiteral("a\nb"),       QStringLiteral("1+2\n"),      QStringLiteral("\n"),
    QStringLiteral("x=1\r\ny=2"), QStringLiteral("3\r4"),       QStringLiteral("5\u20296"),
    QStringLiteral("7\u20288"),   QStringLiteral("? 1+2\n= 3"), QStringLiteral("1+").repeated(130),
};

// What input methods commit: composed characters, other scripts, line breaks, nothing at all
// (an event that only composes or selects).
const QStringList CommitTexts{
    QString(),
    QStringLiteral("5"),
    QStringLiteral("\u00B2"),
    QStringLiteral("\u00E2"),
    QStringLiteral("^"),
    QStringLiteral("12"),
    QStringLiteral("\u0663"),
    QStringLiteral("\u4F60\u597D"),
    QStringLiteral("x\ny"),
    QStringLiteral("1+2\n"),
    QStringLiteral("\r\n"),
    QStringLiteral("\U0001D7D9"),
};

// What a screen reader or an automation tool writes: nothing (a deletion), digits, a line break.
const QStringList AccessibleTexts{QString(), QStringLiteral("9999"), QStringLiteral("7"),
                                  QStringLiteral("a\nb")};

// Object names of menu items, which item() looks up in the window when a MenuItem step is
// performed. insertItem draws one with equal chance, so a name entered twice would come up twice
// as often.
const QStringList InsertItems{QStringLiteral("Degree1"), QStringLiteral("Base10Exponent2"),
                              QStringLiteral("Pi1"),     QStringLiteral("SqrRoot1"),
                              QStringLiteral("Sqr1"),    QStringLiteral("Cube2"),
                              QStringLiteral("Invert2")};

// Drawn by styleItem. Like the insert items, these are triggered directly, without the menu's
// aboutToShow signal being sent first.
const QStringList StyleItems{QStringLiteral("N4561"), QStringLiteral("N2"), QStringLiteral("N3"),
                             QStringLiteral("b10ESymbol1"), QStringLiteral("b10ESymbol2")};

// Drawn by editItem and performed as EditMenuItem, which sends the Edit menu's aboutToShow before
// the item is triggered. A name moved to one of the lists above would lose that signal.
const QStringList EditItems{QStringLiteral("Undo2"),   QStringLiteral("Cut2"),
                            QStringLiteral("Copy2"),   QStringLiteral("Paste2"),
                            QStringLiteral("Delete2"), QStringLiteral("SelectAll2")};

// character picks one QChar from this string by index, so each symbol must fit in a single UTF-16
// unit. A character outside the basic plane would be typed as half a surrogate pair. The space at
// the end is one of the choices.
const QString Operators = QStringLiteral("+-*/^()=.,;!#°²√πᴱ ");

// Leaves the action at Event's default; hold replaces it through withAction. Keys that type
// nothing, such as arrows and Ctrl combinations, keep the empty text.
Event keyEvent(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, QString text = {}) {
    Event event;
    event.key = key;
    event.modifiers = modifiers;
    event.text = std::move(text);
    return event;
}

// A character typed on a keyboard whose layout has it on a key of its own.
Event typed(QChar c) {
    // Qt's codes for Latin letters are those of the capitals, so 'a' and 'A' both give Key_A and
    // differ only in Shift and text. Characters without case, such as '*', get no Shift.
    const bool upper = c.isUpper();
    return keyEvent(Qt::Key(c.toUpper().unicode()), upper ? Qt::ShiftModifier : Qt::NoModifier,
                    QString(c));
}

// Works on a copy, so one key or click can serve as the source of its press, repeats and release,
// all with the same key, modifiers, text and spot.
Event withAction(Event event, Action action) {
    event.action = action;
    return event;
}

// What text means depends on the action: a menu item's object name, the clipboard's new content,
// the text an input method commits or an accessibility client writes. It is empty for the focus
// switches.
Event command(Action action, const QString& text) {
    Event event;
    event.action = action;
    event.text = text;
    return event;
}

// Builds one random list of events. Every draw method takes its numbers from m_random and appends
// to m_events, so adding, removing or reordering a draw changes all that follows for the same
// seed.
class Generator {
public:
    explicit Generator(std::uint32_t seed) : m_random(seed) {}

    // One draw may append several events, and the last one is always finished, so the list can be
    // longer than count. That way it never ends with a key held, a mouse button down or the focus
    // away. A count of 0 gives an empty list.
    QList<Event> events(int count) {
        while (m_events.size() < count) next();
        return m_events;
    }

private:
    using Draw = void (Generator::*)();
    // An entry's chance is its weight divided by the sum of its table.
    struct Choice {
        int weight;
        Draw draw;
    };

    // The whole mix, in thousandths.
    void next() {
        // Only this table holds the draws that call inner: navigation, enter and drag.
        static const Choice choices[] = {
            {300, &Generator::character},    {40, &Generator::ctrlSymbol},
            {15, &Generator::ctrlOther},     {150, &Generator::navigation},
            {15, &Generator::modifier},      {30, &Generator::homeOrEnd},
            {10, &Generator::page},          {60, &Generator::backspace},
            {40, &Generator::deleteKey},     {15, &Generator::otherKey},
            {70, &Generator::enter},         {50, &Generator::click},
            {30, &Generator::drag},          {60, &Generator::shortcut},
            {25, &Generator::editItem},      {30, &Generator::insertItem},
            {10, &Generator::styleItem},     {35, &Generator::clipboard},
            {3, &Generator::clearScreen},    {25, &Generator::inputMethod},
            {10, &Generator::deadKey},       {10, &Generator::focusAway},
            {20, &Generator::accessibleEdit}};
        drawFrom(choices);
    }

    // What may come between the press and the release of a held key, or during a drag.
    void inner() {
        // None of these draws calls inner again, directly or through another, which keeps holds
        // and drags from nesting without end. That is why arrow stands here in place of
        // navigation, and why enter and drag are absent.
        static const Choice choices[] = {
            {40, &Generator::character},    {10, &Generator::ctrlSymbol},
            {15, &Generator::arrow},        {10, &Generator::backspace},
            {5, &Generator::deleteKey},     {10, &Generator::shortcut},
            {5, &Generator::insertItem},    {5, &Generator::editItem},
            {5, &Generator::click},         {5, &Generator::inputMethod},
            {5, &Generator::deadKey},       {3, &Generator::focusAway},
            {5, &Generator::accessibleEdit}};
        drawFrom(choices);
    }

    // Walks the table, taking off weights until the drawn number falls within one. With the table
    // of inner, 45 is not below 40, leaves 5, and 5 is below the 10 of ctrlSymbol. The total is
    // summed from the table, so weights can change without adjusting any other number.
    template <std::size_t N> void drawFrom(const Choice (&choices)[N]) {
        int total = 0;
        for (const Choice& choice : choices) total += choice.weight;
        int drawn = pick(total);
        for (const Choice& choice : choices) {
            if (drawn < choice.weight) return (this->*choice.draw)();
            drawn -= choice.weight;
        }
    }

    // A number from 0 to n - 1. n must be above zero, since the remainder of a division by zero is
    // undefined.
    int pick(int n) { return static_cast<int>(m_random() % static_cast<std::uint32_t>(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    // The list must not be empty, and it must outlive the returned reference; the callers pass
    // lists that are static or at namespace scope.
    template <typename T> const T& oneOf(const QList<T>& list) {
        return list[pick(static_cast<int>(list.size()))];
    }

    void add(Event event) { m_events.append(std::move(event)); }

    void character() {
        // Of ten kinds, three are ordinary digits, one each the two ranges of Arabic digits, two
        // are Latin letters and three are operators. The digit is drawn even when the kind makes
        // no use of it.
        const int kind = pick(10);
        const int digit = pick(10);
        if (kind < 3) {
            const bool keypad = chance(20);
            add(keyEvent(Qt::Key(Qt::Key_0 + digit), keypad ? Qt::KeypadModifier : Qt::NoModifier,
                         QString::number(digit)));
        } else if (kind < 4) {
            // Extended Arabic-Indic digits: U+06F0 is zero and the ten digits follow in order, so
            // 4 gives U+06F4.
            add(typed(QChar(char16_t(u'\u06F0' + digit))));
        } else if (kind < 5) {
            // Arabic-Indic digits, laid out the same way from U+0660.
            add(typed(QChar(char16_t(u'\u0660' + digit))));
        } else if (kind < 7) {
            const QChar letter(char16_t(u'a' + pick(26)));
            add(typed(chance(10) ? letter.toUpper() : letter));
        } else {
            add(typed(Operators[pick(static_cast<int>(Operators.size()))]));
        }
    }

    void ctrlSymbol() {
        // The flag tells whether the key is on the keypad. Minus and period exist in both places,
        // so they are listed twice.
        static const QList<std::pair<Qt::Key, bool>> keys{
            {Qt::Key_Minus, false},     {Qt::Key_Minus, true},      {Qt::Key_Period, false},
            {Qt::Key_Period, true},     {Qt::Key_Semicolon, false}, {Qt::Key_Slash, false},
            {Qt::Key_Apostrophe, false}};
        // Digits make up 60 percent of these keys, two in five of them from the keypad. No text is
        // set for a Ctrl key, so the receiver has to go by key and modifiers.
        if (chance(60)) {
            const bool keypad = chance(40);
            add(keyEvent(Qt::Key(Qt::Key_0 + pick(10)),
                         keypad ? Qt::ControlModifier | Qt::KeypadModifier : Qt::ControlModifier));
            return;
        }
        const auto& [key, keypad] = oneOf(keys);
        add(keyEvent(key, keypad ? Qt::ControlModifier | Qt::KeypadModifier : Qt::ControlModifier));
    }

    // Ctrl keys the console has no symbol for, and the control's own word and document keys.
    void ctrlOther() {
        static const QList<Qt::Key> keys{Qt::Key_B,    Qt::Key_D,      Qt::Key_K,
                                         Qt::Key_U,    Qt::Key_Y,      Qt::Key_End,
                                         Qt::Key_Home, Qt::Key_Delete, Qt::Key_Backspace};
        const Qt::Key key = oneOf(keys);
        Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
        // Only Ctrl+End is also drawn with Shift, half of the time.
        if (key == Qt::Key_End && chance(50)) modifiers |= Qt::ShiftModifier;
        add(keyEvent(key, modifiers));
        if (chance(10)) add(keyEvent(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
    }

    // Shift and Ctrl are drawn independently, so about 4 in 100 arrows carry both.
    Event arrowEvent() {
        static const QList<Qt::Key> keys{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        Qt::KeyboardModifiers modifiers;
        if (chance(40)) modifiers |= Qt::ShiftModifier;
        if (chance(10)) modifiers |= Qt::ControlModifier;
        return keyEvent(oneOf(keys), modifiers);
    }

    void arrow() { add(arrowEvent()); }

    // An arrow key, now and then held while other keys or clicks come.
    void navigation() {
        const Event key = arrowEvent();
        // The plain arrow is a whole key click; only a held one is split into press and release
        // here.
        if (!chance(15)) return add(key);
        hold(key, 1 + pick(2));
    }

    // Appends press, repeats, the events in between and the release, in that order. The key's
    // release is always added, so no key stays down in the generated list.
    void hold(const Event& key, int between) {
        add(withAction(key, Action::KeyPress));
        if (chance(30)) {
            // pick(3) gives 0 to 2 and the loop counts down through 0, which makes one to three
            // repeats.
            for (int i = pick(3); i >= 0; --i) add(withAction(key, Action::KeyRepeat));
        }
        for (int i = 0; i < between; ++i) inner();
        // Now and then the key comes up while another window has the focus.
        const bool away = chance(10);
        // keyTarget chooses the receiver anew for each step, so with the focus away the release
        // goes to the other window and the console sees a press without its release. The focus
        // comes back right after.
        if (away) add(command(Action::FocusAway, {}));
        add(withAction(key, Action::KeyRelease));
        if (away) add(command(Action::FocusBack, {}));
    }

    void modifier() { add(keyEvent(chance(50) ? Qt::Key_Shift : Qt::Key_Control)); }

    void homeOrEnd() {
        add(keyEvent(chance(60) ? Qt::Key_Home : Qt::Key_End,
                     chance(40) ? Qt::ShiftModifier : Qt::NoModifier));
    }

    void page() {
        add(keyEvent(chance(50) ? Qt::Key_PageUp : Qt::Key_PageDown,
                     chance(30) ? Qt::ShiftModifier : Qt::NoModifier));
    }

    void backspace() { add(keyEvent(Qt::Key_Backspace)); }

    void deleteKey() {
        add(keyEvent(Qt::Key_Delete, chance(40) ? Qt::ShiftModifier : Qt::NoModifier));
    }

    // Paste and copy on the Insert key, Tab, Escape.
    void otherKey() {
        static const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
            {Qt::Key_Insert, Qt::ShiftModifier},
            {Qt::Key_Insert, Qt::ControlModifier},
            {Qt::Key_Insert, Qt::NoModifier},
            {Qt::Key_Tab, Qt::NoModifier},
            {Qt::Key_Escape, Qt::NoModifier}};
        const auto& [key, modifiers] = oneOf(keys);
        add(keyEvent(key, modifiers));
    }

    // Enter from the main keys or the keypad, with or without Shift or Ctrl; now and then held
    // while other keys come, or auto-repeated.
    void enter() {
        // Three kinds of ten are special: 0 is the keypad's Enter, 1 adds Shift and 2 adds Ctrl.
        // The other seven leave the plain Return.
        const int kind = pick(10);
        Event key = keyEvent(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        if (kind == 0) key = keyEvent(Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
        if (kind == 1) key.modifiers = Qt::ShiftModifier;
        if (kind == 2) key.modifiers = Qt::ControlModifier;
        if (!chance(20)) return add(key);
        // With pick(4) giving 0, nothing comes between press and release, though repeats still
        // may.
        hold(key, pick(4));
    }

    // Four in ten spots lie on the last line, three on one of the five lines above it, and three
    // anywhere in the view in thousandths of its size. The line is left at Spot's default for the
    // last kind; a negative line is what pointOf reads as a view point. Columns may exceed the
    // line's length, as pointOf cuts them to fit.
    Spot spot() {
        Spot where;
        const int kind = pick(10);
        if (kind < 4) {
            where.line = 0;
            where.x = pick(12);
        } else if (kind < 7) {
            where.line = 1 + pick(5);
            where.x = pick(8);
        } else {
            where.x = pick(1000);
            where.y = pick(1000);
        }
        return where;
    }

    // Mostly the left button; now and then a double click (a word), with Shift (extending the
    // selection) or the middle button (the selection clipboard's paste).
    void click() {
        Event event;
        // Double click, Shift and middle button are drawn separately, so they can come together in
        // one event.
        event.action = chance(10) ? Action::MouseDoubleClick : Action::MouseClick;
        event.spot = spot();
        if (chance(10)) event.modifiers = Qt::ShiftModifier;
        if (chance(5)) event.button = Qt::MiddleButton;
        add(event);
    }

    // A drag from a click, or by words from a double click.
    void drag() {
        Event press;
        press.action = Action::MousePress;
        press.spot = spot();
        // One drag in five starts with a full click followed by a second press. This is the order
        // steps gives a double click, except that the final release waits until the moves are
        // done.
        if (chance(20)) {
            add(withAction(press, Action::MouseClick));
            press.action = Action::MouseSecondPress;
        }
        add(press);
        for (int moves = 1 + pick(4); moves > 0; --moves) {
            Event move;
            move.action = Action::MouseMove;
            move.spot = spot();
            add(move);
            // Keys, commands or even another click may arrive while the button is still down.
            if (chance(25)) inner();
        }
        // Copied from the press so that the same button and modifiers are released.
        Event release = press;
        release.action = Action::MouseRelease;
        release.spot = m_events.back().spot;
        add(release);
    }

    void shortcut() {
        static const QList<Qt::Key> keys{Qt::Key_A, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_Z};
        add(keyEvent(oneOf(keys), Qt::ControlModifier));
    }

    void editItem() { add(command(Action::EditMenuItem, oneOf(EditItems))); }
    void insertItem() { add(command(Action::MenuItem, oneOf(InsertItems))); }
    void styleItem() { add(command(Action::MenuItem, oneOf(StyleItems))); }
    void clipboard() { add(command(Action::Clipboard, oneOf(ClipboardTexts))); }
    void clearScreen() { add(command(Action::MenuItem, QStringLiteral("ClearScreen1"))); }

    // A commit, now and then over a replacement range reaching back or forward, to the left of
    // its start (a negative length) or outside the text, with a composition shown or a
    // selection made.
    void inputMethod() {
        // Distances far beyond any text this generator is likely to build. The last length is one
        // above the smallest 32-bit int, so its negation still fits.
        static const QList<int> farStarts{-100000, 100000};
        static const QList<int> farLengths{-100000, 100000, -2147483647};
        Event event = command(Action::InputMethod, oneOf(CommitTexts));
        Composition& composition = event.composition;
        const int kind = pick(10);
        // The range starts up to five characters before the caret, or at it, and covers up to
        // five.
        if (kind < 3) {
            composition.replaceStart = -pick(6);
            composition.replaceLength = pick(6);
        } else if (kind < 4) {
            // Starts at the caret or up to two characters after it.
            composition.replaceStart = pick(3);
            composition.replaceLength = pick(3);
        } else if (kind < 5) {
            // The start runs from 2 down to -2 and the length from -1 down to -8, so the range
            // lies to the left of its start.
            composition.replaceStart = 2 - pick(5);
            composition.replaceLength = -1 - pick(8);
        } else if (kind < 6) {
            composition.replaceStart = chance(50) ? oneOf(farStarts) : 0;
            composition.replaceLength = oneOf(farLengths);
        }
        // Kinds 6 to 9 have set no range, so four commits in ten replace nothing. Preedit and
        // selection are drawn apart from the kind and can join any of them.
        if (chance(15)) composition.preedit = QStringLiteral("^");
        if (chance(20)) {
            composition.selects = true;
            // The start runs from 4 down to -11, so it can be negative. A length of 0 is possible
            // as well, which is why a flag of its own marks the selection.
            composition.selectStart = 4 - pick(16);
            composition.selectLength = pick(14);
        }
        add(event);
    }

    // A dead key, then the character the next key composes with it.
    void deadKey() {
        static const QStringList composed{QStringLiteral("\u00B2"), QStringLiteral("\u00E2"),
                                          QStringLiteral("^")};
        // The dead key itself carries no text; the character comes only with the input method
        // event after it.
        add(keyEvent(Qt::Key_Dead_Circumflex));
        add(command(Action::InputMethod, oneOf(composed)));
    }

    // Another window has the focus for a while; keys meanwhile go there.
    void focusAway() {
        add(command(Action::FocusAway, {}));
        // None, one or two characters. Each is an ordinary key event; it misses the console only
        // because keyTarget finds the main window inactive.
        for (int i = pick(3); i > 0; --i) character();
        add(command(Action::FocusBack, {}));
    }

    void accessibleEdit() {
        Event event = command(Action::AccessibleEdit, oneOf(AccessibleTexts));
        event.range = {pick(20), pick(8)};
        add(event);
    }

    std::mt19937 m_random;
    QList<Event> m_events;
};

// Makes text fit for one line of a report: control characters, line breaks and quotes appear as
// escapes.
QString visible(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\n': shown += u"\\n"; break;
        case u'\r': shown += u"\\r"; break;
        case u'\t': shown += u"\\t"; break;
        case u'"': shown += u"\\\""; break;
        default:
            if (c.isPrint() && c != u'\u2028' && c != u'\u2029')
                shown += c;
            else
                shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
    }
    // Measured after escaping: 37 characters and three dots make 40, without the quotes. A cut may
    // fall inside an escape.
    if (shown.size() > 40) shown = shown.left(37) + QStringLiteral("...");
    return u'"' + shown + u'"';
}

// Modifiers come in a fixed order, so equal events read the same, for instance "Ctrl+Keypad 5".
QString keyName(const Event& event) {
    QString name;
    if (event.modifiers & Qt::ControlModifier) name += u"Ctrl+";
    if (event.modifiers & Qt::ShiftModifier) name += u"Shift+";
    if (event.modifiers & Qt::KeypadModifier) name += u"Keypad ";
    return name + QKeySequence(event.key).toString(QKeySequence::PortableText);
}

// Printable text typed without Ctrl reads best as the text itself.
QString keyText(const Event& event) {
    // Keypad keys are left out so that a 5 from there reads "Keypad 5" and can be told from one of
    // the main keys. The "\r" of Return is not printable, so that key is shown by name too.
    const bool typesText = !event.text.isEmpty() && event.text[0].isPrint() &&
                           !(event.modifiers & (Qt::ControlModifier | Qt::KeypadModifier));
    return typesText ? QStringLiteral("type ") + visible(event.text) : keyName(event);
}

// Lines count upwards from the last: "line -0 column 3" is on the last line and "line -2" is two
// above it.
QString spotText(const Spot& spot) {
    if (spot.line < 0) return QStringLiteral("view point (%1‰, %2‰)").arg(spot.x).arg(spot.y);
    return QStringLiteral("line -%1 column %2").arg(spot.line).arg(spot.x);
}

QString mouseText(const Event& event) {
    QString text = event.button == Qt::MiddleButton ? QStringLiteral("middle button")
                                                    : QStringLiteral("left button");
    if (event.modifiers & Qt::ShiftModifier) text = QStringLiteral("Shift+") + text;
    return text + QStringLiteral(" at ") + spotText(event.spot);
}

// Names only what differs from a plain commit. A start of -3 with length 2 gives " over -3+2";
// without range, composition or selection the result is empty.
QString compositionText(const Composition& composition) {
    QString text;
    if (composition.replaceStart != 0 || composition.replaceLength != 0)
        text += QStringLiteral(" over %1+%2")
                    .arg(composition.replaceStart)
                    .arg(composition.replaceLength);
    if (!composition.preedit.isEmpty())
        text += QStringLiteral(", composing ") + visible(composition.preedit);
    if (composition.selects)
        text += QStringLiteral(", selecting line column %1+%2")
                    .arg(composition.selectStart)
                    .arg(composition.selectLength);
    return text;
}

QString accessibleText(const Event& event) {
    return QStringLiteral("an accessibility client puts %1 in place of %2 characters %3 before "
                          "the end")
        .arg(visible(event.text))
        .arg(event.range.length)
        .arg(event.range.back);
}

// The window of another program, which takes the keys while it has the focus.
QLineEdit& otherWindow() {
    // Made on the first call because a widget needs the application object to exist. It is never
    // deleted, so no destructor runs after the application has gone.
    static auto* const window = new QLineEdit;
    return *window;
}

// Events are sent to a widget directly, which bypasses the focus, so the choice real keyboard
// input would get from the window system is made here. reachesConsole applies the same test.
QWidget* keyTarget(MainWindow& form) {
    return form.isActiveWindow() ? static_cast<QWidget*>(form.console()) : &otherWindow();
}

void sendInputMethod(MainWindow& form, const Event& step) {
    const Composition& composition = step.composition;
    // The caret's place in the composition, as input methods send it; with it the control applies
    // even an event that commits nothing.
    QList<QInputMethodEvent::Attribute> attributes{
        {QInputMethodEvent::Cursor, int(composition.preedit.size()), 1, QVariant()}};
    // The flag decides and not the length, since a selection of length 0 still carries a position.
    if (composition.selects)
        attributes.append({QInputMethodEvent::Selection, composition.selectStart,
                           composition.selectLength, QVariant()});
    QInputMethodEvent event(composition.preedit, attributes);
    event.setCommitString(step.text, composition.replaceStart, composition.replaceLength);
    QApplication::sendEvent(keyTarget(form), &event);
}

void editAccessibly(MainWindow& form, const Event& step) {
    QAccessibleEditableTextInterface* console =
        QAccessible::queryAccessibleInterface(form.console())->editableTextInterface();
    // The document's character count includes the closing paragraph separator, so one less is the
    // last position text can go to.
    const int end = form.console()->document()->characterCount() - 1;
    // Both ends are kept within the text. With 30 characters, 5 back and a length of 8, the range
    // is 25 to 30; with only 3 characters, 5 back starts at 0.
    const int from = std::max(0, end - step.range.back);
    const int to = std::min(end, from + step.range.length);
    // Empty text means deletion, even of an empty range. Otherwise an empty range becomes an
    // insertion and any other a replacement, so each of the interface's three edits is exercised.
    if (step.text.isEmpty()) {
        console->deleteText(from, to);
    } else if (from == to) {
        console->insertText(from, step.text);
    } else {
        console->replaceText(from, to, step.text);
    }
}

// The window is shown before it is activated, as a hidden window cannot become active. Coming
// back, the console is given the focus explicitly, because activating a window does not settle
// which of its widgets has it.
void switchFocus(MainWindow& form, bool away) {
    QWidget& window = away ? static_cast<QWidget&>(otherWindow()) : form;
    window.show();
    windowtest::activate(window);
    if (!away) form.console()->setFocus();
}

// Turns a spot into view coordinates at the moment of the step, so the same spot follows the text
// and scrolling of that time.
QPoint pointOf(const MainWindow& form, const Spot& spot) {
    const QWidget* view = form.console()->viewport();
    const int right = view->width() - 1;
    const int bottom = view->height() - 1;
    // Thousandths of the last valid coordinate: in a view 401 pixels wide, 500 gives 500 * 400 /
    // 1000 = 200.
    if (spot.line < 0) return {spot.x * right / 1000, spot.y * bottom / 1000};
    const QTextDocument& document = *form.console()->document();
    const QTextBlock block =
        document.findBlockByNumber(std::max(0, document.blockCount() - 1 - spot.line));
    QTextCursor cursor(block);
    // A block's length includes its separator, so one less is the end of the line. For "12+3" the
    // length is 5, and column 9 becomes column 4.
    cursor.setPosition(block.position() + std::min(spot.x, block.length() - 1));
    const QPoint point = form.console()->cursorRect(cursor).center();
    // The line may be scrolled out of sight, which puts its rectangle outside the view; the point
    // then moves to the nearest edge.
    return {std::clamp(point.x(), 0, right), std::clamp(point.y(), 0, bottom)};
}

// The text qPrintable returns lives until the end of the full expression, long enough for the
// lookup.
QAction* item(MainWindow& form, const QString& name) {
    return menuItem(form, qPrintable(name));
}

} // namespace

QString describe(const Event& event) {
    // There is no default label, so a compiler with switch warnings on can point out an Action
    // added without its text here.
    switch (event.action) {
    case Action::KeyClick: return keyText(event);
    case Action::KeyPress: return QStringLiteral("press ") + keyName(event);
    case Action::KeyRepeat: return QStringLiteral("repeat ") + keyName(event);
    case Action::KeyRelease: return QStringLiteral("release ") + keyName(event);
    case Action::MouseClick: return QStringLiteral("click ") + mouseText(event);
    case Action::MouseDoubleClick: return QStringLiteral("double-click ") + mouseText(event);
    case Action::MousePress: return QStringLiteral("press ") + mouseText(event);
    case Action::MouseSecondPress: return QStringLiteral("second press ") + mouseText(event);
    case Action::MouseMove: return QStringLiteral("move to ") + spotText(event.spot);
    case Action::MouseRelease: return QStringLiteral("release ") + mouseText(event);
    case Action::MenuItem: return QStringLiteral("menu item ") + event.text;
    case Action::EditMenuItem: return QStringLiteral("Edit menu, item ") + event.text;
    case Action::Clipboard: return QStringLiteral("another program copies ") + visible(event.text);
    case Action::InputMethod:
        return QStringLiteral("input method commits ") + visible(event.text) +
               compositionText(event.composition);
    case Action::AccessibleEdit: return accessibleText(event);
    case Action::FocusAway: return QStringLiteral("another window takes the focus");
    case Action::FocusBack: return QStringLiteral("the main window takes the focus back");
    }
    return {};
}

// A new Generator for each call, so calls do not influence one another. The list still holds whole
// clicks; they must go through steps before perform can take them.
QList<Event> generate(std::uint32_t seed, int count) {
    return Generator(seed).events(count);
}

// Splits clicks into the single actions perform accepts and passes everything else through
// unchanged. Each part keeps the event's key, text, modifiers, button and spot.
QList<Event> steps(const Event& event) {
    if (event.action == Action::KeyClick)
        return {withAction(event, Action::KeyPress), withAction(event, Action::KeyRelease)};
    if (event.action == Action::MouseClick)
        return {withAction(event, Action::MousePress), withAction(event, Action::MouseRelease)};
    // The order Qt delivers for a double click: press, release, the double-click event in place of
    // the second press, then the second release.
    if (event.action == Action::MouseDoubleClick)
        return {withAction(event, Action::MousePress), withAction(event, Action::MouseRelease),
                withAction(event, Action::MouseSecondPress),
                withAction(event, Action::MouseRelease)};
    return {event};
}

// Carries out one step right away. Receiver and mouse point are worked out from the window's
// present state, so the effect of a step depends on those performed before it.
void perform(MainWindow& form, const Event& step) {
    QWidget* view = form.console()->viewport();
    switch (step.action) {
    case Action::KeyPress:
        QTest::sendKeyEvent(QTest::Press, keyTarget(form), step.key, step.text, step.modifiers);
        break;
    case Action::KeyRepeat: {
        // Built by hand because the last argument marks the press as auto-repeated, which
        // QTest::sendKeyEvent has no parameter for.
        QKeyEvent repeat(QEvent::KeyPress, step.key, step.modifiers, step.text, true);
        QApplication::sendEvent(keyTarget(form), &repeat);
        break;
    }
    case Action::KeyRelease:
        QTest::sendKeyEvent(QTest::Release, keyTarget(form), step.key, step.text, step.modifiers);
        break;
    case Action::MousePress:
        QTest::mousePress(view, step.button, step.modifiers, pointOf(form, step.spot));
        break;
    case Action::MouseSecondPress:
        // A double-click event takes the place of the second press. The first press and release
        // must have been performed before it, as steps and drag arrange.
        QTest::mouseDClick(view, step.button, step.modifiers, pointOf(form, step.spot));
        break;
    case Action::MouseMove: QTest::mouseMove(view, pointOf(form, step.spot)); break;
    case Action::MouseRelease:
        QTest::mouseRelease(view, step.button, step.modifiers, pointOf(form, step.spot));
        break;
    case Action::EditMenuItem:
        // Qt sends this signal just before a menu opens. Sending it here lets whatever the window
        // connects to it run first, as it would for a user opening the menu; trigger() then has no
        // effect on an item that was set disabled.
        Q_EMIT windowMenu(form, "Edit1")->aboutToShow();
        item(form, step.text)->trigger();
        break;
    case Action::MenuItem: item(form, step.text)->trigger(); break;
    case Action::Clipboard: QGuiApplication::clipboard()->setText(step.text); break;
    case Action::InputMethod: sendInputMethod(form, step); break;
    case Action::AccessibleEdit: editAccessibly(form, step); break;
    case Action::FocusAway: switchFocus(form, true); break;
    case Action::FocusBack: switchFocus(form, false); break;
    case Action::KeyClick:
    case Action::MouseClick:
    // qFatal ends the program, so an event that was not passed through steps cannot go unnoticed.
    case Action::MouseDoubleClick: qFatal("a click is performed as its steps");
    }
}

// Only the key counts, not action or modifiers, so press, repeat and release of Shift+Return all
// qualify, as does the keypad's Enter.
bool isEnterKey(const Event& event) {
    return event.key == Qt::Key_Return || event.key == Qt::Key_Enter;
}

// The answer holds for the present moment, so ask right before the step is performed. Keys and
// input method events depend on the active window as in keyTarget; all other actions count as
// reaching the console whichever window is active. A whole KeyClick would take the default branch
// too, so pass the single steps.
bool reachesConsole(const MainWindow& form, const Event& step) {
    switch (step.action) {
    case Action::KeyPress:
    case Action::KeyRepeat:
    case Action::KeyRelease:
    case Action::InputMethod: return form.isActiveWindow();
    default: return true;
    }
}

} // namespace soak
