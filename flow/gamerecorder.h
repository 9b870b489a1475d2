// CGameRecorder keeps the record of games: it hears the controller's games
// (IGameObserver), keeps the player's first shots and each side's tally so
// far, and adds each game to the record's file when it ends. A game is abandoned when another
// starts, or the game quits, before its end; an abandoned game is kept with the moment of its last
// shot, and one in which nobody fired is not kept at all. After each game kept (or not) it tells
// what became of it. No Qt.
#pragma once

#include "gameobserver.h"
#include "gamerecordfile.h"
#include "gamestats.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// What became of a game that ended.
struct RecordNews {
    RecordState state = RecordState::NotKept;
    GameRecord game;
    std::optional<NewBest> newBest; // only with a kept record
};

class CGameRecorder final : public IGameObserver {
public:
    // Seconds since 1970-01-01 UTC.
    using Clock = std::function<std::int64_t()>;
    static std::int64_t SystemClock();

    // path is the record's file; empty keeps none.
    explicit CGameRecorder(std::string path, Clock clock = SystemClock);

    void OnGameStarted(const GameOpening& opening) override;
    void OnShot(const MoveRecord& move) override;
    void OnPeerNamed(const std::string& peer) override;
    void OnGameEnded(Outcome outcome, const SideTally& player, const SideTally& opposing) override;
    // The game quits: a game without an end is abandoned.
    void AbandonOpenGame();

    void OnRecorded(std::function<void(const RecordNews&)> listener) {
        m_onRecorded = std::move(listener);
    }
    const std::string& Path() const { return m_path; }

private:
    void Close(Outcome outcome, std::int64_t endedAt);

    const std::string m_path;
    const Clock m_clock;
    std::optional<GameRecord> m_open;
    std::int64_t m_lastShotAt = 0;
    std::function<void(const RecordNews&)> m_onRecorded;
};
