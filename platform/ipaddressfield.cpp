/*
 * Builds an address editor from four line edits in one frame and converts their texts to and from
 * a 32-bit number. Typing reaches OnEdited through textEdited, and key presses pass through
 * eventFilter first; both move the focus on with MoveToFieldAfter. Setting text from code does not
 * emit textEdited, so SetAddress and the clamping in OnEdited do not start that chain again.
 */
#include "platform/ipaddressfield.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace platform {

namespace {

constexpr int FIELD_MAX = 255;
constexpr int FIELD_DIGITS = 3;

} // namespace

IpAddressField::IpAddressField(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    // Limits the length only, so 999 can be typed; OnEdited then brings it down to 255. All four
    // fields share this validator.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), this);
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (i > 0) {
            auto* dot = new QLabel(QStringLiteral("."), this);
            layout->addWidget(dot);
        }
        auto* field = new QLineEdit(this);
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setValidator(digits);
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, i] { OnEdited(i); });
        layout->addWidget(field, 1);
        m_fields[i] = field;
    }
    setFocusProxy(m_fields[0]);
}

std::uint32_t IpAddressField::Address() const {
    std::uint32_t address = 0;
    for (const QLineEdit* field : m_fields) {
        // Text set through Field bypasses OnEdited, so the limit is applied here too: 300 would
        // need nine bits and spill into the byte of the field before. Empty text converts to 0.
        const int value = std::min(field->text().toInt(), FIELD_MAX);
        address = (address << 8) | static_cast<std::uint32_t>(value);
    }
    return address;
}

void IpAddressField::SetAddress(std::uint32_t address) {
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        // The leftmost field takes the top byte: 0xC0A80001 is shifted by 24, 16, 8 and 0 and
        // shows as 192, 168, 0, 1.
        const std::uint32_t value = (address >> (8 * (m_fields.size() - 1 - i))) & 0xffu;
        m_fields[i]->setText(QString::number(value));
    }
}

// A full field is held to 255 and hands the typing on to the next one.
void IpAddressField::OnEdited(std::size_t index) {
    QLineEdit* field = m_fields[index];
    if (field->text().size() < FIELD_DIGITS) {
        return;
    }
    if (field->text().toInt() > FIELD_MAX) {
        field->setText(QString::number(FIELD_MAX));
    }
    MoveToFieldAfter(index);
}

// A dot typed in a field moves on to the next field.
bool IpAddressField::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->text() != QStringLiteral(".")) {
        return QFrame::eventFilter(watched, event);
    }
    const auto current = std::find(m_fields.begin(), m_fields.end(), watched);
    if (current != m_fields.end()) {
        MoveToFieldAfter(static_cast<std::size_t>(current - m_fields.begin()));
    }
    // The dot is consumed even in the last field, where the focus stays put.
    return true;
}

// The next field takes the focus with its text selected, so typing replaces
// it; after the last field nothing moves.
void IpAddressField::MoveToFieldAfter(std::size_t index) {
    if (index + 1 < m_fields.size()) {
        m_fields[index + 1]->setFocus();
        m_fields[index + 1]->selectAll();
    }
}

} // namespace platform
