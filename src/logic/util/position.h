#pragma once
// A point (or a vector) in logical pixels; a plain copyable value.

namespace vesk::logic::util {

struct position {
  position(double in_x = 0, double in_y = 0) : x(in_x), y(in_y) {}
  double x = 0;
  double y = 0;
  bool operator==(const position&) const = default;
};

}  // namespace vesk::logic::util
