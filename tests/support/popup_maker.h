#pragma once
// A test's own maker of a popup kind's windows for a scope: the kind's descriptor is
// registered again with the test's maker (the rest of it unchanged), and the descriptor it
// had comes back when the scope ends, however the test ends. The descriptors are wiring, so
// no process reset would put it back.
#include <optional>

#include "ui/popup/gpu/popup_kind_info.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::test {

class scoped_popup_maker {
 public:
  scoped_popup_maker(unsigned in_kind, ui::popup::gpu::popup_maker in_make)
      : kind_(in_kind), before_(ui::popup::gpu::popup_kind_registry::remove(in_kind)) {
    auto mine = before_ ? *before_ : ui::popup::gpu::popup_kind_info{.id = in_kind};
    mine.make = in_make;
    (void)ui::popup::gpu::popup_kind_registry::add(mine);
  }
  ~scoped_popup_maker() {
    (void)ui::popup::gpu::popup_kind_registry::remove(kind_);
    if (before_) (void)ui::popup::gpu::popup_kind_registry::add(*before_);
  }
  scoped_popup_maker(const scoped_popup_maker&) = delete;
  scoped_popup_maker& operator=(const scoped_popup_maker&) = delete;

 private:
  unsigned kind_;
  std::optional<ui::popup::gpu::popup_kind_info> before_;
};

}  // namespace vesk::test
