// A game in the real main window against a peer on loopback that says hello:
// its name in the strip, its lines of talk shown as plain text and bounded
// in rate, the player's line typed with the keys going out as a frame, an
// offer while the game runs refused, and after the game the peer's offer
// asked in a real box and this side's offer taken, the game begun once both
// fleets stand, the loser firing first.
// The talk and both boxes are photographed in English and Russian into
// build/default/screenshots/talk.
#include "network_fixture.h"

#include "keys.h"
#include "language.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using namespace nettest;

class PeerTalkTest : public NetworkTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        m_translation.emplace(QString::fromLatin1(GetParam()));
        NetworkTest::SetUp();
        QDir().mkpath(QStringLiteral(SCREENSHOT_FOLDER));
    }
    void TearDown() override {
        NetworkTest::TearDown();
        m_translation.reset();
    }

    QString Tr(const char* text) const { return QCoreApplication::translate("Peer", text); }

    void Save(QWidget& widget, const char* what) {
        QApplication::processEvents();
        const QString file =
            QStringLiteral("%1/%2-%3.png").arg(SCREENSHOT_FOLDER, GetParam(), what);
        EXPECT_TRUE(widget.grab().save(file)) << file.toStdString();
    }

    // The peer's messages beyond the game that the window sent since.
    std::vector<net::PeerMessage> PeerHears(std::size_t atLeast) {
        std::vector<net::PeerMessage> heard;
        PumpUntil([&] {
            for (const net::WireUnit& unit : m_peerFramer.Feed(Peer().ReadFor(50ms))) {
                if (const auto* frame = std::get_if<net::ExtensionFrame>(&unit)) {
                    heard.push_back(*net::DecodePeerMessage(*frame));
                }
            }
            return heard.size() >= atLeast;
        });
        return heard;
    }

    // The next real boxes that open are photographed, each as its name, and
    // answered, one after another.
    using Box = std::pair<const char*, QMessageBox::StandardButton>;
    void PhotographNextBoxes(std::vector<Box> boxes) {
        platform::SetMessageBoxHandler(nullptr);
        auto* timer = new QTimer(&Window());
        QObject::connect(timer, &QTimer::timeout, [=, this, left = std::move(boxes)]() mutable {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box->property("photographed").toBool()) {
                return;
            }
            box->setProperty("photographed", true);
            Save(*box, left.front().first);
            const QMessageBox::StandardButton answer = left.front().second;
            left.erase(left.begin());
            if (left.empty()) {
                timer->stop();
                timer->deleteLater();
                RestoreBoxHandler();
            }
            box->button(answer)->click();
        });
        timer->start(10);
    }

    void RestoreBoxHandler() {
        platform::SetMessageBoxHandler([this](const QString& text, QMessageBox::StandardButtons) {
            m_restoredShown.push_back(text.toStdString());
            return QMessageBox::Yes;
        });
    }

    // The peer, "Вася" in Windows-1251, says hello; the hello is taken at
    // once, and the window hears of it once the worker that read it has gone on.
    void SayHelloAsVasya() {
        Peer().Write(net::EncodePeerMessage(net::Hello{1, net::PEER_FEATURES, "\xC2\xE0\xF1\xFF"}));
        ASSERT_TRUE(PumpUntil([this] { return Window().TalkPanel().Allowed(); }));
    }

    // The peer's last ship sinks: the window wins, the peer lost.
    void WinTheGame() {
        SinkNineShips();
        Fire(APART[9][0], APART[9][1]);
        Peer().Write({RESULT, CODE_KILL});
        ASSERT_TRUE(PumpUntil([this] { return Window().Controller().Mode() == GameMode::Over; }));
        Peer().ReadFor(100ms);
    }

    std::optional<i18n::Translation> m_translation;
    net::WireFramer m_peerFramer;
    std::vector<std::string> m_restoredShown;
};

