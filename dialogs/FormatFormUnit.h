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

class TFormatForm : public QDialog {
    Q_OBJECT

public:
    explicit TFormatForm(calcorella::DisplaySettings& settings, QWidget* parent = nullptr);

    // Selects the three list positions as the program does: no rule runs, nothing is stored.
    void selectPositions(int format, int precision, int digits);

    // The system's default beep; replaceable so that tests can count beeps.
    std::function<void()> beep;

    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QComboBox* ComboBox3;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyFonts();
    void centreOverParent();
    std::array<QLabel*, 3> labels() const;
    void FormCreate();
    void ComboBox1Change();
    void ComboBox3Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    calcorella::DisplaySettings& m_settings;
    bool m_fontsApplied = false;
};
