// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one check that every change the user makes to the console's text passes, whatever the
// channel (keys, input methods, the clipboard, menu commands, accessibility clients): the
// history and the prompt never change, and nothing changes while the line Enter opened still
// waits for its prompt. The read-only flag stays the keys' and the commands' own rule, as the
// caret's place decides for typed keys; an input method's commit and an accessibility client's
// edit say where they write, so their place alone decides. The program's own writes (the
// answer, the prompt, the recall) do not pass here.

class QPlainTextEdit;

namespace calcorella {

// The most characters one paste, input-method commit or accessibility insertion may bring into
// the input: a line longer than the engine's limit is only ever answered with the too-long
// message, and a far longer one makes every keystroke on it slow.
inline constexpr int MaxInsertedInput = 4096;

class ConsoleGate {
public:
    explicit ConsoleGate(const QPlainTextEdit& console) : m_console(console) {}

    // Offset of the first input character; -1 while the console takes no input at all.
    int inputStart() const;

    // Whether the user may replace the characters from..to (to excluded) with other text.
    bool allows(int from, int to) const;

    // Whether the line break of an Enter may go in at the caret: the answer is complete and the
    // caret stands at the very end, where it opens the line for the next prompt.
    bool opensLine() const;

private:
    const QPlainTextEdit& m_console;
};

} // namespace calcorella
