/*
 * Drives the platform's message boxes from worker threads and from the test's own thread, which is
 * the user interface thread. A box asked for by a worker is shown on this thread, so a test must
 * keep its event loop running while the worker waits. As an open box holds up the code that called
 * it, the answers come from timers set beforehand. The last two tests show no real box: a handler,
 * or a script of answers, replies in its place.
 */
#include "messagebox.h"

#include "scripted_boxes.h"
#include "uithread.h"

#include "case_name.h"
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <optional>

using namespace std::chrono_literals;

namespace {

// Gives null when no modal widget is up or when it is not a message box, so callers on a timer can
// simply try again.
QMessageBox* ShownBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// The first group, asked and holds, goes into the call; click is the button the test presses;
// buttons, modality and expected are what the box must show and the worker must get back.
struct BoxCase {
    const char* name;
    QMessageBox::StandardButtons asked;
    platform::BoxModality holds;
    QMessageBox::StandardButton click;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality;
    QMessageBox::StandardButton expected;
};

class WorkerMessageBoxTest : public testing::TestWithParam<BoxCase> {};

} // namespace

TEST_P(WorkerMessageBoxTest, BlocksTheWorkerUntilAnswered) {
    const BoxCase& c = GetParam();
    // Written by the worker and read in the timer on this thread, hence atomic.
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
        // The first tick that finds the box only inspects it. The click waits for a tick more than
        // 30 ms later, which gives a worker that was not really blocked time to set answered and
        // be caught.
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
                // Closing a box that lacks the wanted button still ends its event loop, so the
                // test fails instead of hanging.
                box->close();
            }
        }
    });
    poll.start(5);
    auto worker = std::async(std::launch::async, [&] {
        const QMessageBox::StandardButton answer =
            platform::MessageBox(QStringLiteral("Можно начать играть"), c.asked, c.holds);
        answered = true;
        return answer;
    });
    // Waiting with qWaitFor keeps this thread's events going. A plain worker.get() here would
    // block the thread that has to show the box, and neither side would go on.
    ASSERT_TRUE(QTest::qWaitFor(
        [&worker] { return worker.wait_for(0ms) == std::future_status::ready; }, 10000));
    EXPECT_TRUE(seen.has_value());
    EXPECT_EQ(worker.get(), c.expected);
}

// Window and System modality both come out as Qt::ApplicationModal; the last case differs from the
// second in what it asks for and in its answer, not in the modality expected.
INSTANTIATE_TEST_SUITE_P(
    Boxes, WorkerMessageBoxTest,
    testing::Values(BoxCase{"ok", QMessageBox::Ok, platform::BoxModality::Window, QMessageBox::Ok,
                            QMessageBox::Ok, Qt::ApplicationModal, QMessageBox::Ok},
                    BoxCase{"no", QMessageBox::Yes | QMessageBox::No, platform::BoxModality::Window,
                            QMessageBox::No, QMessageBox::Yes | QMessageBox::No,
                            Qt::ApplicationModal, QMessageBox::No},
                    BoxCase{"yes_system_modal", QMessageBox::Yes | QMessageBox::No,
                            platform::BoxModality::System, QMessageBox::Yes,
                            QMessageBox::Yes | QMessageBox::No, Qt::ApplicationModal,
                            QMessageBox::Yes}),
    CaseName());

// A box with a choice beside OK: the choice's key says its word; Enter and
// Escape answer OK, the choice's key answers true.
TEST(MessageBoxTest, AChoiceBesideOkIsTakenOnlyByItsOwnKey) {
    const auto answerWith = [](const std::function<void(QMessageBox&)>& press) {
        // The timer is queued before the box opens and fires inside the box's own event loop, as
        // the call below does not return until the box is answered.
        QTimer::singleShot(0, [press] {
            QMessageBox* box = ShownBox();
            ASSERT_NE(box, nullptr);
            // The choice sits on the Apply button under its own caption, which is how the test
            // finds it.
            EXPECT_EQ(box->button(QMessageBox::Apply)->text(), QStringLiteral("Расставить"));
            EXPECT_EQ(box->defaultButton(),
                      qobject_cast<QPushButton*>(box->button(QMessageBox::Ok)));
            press(*box);
        });
        return platform::MessageBoxWithChoice(QStringLiteral("Корабли?"),
                                              QStringLiteral("Расставить"));
    };
    EXPECT_TRUE(answerWith([](QMessageBox& box) { box.button(QMessageBox::Apply)->click(); }));
    EXPECT_FALSE(answerWith([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }));
    EXPECT_FALSE(answerWith([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }));
}

