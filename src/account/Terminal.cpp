/*
 * Reads the account from one text with fields parted by '#', and writes it back in the same form.
 * Changes of the balance and the handlers given to the properties all end in onSave, which builds
 * the whole record anew.
 */
#include "account/Terminal.h"

#include "account/RecordFields.h"

namespace casino {
namespace {

constexpr Money startingCredits = 20'000;
constexpr char separator = '#';

// These are positions in the stored text. onSave has to write its fields in exactly this order.
enum Field { Balance, Reserve, CardsBonus, Number, FirstFlag, SecondFlag, AllinCounter, ThirdFlag };

}  // namespace

// The fields are views into a temporary string, which lives until the delegated constructor has
// returned.
Terminal::Terminal(const std::optional<std::string>& data, SaveData saveCallback)
    : Terminal(RecordFields(data.value_or(""), separator), std::move(saveCallback)) {}

Terminal::Terminal(const RecordFields& record, SaveData saveCallback)
    : allinCounter(std::max<std::int64_t>(record.whole(AllinCounter).value_or(-1), -1)),
      cardsBonusProperties(saveHandler(), record.text(CardsBonus)),
      _credits(record.whole(Balance).value_or(startingCredits)),
      reservedNumber(record.whole(Number).value_or(0)),
      reservedFlags{record.flag(FirstFlag), record.flag(SecondFlag), record.flag(ThirdFlag)},
      saveData(std::move(saveCallback)) {
  // This member belongs to the base class, so it is set here; its default stays if the field is
  // unreadable.
  maxWin = record.real(Reserve).value_or(maxWin);
}

void Terminal::setCredits(Money units) {
  if (units == _credits) return;
  _credits = units;
  onSave();
}

Money Terminal::gameCredits() const {
  // Division cuts towards zero, so a negative remainder needs one less: -15 units give -1 - 1 = -2
  // credits.
  return _credits / denomination - (_credits % denomination < 0 ? 1 : 0);
}

void Terminal::onSave() const {
  // An untaken win of 5 credits is 50 units: the record gets 50 more in the balance and 50 less in
  // the reserve, while the live values stay as they are.
  const Money untaken = untakenGameCredits() * denomination;
  const auto flag = [this](int index) { return std::string(reservedFlags[index] ? "1" : "0"); };
  std::string record = std::to_string(_credits + untaken);
  for (const std::string& field :
       {writeRealNumber(maxWin - static_cast<double>(untaken)), cardsBonusProperties.toString(),
        std::to_string(reservedNumber), flag(0), flag(1), std::to_string(allinCounter), flag(2)}) {
    record += separator + field;
  }
  saveData(record);
}

Money Terminal::untakenGameCredits() const {
  Money sum = 0;
  for (const GameProperties* game : std::initializer_list<const GameProperties*>{
           &vendrelProperties, &oskaloProperties, &mirdaneProperties, &zephrinProperties,
           &tollamarProperties, &gorvexProperties, &brimseyProperties, &pondiroProperties,
           &lumaretProperties, &ravinelProperties}) {
    if (!game->isTaken) sum += game->paid();
  }
  return sum;
}

}  // namespace casino
