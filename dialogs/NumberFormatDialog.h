// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The number-format dialog: picks the float format, precision and digits of shown values.
// Created once and kept hidden between openings; list positions equal the setting values.

#include "format/DisplaySettings.h"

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
    explicit NumberFormatDialog(DisplaySettings& settings, QWidget* parent = nullptr);

    // Selects the three list positions as the program does: no rule runs, nothing is stored.
    void selectPositions(int format, int precision, int digits);

    // The system's default beep; replaceable so that tests can count beeps.
    std::function<void()> beep;

    QFrame* frame;
    QLabel* formatLabel;
    QLabel* precisionLabel;
    QLabel* digitsLabel;
    QComboBox* formatList;
    QComboBox* precisionList;
    QComboBox* digitsList;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* defaultButton;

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

    DisplaySettings& m_settings;
    bool m_fontsApplied = false;
};

} // namespace calcorella
