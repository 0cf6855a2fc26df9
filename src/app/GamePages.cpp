/*
 * Picks the page class for a numeric game id; NineLinePage and ExpandingPage serve several games,
 * told apart by their skins.
 */
#include "app/GamePages.h"

#include "games/classic/OskaloGame.h"
#include "games/classic/ZephrinGame.h"
#include "games/expanding/ExpandingPage.h"
#include "games/feature/LumaretGame.h"
#include "games/feature/RavinelGame.h"
#include "games/feature/TollamarGame.h"
#include "games/freegames/NineLinePage.h"

namespace casino {

// Every call builds a new page, which the caller owns. The result is never null.
std::unique_ptr<Page> makeGamePage(PageHost& host, int id) {
  switch (id) {
    case 36: return std::make_unique<ZephrinGame>(host);
    case 40: return std::make_unique<OskaloGame>(host);
    case 34: return std::make_unique<NineLinePage>(host, mirdaneSkin);
    case 69: return std::make_unique<NineLinePage>(host, brimseySkin);
    case 33: return std::make_unique<NineLinePage>(host, gorvexSkin);
    case 48: return std::make_unique<ExpandingPage>(host, pondiroSkin);
    case 42: return std::make_unique<TollamarGame>(host);
    case 43: return std::make_unique<LumaretGame>(host);
    case 47: return std::make_unique<RavinelGame>(host);
    // This id shares the default branch, so 71 and an id not listed, such as 5, open the same
    // page.
    case 71:
    default: return std::make_unique<ExpandingPage>(host, vendrelSkin);
  }
}

}  // namespace casino
