// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The console's undo: one level over the user's own edits. A second undo with no edit between
// redoes what the first undid, and whatever the program writes can never be undone and leaves
// nothing to undo. Built on the document's own undo stack, which is emptied by every program
// write and of which only the top entry is ever used.

class QPlainTextEdit;

namespace calcorella {

class OneLevelUndo {
public:
    explicit OneLevelUndo(QPlainTextEdit& console);
    OneLevelUndo(const OneLevelUndo&) = delete;
    OneLevelUndo& operator=(const OneLevelUndo&) = delete;

    // Runs write, a change made by the program rather than the user.
    template <typename Write> void programWrite(Write&& write) {
        const Suspended suspended(*this);
        write();
    }

    // Undoes the user's last edit, or redoes it when the last step was this undo.
    void undo();

private:
    class Suspended {
    public:
        explicit Suspended(OneLevelUndo& undo);
        ~Suspended();
        Suspended(const Suspended&) = delete;
        Suspended& operator=(const Suspended&) = delete;

    private:
        OneLevelUndo& m_undo;
    };

    void contentsChanged();

    QPlainTextEdit& m_console;
    bool m_undone = false;    // the last change was an undo, so the next undo redoes
    bool m_replaying = false; // an undo or redo is changing the text
};

} // namespace calcorella
