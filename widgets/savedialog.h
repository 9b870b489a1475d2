// CSaveDialog asks the winner for a name for the champions table, in the
// characters the table's file holds (widgets/namefilter.h). Modeless,
// created once and then shown and hidden; OK sends GE_ADD_CHAMPION with at
// most 99 bytes of the name to the owner. The field keeps its text, and each
// time the dialog opens it has the focus with that text selected, so typing
// replaces the last name and Enter keeps it.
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

private:
    IGameEventSink* m_owner = nullptr;
};
