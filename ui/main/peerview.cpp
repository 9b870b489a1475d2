// The main window's half of what the network peer says beyond the game: the
// questions and messages of another game on the same connection, the talk
// in the side panel, the peer's name in the strip under the own board, and
// the player's name that the hello carries.
#include "kelvoradlg.h"

#include "bottomstrip.h"
#include "champions.h"
#include "cp1251.h"
#include "messagebox.h"
#include "sockets.h"
#include "usersettings.h"

#include <QCoreApplication>
#include <QFontMetrics>

namespace {

struct PeerWords {
    Q_DECLARE_TR_FUNCTIONS(Peer)
};

constexpr const char* PLAYER_NAME_KEY = "network/name";

} // namespace

// The peer's name from its hello, or a word for it while it has none.
QString CKelvoraDlg::PeerName() const {
    const auto& hello = m_network.PeerHello();
    const QString name =
        hello ? QString::fromStdString(platform::Cp1251ToUtf8(hello->name)) : QString();
    return name.isEmpty() ? PeerWords::tr("Opponent") : name;
}

// The name the hello carries: the one last written into the champions
// table, as the table keeps it, else this host's name, which a server
// announces anyway.
void CKelvoraDlg::ChoosePlayerName(const std::string& cp1251) {
    const std::string name(ChampionName(cp1251));
    platform::UserSettings()->setValue(PLAYER_NAME_KEY,
                                       QString::fromStdString(platform::Cp1251ToUtf8(name)));
    m_network.SetPlayerName(name);
}

void CKelvoraDlg::LoadPlayerName() {
    const QString remembered = platform::UserSettings()->value(PLAYER_NAME_KEY).toString();
    const std::string name = remembered.isEmpty()
                                 ? platform::HostName()
                                 : platform::Utf8ToCp1251(remembered.toStdString());
    m_network.SetPlayerName(ChampionName(name));
}

QString CKelvoraDlg::RematchMessage(GameMessage message) const {
    switch (message) {
    case GameMessage::RematchDeclined:
        return PeerWords::tr("%1 does not want another game.").arg(PeerName());
    case GameMessage::RematchWithdrawn:
        return PeerWords::tr("%1 has taken the offer of another game back.").arg(PeerName());
    case GameMessage::RematchUnanswered:
        return PeerWords::tr("%1 has not answered: the offer of another game is taken back.")
            .arg(PeerName());
    case GameMessage::RematchCalledOff:
        return PeerWords::tr("%1 took the offer back as you accepted it: no game starts.")
            .arg(PeerName());
    default:
        return QString();
    }
}

QString CKelvoraDlg::RematchQuestion(GameQuestion question) const {
    switch (question) {
    case GameQuestion::OfferRematch:
        return PeerWords::tr("Offer %1 another game on this connection? "
                             "No opens the network game as before.")
            .arg(PeerName());
    case GameQuestion::AcceptRematch:
        return PeerWords::tr("%1 offers another game. Play again?").arg(PeerName());
    case GameQuestion::KeepFleet:
        return PeerWords::tr("Keep your fleet of the last game? No: you place a new one "
                             "(the A key places the ships left at random).");
    default:
        return QString();
    }
}

// Under the own board, where the computer's level stands in its games; a
// long name is cut at the room's end.
QString CKelvoraDlg::PeerStripText() const {
    const auto fitted = [](const QString& text) {
        return QFontMetrics(platform::DefaultFont())
            .elidedText(text, Qt::ElideRight, bottomstrip::HINT_WIDTH);
    };
    switch (m_controller.Peer()) {
    case PeerText::Opponent:
        return fitted(PeerWords::tr("opponent: %1").arg(PeerName()));
    case PeerText::AwaitingAnswer:
        return fitted(PeerWords::tr("awaiting %1").arg(PeerName()));
    case PeerText::PeerPlacing:
        return fitted(PeerWords::tr("%1 places ships").arg(PeerName()));
    case PeerText::YouBegin:
        return fitted(PeerWords::tr("loser begins: you"));
    case PeerText::PeerBegins:
        return fitted(PeerWords::tr("loser begins: %1").arg(PeerName()));
    case PeerText::None:
        break;
    }
    return QString();
}

void CKelvoraDlg::ShowTalk(Speaker speaker, const std::string& text) {
    const QString said = QString::fromStdString(text);
    m_talk->AddLine(speaker == Speaker::Peer ? PeerName() : PeerWords::tr("You"), said);
}

void CKelvoraDlg::ShowTalkDropped() {
    m_talk->AddLine(PeerName(), PeerWords::tr("(writes too fast: some lines are not shown)"));
}

// The line takes text only while the peer can read it, and says why not.
void CKelvoraDlg::UpdateTalk() {
    if (m_network.PeerSpeaks(net::FEATURE_TALK)) {
        if (!m_talk->Allowed()) {
            m_talk->Allow();
        }
        return;
    }
    const QString why = m_network.HasGameSocket()
                            ? PeerWords::tr("The other player's game cannot talk")
                            : PeerWords::tr("Talk needs a network game");
    if (m_talk->Allowed() || m_talk->Line().placeholderText() != why) {
        m_talk->Forbid(why);
    }
}
