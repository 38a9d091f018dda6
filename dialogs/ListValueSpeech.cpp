// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ListValueSpeech.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QEvent>

namespace calcorella {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void sayValueChanges(QComboBox&) {}

#else

namespace {

// Only a key on the closed list counts: after a pick in the open popup, the list takes the focus
// back and is read as it is, so a focused entry would keep the screen reader in the closed popup.
class KeyedChanges : public QObject {
public:
    explicit KeyedChanges(QComboBox& list) : QObject(&list), m_list(list) {
        list.installEventFilter(this);
        connect(&list, &QComboBox::currentIndexChanged, this, &KeyedChanges::changed);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) m_keyed = true;
        if (event->type() == QEvent::KeyRelease || event->type() == QEvent::FocusIn ||
            event->type() == QEvent::FocusOut)
            m_keyed = false;
        return QObject::eventFilter(watched, event);
    }

private:
    void changed(int index) {
        if (!m_keyed || !QAccessible::isActive()) return;
        QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(m_list.view());
        if (QAccessibleInterface* entry = popup ? popup->child(index) : nullptr) {
            QAccessibleEvent focused(entry, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
    }

    QComboBox& m_list;
    bool m_keyed = false;
};

} // namespace

void sayValueChanges(QComboBox& list) {
    new KeyedChanges(list);
}

#endif

} // namespace calcorella