TEST_P(PeerTalkTest, TalksRefusesMidGameAndPlaysAgainTheLoserFirst) {
    PeerJoins();
    SayHelloAsVasya();
    EXPECT_TRUE(Window().Network().PeerSpeaks(net::FEATURE_TALK));
    const QString vasya = QStringLiteral("Вася");
    EXPECT_EQ(Window().PeerStripText(), Tr("opponent: %1").arg(vasya));

    // Markup stays text; of seven lines at once the burst is shown, and that
    // some were dropped is said once.
    Peer().Write(net::EncodePeerMessage(net::TalkLine{"<b>Ура!</b> & <i>x</i>"}));
    for (int i = 0; i < 7; ++i) {
        Peer().Write(net::EncodePeerMessage(net::TalkLine{"line " + std::to_string(i)}));
    }
    QListWidget& lines = Window().TalkPanel().Lines();
    ASSERT_TRUE(PumpUntil([&] { return lines.count() == 6; }));
    PumpFor(100ms);
    ASSERT_EQ(lines.count(), 6);
    EXPECT_EQ(lines.item(0)->text(), vasya + QStringLiteral(": <b>Ура!</b> & <i>x</i>"));
    EXPECT_EQ(lines.item(4)->text(), vasya + QStringLiteral(": line 3"));
    EXPECT_TRUE(lines.item(5)->text().endsWith(Tr("(writes too fast: some lines are not shown)")));

    // Ctrl+T: the talk, the line taking the keys.
    ASSERT_TRUE(testsupport::Activate(&Window()));
    testsupport::KeyClick(&Window(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(Window().TalkPanel().Line().hasFocus());
    QTest::keyClicks(&Window().TalkPanel().Line(), QStringLiteral("ahoy, Vasya"));
    testsupport::KeyClick(&Window().TalkPanel().Line(), Qt::Key_Return);
    EXPECT_EQ(PeerHears(1), std::vector<net::PeerMessage>{net::TalkLine{"ahoy, Vasya"}});
    Save(Window(), "talk");

    // An offer while the game runs is refused.
    Peer().Write(net::EncodePeerMessage(net::RematchOffer{1, net::FirstShooter::Answerer}));
    EXPECT_EQ(PeerHears(1), std::vector<net::PeerMessage>{net::RematchDecline{1}});
    EXPECT_EQ(Window().Controller().Mode(), GameMode::Network);

    WinTheGame();
    RestoreBoxHandler();

    // The peer's offer in a real box, declined.
    PhotographNextBoxes({{"offered", QMessageBox::No}});
    Peer().Write(net::EncodePeerMessage(net::RematchOffer{1, net::FirstShooter::Offerer}));
    EXPECT_EQ(PeerHears(1), std::vector<net::PeerMessage>{net::RematchDecline{1}});

    // This side's offer, in a real box, taken; the peer lost, so it begins.
    PhotographNextBoxes({{"offer", QMessageBox::Yes}, {"keep", QMessageBox::Yes}});
    Window().OnMenuCommand(MenuCommand::Network);
    const std::vector<net::PeerMessage> offer{net::RematchOffer{1, net::FirstShooter::Answerer}};
    EXPECT_EQ(PeerHears(1), offer);
    EXPECT_EQ(Window().PeerStripText(), Tr("awaiting %1").arg(vasya));
    Peer().Write(net::EncodePeerMessage(net::RematchAccept{1}));
    // The fleet kept stands at once; the game waits for the peer's.
    EXPECT_EQ(PeerHears(1), std::vector<net::PeerMessage>{net::RematchReady{1}});
    EXPECT_EQ(Window().PeerStripText(), Tr("%1 places ships").arg(vasya));
    EXPECT_EQ(Window().Controller().Mode(), GameMode::Over);
    Peer().Write(net::EncodePeerMessage(net::RematchReady{1}));
    ASSERT_TRUE(PumpUntil([this] { return Window().Controller().Mode() == GameMode::Network; }));
    EXPECT_FALSE(Window().Controller().IsMyTurn());
    EXPECT_EQ(Window().PeerStripText(), Tr("loser begins: %1").arg(vasya));
    EXPECT_EQ(Window().MovesBox().Count(), 0);
    EXPECT_EQ(Window().EnemyField().Board().Shots(), 0);
    // The peer's first shot of the new game is answered.
    Peer().Write({9, 9});
    EXPECT_EQ(Peer().Read(2).size(), 2u);
    EXPECT_EQ(Window().OwnField().Board().Shots(), 1);
    EXPECT_EQ(Peer().Hellos(), 1);
}

std::string LanguageName(const testing::TestParamInfo<const char*>& param) {
    return param.param;
}

INSTANTIATE_TEST_SUITE_P(Languages, PeerTalkTest, testing::Values("en", "ru"), LanguageName);

// The offer's wait, a minute in the game, is a millisecond here.
class OfferWaitTest : public PeerTalkTest {
protected:
    OfferWaitTest() { m_config.offerWait = 1ms; }
};

// An offer of another game left unanswered in its time is taken back: the
// peer hears the withdrawal, the player is told so in a box, and an accept
// that comes late starts nothing; the connection stays.
TEST_P(OfferWaitTest, AnOfferLeftUnansweredIsTakenBack) {
    PeerJoins();
    SayHelloAsVasya();
    WinTheGame();
    TakeShown();
    Window().OnMenuCommand(MenuCommand::Network);
    EXPECT_EQ(PeerHears(2),
              (std::vector<net::PeerMessage>{net::RematchOffer{1, net::FirstShooter::Answerer},
                                             net::RematchWithdraw{1}}));
    const std::string unanswered =
        Tr("%1 has not answered: the offer of another game is taken back.")
            .arg(QStringLiteral("Вася"))
            .toStdString();
    ASSERT_TRUE(PumpUntil([&] {
        const std::vector<std::string> shown = TakeShown();
        return std::find(shown.begin(), shown.end(), unanswered) != shown.end();
    }));
    EXPECT_EQ(Window().PeerStripText(), Tr("opponent: %1").arg(QStringLiteral("Вася")));

    // The late accept, then a line: once the line shows, the accept was read.
    Peer().Write(net::EncodePeerMessage(net::RematchAccept{1}));
    Peer().Write(net::EncodePeerMessage(net::TalkLine{"sorry, late"}));
    QListWidget& lines = Window().TalkPanel().Lines();
    ASSERT_TRUE(PumpUntil([&] { return lines.count() == 1; }));
    EXPECT_EQ(Window().Controller().Mode(), GameMode::Over);
    EXPECT_TRUE(Peer().ReadFor(50ms).empty()) << "no ready, no shot";
    EXPECT_TRUE(Window().Network().HasGameSocket());
}

INSTANTIATE_TEST_SUITE_P(English, OfferWaitTest, testing::Values("en"), LanguageName);

} // namespace
