/*
 * Checks a limit on lines of talk: five may come at once, and one more is earned every 2000
 * milliseconds, up to five saved. Times are handed to Take, so no test has to wait.
 */
#include "talkrate.h"

#include <gtest/gtest.h>

#include <vector>

namespace net {
namespace {

using Verdict = CTalkRate::Verdict;
using std::chrono::milliseconds;

// In the third case the line at 2000 spends the one earned, 2001 is dropped, and 4000 has earned
// another. That shown line ends the run of drops, so the next drop would be a DropFirst again.
TEST(TalkRate, ShowsABurstThenOneLinePerRefill) {
    const struct {
        const char* what;
        std::vector<int> at; // milliseconds of each line's arrival
        std::vector<Verdict> verdicts;
    } cases[] = {
        {"a burst is shown whole",
         {0, 0, 0, 0, 0},
         {Verdict::Show, Verdict::Show, Verdict::Show, Verdict::Show, Verdict::Show}},
        {"past the burst lines are dropped, the first one told apart",
         {0, 0, 0, 0, 0, 0, 1, 1999},
         {Verdict::Show, Verdict::Show, Verdict::Show, Verdict::Show, Verdict::Show,
          Verdict::DropFirst, Verdict::Drop, Verdict::Drop}},
        {"each refill shows one more, and a drop after it is told again",
         {0, 0, 0, 0, 0, 2000, 2001, 4000},
         {Verdict::Show, Verdict::Show, Verdict::Show, Verdict::Show, Verdict::Show, Verdict::Show,
          Verdict::DropFirst, Verdict::Show}},
        {"a long silence refills no more than a burst",
         {0, 60000, 60000, 60000, 60000, 60000, 60000},
         {Verdict::Show, Verdict::Show, Verdict::Show, Verdict::Show, Verdict::Show, Verdict::Show,
          Verdict::DropFirst}},
        {"one line every refill is always shown",
         {0, 2000, 4000, 6000, 8000, 10000, 12000, 14000},
         std::vector<Verdict>(8, Verdict::Show)},
    };
    // Starting away from the clock's zero shows that only the time between lines counts.
    const CTalkRate::Clock::time_point start{milliseconds(123456)};
    for (const auto& c : cases) {
        CTalkRate rate;
        std::vector<Verdict> verdicts;
        for (int at : c.at) {
            verdicts.push_back(rate.Take(start + milliseconds(at)));
        }
        EXPECT_EQ(verdicts, c.verdicts) << c.what;
    }
}

} // namespace
} // namespace net
