// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/FormatFormUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <array>

namespace {

constexpr auto DefaultFormat = calcorella::FloatFormatKind::General;
using calcorella::DefaultDigits;
using calcorella::DefaultPrecision;
using calcorella::MaxDigits;
using calcorella::MaxListedPrecision;

// Per format position: the digits a pick of the format selects, which are also the most digits
// the format accepts.
constexpr std::array<int, 4> FormatDigits{22, 4, 15, 15};

QFont dialogFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    return font;
}

// The labels' designed places, in the order Label1, Label2, Label3.
constexpr std::array<QRect, 3> LabelDesigns{QRect(36, 23, 38, 13), QRect(28, 53, 46, 13),
                                            QRect(44, 83, 30, 13)};

// Keeps the label's right edge where it was designed, widening it to the left when the
// fallback font needs more room than the design allowed.
void placeRightAligned(QLabel* label, const QRect& design) {
    const int width = std::max(design.width(), label->sizeHint().width());
    label->setGeometry(design.right() + 1 - width, design.top(), width, design.height());
}

template <typename Control> Control* makeControl(QWidget* parent, const char* name) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

TFormatForm::TFormatForm(calcorella::DisplaySettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      beep(&QApplication::beep), Bevel1(makeControl<QFrame>(this, "Bevel1")),
      Label1(makeControl<QLabel>(this, "Label1")), Label2(makeControl<QLabel>(this, "Label2")),
      Label3(makeControl<QLabel>(this, "Label3")),
      ComboBox1(makeControl<QComboBox>(this, "ComboBox1")),
      ComboBox2(makeControl<QComboBox>(this, "ComboBox2")),
      ComboBox3(makeControl<QComboBox>(this, "ComboBox3")),
      Button1(makeControl<QPushButton>(this, "Button1")),
      Button2(makeControl<QPushButton>(this, "Button2")),
      Button3(makeControl<QPushButton>(this, "Button3")), m_settings(settings) {
    setObjectName(QStringLiteral("FormatForm"));
    setWindowTitle(QStringLiteral("Format of Floting-Point Numbers"));
    setFixedSize(250, 173);

    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 234, 114);

    Label1->setText(QStringLiteral("Format:"));
    Label2->setText(QStringLiteral("Precision:"));
    Label3->setText(QStringLiteral("Digits:"));
    for (std::size_t i = 0; i < labels().size(); ++i) {
        labels()[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels()[i]->setGeometry(LabelDesigns[i]);
    }

    int top = 18;
    for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox3}) {
        list->setGeometry(80, top, 145, 24);
        top += 30;
    }
    ComboBox1->addItems({QStringLiteral("General"), QStringLiteral("Exponent"),
                         QStringLiteral("Fixed"), QStringLiteral("Number")});

    int left = 8;
    for (QPushButton* button : {Button1, Button2, Button3}) {
        button->setGeometry(left, 128, 75, 25);
        button->setAutoDefault(false);
        button->setDefault(false);
        left += 80;
    }
    Button1->setText(QStringLiteral("Ok"));
    Button2->setText(QStringLiteral("Cancel"));
    Button3->setText(QStringLiteral("Default"));

    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, ComboBox3);
    setTabOrder(ComboBox3, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);

    connect(ComboBox1, &QComboBox::activated, this, &TFormatForm::ComboBox1Change);
    connect(ComboBox3, &QComboBox::activated, this, &TFormatForm::ComboBox3Change);
    connect(Button1, &QPushButton::clicked, this, &TFormatForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormatForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFormatForm::Button3Click);

    FormCreate();
    selectPositions(static_cast<int>(m_settings.FloatFormat), m_settings.FloatPrecision,
                    m_settings.FloatDigits);
}

// The program creates the dialog at start-up, long before anyone opens it, so the work that
// needs the font database -- the fonts and the labels' widths in them -- waits until the dialog
// is first shown. (Polishing comes too early: showing the main window polishes the dialog too.)
void TFormatForm::showEvent(QShowEvent* event) {
    if (!m_fontsApplied) applyFonts();
    m_fontsApplied = true;
    centreOverParent();
    QDialog::showEvent(event);
}

// The dialog's own guess of a window frame it has never had put the first opening off centre;
// centring the client areas on each other places every opening alike.
void TFormatForm::centreOverParent() {
    if (const QWidget* owner = parentWidget())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        owner->window()->geometry()));
}

// No button answers Esc (nor Enter): the dialog closes by its buttons and its close box only.
void TFormatForm::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormatForm::applyFonts() {
    setFont(dialogFont(11));
    for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox3}) list->setFont(dialogFont(13));
    for (std::size_t i = 0; i < labels().size(); ++i)
        placeRightAligned(labels()[i], LabelDesigns[i]);
}

std::array<QLabel*, 3> TFormatForm::labels() const {
    return {Label1, Label2, Label3};
}

void TFormatForm::selectPositions(int format, int precision, int digits) {
    // Out-of-range positions would leave a list empty, and Ok would then store -1.
    ComboBox1->setCurrentIndex(std::clamp(format, 0, ComboBox1->count() - 1));
    ComboBox2->setCurrentIndex(std::clamp(precision, 0, ComboBox2->count() - 1));
    ComboBox3->setCurrentIndex(std::clamp(digits, 0, ComboBox3->count() - 1));
}

void TFormatForm::FormCreate() {
    for (int precision = 0; precision <= MaxListedPrecision; ++precision) {
        ComboBox2->addItem(QString::number(precision));
    }
    for (int digits = 0; digits <= MaxDigits; ++digits) {
        ComboBox3->addItem(QString::number(digits));
    }
}

void TFormatForm::ComboBox1Change() {
    ComboBox2->setCurrentIndex(DefaultPrecision);
    ComboBox3->setCurrentIndex(FormatDigits.at(ComboBox1->currentIndex()));
}

void TFormatForm::ComboBox3Change() {
    const int limit = FormatDigits.at(ComboBox1->currentIndex());
    if (ComboBox3->currentIndex() <= limit) return;
    ComboBox3->setCurrentIndex(limit);
    if (beep) beep();
}

void TFormatForm::Button1Click() {
    m_settings.FloatFormat = static_cast<calcorella::FloatFormatKind>(ComboBox1->currentIndex());
    m_settings.FloatPrecision = ComboBox2->currentIndex();
    m_settings.FloatDigits = ComboBox3->currentIndex();
    accept();
}

void TFormatForm::Button2Click() {
    reject();
}

void TFormatForm::Button3Click() {
    selectPositions(static_cast<int>(DefaultFormat), DefaultPrecision, DefaultDigits);
    m_settings.FloatFormat = DefaultFormat;
    m_settings.FloatPrecision = DefaultPrecision;
    m_settings.FloatDigits = DefaultDigits;
}
