// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/NumberFormatDialog.h"

#include "dialogs/Announcement.h"
#include "dialogs/ListValueSpeech.h"
#include "dialogs/ScreenFit.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <array>

namespace calcorella {

namespace {

constexpr auto DefaultFormat = FloatFormatKind::General;

// Per format position: the digits a pick of the format selects, which are also the most digits
// the format accepts.
constexpr std::array<int, 4> FormatDigits{22, 4, 15, 15};

QFont dialogFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    return font;
}

// The labels' places in the dialog, in the order m_formatLabel, m_precisionLabel, m_digitsLabel.
constexpr std::array<QRect, 3> LabelPlaces{QRect(36, 23, 38, 13), QRect(28, 53, 46, 13),
                                           QRect(44, 83, 30, 13)};

// Keeps the label's right edge at its place, widening it to the left when the fallback font
// needs more room than the place has.
void placeRightAligned(QLabel* label, const QRect& place) {
    const int width = std::max(place.width(), label->sizeHint().width());
    label->setGeometry(place.right() + 1 - width, place.top(), width, place.height());
}

template <typename Control> Control* makeControl(QWidget* parent, const char* name) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

NumberFormatDialog::NumberFormatDialog(DisplaySettings& settings, QWidget* parent,
                                       std::function<void()> beep)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_beep(std::move(beep)), m_frame(makeControl<QFrame>(this, "Bevel1")),
      m_formatLabel(makeControl<QLabel>(this, "Label1")),
      m_precisionLabel(makeControl<QLabel>(this, "Label2")),
      m_digitsLabel(makeControl<QLabel>(this, "Label3")),
      m_formatList(makeControl<QComboBox>(this, "ComboBox1")),
      m_precisionList(makeControl<QComboBox>(this, "ComboBox2")),
      m_digitsList(makeControl<QComboBox>(this, "ComboBox3")),
      m_okButton(makeControl<QPushButton>(this, "Button1")),
      m_cancelButton(makeControl<QPushButton>(this, "Button2")),
      m_defaultButton(makeControl<QPushButton>(this, "Button3")), m_settings(settings) {
    setObjectName(QStringLiteral("FormatForm"));
    setWindowTitle(QStringLiteral("Format of Floting-Point Numbers"));
    setFixedSize(250, 173);

    m_frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_frame->setGeometry(8, 8, 234, 114);

    m_formatLabel->setText(QStringLiteral("Format:"));
    m_precisionLabel->setText(QStringLiteral("Precision:"));
    m_digitsLabel->setText(QStringLiteral("Digits:"));
    // Each label names its list, for screen readers too.
    for (std::size_t i = 0; i < labels().size(); ++i) {
        labels()[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels()[i]->setGeometry(LabelPlaces[i]);
        labels()[i]->setBuddy(lists()[i]);
    }

    int top = 18;
    for (QComboBox* list : {m_formatList, m_precisionList, m_digitsList}) {
        list->setGeometry(80, top, 145, 24);
        top += 30;
    }
    m_formatList->addItems({QStringLiteral("General"), QStringLiteral("Exponent"),
                            QStringLiteral("Fixed"), QStringLiteral("Number")});

    int left = 8;
    for (QPushButton* button : {m_okButton, m_cancelButton, m_defaultButton}) {
        button->setGeometry(left, 128, 75, 25);
        button->setAutoDefault(false);
        button->setDefault(false);
        left += 80;
    }
    m_okButton->setText(QStringLiteral("Ok"));
    m_cancelButton->setText(QStringLiteral("Cancel"));
    m_defaultButton->setText(QStringLiteral("Default"));

    setTabOrder(m_formatList, m_precisionList);
    setTabOrder(m_precisionList, m_digitsList);
    setTabOrder(m_digitsList, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_defaultButton);

    connect(m_formatList, &QComboBox::activated, this, &NumberFormatDialog::formatChosen);
    connect(m_precisionList, &QComboBox::activated, this, [this] { speakValue(m_precisionList); });
    connect(m_digitsList, &QComboBox::activated, this, &NumberFormatDialog::digitsChosen);
    for (QComboBox* list : lists()) {
        connect(list, &QComboBox::currentIndexChanged, this, [list] {
            if (!list->hasFocus()) list->setAccessibleDescription(list->currentText());
        });
        sayValueChanges(*list);
        list->installEventFilter(this);
    }
    m_defaultButton->installEventFilter(this);
    connect(m_okButton, &QPushButton::clicked, this, &NumberFormatDialog::storeChoice);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_defaultButton, &QPushButton::clicked, this, &NumberFormatDialog::restoreDefaults);

    fillLists();
    selectPositions(static_cast<int>(m_settings.FloatFormat), m_settings.FloatPrecision,
                    m_settings.FloatDigits);
    for (QComboBox* list : lists()) list->setAccessibleDescription(list->currentText());
}

// The program creates the dialog at start-up, long before anyone opens it, so the work that
// needs the font database -- the fonts and the labels' widths in them -- waits until the dialog
// is first shown. (Polishing comes too early: showing the main window polishes the dialog too.)
void NumberFormatDialog::showEvent(QShowEvent* event) {
    if (!m_fontsApplied) applyFonts();
    m_fontsApplied = true;
    centreOverParent();
    QDialog::showEvent(event);
}

// The dialog's own guess of a window frame it has never had put the first opening off centre;
// centring the client areas on each other places every opening alike. A main window partly off
// its screen does not take the dialog with it.
void NumberFormatDialog::centreOverParent() {
    const QWidget* owner = parentWidget();
    if (!owner) return;
    const QRect centred =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), owner->window()->geometry());
    setGeometry(fitFrame(centred, owner->screen()->availableGeometry()));
}

