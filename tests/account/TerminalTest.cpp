/*
 * Checks how the account reads its saved record, fields parted by "#", and when it writes one. The
 * fixture's save callback collects each record in a list for the tests to compare.
 */
#include "account/Terminal.h"

#include <gmock/gmock.h>

namespace casino {
namespace {

using testing::ElementsAre;

class Account : public testing::Test {
protected:
  Terminal::SaveData saver() {
    return [this](const std::string& record) { saves.push_back(record); };
  }

  Chance chance{1};
  std::vector<std::string> saves;
};

TEST_F(Account, ReadsWhatItCanOfARecordAndWritesItBackInFull) {
  // A field that cannot be read takes its value from this record, and one bad entry resets its
  // whole comma group. Missing fields are filled in, a ninth is dropped, and amounts are held
  // within 10^15 either way.
  const std::string fresh = "20000#50000#0,0,0,-1#0#0#0#-1#0";
  const std::pair<std::optional<std::string>, std::string> cases[]{
      {std::nullopt, fresh},
      {"abc##1,2,3#x#11#true#-5", fresh},
      {"#inf#0,0,0,-2", fresh},
      {"-#1e999#0,0,0,x", fresh},
      {"+-1#nan#0,-1,0,5", fresh},
      {"150#600.5", "150#600.5#0,0,0,-1#0#0#0#-1#0"},
      {" +12x# -2.5e3y#2,0,1,100#-7#1#0#0#1#more", "12#-2500#2,0,1,100#-7#1#0#0#1"},
      {"5000000000#1e6#0,0,0,4102444800", "5000000000#1000000#0,0,0,4102444800#0#0#0#-1#0"},
      {"99999999999999999999999#-1e300", "1000000000000000#-1000000000000000#0,0,0,-1#0#0#0#-1#0"},
  };
  for (const auto& [record, written] : cases) {
    saves.clear();
    Terminal(record, saver()).onSave();
    EXPECT_THAT(saves, ElementsAre(written)) << record.value_or("no record");
  }
}

TEST_F(Account, SavesOnAChangeAndCountsUntakenWinsAsTaken) {
  Terminal terminal("1000#5000", saver());
  terminal.setCredits(1000);
  terminal.oskaloProperties.setPaid(0);
  terminal.maxWin = 6000;
  EXPECT_THAT(saves, testing::IsEmpty());

  // The 7 is not marked untaken, so it only causes a save. The untaken 25 moves 250 from the
  // maximum win to the credits, 1000#6000 becoming 1250#5750, and the 1 moves 10 more. The live
  // credits stay at 1000.
  terminal.oskaloProperties.setPaid(7);
  terminal.ravinelProperties.isTaken = terminal.vendrelProperties.isTaken = false;
  terminal.ravinelProperties.setPaid(25);
  terminal.vendrelProperties.setPaid(1);
  terminal.cardsBonusProperties.setLastFreeTicketTime(-1);
  for (std::string& record : saves) record.resize(9);
  EXPECT_THAT(saves, ElementsAre("1000#6000", "1250#5750", "1260#5740", "1260#5740"));
  EXPECT_EQ(terminal.credits(), 1000);
}

}  // namespace
}  // namespace casino
