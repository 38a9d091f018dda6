// SPDX-License-Identifier: GPL-3.0-or-later
// The registry's values handed over as the settings key that start-up and close work with, and
// back: each value keeps its name, type and content, and values of other types stay unreadable.

#include "settings/RegistrySettingsStore.h"

#include <QTest>

using namespace calcorella;

Q_DECLARE_METATYPE(calcorella::RegistryValue)

namespace {

RegistryValue value(std::u16string name, RegistryType type, std::u16string text,
                    std::int32_t integer) {
    return {std::move(name), type, std::move(text), integer};
}

} // namespace

class RegistrySettingsKeyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valueCrossesOver_data();
    void valueCrossesOver();
    void keepsTheRegistrysOrder();
};

void RegistrySettingsKeyTest::valueCrossesOver_data() {
    QTest::addColumn<RegistryValue>("stored");
    QTest::addColumn<QVariant>("asString");
    QTest::addColumn<QVariant>("asInteger");
    QTest::newRow("string") << value(u"FontName", RegistryType::String, u"Consolas", 0)
                            << QVariant("Consolas") << QVariant();
    QTest::newRow("empty string") << value(u"FontName", RegistryType::String, u"", 0)
                                  << QVariant("") << QVariant();
    QTest::newRow("beyond the basic plane")
        << value(u"FontName", RegistryType::String, u"\U0001D4D2 \u06F4", 0)
        << QVariant(QStringLiteral("\U0001D4D2 \u06F4")) << QVariant();
    QTest::newRow("integer") << value(u"Color", RegistryType::Integer, u"", 0x305040) << QVariant()
                             << QVariant(0x305040);
    QTest::newRow("lowest integer")
        << value(u"FontColor", RegistryType::Integer, u"", -2147483647 - 1) << QVariant()
        << QVariant(-2147483647 - 1);
    QTest::newRow("other type") << value(u"FontStyle", RegistryType::Other, u"", 0) << QVariant()
                                << QVariant();
}

// Each value reads only as its own type, and comes back to the registry unchanged.
void RegistrySettingsKeyTest::valueCrossesOver() {
    QFETCH(RegistryValue, stored);
    QFETCH(QVariant, asString);
    QFETCH(QVariant, asInteger);
    const SettingsKey key = settingsKeyFromRegistry({stored});
    const QString name = QString::fromStdU16String(stored.name);
    const std::optional<QString> text = key.readString(name);
    QCOMPARE(text.has_value(), asString.isValid());
    if (text) QCOMPARE(*text, asString.toString());
    const std::optional<qint32> integer = key.readInteger(name);
    QCOMPARE(integer.has_value(), asInteger.isValid());
    if (integer) QCOMPARE(*integer, asInteger.toInt());
    QVERIFY(registryValuesFromSettingsKey(key) == RegistryValues{stored});
}

// Close rewrites the key it opened; the eight values and those it does not know keep their order.
void RegistrySettingsKeyTest::keepsTheRegistrysOrder() {
    const RegistryValues stored{value(u"E", RegistryType::Integer, u"", 1),
                                value(u"Old", RegistryType::Other, u"", 0),
                                value(u"Version", RegistryType::String, u"2", 0)};
    SettingsKey key = settingsKeyFromRegistry(stored);
    key.writeInteger(QStringLiteral("e"), 0);
    key.writeString(QStringLiteral("FontName"), QStringLiteral("Courier"));
    const RegistryValues expected{value(u"e", RegistryType::Integer, u"", 0),
                                  value(u"Old", RegistryType::Other, u"", 0),
                                  value(u"Version", RegistryType::String, u"2", 0),
                                  value(u"FontName", RegistryType::String, u"Courier", 0)};
    QVERIFY(registryValuesFromSettingsKey(key) == expected);
}

QTEST_GUILESS_MAIN(RegistrySettingsKeyTest)
#include "RegistrySettingsKeyTest.moc"
