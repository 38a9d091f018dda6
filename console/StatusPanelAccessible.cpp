// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/StatusPanelAccessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QStatusBar>
#include <array>

namespace calcorella {

namespace {

struct Meaning {
    const char* panel;
    const char* spoken;
};

constexpr std::array<Meaning, 6> Meanings{{{"Panel0", "Input length"},
                                           {"Panel1", "Selection start"},
                                           {"Panel2", "Selection length"},
                                           {"Panel3", "Caret column"},
                                           {"Panel4", "Caret line"},
                                           {"Panel5", "Maker"}}};

class StatusPanelAccessible : public QAccessibleWidget {
public:
    StatusPanelAccessible(QLabel* panel, const char* meaning)
        : QAccessibleWidget(panel, QAccessible::StaticText), m_meaning(meaning) {}

    // The panel's value is what follows its short label's colon.
    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Name) return QAccessibleWidget::text(type);
        const QString shown = static_cast<QLabel*>(widget())->text();
        return m_meaning + QStringLiteral(": ") + shown.mid(shown.indexOf(u':') + 1).trimmed();
    }

private:
    QString m_meaning;
};

QAccessibleInterface* statusPanelFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel") || !qobject_cast<QStatusBar*>(object->parent()))
        return nullptr;
    for (const Meaning& meaning : Meanings) {
        if (object->objectName() == QLatin1String(meaning.panel))
            return new StatusPanelAccessible(static_cast<QLabel*>(object), meaning.spoken);
    }
    return nullptr;
}

} // namespace

void installStatusPanelAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(statusPanelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace calcorella
