// CSaveDialog asks the winner for a name for the champions table. Modeless,
// created once and then shown and hidden; OK hands at most 99 bytes of the
// name, in Windows-1251, to the callback the owner installed. The field keeps its text, and each
// time the dialog opens it has the focus with that text selected, so typing
// replaces the last name and Enter keeps it.
#pragma once

#include "platform/dialog.h"

#include <functional>
#include <string>

class CSaveDialog : public platform::Dialog {
public:
    explicit CSaveDialog(QWidget* parent);

    using NameHandler = std::function<void(const std::string& name)>;

    void OnName(NameHandler onName) { m_onName = std::move(onName); }

protected:
    void OnCommand(int id) override;
    void showEvent(QShowEvent* event) override;

private:
    NameHandler m_onName;
};
