#include "gamesides.h"

#include "computer.h"
#include "gamelink.h"

std::optional<CellPos> CKeyboardSide::AskShot() {
    m_enemy.Aim();
    return std::nullopt;
}

// A board sunk to its last ship has no cell left open: then the computer
// names none.
std::optional<CellPos> CComputerSide::AskShot() {
    if (!m_own.HasOpenCell()) {
        return std::nullopt;
    }
    const CBoardSight sight(m_own, m_player->GetSight());
    return m_player->NextShot(sight);
}

void CComputerSide::Tell(const ShotNews& news) {
    if (news.ownShot) {
        m_player->Notify(news.cell, news.outcome);
    }
}

void CPeerSide::Tell(const ShotNews& news) {
    if (news.ownShot) {
        m_link.SendAnswer(news.outcome);
    }
}
