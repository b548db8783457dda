// The fabric scan's steps, pauses and resumes.
#include <gtest/gtest.h>

#include <vector>

#include "libs/fenlow/fabric_scan.h"

namespace {

// Shows the positions `ticks` timer ticks show (-100 for a tick that shows
// nothing).
std::vector<int> run(fenlow::FabricScan& scan, int listed, int ticks) {
  std::vector<int> shown;
  // The filler has to lie outside the positions a tick can show. Since -1 is one of them (a white
  // preview), -100 marks the ticks that show nothing.
  for (int i = 0; i < ticks; ++i) shown.push_back(scan.tick(listed).value_or(-100));
  return shown;
}

TEST(FabricScan, StepsAndStops) {
  struct Case {
    int listed;
    std::vector<int> shown;
  };
  // A scan of several fabrics begins with position 1, not 0, and stops on the last one. With three
  // listed it shows 1, then 2, then nothing; a single fabric is shown at 0.
  const Case cases[] = {
      {1, {0, -100, -100}},
      {2, {1, -100, -100}},
      {3, {1, 2, -100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed);
    fenlow::FabricScan scan;
    EXPECT_EQ(run(scan, c.listed, 3), (std::vector<int>{-100, -100, -100}));  // paused at creation
    ASSERT_TRUE(scan.start(c.listed));
    EXPECT_EQ(run(scan, c.listed, 3), c.shown);
    EXPECT_TRUE(scan.paused);
  }
  fenlow::FabricScan empty;
  EXPECT_FALSE(empty.start(0));
  EXPECT_EQ(empty.position, -1);
}

TEST(FabricScan, NeverShowsAPositionAtOrPastTheEnd) {
  for (int listed = 1; listed <= 4; ++listed) {
    fenlow::FabricScan scan;
    scan.start(listed);
    for (int round = 0; round < 20; ++round) {
      for (int shown : run(scan, listed, 3))
        if (shown != -100) {
          EXPECT_LT(shown, listed);
        }
      // Rounds 0, 3, 6 and so on step back first, which mixes backward moves into the run. When
      // the resume is refused, a new start keeps the scan moving.
      if (round % 3 == 0) scan.pause();
      scan.resume(listed);
      if (scan.paused) scan.start(listed);
    }
  }
}

TEST(FabricScan, PauseStepsBackAndResumeRefusesTheEnds) {
  fenlow::FabricScan scan;
  scan.start(3);
  scan.tick(3);
  scan.pause();
  EXPECT_EQ(scan.position, 0);
  EXPECT_FALSE(scan.resume(3));
  scan.pause();  // -1: the next step shows a white preview and stops
  EXPECT_TRUE(scan.resume(3));
  EXPECT_EQ(run(scan, 3, 2), (std::vector<int>{0, 1}));
  scan.pause();
  scan.pause();
  scan.pause();  // -2
  EXPECT_TRUE(scan.resume(3));
  // Resumed from -2, the step lands on -1, stops the scan and moves the position to 3, the number
  // listed, where a resume is refused.
  EXPECT_EQ(scan.tick(3), -1);
  EXPECT_TRUE(scan.paused);
  EXPECT_EQ(scan.position, 3);
  EXPECT_FALSE(scan.resume(3));
}

}  // namespace
