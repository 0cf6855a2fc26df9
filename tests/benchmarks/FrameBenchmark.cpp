#include "benchmarks/Shown.h"
#include "benchmarks/SoundDevice.h"
#include "fixtures/Arrange.h"
#include "fixtures/Rolls.h"
#include "games/expanding/Expansion.h"
#include "games/feature/LumaretRules.h"
#include "games/feature/RavinelRules.h"
#include "games/feature/TollamarRules.h"

namespace casino {
namespace {

using enum GameStatus;
using Wanted = std::function<bool(const GameProperties&)>;

void frameOfSpin(benchmark::State& state) {
  constexpr Millis frameTime = 16;
  constexpr int framesPerSpin = 1200 / frameTime;
  Shown casino;
  for (int frame = 0; auto _ : state) {
    if (frame++ % framesPerSpin == 0) {
      state.PauseTiming();
      casino.app.run([&] { casino.app.client().initGame(static_cast<int>(state.range())); });
      casino.linger();
      casino.app.tap("startBtn");
      state.ResumeTiming();
    }
    casino.app.wait(frameTime);
    casino.present();
  }
}
BENCHMARK(frameOfSpin)->Apply(everyGame)->Iterations(225);

bool pays(const GameProperties& next) {
  return next.paid() > 0 && !next.lastSpinAwarded;
}
bool awards(const GameProperties& next) {
  return next.lastSpinAwarded;
}

/// The sum of the playheads below a clip: it changes on every frame in which one of them moves.
double playheads(const Clip& clip) {
  double sum = clip.currentFrame();
  for (const auto& child : clip.children()) {
    if (const auto* inner = dynamic_cast<const Clip*>(child.get())) sum += playheads(*inner);
  }
  return sum;
}

bool playing(const Clip& clip) {
  return clip.isOnScreen() && clip.isPlaying();
}

/// A fresh casino with 10000 credits and a reserve that refuses nothing, on a game's page unless
/// the game is 0, and the play that leads it on to a moment.
struct Casino : Shown {
  explicit Casino(int game) : id(game) {
    app.run([&] {
      terminal().addGameCredits(10'000);
      terminal().maxWin = 1e15;
    });
    if (id != 0) app.open(id);
    linger();
  }

  /// Counts the frames in which something on the stage has changed, too.
  void present() {
    changes += app.device.stage.needsRedraw();
    Shown::present();
  }

  Terminal& terminal() const { return app.client().terminal(); }
  int status() const { return app.client().page().status().value(); }
  bool is(GameStatus wanted) const { return status() == static_cast<int>(wanted); }
  Clip& clip(const std::string& name) const { return app.device.stage.clip(name); }
  const ReelGamePage& page() const {
    return dynamic_cast<const ReelGamePage&>(app.client().page());
  }
  const GameProperties& game() const { return page().properties(); }

  /// The cell's symbol once the reels stand, for they have no cells while they run.
  Clip* look(int cell) const { return page().shownScreen() ? &lookAt(app, cell) : nullptr; }

  /// Plays on until the moment has come, pressing start whenever free games wait for a press.
  void playUntil(const std::function<bool()>& hasCome) {
    constexpr Millis step = 5;
    for (Millis waited = 0; !hasCome(); waited += step) {
      if (waited > 3'600'000) throw std::runtime_error("the moment did not come in an hour");
      if (is(BonusWait)) app.tap("startBtn");
      app.wait(step);
    }
  }

  /// Presses start for a spin with such an outcome; in a series, the next free spin has it.
  void spin(const Wanted& isWanted) {
    arrangeAs<OskaloProperties, ZephrinProperties, NineLineProperties, ExpandingProperties,
              TollamarProperties, LumaretProperties, RavinelProperties>(isWanted);
    app.tap("startBtn");
  }

  /// Wins free games with such an award, and starts them with a free spin of such an outcome.
  void freeSpin(const Wanted& isWanted, const Wanted& award = awards) {
    spin(award);
    playUntil([&] { return is(BonusWait); });
    spin(isWanted);
  }

  /// A win that waits to be taken or gambled.
  void win() {
    spin(pays);
    playUntil([&] { return is(WinWait); });
  }

  void tapOn(const platform::Node& node) {
    const platform::Point middle = node.toStage().apply(node.naturalSize()).centre();
    app.press(middle);
    app.release(middle);
  }

  const int id;
  int changes = 0;

private:
  template <typename... Kinds>
  void arrangeAs(const Wanted& isWanted) {
    const bool known = ([&] {
      const auto* state = dynamic_cast<const Kinds*>(&game());
      if (state) arrangeSpin<Kinds>(app, *state, isWanted, ++arrangements);
      return state != nullptr;
    }() || ...);
    if (!known) throw std::logic_error("a game of unknown rules");
  }

  std::uint64_t arrangements = 0;
};

/// A heavy moment, measured frame by frame while it lasts, and reached afresh when it ends.
struct Moment {
  const char* name;
  std::vector<int> games = {};  ///< None for a page of the lobby.
  Millis frameTime = 33;
  int frames;  ///< No more than it lasts, so that every measured frame lies inside it.
  int plays = 2;
  std::function<void(Casino&)> reach;          ///< Plays up to its first frame.
  std::function<double(const Casino&)> watch;  ///< Changes whenever it moves.
};

/// Reports as "moving" the share of the frames in which the moment moved.
void measure(benchmark::State& state, const Moment& moment) {
  std::optional<Casino> casino;
  double last = 0;
  int moving = 0;
  for (int frame = 0; auto _ : state) {
    if (frame++ % moment.frames == 0) {
      state.PauseTiming();
      casino.reset();  // One window at a time.
      casino.emplace(moment.games.empty() ? 0 : static_cast<int>(state.range()));
      try {
        moment.reach(*casino);
      } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        break;
      }
      last = moment.watch(*casino);
      state.ResumeTiming();
    }
    casino->app.wait(moment.frameTime);
    casino->present();
    const double now = moment.watch(*casino);
    moving += now != last;
    last = now;
  }
  if (moving == 0 && !state.error_occurred()) state.SkipWithError("the moment stood still");
  state.counters["moving"] = static_cast<double>(moving) / static_cast<double>(moment.frames) /
                             static_cast<double>(moment.plays);
}

/// A moment that begins with the play that leads to it, and moves the clips below one node.
Moment clipMoment(const char* name, std::vector<int> games, int frames,
                  std::function<void(Casino&)> play, std::function<bool(const Casino&)> hasBegun,
                  std::function<const Clip&(const Casino&)> watched) {
  const auto reach = [=](Casino& casino) {
    play(casino);
    casino.playUntil([&] { return hasBegun(casino); });
  };
  return {name, std::move(games), 33, frames, 2, reach, [=](const Casino& casino) {
            return playheads(watched(casino));
          }};
}

// Free games messages ---------------------------------------------------------------------------

/// As the frames of the overlay's message_mc.
enum class Message { Award = 1, End, Added };

/// Its award rises over the reels, and its ticker bids the free games farewell.
constexpr int tollamar = 42;

Clip& messageClip(const Casino& casino, Message message) {
  if (casino.id != tollamar) return casino.clip("main_bonus_message_mc.message_mc");
  return casino.clip(message == Message::Award ? "red_bonus_message_mc.award_mc" : "message_mc");
}

bool shows(const Casino& casino, Message message) {
  const Clip& shown = messageClip(casino, message);
  if (!shown.isOnScreen()) return false;
  if (casino.id != tollamar) return shown.currentFrame() == static_cast<int>(message);
  return message == Message::Award ? shown.isPlaying()
                                   : shown.currentFrame() == MessageFreeGamesEnd;
}

/// From the message's first frame. The shortest of them all plays for 60 frames.
Moment messageMoment(const char* name, std::vector<int> games, Message message) {
  const auto play = [message](Casino& casino) {
    if (message == Message::Added) {
      casino.freeSpin(awards);
    } else {
      casino.spin(awards);
    }
  };
  return clipMoment(
      name, std::move(games), 54, play,
      [message](const Casino& casino) { return shows(casino, message); },
      [message](const Casino& casino) -> Clip& { return messageClip(casino, message); });
}

// Features --------------------------------------------------------------------------------------

const auto byName = [](const char* name) {
  return [=](const Casino& casino) -> Clip& { return casino.clip(name); };
};

const auto plays = [](const char* name) {
  return [=](const Casino& casino) { return playing(casino.clip(name)); };
};

/// Vendrel's symbols flicker on the overlay's background, Pondiro's leaf through a book.
Clip& reveal(const Casino& casino) {
  return casino.clip(casino.id == 71 ? "main_bonus_message_mc.background_mc" : "bonus_book_mc");
}

/// The drawn symbol's expansion is all the spin pays, so that it begins as the reels stop.
Wanted expandsAlone(const Casino& casino) {
  return [&casino](const GameProperties& next) {
    const auto& state = dynamic_cast<const ExpandingProperties&>(next);
    const Money perLine = expanding::expandingSymbolWin(next.slots, state.expandingSymbol());
    return !awards(next) && perLine > 0 &&
           next.paid() - casino.game().paid() == perLine * next.betPerLine * next.lines();
  };
}

/// The expansion begins by dimming all other symbols.
bool dims(const Casino& casino) {
  for (int cell = 0; cell < mostCells && casino.look(cell); ++cell) {
    const Clip& look = *casino.look(cell);
    if (look.currentFrame() == look.definition().frameOf(look::dimmed)) return true;
  }
  return false;
}

bool showsVorlick(const GameProperties& next) {
  return next.slots.rowWith(tollamar::vorlickSlotIndex, tollamar::vorlickReel).has_value();
}

/// One of the Vorlick's doubling shows plays, after the wink of its first frames.
bool doubles(const Casino& casino) {
  const auto row = casino.game().slots.rowWith(tollamar::vorlickSlotIndex, tollamar::vorlickReel);
  const Clip* vorlick = row ? casino.look(cellAt(tollamar::vorlickReel, *row)) : nullptr;
  return vorlick && playing(*vorlick) &&
         vorlick->currentFrame() >= vorlick->definition().frameOf("f2");
}

/// Lanterns that win as wilds.
bool lanternsWin(const GameProperties& next) {
  return !awards(next) && next.slots.count(lumaret::bonusSlotIndex) >= 2 &&
         lumaret::getWin(next.slots, next.lines(), true) >
             lumaret::getWin(next.slots, next.lines(), false);
}

bool lanternPlays(const Casino& casino) {
  bool found = false;
  forEachCell(casino.game().slots.cellsWith(lumaret::bonusSlotIndex), [&](int cell) {
    const Clip* lantern = casino.look(cell);
    found = found || (lantern && playing(*lantern));
  });
  return found;
}

/// The award that puts a pirate in a boat in the middle row.
bool launchesPirate(const GameProperties& next) {
  return awards(next) && next.slots.at(ravinel::shipReel, 1) == ravinel::bonusSlotIndex;
}

bool hasNoShip(const GameProperties& next) {
  return !awards(next) && !next.slots.rowWith(ravinel::bonusSlotIndex, ravinel::shipReel);
}

/// The pirate, who rows one reel on with every free spin.
const Clip* pirate(const Casino& casino) {
  const Clip& layer = casino.clip("pirates_layer");
  return layer.children().empty() ? nullptr : &layer.firstChild();
}

/// Rowing is what he plays first from his label f3 on.
bool rows(const Casino& casino) {
  const Clip* figure = pirate(casino);
  return figure && playing(*figure) && figure->currentFrame() >= figure->definition().frameOf("f3");
}

/// He waits on his label f2 while the chest opens.
bool opensChest(const Casino& casino) {
  const Clip* figure = pirate(casino);
  return figure && figure->currentFrame() == figure->definition().frameOf("f2") &&
         playing(figure->clip("chest_mc"));
}

/// A chest beside the pirate, on the next reel of his row.
bool hasChestAhead(const GameProperties& next) {
  return hasNoShip(next) && next.slots.count(ravinel::chestSlotIndex) == 1 &&
         !dynamic_cast<const RavinelProperties&>(next).chests.empty() &&
         next.slots.at(2, 1) == ravinel::chestSlotIndex;
}

/// A shark where the pirate comes to rest, and nothing else to pay.
Wanted sharkAhead(const Casino& casino) {
  return [&casino](const GameProperties& next) {
    return hasNoShip(next) && next.slots.at(1, 1) == ravinel::sharkSlotIndex &&
           next.paid() == casino.game().paid();
  };
}

bool sharkBites(const Casino& casino) {
  const Clip* shark = casino.look(cellAt(1, 1));
  return shark && playing(*shark);
}

// The lobby and the gamble -----------------------------------------------------------------------

/// For what glides: the frames in which the stage had anything to draw again.
double changes(const Casino& casino) {
  return casino.changes;
}

/// Gambles a win: the panel slides in over the reels.
void gamble(Casino& casino) {
  casino.win();
  casino.app.tap("betBtn");
}

Clip& cards(const Casino& casino) {
  return casino.clip("cards_layer_mc");
}

void dealCards(Casino& casino) {
  casino.app.tap("left_button_mc");
  casino.linger();
  casino.app.tap("gold_btn_mc");
}

/// Deals, and picks a card other than the first, which then turns with the rest.
void chooseCard(Casino& casino) {
  dealCards(casino);
  casino.playUntil([&] { return casino.status() == 1; });
  casino.tapOn(**std::ranges::next(cards(casino).children().begin(), 5));
}

const std::vector<int> seriesGames{71, 34, 33, 69, 48, 43, 47, 42};
const std::vector<int> expandingGames{71, 48};
const std::vector<int> allGames(PageHost::gamesIds.begin(), PageHost::gamesIds.end());

const Moment moments[]{
    // The busiest pictures of a game: rays, confetti and glows over all of its reels.
    messageMoment("frameOfAwardMessage", seriesGames, Message::Award),
    messageMoment("frameOfAddedMessage", {71, 34, 33, 69, 48, 43, 47}, Message::Added),
    messageMoment("frameOfEndMessage", seriesGames, Message::End),
    clipMoment(
        "frameOfCelebration", expandingGames, 150, [](Casino& casino) { casino.spin(awards); },
        plays("celebration_mc"), byName("celebration_mc")),
    clipMoment(
        "frameOfReveal", expandingGames, 150, [](Casino& casino) { casino.spin(awards); },
        [](const Casino& casino) { return playing(reveal(casino)); }, reveal),
    clipMoment(
        "frameOfExpansion", expandingGames, 90,
        [](Casino& casino) { casino.freeSpin(expandsAlone(casino)); }, dims, byName("slots_mc")),
    clipMoment(
        "frameOfDoubling", {tollamar}, 105, [](Casino& casino) { casino.freeSpin(showsVorlick); },
        doubles, byName("slots_mc")),
    clipMoment(
        "frameOfWildLanterns", {43}, 50, [](Casino& casino) { casino.freeSpin(lanternsWin); },
        lanternPlays, byName("slots_mc")),
    clipMoment(
        "frameOfBoats", {47}, 33,
        [](Casino& casino) { casino.freeSpin(hasNoShip, launchesPirate); }, rows,
        byName("pirates_mc")),
    clipMoment(
        "frameOfChest", {47}, 40,
        [](Casino& casino) { casino.freeSpin(hasChestAhead, launchesPirate); }, opensChest,
        byName("pirates_mc")),
    clipMoment(
        "frameOfShark", {47}, 150,
        [](Casino& casino) { casino.freeSpin(sharkAhead(casino), launchesPirate); }, sharkBites,
        byName("slots_mc")),
    {.name = "frameOfGambleSlide",
     .games = allGames,
     .frameTime = 16,
     .frames = 15,
     .plays = 3,
     .reach = gamble,
     .watch = changes},
    {.name = "frameOfGambleCard",
     .games = allGames,
     .frames = 7,
     .plays = 4,
     .reach =
         [](Casino& casino) {
           gamble(casino);
           casino.playUntil([&] { return casino.is(GambleWait); });
           // The panel's pictures arrive while the player chooses.
           casino.linger();
           nextRollIs(1);
           casino.app.tap("red_btn");
         },
     .watch = [](const Casino& casino) { return playheads(casino.clip("gamble_layer_mc")); }},
    {.name = "frameOfCardsDeal",
     .frames = 60,
     .reach = dealCards,
     .watch = [](const Casino& casino) { return std::ranges::distance(cards(casino).children()); }},
    // The chosen card, and half a second later all the others at once.
    {.name = "frameOfCardTurn",
     .frames = 13,
     .plays = 4,
     .reach = chooseCard,
     .watch = [](const Casino& casino) { return playheads(cards(casino)); }},
    {.name = "frameOfCardsTurn",
     .frames = 13,
     .plays = 4,
     .reach =
         [](Casino& casino) {
           chooseCard(casino);
           casino.playUntil([&] { return playing(cards(casino).firstChild()); });
         },
     .watch = [](const Casino& casino) { return playheads(cards(casino)); }},
    {.name = "frameOfAllIn",
     .frames = 90,
     .reach =
         [](Casino& casino) {
           casino.app.tap("allin_mc");
           casino.linger();
         },
     .watch = [](const Casino& casino) { return playheads(casino.clip("card_mc")); }},
    // The strip of games, flung as far as a quick finger flings it.
    {.name = "frameOfFling",
     .frameTime = 16,
     .frames = 14,
     .plays = 6,
     .reach =
         [](Casino& casino) {
           const platform::Point from = casino.app.boxOf("slider_area_mc").centre();
           casino.app.press(from);
           casino.app.move(from + platform::Point{60, 0});
           casino.app.move(from + platform::Point{120, 0});
           casino.app.release(from + platform::Point{120, 0});
         },
     .watch = changes},
};

/// A moment's frames drawn back to back while a sound device runs, which must not stutter: its
/// longest wait for sound ("longestGap") stays below the two buffers it holds ("buffer" each).
void measureWithSound(benchmark::State& state, const Moment& moment) {
  std::optional<SoundDevice> device;
  try {
    device.emplace();
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  measure(state, moment);
  state.counters["longestGap"] = device->longestGapMs();
  state.counters["buffer"] = SoundDevice::bufferMs;
}

[[maybe_unused]] const bool registered = [] {
  for (const Moment& moment : moments) {
    auto* benchmark = benchmark::RegisterBenchmark(
        moment.name, [&moment](benchmark::State& state) { measure(state, moment); });
    benchmark->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(moment.frames * moment.plays);
    if (!moment.games.empty()) benchmark->ArgName("game");
    for (const int id : moment.games) benchmark->Arg(id);
  }
  SoundDevice::chooseClockedDevice();  // While this runs before main, no thread reads it.
  const Moment& award = *std::ranges::find(moments, std::string_view("frameOfAwardMessage"),
                                           [](const Moment& moment) { return moment.name; });
  benchmark::RegisterBenchmark(
      "soundDuringAwardMessage",
      [&award](benchmark::State& state) { measureWithSound(state, award); })
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(award.frames * award.plays)
      ->ArgName("game")
      ->Arg(42)
      ->Arg(71);
  return true;
}();

}  // namespace
}  // namespace casino
