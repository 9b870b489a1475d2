// CDriver plays the main window from a script, one step at a time, as a
// player would: menu commands, the computer's level, placing the fleet,
// clicks on the enemy board, answers to questions, the network dialog's
// buttons, a line of talk, the statistics page's figures and its export
// through the file dialog, waits for what the player waits for, and playing
// a whole game by itself; "beat" starts a heartbeat on the window's thread
// and "stall" prints the longest time, in milliseconds, that the window was
// kept from beating since. Every wait is bounded by its own time-out; a step
// that times out ends the script. At the end it prints how many bytes the
// process read in all.
#pragma once

#include "heartbeat.h"
#include "observer.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

class CKelvoraDlg;

class CDriver {
public:
    // Exit codes of the driver.
    static constexpr int DRIVER_OK = 0;
    static constexpr int DRIVER_BAD_STEP = 1;
    static constexpr int DRIVER_TIMED_OUT = 2;

    explicit CDriver(CKelvoraDlg& window);
    ~CDriver();

    // Runs the steps in order; the window is destroyed at the end.
    int Run(const QStringList& steps);

private:
    bool RunStep(const QString& step);
    bool Menu(const QString& name);
    bool Level(const QString& key);
    void Statistics();
    bool Export(const QString& path);
    void PlaceFleet();
    bool Click(const QString& cell);
    bool Answer(const QString& answer);
    bool Button(const QString& name);
    bool Select(const QString& row);
    bool Address(const QString& typed);
    bool Hold(const QStringList& words);
    bool Say(const QString& text);
    void HoldBox(const QString& text);
    bool Wait(const QStringList& words);
    bool PressUntil(const QStringList& words);
    // What "wait" and "press" wait for; empty when what names nothing.
    std::function<bool()> Condition(const QString& what, const QString& argument);
    bool AutoPlay(int seconds);
    bool FireAtNextCell();

    // Lets the window run until done() or seconds pass; false on time-out
    // or when the window is gone.
    bool RunUntil(int seconds, const std::function<bool()>& done);
    bool IsMyTurn() const;
    bool IsPlaying() const;

    CKelvoraDlg& m_window;
    CObserver m_observer;
    std::deque<QMessageBox::StandardButton> m_answers;
    QStringList m_boxes;
    // Boxes shown while no game ran: a game's end among them, so that
    // autoplay ends with its game even when another one starts at once.
    int m_boxesBetweenGames = 0;
    std::optional<Heartbeat> m_heartbeat;
    int m_result = DRIVER_OK;
    // While set, a message box is answered only once this file exists.
    QString m_holdUntil;
    int m_holdSeconds = 0;
};
