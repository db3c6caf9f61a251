#pragma once
// An axis-aligned box given by its four edges. The constructor takes them as
// (left, right, top, bottom), not (x, y, width, height).

namespace vesk::logic::util {

struct rect {
  rect(double in_left = 0, double in_right = 0, double in_top = 0, double in_bottom = 0)
      : left(in_left), right(in_right), top(in_top), bottom(in_bottom) {}
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool operator==(const rect&) const = default;
};

}  // namespace vesk::logic::util
