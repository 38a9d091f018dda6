// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AboutBoxAccessible.h"

#include "dialogs/AboutBox.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace calcorella {

namespace {

// Presents the About box to assistive technology as a dialog and its web label as a link. The
// factory below chooses the interface by class, parent and object name; a press on the link then
// goes straight to the box's openWebPage, without a simulated mouse click.
class WebLinkAccessible : public QAccessibleWidget {
public:
    WebLinkAccessible(QLabel* link, AboutBox* box)
        : QAccessibleWidget(link, QAccessible::Link), m_box(box) {}

    QString text(QAccessible::Text type) const override {
        // The label's line break becomes a space in a copy, so the name reads as one phrase.
        if (type == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text().replace(u'\n', u' ');
        return QAccessibleWidget::text(type);
    }

    QStringList actionNames() const override {
        // The inherited actions stay on offer, and doAction passes them on to the base class.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) return m_box->openWebPage();
        QAccessibleWidget::doAction(actionName);
    }

private:
    AboutBox* m_box;
};

} // namespace

QAccessibleInterface* aboutBoxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(AboutBox::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<AboutBox*>(object), QAccessible::Dialog);
    // The link is the label that automation knows as Label2.
    auto* box = qobject_cast<AboutBox*>(object->parent());
    // The box's other labels fail the name test and keep Qt's default interface.
    if (className != QLatin1String("QLabel") || !box || object->objectName() != u"Label2")
        return nullptr;
    return new WebLinkAccessible(static_cast<QLabel*>(object), box);
}

} // namespace calcorella
