#include "messagebox.h"

#include "scripted_boxes.h"
#include "uithread.h"

#include "case_name.h"
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>

using namespace std::chrono_literals;

namespace {

QMessageBox* ShownBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

struct BoxCase {
    const char* name;
    int flags;
    QMessageBox::StandardButton click;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality;
    int expected;
};

class WorkerMessageBoxTest : public testing::TestWithParam<BoxCase> {};

} // namespace

TEST_P(WorkerMessageBoxTest, BlocksTheWorkerUntilAnswered) {
    const BoxCase& c = GetParam();
    std::atomic<bool> answered = false;
    // The box runs its own event loop on this thread, so it is watched and
    // answered from a timer: looked at when it shows, clicked a little later
    // (or closed after a few seconds whatever it is).
    QTimer poll;
    const auto started = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> seen;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMessageBox* box = ShownBox();
        const auto now = std::chrono::steady_clock::now();
        if (box == nullptr) {
            return;
        }
        if (!seen) {
            seen = now;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Kelvora"));
            EXPECT_EQ(box->text(), QStringLiteral("Можно начать играть"));
            EXPECT_EQ(box->standardButtons(), c.buttons);
            EXPECT_EQ(box->windowModality(), c.modality);
        } else if (now - *seen > 30ms || now - started > 5s) {
            EXPECT_FALSE(answered) << "the worker went on before the answer";
            if (QAbstractButton* button = box->button(c.click)) {
                button->click();
            } else {
                box->close();
            }
        }
    });
    poll.start(5);
    auto worker = std::async(std::launch::async, [&] {
        const int answer = platform::MessageBox(QStringLiteral("Можно начать играть"), c.flags);
        answered = true;
        return answer;
    });
    ASSERT_TRUE(QTest::qWaitFor(
        [&worker] { return worker.wait_for(0ms) == std::future_status::ready; }, 10000));
    EXPECT_TRUE(seen.has_value());
    EXPECT_EQ(worker.get(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, WorkerMessageBoxTest,
    testing::Values(BoxCase{"ok", platform::MB_OK, QMessageBox::Ok, QMessageBox::Ok,
                            Qt::ApplicationModal, platform::IDOK},
                    BoxCase{"no", platform::MB_YESNO, QMessageBox::No,
                            QMessageBox::Yes | QMessageBox::No, Qt::ApplicationModal,
                            platform::IDNO},
                    BoxCase{"yes_system_modal", platform::MB_YESNO | platform::MB_SYSTEMMODAL,
                            QMessageBox::Yes, QMessageBox::Yes | QMessageBox::No,
                            Qt::ApplicationModal, platform::IDYES}),
    CaseName());

TEST(MessageBoxTest, SendsAreServedWhileABoxIsOpen) {
    std::future<std::intptr_t> worker;
    std::atomic<bool> served = false;
    // Once the box is up, a worker sends; the box is answered when the send
    // has been served, or after a few seconds if it never is.
    QTimer::singleShot(0, [&] {
        worker = std::async(std::launch::async, [&served] {
            return platform::SendToUi([&served] {
                served = true;
                return std::intptr_t{4};
            });
        });
    });
    QTimer poll;
    const auto started = std::chrono::steady_clock::now();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QMessageBox* box = ShownBox();
            box != nullptr && (served || std::chrono::steady_clock::now() - started > 5s)) {
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll.start(10);

    EXPECT_EQ(platform::MessageBox(QStringLiteral("Ждём"), platform::MB_OK), platform::IDOK);
    EXPECT_TRUE(served);
    if (!served) {
        platform::StopUiSends(); // release the worker
        platform::ResumeUiSends();
    }
    ASSERT_EQ(worker.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(worker.get(), 4);
}

TEST(MessageBoxTest, HandlerAnswersOnTheUserInterfaceThreadInOrder) {
    struct RealBoxesAfterwards {
        ~RealBoxesAfterwards() { platform::SetMessageBoxHandler(nullptr); }
    } restore;
    QStringList asked;
    bool handlerOnUi = true;
    platform::SetMessageBoxHandler([&](const QString& text, int) {
        handlerOnUi = handlerOnUi && platform::OnUiThread();
        asked << text;
        return asked.size() == 1 ? platform::IDYES : platform::IDNO;
    });
    auto worker = std::async(std::launch::async, [] {
        const int first = platform::MessageBox(QStringLiteral("первый"), platform::MB_YESNO);
        const int second = platform::MessageBox(QStringLiteral("второй"), platform::MB_YESNO);
        return std::pair(first, second);
    });
    ASSERT_TRUE(QTest::qWaitFor(
        [&worker] { return worker.wait_for(0ms) == std::future_status::ready; }, 5000));
    EXPECT_EQ(worker.get(), std::pair(platform::IDYES, platform::IDNO));
    EXPECT_EQ(asked, (QStringList{"первый", "второй"}));
    EXPECT_TRUE(handlerOnUi);
}

TEST(MessageBoxTest, ScriptedBoxesAnswerQuestionsFromTheScriptAndRecordEveryText) {
    testsupport::ScriptedBoxes boxes{platform::IDNO, platform::IDYES};
    EXPECT_EQ(platform::MessageBox(QStringLiteral("один"), platform::MB_YESNO), platform::IDNO);
    EXPECT_EQ(platform::MessageBox(QStringLiteral("два")), platform::IDOK);
    EXPECT_EQ(platform::MessageBox(QStringLiteral("три"), platform::MB_YESNO), platform::IDYES);
    EXPECT_EQ(boxes.Texts(), (QStringList{"один", "два", "три"}));
    EXPECT_EQ(boxes.Boxes()[1].flags, platform::MB_OK);
    EXPECT_EQ(boxes.Unused(), 0u);
}
