// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/OneLevelUndo.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace calcorella {

// Makes the document's undo stack act as a toggle: undo() takes back the last recorded step, and
// the next call restores it unless an edit or a Suspended scope came between.
OneLevelUndo::OneLevelUndo(QPlainTextEdit& console) : m_console(console) {
    QObject::connect(console.document(), &QTextDocument::contentsChange, &console,
                     [this] { contentsChanged(); });
}

void OneLevelUndo::contentsChanged() {
    // A fresh edit after an undo makes the next undo() take back that edit.
    if (!m_replaying) m_undone = false;
}

void OneLevelUndo::undo() {
    QTextDocument& document = *m_console.document();
    const bool redo = m_undone && document.isRedoAvailable();
    if (!redo && !document.isUndoAvailable()) return;
    m_replaying = true;
    if (redo) {
        m_console.redo();
    } else {
        m_console.undo();
    }
    m_replaying = false;
    // Undo, redo, undo: repeated calls alternate.
    m_undone = !redo;
}

// Switching the document's undo off empties its stacks, and nothing is recorded meanwhile.
OneLevelUndo::Suspended::Suspended(OneLevelUndo& undo) : m_undo(undo) {
    m_undo.m_console.document()->setUndoRedoEnabled(false);
}

OneLevelUndo::Suspended::~Suspended() {
    m_undo.m_console.document()->setUndoRedoEnabled(true);
    // The emptied stacks hold no undone step to restore.
    m_undo.m_undone = false;
}

} // namespace calcorella
