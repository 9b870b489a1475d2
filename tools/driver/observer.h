// CObserver prints, one line each, what a player of the main window would
// see: every message box, the network dialog's caption, the status strip's
// text, the move log's lines and the rows of the network dialog's server
// list, each as it changes. Lines
// come out in the order the changes are noticed.
#pragma once

#include <QString>
#include <QStringList>

class CKelvoraDlg;

class CObserver {
public:
    explicit CObserver(const CKelvoraDlg& window) : m_window(window) {}

    // Prints whatever changed since the last look.
    void Look();
    void ShowBox(const QString& text);
    void Print(const QString& kind, const QString& text);

private:
    QString StatusText() const;
    QStringList ServerRows() const;

    const CKelvoraDlg& m_window;
    QString m_caption;
    QString m_status;
    int m_moveLines = 0;
    QStringList m_servers;
};
