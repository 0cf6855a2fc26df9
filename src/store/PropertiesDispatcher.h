#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "store/PropertiesEvent.h"

namespace casino {

/// The subscribers to the store's events. A subscriber is known by its name, so subscribing it
/// twice changes nothing.
class PropertiesDispatcher {
public:
  using Handler = std::function<void(const PropertiesEvent&)>;

  void subscribe(std::string_view type, std::string_view name, Handler handler) {
    const Key key{type, name};
    if (std::ranges::count(subscribers, key, &Subscriber::key) > 0) return;
    subscribers.push_back({key, std::move(handler)});
  }

  void unsubscribe(std::string_view type, std::string_view name) {
    std::erase_if(subscribers, [key = Key{type, name}](const auto& it) { return it.key == key; });
  }

  /// Subscribes a handler that unsubscribes itself before it runs.
  void subscribeOnce(std::string_view type, std::string_view name, Handler handler) {
    subscribe(type, name, [=, this, name = std::string(name)](const PropertiesEvent& event) {
      unsubscribe(event.type, name);
      handler(event);
    });
  }

protected:
  /// Those who subscribe during the delivery do not get this event.
  void dispatch(const PropertiesEvent& event) const {
    for (const Subscriber& subscriber : std::vector(subscribers)) {
      if (subscriber.key.first == event.type) subscriber.handler(event);
    }
  }

private:
  using Key = std::pair<std::string, std::string>;

  struct Subscriber {
    Key key;
    Handler handler;
  };

  std::vector<Subscriber> subscribers;
};

}  // namespace casino
