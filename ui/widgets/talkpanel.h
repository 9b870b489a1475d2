// CTalkPanel is the side panel's talk with the network peer: a list of what
// was said, newest last, each line led by its speaker's name, and below it a
// line to type into, which Enter sends. Text from a peer is only ever shown
// as plain text, never as markup. While the peer cannot talk (no network
// game, or an older program) the line is disabled and says why. Each line
// that arrives is announced to a screen reader. Both parts are children of
// the main window, hidden until the panel shows the talk.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QString>

#include <functional>
#include <memory>

namespace platform {
class Window;
class AccessibleSpot;
} // namespace platform

class CTalkPanel {
public:
    // The list and the line at rect of parent's client area.
    CTalkPanel(platform::Window* parent, const QRect& rect);
    ~CTalkPanel();

    // Enter in the line with some text: the text, which the line then loses.
    void OnSay(std::function<void(const QString& text)> onSay) { m_onSay = std::move(onSay); }
    void AddLine(const QString& speaker, const QString& text);
    void Clear() { m_lines.clear(); }
    // The line takes text; or it does not, and shows why in its place.
    void Allow();
    void Forbid(const QString& why);
    bool Allowed() const { return m_line.isEnabled(); }
    void SetVisible(bool visible);

    QListWidget& Lines() { return m_lines; }
    QLineEdit& Line() { return m_line; }

private:
    void Say();

    QListWidget m_lines;
    QLineEdit m_line;
    // What a screen reader is told of a line that arrived.
    std::unique_ptr<platform::AccessibleSpot> m_arrival;
    std::function<void(const QString&)> m_onSay;
};