TEST(MessageBoxTest, SendsAreServedWhileABoxIsOpen) {
    std::future<std::intptr_t> worker;
    std::atomic<bool> served = false;
    // Once the box is up, a worker sends; the box is answered when the send
    // has been served, or after a few seconds if it never is.
    QTimer::singleShot(0, [&] {
        // The worker starts from the box's event loop, so its send arrives while the box is open.
        // SendToUi hands back what the function returned, here 4.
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
        // The test's thread is inside MessageBox until this click, so the time limit is the only
        // way out if the send is not served.
        if (QMessageBox* box = ShownBox();
            box != nullptr && (served || std::chrono::steady_clock::now() - started > 5s)) {
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll.start(10);

    EXPECT_EQ(platform::MessageBox(QStringLiteral("Ждём")), QMessageBox::Ok);
    EXPECT_TRUE(served);
    if (!served) {
        platform::StopUiSends(); // release the worker
        // The stop is undone at once so that it does not carry over into later tests.
        platform::ResumeUiSends();
    }
    // This wait runs no events, so a send still pending could not be served during it; the worker
    // must have been served or released before.
    ASSERT_EQ(worker.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(worker.get(), 4);
}

TEST(MessageBoxTest, HandlerAnswersOnTheUserInterfaceThreadInOrder) {
    // The handler stays set beyond this test and refers to its locals, so a destructor takes it
    // off on every way out, an early return from ASSERT_TRUE included.
    struct RealBoxesAfterwards {
        ~RealBoxesAfterwards() { platform::SetMessageBoxHandler(nullptr); }
    } restore;
    QStringList asked;
    bool handlerOnUi = true;
    // The text is added before the count is looked at, so the first question finds a size of 1 and
    // gets Yes, and the second gets No. One call on a wrong thread leaves handlerOnUi false for
    // good.
    platform::SetMessageBoxHandler([&](const QString& text, QMessageBox::StandardButtons) {
        handlerOnUi = handlerOnUi && platform::OnUiThread();
        asked << text;
        return asked.size() == 1 ? QMessageBox::Yes : QMessageBox::No;
    });
    auto worker = std::async(std::launch::async, [] {
        const QMessageBox::StandardButtons question = QMessageBox::Yes | QMessageBox::No;
        const QMessageBox::StandardButton first =
            platform::MessageBox(QStringLiteral("первый"), question);
        const QMessageBox::StandardButton second =
            platform::MessageBox(QStringLiteral("второй"), question);
        return std::pair(first, second);
    });
    ASSERT_TRUE(QTest::qWaitFor(
        [&worker] { return worker.wait_for(0ms) == std::future_status::ready; }, 5000));
    EXPECT_EQ(worker.get(), std::pair(QMessageBox::Yes, QMessageBox::No));
    EXPECT_EQ(asked, (QStringList{"первый", "второй"}));
    EXPECT_TRUE(handlerOnUi);
}

TEST(MessageBoxTest, ScriptedBoxesAnswerQuestionsFromTheScriptAndRecordEveryText) {
    // The script is spent by questions only. The box with OK alone answers Ok and leaves Yes for
    // the third, so two answers cover three boxes and none is left over.
    testsupport::ScriptedBoxes boxes{QMessageBox::No, QMessageBox::Yes};
    const QMessageBox::StandardButtons question = QMessageBox::Yes | QMessageBox::No;
    EXPECT_EQ(platform::MessageBox(QStringLiteral("один"), question), QMessageBox::No);
    EXPECT_EQ(platform::MessageBox(QStringLiteral("два")), QMessageBox::Ok);
    EXPECT_EQ(platform::MessageBox(QStringLiteral("три"), question), QMessageBox::Yes);
    EXPECT_EQ(boxes.Texts(), (QStringList{"один", "два", "три"}));
    EXPECT_EQ(boxes.Boxes()[1].buttons, QMessageBox::Ok);
    EXPECT_EQ(boxes.Unused(), 0u);
}
