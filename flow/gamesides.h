// The sides of a game as the controller referees them: the player at the
// keyboard, the computer and the network peer, each behind IGameSide. The
// controller asks the side whose turn it is for its shot and tells both
// sides what every shot did; no side decides a turn, which shot counts or
// when the game ends.
#pragma once

#include "board.h"
#include "computerplayer.h"

#include <optional>

class IGameLink;

// What one shot did, as a side hears it.
struct ShotNews {
    CellPos cell;
    ShotOutcome outcome;
    bool ownShot; // the side fired it; otherwise it landed on the side's fleet
};

class IGameSide {
public:
    // The turn is this side's, and it is asked for its shot: the computer
    // names it at once; the player and the peer hand theirs in later,
    // through the controller, and name none here.
    virtual std::optional<CellPos> AskShot() = 0;
    virtual void Tell(const ShotNews& news) = 0;

protected:
    ~IGameSide() = default;
};

// The player at the keyboard: asked, the enemy board takes a click.
class CKeyboardSide final : public IGameSide {
public:
    explicit CKeyboardSide(CBoard& enemy) : m_enemy(enemy) {}
    std::optional<CellPos> AskShot() override;
    void Tell(const ShotNews&) override {}

private:
    CBoard& m_enemy;
};

// The computer at its level, firing at the player's own board.
class CComputerSide final : public IGameSide {
public:
    explicit CComputerSide(const CBoard& own) : m_own(own) {}
    // The player of the game that starts; held for as long as it lasts.
    void Play(IComputerPlayer& player) { m_player = &player; }
    std::optional<CellPos> AskShot() override;
    void Tell(const ShotNews& news) override;

private:
    const CBoard& m_own;
    IComputerPlayer* m_player = nullptr;
};

// The network peer: its shots come from the connection, and it hears what
// each of them did as the answer.
class CPeerSide final : public IGameSide {
public:
    explicit CPeerSide(IGameLink& link) : m_link(link) {}
    std::optional<CellPos> AskShot() override { return std::nullopt; }
    void Tell(const ShotNews& news) override;

private:
    IGameLink& m_link;
};
