// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/StatusPanelAccessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QStatusBar>

namespace calcorella {

namespace {

// Builds a status bar label's spoken name from its current text at each request, so nothing stored
// here can go stale. The factory below picks the labels, and requests for other kinds of text go
// to Qt's own widget interface.
class StatusPanelAccessible : public QAccessibleWidget {
public:
    explicit StatusPanelAccessible(QLabel* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText) {}

    // The panel's meaning, then its value: what follows its short label's colon.
    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Name) return QAccessibleWidget::text(type);
        const auto* panel = static_cast<QLabel*>(widget());
        const QString shown = panel->text();
        // In " L: 3" the colon is at 2, so mid(3) trims to "3"; without a colon indexOf gives -1
        // and the whole text stays.
        return panel->accessibleName() + QStringLiteral(": ") +
               shown.mid(shown.indexOf(u':') + 1).trimmed();
    }
};

} // namespace

QAccessibleInterface* statusPanelAccessible(const QString& className, QObject* object) {
    // A label without a status bar as its direct parent gets nullptr, which leaves it to Qt's
    // other factories.
    if (className != QLatin1String("QLabel") || !qobject_cast<QStatusBar*>(object->parent()))
        return nullptr;
    return new StatusPanelAccessible(static_cast<QLabel*>(object));
}

} // namespace calcorella
