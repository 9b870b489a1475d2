// What the game asks its sound player to play, heard by a fake player in
// place of the sound system: every shot of both sides as its result, in the
// order of the move log, then the end; nothing while sound is off; the
// choice kept for the next run; the sounds loaded when a game starts; the
// embedded sounds readable by the player.
#include "boardtext.h"
#include "case_name.h"
#include "embeddedsounds.h"
#include "keys.h"
#include "main_window_fixture.h"
#include "mouse.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Sounds = std::vector<Sound>;

struct Heard {
    Sounds played;
    int prepared = 0;
    int stopped = 0;
};

class FakePlayer : public ISoundPlayer {
public:
    explicit FakePlayer(Heard& heard) : m_heard(heard) {}
    void Prepare() override { ++m_heard.prepared; }
    void Play(Sound sound) override { m_heard.played.push_back(sound); }
    void Stop() override { ++m_heard.stopped; }

private:
    Heard& m_heard;
};

class SoundTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Window().Sounds().SetPlayer(std::make_unique<FakePlayer>(m_heard));
    }

    CKelvoraDlg& Window() { return *m_dialog; }

    // The sound of each line of the move log, by the result it names.
    Sounds SoundsOfTheLog() const {
        Sounds sounds;
        for (const std::string& line : MoveLines()) {
            sounds.push_back(line.ends_with("промах")  ? Sound::Splash
                             : line.ends_with("ранил") ? Sound::Hit
                                                       : Sound::Blast);
        }
        return sounds;
    }

    // A game against the computer to its end: the player fires at the
    // computer's ships to win, at water to lose.
    void PlayAgainstTheComputer(bool win) {
        PlaceFleetByHand();
        Window().OnMenuCommand(MenuCommand::Single);
        CField& enemy = Window().EnemyField();
        const auto unshot = [](std::int16_t code) {
            return code == CELL_WATER || code == CELL_BORDER || code == CELL_DECK;
        };
        const auto wanted = [win](std::int16_t code) {
            return win ? code == CELL_DECK : code == CELL_WATER || code == CELL_BORDER;
        };
        const auto first = [&enemy](const std::function<bool(std::int16_t)>& pick) {
            std::optional<int> found;
            for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE && !found; ++cell) {
                if (pick(enemy.Board().Cell(cell % BOARD_SIZE, cell / BOARD_SIZE))) {
                    found = cell;
                }
            }
            return found;
        };
        for (int shot = 0;
             shot < BOARD_SIZE * BOARD_SIZE && Window().Controller().Mode() != GameMode::Over;
             ++shot) {
            const std::optional<int> target = first(wanted) ? first(wanted) : first(unshot);
            ASSERT_TRUE(target);
            enemy.PressCell(*target % BOARD_SIZE, *target / BOARD_SIZE);
        }
        ASSERT_EQ(Window().Controller().Mode(), GameMode::Over);
    }

    Heard m_heard;
};

struct ComputerGame {
    const char* name;
    bool win;
    Sound among; // a sound the game must have had
};

class ComputerGameSoundTest : public SoundTest, public testing::WithParamInterface<ComputerGame> {};

