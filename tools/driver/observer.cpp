/*
 * Polls the main window and prints each difference from the last poll to standard output as a
 * "kind: text" line. Look compares the caption, status, move log and server rows with the copies
 * kept in the members, updates those copies and prints through Print.
 */
#include "observer.h"

#include "kelvoradlg.h"
#include "networkdlg.h"

#include <QListWidget>

#include <cstdio>

void CObserver::Print(const QString& kind, const QString& text) {
    std::printf("%s: %s\n", kind.toUtf8().constData(), text.toUtf8().constData());
    // Output to a pipe is held back in a buffer, so without the flush a reader waiting for this
    // line could wait on.
    std::fflush(stdout);
}

void CObserver::ShowBox(const QString& text) {
    // Changes made before the box appeared are printed first, which keeps the lines in order.
    Look();
    Print(QStringLiteral("box"), text);
}

void CObserver::Look() {
    const QString caption = m_window.NetworkDialog().windowTitle();
    if (caption != m_caption) {
        m_caption = caption;
        Print(QStringLiteral("caption"), caption);
    }
    const QString status = StatusText();
    if (status != m_status) {
        m_status = status;
        Print(QStringLiteral("status"), status);
    }
    const CMovesBox& moves = m_window.MovesBox();
    // m_moveLines counts the lines already printed; with 5 printed and 2 now present, both are
    // printed as new.
    if (moves.Count() < m_moveLines) {
        m_moveLines = 0; // the log was cleared
    }
    for (; m_moveLines < moves.Count(); ++m_moveLines) {
        Print(QStringLiteral("move"), moves.Line(m_moveLines));
    }
    const QStringList servers = ServerRows();
    if (servers != m_servers) {
        m_servers = servers;
        Print(QStringLiteral("servers"), servers.join(QStringLiteral(" | ")));
    }
}

// What the status strip shows.
QString CObserver::StatusText() const {
    if (m_window.Controller().IsWaitingForOpponent()) {
        return CKelvoraDlg::WaitingText();
    }
    const GameMode mode = m_window.Controller().Mode();
    return mode == GameMode::VsComputer || mode == GameMode::Network ? m_window.StatusText()
                                                                     : QString();
}

QStringList CObserver::ServerRows() const {
    QStringList rows;
    const QListWidget* list = m_window.NetworkDialog().ListBox(networkdialog::ID_SERVER_LIST);
    for (int i = 0; i < list->count(); ++i) {
        rows << list->item(i)->text();
    }
    return rows;
}
