// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Collects the warnings of the settings store's category ("calcorella.settings") for as long as
// it lives; every message still goes on to the handler that was there before.

#include <QByteArrayView>
#include <QMessageLogContext>
#include <QStringList>

class SettingsWarnings {
public:
    SettingsWarnings() : m_previous(qInstallMessageHandler(handle)) { s_current = this; }
    ~SettingsWarnings() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    SettingsWarnings(const SettingsWarnings&) = delete;
    SettingsWarnings& operator=(const SettingsWarnings&) = delete;

    const QStringList& messages() const { return m_messages; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg && QByteArrayView(context.category) == "calcorella.settings")
            s_current->m_messages << message;
        s_current->m_previous(type, context, message);
    }

    inline static SettingsWarnings* s_current = nullptr;
    QtMessageHandler m_previous;
    QStringList m_messages;
};
