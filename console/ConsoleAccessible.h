// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers and automation tools see of the console: the whole text to read, the
// caret and the selection to follow and set, and editing that goes through the console's gate
// like every other edit, so that it can change the input behind the last prompt and nothing else.

#include <QAccessibleWidget>

namespace calcorella {

class ConsoleEdit;

// The accessibility factory of the consoles: each gets a ConsoleAccessible.
QAccessibleInterface* consoleAccessible(const QString& className, QObject* object);

class ConsoleAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit ConsoleAccessible(ConsoleEdit* console);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    // Reading.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Editing.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    ConsoleEdit* console() const;
    int clamped(int offset) const;
};

} // namespace calcorella
