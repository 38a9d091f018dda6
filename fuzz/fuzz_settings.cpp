// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the settings file. Whatever the bytes, the outcome is the defaults or the
// defaults with a prefix of the stored values read over them, in the fixed reading order; and
// writing the file again loses none of its lines that hold no value.

#include "settings/ColorRef.h"
#include "settings/SettingsFile.h"
#include "settings/StoredSettings.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using namespace calcorella;

void require(bool condition) {
    if (!condition) std::abort();
}

// How many of the values from "E" to "FontColor", in the reading order, are there with their type
// before the first that is not. The order is written out here rather than taken from the reader
// because it is the contract: a missing or mistyped value keeps those before it and drops those
// after it.
int readablePrefix(const SettingsKey& key) {
    if (!key.readInteger(u"E")) return 0;
    if (!key.readInteger(u"Numeral")) return 1;
    if (!key.readInteger(u"Color")) return 2;
    if (!key.readString(u"FontName")) return 3;
    if (!key.readInteger(u"FontSize")) return 4;
    if (!key.readInteger(u"FontColor")) return 5;
    return 6;
}

void checkPrefixApplied(const SettingsKey& key) {
    StoredSettings defaults;
    defaults.look.background = colorFromRef(0x305040);
    defaults.look.text = colorFromRef(0xF0F0F0);
    StoredSettings read = defaults;
    readStoredValues(key, read);

    const int prefix = readablePrefix(key);
    require(static_cast<int>(read.ExpSymbol) ==
            (prefix >= 1 ? *key.readInteger(u"E") : static_cast<int>(defaults.ExpSymbol)));
    require(static_cast<int>(read.NumeralStyle) ==
            (prefix >= 2 ? *key.readInteger(u"Numeral") : static_cast<int>(defaults.NumeralStyle)));
    require(read.look.background ==
            (prefix >= 3 ? colorFromRef(*key.readInteger(u"Color")) : defaults.look.background));
    require(read.look.text ==
            (prefix >= 6 ? colorFromRef(*key.readInteger(u"FontColor")) : defaults.look.text));
}

std::vector<QByteArray> keptLines(const SettingsDocument& document) {
    std::vector<QByteArray> lines;
    for (const SettingsLine& line : document.lines)
        if (line.kind != LineKind::Value) lines.push_back(line.bytes);
    return lines;
}

// A file that was read writes back, with the key it holds, to the very same bytes (a last line
// gets its line feed): every line where it stood. They read as the same key, with every line
// that is not a value kept byte for byte, and write again unchanged. A rewrite over the size
// limit is not written (the store moves the file aside instead).
void checkRewrite(QByteArrayView input, const SettingsDocument& document) {
    const QByteArray bytes = rewriteSettings(document, document.key);
    require(bytes == (input.endsWith('\n') ? input.toByteArray() : input.toByteArray() + '\n'));
    if (bytes.size() > MaxSettingsFileBytes) return;
    const std::optional<SettingsDocument> again = parseSettingsDocument(bytes);
    require(again.has_value());
    require(serializeSettings(again->key) == serializeSettings(document.key));
    require(keptLines(*again) == keptLines(document));
    require(rewriteSettings(*again, again->key) == bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char* argv[] = {name, nullptr};
    static const bool platform = qputenv("QT_QPA_PLATFORM", CALCORELLA_HEADLESS_PLATFORM);
    static QGuiApplication app(argc, argv);
    (void)platform;

    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto document = parseSettingsDocument(input);
    if (!document) return 0;
    checkRewrite(input, *document);
    if (isCurrentVersion(document->key)) checkPrefixApplied(document->key);
    return 0;
}
