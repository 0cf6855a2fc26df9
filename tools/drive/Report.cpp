/*
 * Turns the state of a running casino into JSON. reportNode() describes one named node as it
 * appears on the stage, and reportState() describes the page, the terminal and the sounds, with
 * the game's own values added when the page is a reel game. Both read through const references and
 * change nothing in the casino they are given directly.
 */
#include "drive/Report.h"

#include "games/reel/ReelGamePage.h"

namespace casino {
namespace {

Json listOf(const Screen& screen) {
  return std::vector(screen.symbols().begin(), screen.symbols().end());
}

void addFeatures(Json& state, const GameProperties& game) {
  // The casts test the actual type of the game, so games without a feature lack its keys
  // altogether.
  if (const auto* expanding = dynamic_cast<const ExpandingProperties*>(&game)) {
    state["bonusSymbol"] = expanding->bonusSymbol;
  }
  if (const auto* ravinel = dynamic_cast<const RavinelProperties*>(&game)) {
    state["pirates"] = ravinel->pirates;
    // Set before the loop so that a game without chests reports an empty list rather than null.
    state["chests"] = Json::array();
    for (const auto& find : ravinel->chests) {
      state["chests"].push_back(
          {find.collectorReel, find.reelOffset, find.rowOffset, find.multiplier});
    }
  }
}

void addGame(Json& state, const ReelGamePage& page) {
  const GameProperties& game = page.properties();
  state["lines"] = game.lines();
  state["betPerLine"] = game.betPerLine;
  state["paid"] = game.paid();
  state["isTaken"] = game.isTaken;
  state["freeGame"] = game.freeGame;
  state["freeGames"] = game.freeGames;
  state["slots"] = listOf(game.slots);
  // The page may have no screen to show, which is reported as null; "slots" comes from the game's
  // properties and can differ from it.
  const auto shown = page.shownScreen();
  state["shown"] = shown ? listOf(*shown) : Json();
  addFeatures(state, game);
}

}  // namespace

Json reportNode(const Harness& casino, const std::string& name) {
  const platform::Node& node = casino.node(name);
  const auto* clip = dynamic_cast<const Clip*>(&node);
  const auto* field = dynamic_cast<const platform::TextField*>(&node);
  const platform::Point origin = node.toStage().apply(platform::Point{});
  // A node that draws nothing still gets a position: at (40, 40) it reports that point with width
  // and height 0.
  const platform::Rect box = node.drawnBox().value_or(platform::Rect{origin.x, origin.y, 0, 0});
  return {{"visible", node.isOnScreen()},
          {"frame", clip ? clip->currentFrame() : 1},
          {"text", field ? field->text() : ""},
          {"x", box.x},
          {"y", box.y},
          {"width", box.width},
          {"height", box.height}};
}

Json reportState(const Harness& casino) {
  const Page& page = casino.client().page();
  const Terminal& terminal = casino.client().terminal();
  Json state{{"page", page.className()},
             {"credits", terminal.credits()},
             {"maxWin", terminal.maxWin},
             {"sounds", SoundManager::playingNames()}};
  if (const auto status = page.status()) state["status"] = *status;
  // The game's values go into the same object, so their keys must differ from those above or they
  // would overwrite them.
  if (const auto* gamePage = dynamic_cast<const ReelGamePage*>(&page)) addGame(state, *gamePage);
  return state;
}

}  // namespace casino
