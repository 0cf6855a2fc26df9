/*
 * Checks the life of sounds against the simulated clock: when they end, how they pause and resume,
 * and which keys they get. The tests watch playing() and count handler calls while time advances.
 */
#include "fixtures/CasinoTest.h"

namespace casino {
namespace {

class Sounds : public CasinoTest {
protected:
  void SetUp() override { start(); }
};

TEST_F(Sounds, AHandlerRunsOnceWhetherTheSoundEndsOrIsEnded) {
  int calls = 0;
  SoundManager::initSimpleSound("SoundWin1", 43, [&] { ++calls; });
  // The sound lasts 743 ms and starts 43 ms in, which leaves 700.
  EXPECT_EQ(waitUntil([&] { return calls == 1; }), 700);

  SoundManager::initSimpleSound("SoundWin1", 0, [&] { ++calls; });
  SoundManager::initBackgroundSound("SoundWait");
  SoundManager::removeSimpleSounds();
  EXPECT_EQ(calls, 2);
  wait(5000);
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(playing(), ElementsAre("SoundWait"));
}

TEST_F(Sounds, AStoppedSoundGoesOnWhereItWas) {
  SoundManager::initSimpleSound("SoundWin1");
  wait(500);
  SoundManager::stopAllSounds();
  wait(5000);
  EXPECT_THAT(playing(), IsEmpty());
  SoundManager::playAllSounds();
  // 500 of the 743 ms were played before the stop, and the 5000 ms of silence do not count.
  EXPECT_EQ(waitUntil([] { return playing().empty(); }), 243);
}

TEST_F(Sounds, ALoopOutlastsItsRepeatCountAndItsKeyIsNeverUsedAgain) {
  EXPECT_EQ(SoundManager::initBackgroundSound("SoundWin0"), 1);
  SoundManager::removeAllSounds();
  EXPECT_EQ(SoundManager::initBackgroundSound("SoundWin0"), 2);
  // Key 1 belongs to the removed sound; were keys reused, this would silence the new one.
  SoundManager::removeBackgroundSound(1);
  wait(579 * 1500);
  EXPECT_THAT(playing(), ElementsAre("SoundWin0"));
  EXPECT_EQ(heard.size(), 3);
  EXPECT_THAT([] { SoundManager::initSimpleSound("SoundOops"); },
              ThrowsMessage<std::exception>(HasSubstr("SoundOops")));
}

}  // namespace
}  // namespace casino
