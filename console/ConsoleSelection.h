// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The console's selection as the editing rules handle it: a start offset and a length, the
// caret standing at the end of the selection.

class QPlainTextEdit;

namespace calcorella {

// Leaves an empty selection, the caret, at offset.
void setSelectionStart(QPlainTextEdit& console, int offset);

// Keeps the start and selects length characters from it; scrolls the caret into view.
void setSelectionLength(QPlainTextEdit& console, int length);

} // namespace calcorella
