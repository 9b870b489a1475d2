// CSaveDialog asks the winner for a name for the champions table, in the
// characters the table's file holds (widgets/namefilter.h). Modeless,
// created once and then shown and hidden; OK sends GE_ADD_CHAMPION with at
// most 99 bytes of the name to the owner. The field keeps its text, and each
// time the dialog opens it has the focus with that text selected, so typing
// replaces the last name and Enter keeps it. When the game ends while the
// dialog is open, the name typed so far is sent as OK would send it, and
// nothing when the field is empty.
#pragma once

#include "board/gameevents.h"
#include "platform/dialog.h"

class CSaveDialog : public platform::Dialog {
public:
    explicit CSaveDialog(QWidget* parent);

    void SetOwner(IGameEventSink* owner) { m_owner = owner; }

protected:
    void OnCommand(int id) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SendName();

    IGameEventSink* m_owner = nullptr;
};
