/*
 * Creates a page's clip and guards screen actions with named input blocks, raised before the work
 * and lifted after it.
 */
#include "page/Page.h"

#include <utility>

#include "support/CountUp.h"

namespace casino {

Page::Page(PageHost& host, const std::string& clipName)
    : holder(host), clip(host.clips().make(clipName)), art(*clip) {}

void Page::listenToControls() {
  holder.inputInterface().ctrlInputListener = [this](int index) {
    holder.inputInterface().setCtrlBlocking("click", true);
    onControl(index);
    holder.inputInterface().setCtrlBlocking("click", false);
  };
}

void countUpBalance(PageHost& holder, const std::string& name, Money total,
                    std::function<void(Money counted)> show, Task done) {
  holder.inputInterface().setCtrlBlocking(name, true);
  // The muted callback is kept by copy and put back before the block is lifted and done runs, so
  // done already finds it restored.
  const Task showCredits = std::exchange(holder.showCredits, doNothing);
  countUp(holder.intervalsHolder(), name, total, std::move(show), [=, &holder] {
    holder.showCredits = showCredits;
    holder.showCredits();
    holder.inputInterface().setCtrlBlocking(name, false);
    done();
  });
}

}  // namespace casino
