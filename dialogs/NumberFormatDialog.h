// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The number-format dialog: picks the float format, precision and digits of shown values.
// Created once and kept hidden between openings; list positions equal the setting values.

#include "format/DisplaySettings.h"

#include <QApplication>
#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace calcorella {

class NumberFormatDialog : public QDialog {
    Q_OBJECT

public:
    // beep: the system's default beep, or what a test counts in its place.
    explicit NumberFormatDialog(DisplaySettings& settings, QWidget* parent = nullptr,
                                std::function<void()> beep = &QApplication::beep);

    // Selects the three list positions as the program does: no rule runs, nothing is stored.
    void selectPositions(int format, int precision, int digits);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFonts();
    void centreOverParent();
    std::array<QLabel*, 3> labels() const;
    std::array<QComboBox*, 3> lists() const;
    void speak(QWidget* control, const QString& note);
    void speakValue(QComboBox* list);
    void fillLists();
    void formatChosen();
    void digitsChosen();
    void storeChoice();
    void restoreDefaults();

    std::function<void()> m_beep;
    QFrame* m_frame;
    QLabel* m_formatLabel;
    QLabel* m_precisionLabel;
    QLabel* m_digitsLabel;
    QComboBox* m_formatList;
    QComboBox* m_precisionList;
    QComboBox* m_digitsList;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QPushButton* m_defaultButton;
    DisplaySettings& m_settings;
    bool m_fontsApplied = false;
};

} // namespace calcorella
