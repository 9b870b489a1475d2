/*
 * Holds at most one game in m_open, fills it from the observer calls and hands it to Close, which
 * writes it to the file and reports the result. An empty m_open means no game is running, so late
 * or stray calls change nothing. Starting a game first closes the one still open.
 */
#include "gamerecorder.h"

#include <chrono>
#include <utility>

std::int64_t CGameRecorder::SystemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

CGameRecorder::CGameRecorder(std::string path, Clock clock)
    : m_path(std::move(path)), m_clock(std::move(clock)) {}

void CGameRecorder::OnGameStarted(const GameOpening& opening) {
    AbandonOpenGame();
    GameRecord game;
    game.opponent = opening.opponent;
    game.peer = RecordablePeer(opening.peer);
    game.playerFirst = opening.playerFirst;
    game.fleet = opening.fleet;
    m_open = std::move(game);
}

void CGameRecorder::OnShot(const MoveRecord& move) {
    if (!m_open) {
        return;
    }
    const bool players = move.shooter == Shooter::Player;
    SideTally& side = players ? m_open->player : m_open->opposing;
    ++side.shots;
    // A Kill counts as a hit and a sinking, so it raises all three tallies; a Miss raises only
    // shots.
    side.hits += move.result == ShotOutcome::Miss ? 0 : 1;
    side.sunk += move.result == ShotOutcome::Kill ? 1 : 0;
    if (players && m_open->firstShots.size() < RECORD_FIRST_SHOTS) {
        m_open->firstShots.push_back({move.col, move.row});
    }
    m_lastShotAt = m_clock();
}

void CGameRecorder::OnPeerNamed(const std::string& peer) {
    if (m_open && m_open->opponent == Opponent::Network) {
        m_open->peer = RecordablePeer(peer);
    }
}

void CGameRecorder::OnGameEnded(Outcome outcome, const SideTally& player,
                                const SideTally& opposing) {
    if (m_open) {
        // The final tallies replace the running count, which may lack the last shot.
        m_open->player = RecordableTally(player);
        m_open->opposing = RecordableTally(opposing);
    }
    Close(outcome, m_clock());
}

void CGameRecorder::AbandonOpenGame() {
    // Emptying m_open here makes the Close below return without recording.
    if (m_open && m_open->player.shots + m_open->opposing.shots == 0) {
        m_open.reset();
    }
    Close(Outcome::Abandoned, m_lastShotAt);
}

void CGameRecorder::Close(Outcome outcome, std::int64_t endedAt) {
    if (!m_open) {
        return;
    }
    RecordNews news;
    news.game = std::move(*m_open);
    // A moved-from optional still holds a value, so it must be reset.
    m_open.reset();
    news.game.outcome = outcome;
    news.game.endedAt = endedAt;
    // Loaded before the game is added, so the game isn't compared with itself.
    const LoadedRecord before = LoadGameRecord(m_path);
    news.state = RecordGame(m_path, news.game).state;
    if (news.state == RecordState::Kept) {
        news.newBest = NewPersonalBest(before.games, news.game);
    }
    if (m_onRecorded) {
        m_onRecorded(news);
    }
}
