// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/TextOrderLayout.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <vector>

// Qt 6.4 offers no public way to lay a paragraph out without the bidirectional algorithm; its
// text engine keeps the embedding level of every run, which is set to the base level here.
#include <QtGui/private/qtextengine_p.h>

namespace calcorella {

namespace {

// Only text from the Hebrew block upwards can hold right-to-left runs or direction marks.
bool mayReorder(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x0590; });
}

struct LineShape {
    qreal width;
    QPointF position;
    bool leadingIncluded;
};

// Lays the block out again with every run at the base level, its lines as wide and where they
// were. The engine keeps that only with its cache on; without it, drawing would run the
// bidirectional algorithm again.
void layOutInTextOrder(const QTextBlock& block) {
    QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0 || !mayReorder(block.text())) return;
    QTextEngine* engine = layout->engine();
    engine->itemize();
    if (!engine->layoutData->hasBidi) return;

    std::vector<LineShape> lines;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        lines.push_back({line.width(), line.position(), line.leadingIncluded()});
    }
    layout->setCacheEnabled(true);
    layout->beginLayout();
    for (QScriptItem& item : engine->layoutData->items) item.analysis.bidiLevel = 0;
    engine->layoutData->hasBidi = false;
    LineShape shape = lines.front();
    for (std::size_t i = 0;; ++i) {
        QTextLine line = layout->createLine();
        if (!line.isValid()) break;
        if (i < lines.size()) shape = lines[i];
        line.setLeadingIncluded(shape.leadingIncluded);
        line.setLineWidth(shape.width);
        line.setPosition(shape.position);
        shape.position.ry() += line.height();
    }
    layout->endLayout();
}

} // namespace

TextOrderLayout::TextOrderLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

QRectF TextOrderLayout::blockBoundingRect(const QTextBlock& block) const {
    const QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block);
    layOutInTextOrder(block);
    return rect;
}

void TextOrderLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    const QTextBlock last = document()->findBlock(from + charsAdded);
    for (QTextBlock block = document()->findBlock(from); block.isValid(); block = block.next()) {
        layOutInTextOrder(block);
        if (block == last) break;
    }
}

TextOrderDocument::TextOrderDocument(QPlainTextEdit& console) {
    auto* document = new QTextDocument(&console);
    document->setDocumentLayout(new TextOrderLayout(document));
    console.setDocument(document);
}

} // namespace calcorella
