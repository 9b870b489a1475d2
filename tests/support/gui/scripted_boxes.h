// ScriptedBoxes answers message boxes in place of a player for as long as it
// lives. A question (Yes and No) takes the next answer from the script; an
// unscripted question fails the test and is answered No. A plain box is
// answered OK without using the script. Every box is recorded in order.
#pragma once

#include "messagebox.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <vector>

namespace testsupport {

class ScriptedBoxes {
public:
    struct Box {
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    explicit ScriptedBoxes(std::initializer_list<QMessageBox::StandardButton> answers = {})
        : m_answers(answers) {
        platform::SetMessageBoxHandler(
            [this](const QString& text, QMessageBox::StandardButtons buttons) {
                return Answer(text, buttons);
            });
    }
    ~ScriptedBoxes() { platform::SetMessageBoxHandler(nullptr); }
    ScriptedBoxes(const ScriptedBoxes&) = delete;
    ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;

    // Adds answers for later questions.
    void Script(std::initializer_list<QMessageBox::StandardButton> answers) {
        m_answers.insert(m_answers.end(), answers.begin(), answers.end());
    }
    const std::vector<Box>& Boxes() const { return m_boxes; }
    QStringList Texts() const {
        QStringList texts;
        for (const Box& box : m_boxes) {
            texts << box.text;
        }
        return texts;
    }
    // Answers scripted but not asked for yet.
    std::size_t Unused() const { return m_answers.size(); }

private:
    QMessageBox::StandardButton Answer(const QString& text, QMessageBox::StandardButtons buttons) {
        m_boxes.push_back({text, buttons});
        if (!buttons.testFlag(QMessageBox::Yes)) {
            return QMessageBox::Ok;
        }
        if (m_answers.empty()) {
            ADD_FAILURE() << "unscripted question: " << text.toStdString();
            return QMessageBox::No;
        }
        const QMessageBox::StandardButton answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    std::deque<QMessageBox::StandardButton> m_answers;
    std::vector<Box> m_boxes;
};

} // namespace testsupport
