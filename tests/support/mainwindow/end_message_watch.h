// EndMessageWatch looks at the main window the way a player does when the end
// of a game is shown: as the win or loss message opens, it keeps what the
// window, the own board and the enemy board show at that moment (their
// screenshots). Each board is compared with what a full repaint draws at that
// moment, the window (counters and status strip) with what a full repaint
// draws once the game is over. It answers every box in place of the player
// (OK, or Yes) for as long as it lives.
#pragma once

#include "kelvoradlg.h"
#include "messagebox.h"

#include <QImage>
#include <QString>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class EndMessageWatch {
public:
    explicit EndMessageWatch(CKelvoraDlg& window) : m_window(window) {
        platform::SetMessageBoxHandler(
            [this](const QString& text, QMessageBox::StandardButtons buttons) {
                if (IsEndMessage(text)) {
                    m_endMessages.push_back(text.toStdString());
                    m_atMessage = Shots();
                    RepaintAll();
                    m_paintedAtMessage = Shots();
                }
                return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
            });
    }
    ~EndMessageWatch() { platform::SetMessageBoxHandler(nullptr); }
    EndMessageWatch(const EndMessageWatch&) = delete;
    EndMessageWatch& operator=(const EndMessageWatch&) = delete;

    // The end messages shown since the last call.
    std::vector<std::string> TakeEndMessages() { return std::exchange(m_endMessages, {}); }

    // The windows whose screenshot at the last end message was stale.
    std::vector<std::string> StaleWindows() {
        RepaintAll();
        std::array<QImage, 3> fresh = m_paintedAtMessage;
        fresh[0] = Shots()[0];
        std::vector<std::string> stale;
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            if (m_atMessage[i].convertToFormat(QImage::Format_RGB32) !=
                fresh[i].convertToFormat(QImage::Format_RGB32)) {
                stale.push_back(NAMES[i]);
            }
        }
        return stale;
    }

private:
    static constexpr std::array<const char*, 3> NAMES = {"main window", "own board", "enemy board"};

    static bool IsEndMessage(const QString& text) {
        return text.startsWith(QStringLiteral("Поздаравляю. Ты выйграл.")) ||
               text.startsWith(QStringLiteral("К сожалению ты проиграл."));
    }

    std::array<platform::Window*, 3> Windows() const {
        return {&m_window, &m_window.OwnField(), &m_window.EnemyField()};
    }

    void RepaintAll() {
        for (platform::Window* window : Windows()) {
            window->Invalidate();
            window->UpdateWindow();
        }
    }

    std::array<QImage, 3> Shots() const {
        std::array<QImage, 3> shots;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            shots[i] = Windows()[i]->ScreenImage().copy();
        }
        return shots;
    }

    CKelvoraDlg& m_window;
    std::vector<std::string> m_endMessages;
    std::array<QImage, 3> m_atMessage;
    std::array<QImage, 3> m_paintedAtMessage;
};

} // namespace testsupport
