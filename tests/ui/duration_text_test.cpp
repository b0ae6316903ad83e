/*
 * Runs the same lengths of time through five text forms, so that each row shows where the forms
 * part ways. The values sit on or just beside a change of unit, where rounding or a wrong
 * comparison would show.
 */
#include "ui/duration_text.h"

#include <cmath>

#include <gtest/gtest.h>

namespace brevanta {
namespace {

TEST(DurationText, EachFormChangesItsUnitAtTheRightMoment) {
    struct Case {
        double seconds;
        const char *brief, *exact, *worded, *twoUnits, *spaced;
    };
    for (const Case& c : {
             Case{-3, "00s", "00s", "00 seconds", "00m:00s", "00s"},
             Case{NAN, "00s", "00s", "00 seconds", "00m:00s", "00s"},
             Case{59.9, "59s", "59s", "59 seconds", "00m:59s", "59s"},
             Case{60, "01m", "01m", "01 minutes", "01m:00s", "01m"},
             Case{3599, "59m", "59m:59s", "59 minutes", "59m:59s", "59m 59s"},
             Case{3659, "01h", "01h", "01 hours", "01h:00m", "01h"},
             Case{5400, "01h", "01h", "01 hours", "01h:30m", "01h 30m"},
             Case{86400 + 3599, "24h", "24h", "24 hours", "01d:00h", "01d"},
             Case{86400 + 7200, "26h", "26h", "26 hours", "01d:02h", "01d 02h"},
         }) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ShortDuration(c.seconds), c.brief);
        EXPECT_EQ(ExactShortDuration(c.seconds), c.exact);
        EXPECT_EQ(WordedDuration(c.seconds), c.worded);
        EXPECT_EQ(TwoUnitDuration(c.seconds), c.twoUnits);
        EXPECT_EQ(SpacedDuration(c.seconds), c.spaced);
    }
    EXPECT_EQ(TwoUnitDuration(86400 + 300, LargestUnit::Hours), "24h:05m");
    // The largest unit is not carried over: 3601 seconds are 60 minutes and 1 second.
    EXPECT_EQ(TwoUnitDuration(3601, LargestUnit::Minutes), "60m:01s");
    EXPECT_EQ(MinutesAndSeconds(299.5), "04:59");
    EXPECT_EQ(HoursAndMinutes(4 * 3600 - 1), "03:59");
}

}  // namespace
}  // namespace brevanta