// The shot that wins is heard as the last ship's blast and the win; the
// computer's shot that wins is in the log, and the loss follows it.
TEST_P(ComputerGameSoundTest, EveryShotIsHeardInTheOrderOfTheLogThenTheEnd) {
    PlayAgainstTheComputer(GetParam().win);
    Sounds expected = SoundsOfTheLog();
    if (GetParam().win) {
        ASSERT_EQ(expected.back(), Sound::Blast);
        expected.push_back(Sound::Won);
    } else {
        expected.push_back(Sound::Lost);
    }
    EXPECT_EQ(m_heard.played, expected);
    EXPECT_GT(std::count(expected.begin(), expected.end(), GetParam().among), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, ComputerGameSoundTest,
                         testing::Values(ComputerGame{"Won", true, Sound::Hit},
                                         ComputerGame{"Lost", false, Sound::Splash}),
                         CaseName());

TEST_F(SoundTest, SoundOffPlaysNothingAndIsRememberedForTheNextRun) {
    ASSERT_TRUE(Window().Sounds().IsOn()) << "on until the player turns it off";
    testsupport::KeyClick(&Window(), Qt::Key_S);
    EXPECT_FALSE(Window().Sounds().IsOn());
    EXPECT_EQ(m_heard.stopped, 1) << "what plays is silenced at once";
    PlayAgainstTheComputer(false);
    EXPECT_EQ(m_heard.played, Sounds{});
    EXPECT_EQ(m_heard.prepared, 0) << "nothing is loaded while sound is off";
    EXPECT_FALSE(CSoundCues(std::make_unique<FakePlayer>(m_heard)).IsOn());
    testsupport::KeyClick(&Window(), Qt::Key_S);
    EXPECT_TRUE(CSoundCues(std::make_unique<FakePlayer>(m_heard)).IsOn());
}

// The caption key left of the panel key: its picture and its tooltip say
// which way it turns sound.
TEST_F(SoundTest, TheCaptionKeyTurnsSoundOffAndOnAndShowsWhich) {
    const QPoint key(Window().width() - 83, 10);
    const auto picture = [this] {
        Window().UpdateWindow();
        return Window().ScreenImage().copy(QRect(Window().width() - 93, 1, 20, 20));
    };
    const auto tooltip = [&] {
        QHelpEvent help(QEvent::ToolTip, key, Window().mapToGlobal(key));
        QApplication::sendEvent(&Window(), &help);
        return QToolTip::text().toStdString();
    };
    const QImage on = picture();
    EXPECT_EQ(tooltip(), "Выключить звук (S)");
    testsupport::MouseClick(&Window(), key);
    EXPECT_FALSE(Window().Sounds().IsOn());
    EXPECT_NE(picture(), on);
    EXPECT_EQ(tooltip(), "Включить звук (S)");
    testsupport::MouseClick(&Window(), key);
    EXPECT_TRUE(Window().Sounds().IsOn());
    EXPECT_EQ(picture(), on);
}

// Opened, the side panel takes the caption keys to the window's new right
// edge; where the sound key stood is background again.
TEST_F(SoundTest, TheSoundKeyLeavesNothingBehindWhenThePanelOpens) {
    const int w = Window().width();
    testsupport::MouseClick(&Window(), QPoint(w - 59, 10));
    ASSERT_EQ(Window().width(), w + PANEL_WIDTH);
    Window().UpdateWindow();
    const QImage screen = Window().ScreenImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = screen.pixel(330, 5);
    for (int y = 2; y < 20; ++y) {
        for (int x = w - CAPTION_KEYS_LEFT; x < w - CAPTION_KEYS_LEFT + 20; ++x) {
            ASSERT_EQ(screen.pixel(x, y), background) << x << ", " << y;
        }
    }
    EXPECT_NE(screen.pixel(w + PANEL_WIDTH - 83, 10), background) << "no key at its new place";
}

TEST_F(SoundTest, TheSoundsAreLoadedWhenAGameStarts) {
    EXPECT_EQ(m_heard.prepared, 0);
    Window().OnMenuCommand(MenuCommand::Ships);
    EXPECT_EQ(m_heard.prepared, 1);
}

// A burst is heard one sound after another; after a pause a sound begins at
// once.
TEST(SoundScheduleTest, ABurstIsHeardOneSoundAfterAnother) {
    struct Ask {
        Sound sound;
        std::int64_t at;
        std::int64_t starts;
    };
    const int shot = SoundLeadMs(Sound::Splash);
    const int blast = SoundLeadMs(Sound::Blast);
    const Ask asks[] = {{Sound::Splash, 0, 0},
                        {Sound::Hit, 0, shot},
                        {Sound::Blast, 0, 2 * shot},
                        {Sound::Won, 0, 2 * shot + blast},
                        {Sound::Splash, 10000, 10000}};
    CSoundSchedule schedule;
    for (const Ask& ask : asks) {
        EXPECT_EQ(schedule.StartOf(ask.sound, ask.at), ask.starts) << ask.at;
    }
    schedule.StartOf(Sound::Blast, 20000);
    schedule.Clear();
    EXPECT_EQ(schedule.StartOf(Sound::Hit, 20001), 20001) << "nothing waits after Clear";
}

// Each embedded sound is in the form the player reads: one in another form
// would be silence, with no error anywhere.
TEST(EmbeddedSoundsTest, EachIsReadAsSamplesAtThePlayersRate) {
    const SoundSamples sounds = EmbeddedSounds();
    for (std::size_t i = 0; i < SOUND_COUNT; ++i) {
        EXPECT_GT(sounds[i].size(), std::size_t{SOUND_RATE / 10}) << "sound " << i;
    }
}

} // namespace
