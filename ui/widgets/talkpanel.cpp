/*
 * Couples a read-only message list with a typing line and a one-pixel spot for screen readers.
 * Enter runs Say, which passes the trimmed text to the OnSay handler and adds nothing to the list
 * itself; AddLine does that and announces the line. Allow and Forbid set the enabled state that
 * Say checks.
 */
#include "talkpanel.h"

#include "accessible.h"
#include "panellist.h"
#include "surface.h"
#include "window.h"

#include "peermessages.h"

#include <QCoreApplication>
#include <QPalette>

namespace {

struct TalkText {
    Q_DECLARE_TR_FUNCTIONS(Talk)
};

constexpr int LINE_HEIGHT = 22;

void Paint(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, PANEL_COLOUR);
    palette.setColor(QPalette::Window, PANEL_COLOUR);
    widget.setPalette(palette);
}

} // namespace

// The widgets are members and also children of parent, so the panel must be destroyed before
// parent, which would otherwise delete them itself.
CTalkPanel::CTalkPanel(platform::Window* parent, const QRect& rect)
    : m_lines(parent), m_line(parent),
      m_arrival(std::make_unique<platform::AccessibleSpot>(
          parent, QRect(rect.topLeft(), QSize(1, 1)), QAccessible::Notification, QString())) {
    const QRect listRect(rect.left(), rect.top(), rect.width(), rect.height() - LINE_HEIGHT - 2);
    platform::PlaceChild(m_lines, listRect);
    platform::PlaceChild(
        m_line, QRect(rect.left(), rect.bottom() - LINE_HEIGHT + 1, rect.width(), LINE_HEIGHT));
    platform::SetLayoutFont(m_lines, platform::DefaultFont());
    platform::SetLayoutFont(m_line, platform::DefaultFont());
    m_lines.setWordWrap(true);
    m_lines.setTextElideMode(Qt::ElideNone);
    m_lines.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lines.setSelectionMode(QAbstractItemView::SingleSelection);
    m_lines.setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lines.setFrameStyle(QFrame::Box | QFrame::Plain);
    m_lines.setLineWidth(1);
    m_lines.setAccessibleName(TalkText::tr("Talk"));
    Paint(m_lines);
    m_line.setMaxLength(static_cast<int>(net::TALK_MAX_CHARACTERS));
    m_line.setAccessibleName(TalkText::tr("Say"));
    QObject::connect(&m_line, &QLineEdit::returnPressed, &m_line, [this] { Say(); });
    m_arrival->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetVisible(false);
}

// Defined here because unique_ptr needs the complete AccessibleSpot, which the header only
// declares.
CTalkPanel::~CTalkPanel() = default;

void CTalkPanel::AddLine(const QString& speaker, const QString& text) {
    // Both values go in with one arg call, so a "%2" inside a speaker's name stays as written.
    const QString line = TalkText::tr("%1: %2").arg(speaker, text);
    // A list item shows its text as it is: no markup is ever read into it.
    m_lines.addItem(line);
    m_lines.scrollToBottom();
    // A screen reader speaks a notification as it shows; Qt's bridge to
    // AT-SPI passes no alert event on, and a new name alone is read only on
    // the object that has the focus.
    m_arrival->hide();
    m_arrival->SetName(line);
    m_arrival->show();
}

void CTalkPanel::Allow() {
    m_line.setEnabled(true);
    m_line.setPlaceholderText(TalkText::tr("Type, then Enter"));
    m_line.setToolTip(QString());
    m_line.setAccessibleDescription(QString());
}

void CTalkPanel::Forbid(const QString& why) {
    // A placeholder shows only in an empty line, so unsent text is dropped to let why appear.
    m_line.clear();
    m_line.setEnabled(false);
    m_line.setPlaceholderText(why);
    m_line.setToolTip(why);
    m_line.setAccessibleDescription(why);
}

void CTalkPanel::SetVisible(bool visible) {
    m_lines.setVisible(visible);
    m_line.setVisible(visible);
}

void CTalkPanel::Say() {
    const QString text = m_line.text().trimmed();
    if (text.isEmpty() || !m_line.isEnabled()) {
        return;
    }
    // Cleared before the call, so anything the handler puts in the line stays.
    m_line.clear();
    if (m_onSay) {
        m_onSay(text);
    }
}
