#pragma once

#include <stdexcept>

namespace casino {

/// Lets static functions reach the one object of a class, which is nevertheless owned, and so ends
/// with the application.
template <typename Self>
class SharedInstance {
public:
  SharedInstance(const SharedInstance&) = delete;
  SharedInstance& operator=(const SharedInstance&) = delete;

  static Self& instance() {
    if (!current) throw std::logic_error("a shared instance is used outside its lifetime");
    return static_cast<Self&>(*current);
  }

protected:
  SharedInstance() {
    if (current) throw std::logic_error("a shared instance is made twice");
    current = this;
  }
  ~SharedInstance() { current = nullptr; }

private:
  static inline SharedInstance* current = nullptr;
};

}  // namespace casino
