// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The number-format dialog's controls, found as automation finds them: by their object names.

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace formatdialog {

// Searches all descendants for a child that has both this object name and this type. A miss ends
// the whole test program through qFatal(), so callers use the result without a null check. The
// control comes back non-const even from a const dialog, which lets tests drive it.
template <typename Control> Control* control(const QWidget& dialog, const char* name) {
    auto* found = dialog.findChild<Control*>(QLatin1String(name));
    if (!found) qFatal("the number-format dialog has no %s", name);
    return found;
}

inline QFrame* frame(const QWidget& dialog) {
    return control<QFrame>(dialog, "Bevel1");
}
// Labels and lists are numbered alike: 1 is the format, 2 the precision and 3 the digits.
inline QLabel* formatLabel(const QWidget& dialog) {
    return control<QLabel>(dialog, "Label1");
}
inline QLabel* precisionLabel(const QWidget& dialog) {
    return control<QLabel>(dialog, "Label2");
}
inline QLabel* digitsLabel(const QWidget& dialog) {
    return control<QLabel>(dialog, "Label3");
}
inline QComboBox* formatList(const QWidget& dialog) {
    return control<QComboBox>(dialog, "ComboBox1");
}
inline QComboBox* precisionList(const QWidget& dialog) {
    return control<QComboBox>(dialog, "ComboBox2");
}
inline QComboBox* digitsList(const QWidget& dialog) {
    return control<QComboBox>(dialog, "ComboBox3");
}
// Button1 to Button3 are Ok, Cancel and Default, from left to right.
inline QPushButton* okButton(const QWidget& dialog) {
    return control<QPushButton>(dialog, "Button1");
}
inline QPushButton* cancelButton(const QWidget& dialog) {
    return control<QPushButton>(dialog, "Button2");
}
inline QPushButton* defaultButton(const QWidget& dialog) {
    return control<QPushButton>(dialog, "Button3");
}

} // namespace formatdialog
