// The game with no sound server to reach: it plays silently and shows no
// error. A process of its own, since the sound system keeps for the rest of
// a process whatever server it reached first, or that it found none.
#include "loopback.h"
#include "main_window_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using nettest::PumpFor;
using namespace std::chrono_literals;

// No sound server to reach: a whole game against the computer with sound on
// shows only its end message, and sounds nothing anywhere.
class NoSoundDeviceTest : public MainWindowFixture {
protected:
    void SetUp() override {
        qputenv("PULSE_SERVER", ("unix:" + m_nowhere.path() + "/none").toLocal8Bit());
        qputenv("PULSE_CLIENTCONFIG", (m_nowhere.path() + "/client.conf").toLocal8Bit());
        QFile config(m_nowhere.path() + "/client.conf");
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("autospawn = no\n");
        config.close();
        MainWindowFixture::SetUp();
    }

private:
    QTemporaryDir m_nowhere;
};

TEST_F(NoSoundDeviceTest, AWholeGameIsSilentAndShowsNoError) {
    PlaceFleetByHand();
    ASSERT_TRUE(m_dialog->Sounds().IsOn());
    m_dialog->OnMenuCommand(MenuCommand::Single);
    TakeShown();
    FireToTheEnd();
    PumpFor(500ms);
    ExpectOneEndAndAWholeLog();
}

} // namespace
