#pragma once

#include "account/CardsBonusProperties.h"
#include "account/PayoutReserve.h"
#include "games/classic/ClassicProperties.h"
#include "games/expanding/ExpandingProperties.h"
#include "games/feature/FeatureProperties.h"
#include "games/freegames/NineLineProperties.h"

namespace casino {

class RecordFields;

/// The player's account. It is read from its record once, and writes that record anew whenever the
/// balance, a pending win or the time of the last free draw changes.
class Terminal : public PayoutReserve {
public:
  using SaveData = std::function<void(const std::string& record)>;

  /// Whatever is missing from the record, or is no number, takes the value of a new account.
  Terminal(const std::optional<std::string>& data, SaveData saveCallback);
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  /// The balance in units.
  Money credits() const { return _credits; }
  void setCredits(Money units);
  void addGameCredits(Money gameCredits) { setCredits(_credits + gameCredits * denomination); }

  /// The balance in whole game credits, rounded down.
  Money gameCredits() const;
  bool canAfford(Money gameCredits) const { return gameCredits * denomination <= _credits; }

  /// Wins that are not taken yet are saved as if they were, so closing the application loses none.
  void onSave() const;

  const int currencyId = 0;

  /// All-in gambles from the game selector won in a row; -1 before the first.
  std::int64_t allinCounter;

  VendrelProperties vendrelProperties{saveHandler()};
  OskaloProperties oskaloProperties{saveHandler()};
  MirdaneProperties mirdaneProperties{saveHandler()};
  ZephrinProperties zephrinProperties{saveHandler()};
  TollamarProperties tollamarProperties{saveHandler()};
  GorvexProperties gorvexProperties{saveHandler()};
  BrimseyProperties brimseyProperties{saveHandler()};
  PondiroProperties pondiroProperties{saveHandler()};
  LumaretProperties lumaretProperties{saveHandler()};
  RavinelProperties ravinelProperties{saveHandler()};
  GambleBonusProperties gambleBonusProperties;
  CardsBonusProperties cardsBonusProperties;

private:
  Terminal(const RecordFields& record, SaveData saveCallback);

  Task saveHandler() const {
    return [this] { onSave(); };
  }
  Money untakenGameCredits() const;

  Money _credits;

  /// Fields of the record that nothing uses. They are written back as they were read.
  std::int64_t reservedNumber;
  std::array<bool, 3> reservedFlags;

  SaveData saveData;
};

}  // namespace casino
