#pragma once

#include "page/Page.h"

namespace casino {

/// The page of a game id. An id without a page of its own gets Vendrel's.
std::unique_ptr<Page> makeGamePage(PageHost& host, int id);

}  // namespace casino
