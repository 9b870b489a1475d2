// What happens when a shot lands: the one way every shot of every side
// goes, from the side that fires it through the board it lands on to what
// both sides, the move log and the sound are told, then whose turn it is
// or how the game ends.
#include "gamecontroller.h"

namespace {

Shooter ShooterOf(bool byPlayer, GameMode mode) {
    if (byPlayer) {
        return Shooter::Player;
    }
    return mode == GameMode::Network ? Shooter::Opponent : Shooter::Computer;
}

} // namespace

// The player fired at a cell of the aiming enemy board.
void CGameController::OnShotChosen(CellPos cell) {
    Shoot(*m_keyboard, cell);
}

// Only the side whose turn it is fires, and only while a game runs. The
// player's shot over the network waits for the peer's answer; a cell
// already shot at is no shot.
void CGameController::Shoot(IGameSide& shooter, CellPos cell) {
    if (m_turn != &shooter || !IsPlaying()) {
        return;
    }
    const bool network = m_mode == GameMode::Network;
    if (&shooter == &*m_keyboard && network) {
        if (m_enemy->AwaitAnswerAt(cell)) {
            m_link->SendShot(cell);
        }
        return;
    }
    if (&shooter == &*m_keyboard) {
        if (const std::optional<ShotOutcome> outcome = m_enemy->TakePlayersShot(cell)) {
            Landed(shooter, cell, *outcome);
        }
        return;
    }
    Landed(shooter, cell, network ? m_own->TakePeersShot(cell) : m_own->TakeComputersShot(cell));
}

// Both sides hear what the shot did (the peer as its answer), then the move
// log and the sound. A hit keeps the turn, a miss passes it, and the last
// ship sunk ends the game: the player's win shows before its shot joins the
// log, and is heard as the win alone.
void CGameController::Landed(IGameSide& shooter, CellPos cell, ShotOutcome outcome) {
    const bool byPlayer = &shooter == &*m_keyboard;
    IGameSide& other = byPlayer ? *m_opponent : *m_keyboard;
    shooter.Tell({cell, outcome, true});
    other.Tell({cell, outcome, false});
    if (outcome == ShotOutcome::Kill) {
        m_view.Repaint(ViewPart::Counters);
    }
    const MoveRecord move{cell.col, cell.row, outcome, ShooterOf(byPlayer, m_mode)};
    ObserveShot(move);
    if (byPlayer && m_enemy->IsFleetSunk()) {
        GameWon();
        m_view.AppendMove(move);
        return;
    }
    m_view.AppendMove(move);
    m_view.CueShot(outcome);
    if (m_own->IsFleetSunk()) {
        GameLost();
    } else if (outcome == ShotOutcome::Miss) {
        GiveTurn(other);
    } else if (byPlayer) {
        shooter.AskShot();
    }
}

// The side is asked for shots for as long as its turn lasts: the computer
// fires them at once, one after another, and the strip says so meanwhile.
void CGameController::GiveTurn(IGameSide& side) {
    const bool fromComputer = m_turn == &*m_computerSide && m_mode == GameMode::VsComputer;
    m_turn = &side;
    if (&side == &*m_keyboard) {
        if (fromComputer) {
            m_view.Repaint(ViewPart::OwnCounter);
        }
        m_view.UpdateStatus();
    } else {
        m_enemy->StopAiming();
        if (m_mode == GameMode::Network) {
            m_view.Repaint(ViewPart::TurnText);
        } else {
            m_view.Repaint(ViewPart::EnemyCounter);
            m_view.UpdateStatus();
        }
    }
    while (m_turn == &side && IsPlaying()) {
        const std::optional<CellPos> cell = side.AskShot();
        if (!cell) {
            return;
        }
        Shoot(side, *cell);
    }
}

// Either end: the connection's game is decided, the enemy board stops
// aiming, and against the computer the player's fleet is remembered; the
// final position shows before the end is heard and its box opens. True when
// the game was against the computer.
bool CGameController::EndGame(bool won, int rating) {
    const bool againstComputer = m_mode == GameMode::VsComputer;
    if (m_mode == GameMode::Network) {
        // The winner tells the loser, who may not know it yet.
        m_link->DecideGame(won);
        m_rematch->GameEnded(!won);
    }
    m_enemy->Stop();
    if (againstComputer) {
        RememberPlayersFleet();
    }
    ShowFinalPosition();
    m_view.CueGameEnd(won);
    KeepEnd(won);
    m_view.ShowMessage(won ? GameMessage::Won : GameMessage::Lost, rating);
    TellEnd();
    return againstComputer;
}

void CGameController::GameWon() {
    const int rating = m_enemy->Accuracy();
    m_wonRating = rating;
    const bool againstComputer = EndGame(true, rating);
    // A win over the easy computer is not rated against the champions.
    if (rating > 0 && (!againstComputer || IsRatedLevel(m_gameLevel))) {
        m_view.OpenSaveDialog();
    }
}

// After a loss to the computer its ships that were never sunk are shown; a
// network opponent's fleet stays its own.
void CGameController::GameLost() {
    if (EndGame(false, m_enemy->Accuracy())) {
        m_enemy->ShowSurvivors();
    }
}

// The game is over before its end message opens, and the player sees it
// there: the last shot on its board, both counters, an empty status strip.
void CGameController::ShowFinalPosition() {
    m_mode = GameMode::Over;
    m_view.Repaint(ViewPart::Counters);
    m_view.PaintNow();
    m_view.UpdateStatus();
}
