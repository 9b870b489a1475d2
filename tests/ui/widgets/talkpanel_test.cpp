// CTalkPanel in a host window: what a peer says shows as plain text under
// its speaker's name and is announced to a screen reader, Enter sends what
// was typed, and a forbidden line takes nothing and says why.
#include "talkpanel.h"

#include "keys.h"
#include "window.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class TalkPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_host = std::make_unique<platform::Window>(nullptr, QRect(100, 100, 300, 260));
        m_panel = std::make_unique<CTalkPanel>(m_host.get(), QRect(10, 10, 150, 200));
        m_panel->OnSay([this](const QString& text) { m_said.push_back(text); });
        m_panel->SetVisible(true);
        m_host->ShowWindow(true);
        m_host->activateWindow();
        QApplication::setActiveWindow(m_host.get());
    }

    void Type(const QString& text) {
        m_panel->Line().setFocus();
        QTest::keyClicks(&m_panel->Line(), text);
        testsupport::KeyClick(&m_panel->Line(), Qt::Key_Return);
    }

    std::unique_ptr<platform::Window> m_host;
    std::unique_ptr<CTalkPanel> m_panel;
    std::vector<QString> m_said;
};

TEST_F(TalkPanelTest, ShowsWhatArrivesAsPlainTextUnderItsSpeaker) {
    m_panel->AddLine(QStringLiteral("Вася"), QStringLiteral("<b>bold</b> &amp; <img src=x>"));
    m_panel->AddLine(QStringLiteral("<i>Petya</i>"), QStringLiteral("hi"));
    ASSERT_EQ(m_panel->Lines().count(), 2);
    EXPECT_EQ(m_panel->Lines().item(0)->text(),
              QStringLiteral("Вася: <b>bold</b> &amp; <img src=x>"));
    EXPECT_EQ(m_panel->Lines().item(1)->text(), QStringLiteral("<i>Petya</i>: hi"));
    // A list item paints its text as it is; no rich text delegate is set.
    EXPECT_EQ(m_panel->Lines().itemDelegate()->metaObject()->className(),
              QByteArray("QStyledItemDelegate"));
}

TEST_F(TalkPanelTest, EnterSendsTheTypedLineAndEmptiesIt) {
    m_panel->Allow();
    Type(QStringLiteral("  ahoy there  "));
    EXPECT_TRUE(m_panel->Line().text().isEmpty());
    Type(QStringLiteral("   "));
    ASSERT_EQ(m_said.size(), 1u);
    EXPECT_EQ(m_said[0], QStringLiteral("ahoy there"));
    // The line holds no more than a line of talk may carry.
    m_panel->Line().setText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(m_panel->Line().text().size(), 200);
}

TEST_F(TalkPanelTest, AForbiddenLineTakesNothingAndSaysWhy) {
    m_panel->Allow();
    m_panel->Line().setText(QStringLiteral("half typed"));
    const QString why = QStringLiteral("The other player's program cannot talk");
    m_panel->Forbid(why);
    EXPECT_FALSE(m_panel->Allowed());
    EXPECT_TRUE(m_panel->Line().text().isEmpty());
    EXPECT_EQ(m_panel->Line().placeholderText(), why);
    EXPECT_EQ(m_panel->Line().accessibleDescription(), why);
    Type(QStringLiteral("anyone?"));
    EXPECT_TRUE(m_said.empty());
    m_panel->Allow();
    EXPECT_TRUE(m_panel->Allowed());
    EXPECT_TRUE(m_panel->Line().accessibleDescription().isEmpty());
}

// Each time the notification of window shows, its name then. Qt passes the
// showing on to AT-SPI (talk_announce_check.sh hears it there); the
// offscreen platform has no accessibility to pass it to.
class ShownNotifications : public QObject {
public:
    explicit ShownNotifications(QWidget& window) {
        for (QWidget* child : window.findChildren<QWidget*>()) {
            QAccessibleInterface* object = QAccessible::queryAccessibleInterface(child);
            if (object != nullptr && object->role() == QAccessible::Notification) {
                child->installEventFilter(this);
                ++m_watched;
            }
        }
    }
    int Watched() const { return m_watched; }
    std::vector<QString> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            shown.push_back(static_cast<QWidget*>(watched)->accessibleName());
        }
        return false;
    }

private:
    int m_watched = 0;
};

// A screen reader speaks a notification as it shows (an alert Qt passes on
// to AT-SPI as nothing): each line that arrives shows the panel's one
// notification anew with the line, the same line twice too, and whether the
// talk shows or not.
TEST_F(TalkPanelTest, EachArrivingLineShowsANotificationWithTheLine) {
    ShownNotifications notifications(*m_host);
    ASSERT_EQ(notifications.Watched(), 1);
    m_panel->AddLine(QStringLiteral("Вася"), QStringLiteral("hi"));
    m_panel->AddLine(QStringLiteral("Вася"), QStringLiteral("hi"));
    m_panel->SetVisible(false);
    m_panel->AddLine(QStringLiteral("Вася"), QStringLiteral("still there?"));
    EXPECT_EQ(notifications.shown,
              (std::vector<QString>{QStringLiteral("Вася: hi"), QStringLiteral("Вася: hi"),
                                    QStringLiteral("Вася: still there?")}));
}

} // namespace
