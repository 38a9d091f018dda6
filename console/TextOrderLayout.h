// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every console line is drawn strictly left to right, in the order of its text. The
// bidirectional algorithm would turn runs of Arabic-Indic digits (class AN) around the operators
// between them, and a pasted direction mark (a right-to-left override) would turn the program's
// own text around it; a calculator may not show a number that reads otherwise than it is
// written. The text itself stays as it is: its lengths, offsets and columns are untouched.

#include <QPlainTextDocumentLayout>

class QPlainTextEdit;

namespace calcorella {

class TextOrderLayout : public QPlainTextDocumentLayout {
    Q_OBJECT

public:
    explicit TextOrderLayout(QTextDocument* document);

    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
};

// Gives the console a document of its own, laid out in text order; made before anything watches
// the console's document.
class TextOrderDocument {
public:
    explicit TextOrderDocument(QPlainTextEdit& console);
};

} // namespace calcorella
