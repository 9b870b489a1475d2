// CSaveDialog asks the winner for a name for the champions table, in the
// characters the table's file holds (ui/widgets/namefilter.h). Modeless,
// created once and then shown and hidden; OK hands at most 99 bytes of the
// name, in Windows-1251, to the callback the owner installed. The field keeps
// its text, and each time the dialog opens it has the focus with that text
// selected, so typing replaces the last name and Enter keeps it. When the
// game ends while the dialog is open, the name typed so far is sent as OK
// would send it, and nothing when the field is empty.
#pragma once

#include "dialog.h"

#include <functional>
#include <string>

class CSaveDialog : public platform::Dialog {
public:
    // The name field's id, which tests fill it by.
    static constexpr int ID_NAME_EDIT = 1018;

    explicit CSaveDialog(QWidget* parent);

    using NameHandler = std::function<void(const std::string& name)>;

    void OnName(NameHandler onName) { m_onName = std::move(onName); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SendName();

    NameHandler m_onName;
};