// No button answers Esc (nor Enter): the dialog closes by its buttons and its close box only.
void NumberFormatDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void NumberFormatDialog::applyFonts() {
    setFont(dialogFont(11));
    for (QComboBox* list : {m_formatList, m_precisionList, m_digitsList})
        list->setFont(dialogFont(13));
    for (std::size_t i = 0; i < labels().size(); ++i)
        placeRightAligned(labels()[i], LabelPlaces[i]);
}

std::array<QLabel*, 3> NumberFormatDialog::labels() const {
    return {m_formatLabel, m_precisionLabel, m_digitsLabel};
}

std::array<QComboBox*, 3> NumberFormatDialog::lists() const {
    return {m_formatList, m_precisionList, m_digitsList};
}

// A list's description is its value. Where Qt announces (from 6.8), what the rules did is
// announced, and the focused control's description waits until it loses the focus: Orca reads
// every change of it, and Qt reports a list's new value itself. Before, the control the user acted
// on says its value and what followed in its description until it loses the focus.
void NumberFormatDialog::speak(QWidget* control, const QString& note) {
    if (canAnnounce()) return announce(*control, note);
    control->setAccessibleDescription(note);
}

void NumberFormatDialog::speakValue(QComboBox* list) {
    if (!canAnnounce()) list->setAccessibleDescription(list->currentText());
}

bool NumberFormatDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        auto* list = qobject_cast<QComboBox*>(watched);
        if (list) list->setAccessibleDescription(list->currentText());
        if (watched == m_defaultButton) m_defaultButton->setAccessibleDescription(QString());
    }
    return QDialog::eventFilter(watched, event);
}

void NumberFormatDialog::selectPositions(int format, int precision, int digits) {
    // Out-of-range positions would leave a list empty, and Ok would then store -1.
    m_formatList->setCurrentIndex(std::clamp(format, 0, m_formatList->count() - 1));
    m_precisionList->setCurrentIndex(std::clamp(precision, 0, m_precisionList->count() - 1));
    m_digitsList->setCurrentIndex(std::clamp(digits, 0, m_digitsList->count() - 1));
}

void NumberFormatDialog::fillLists() {
    for (int precision = 0; precision <= MaxListedPrecision; ++precision) {
        m_precisionList->addItem(QString::number(precision));
    }
    for (int digits = 0; digits <= MaxDigits; ++digits) {
        m_digitsList->addItem(QString::number(digits));
    }
}

void NumberFormatDialog::formatChosen() {
    m_precisionList->setCurrentIndex(DefaultPrecision);
    m_digitsList->setCurrentIndex(FormatDigits.at(m_formatList->currentIndex()));
    speak(m_formatList, tr("%1; precision %2, digits %3")
                            .arg(m_formatList->currentText(), m_precisionList->currentText(),
                                 m_digitsList->currentText()));
}

void NumberFormatDialog::digitsChosen() {
    const int limit = FormatDigits.at(m_formatList->currentIndex());
    if (m_digitsList->currentIndex() <= limit) return speakValue(m_digitsList);
    m_digitsList->setCurrentIndex(limit);
    if (m_beep) m_beep();
    speak(m_digitsList,
          tr("%1; %2 shows at most %1 digits").arg(limit).arg(m_formatList->currentText()));
}

void NumberFormatDialog::storeChoice() {
    m_settings.FloatFormat = static_cast<FloatFormatKind>(m_formatList->currentIndex());
    m_settings.FloatPrecision = m_precisionList->currentIndex();
    m_settings.FloatDigits = m_digitsList->currentIndex();
    accept();
}

void NumberFormatDialog::restoreDefaults() {
    selectPositions(static_cast<int>(DefaultFormat), DefaultPrecision, DefaultDigits);
    speak(m_defaultButton, tr("Format %1, precision %2, digits %3")
                               .arg(m_formatList->currentText(), m_precisionList->currentText(),
                                    m_digitsList->currentText()));
    m_settings.FloatFormat = DefaultFormat;
    m_settings.FloatPrecision = DefaultPrecision;
    m_settings.FloatDigits = DefaultDigits;
}

} // namespace calcorella
