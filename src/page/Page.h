#pragma once

#include "page/PageHost.h"

namespace casino {

/// One screen of the casino: a library clip and the logic behind it.
class Page {
public:
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  virtual ~Page() = default;

  const std::shared_ptr<Clip>& drawing() const { return clip; }

  /// The name of the page's class and of its clip.
  const std::string& className() const { return art.definition().name; }

  /// The number of the page's state, if it has states.
  virtual std::optional<int> status() const { return std::nullopt; }

protected:
  Page(PageHost& host, const std::string& clipName);

  /// Installs `onControl` as the listener of the input gate. It runs under the block "click".
  void listenToControls();
  virtual void onControl(int index) = 0;

  PageHost& holder;

private:
  std::shared_ptr<Clip> clip;

protected:
  Clip& art;
};

/// Counts a sum up on the screen under a block of the same name as its interval. Meanwhile the
/// host's `showCredits` is muted, so that nothing else redraws the balance; at the end it is
/// called.
void countUpBalance(PageHost& holder, const std::string& name, Money total,
                    std::function<void(Money counted)> show, Task done);

}  // namespace casino
