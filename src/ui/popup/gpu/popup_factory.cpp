#include "ui/popup/gpu/popup_factory.h"

#include <string>

#include "platform/core/trace.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::ui::popup::gpu {

popup_factory& popup_factory::getInstance() {
  static popup_factory instance;
  return instance;
}

const popup_kind_info* popup_factory::get_info(unsigned in_kind) { return popup_kind_registry::find(in_kind); }

unsigned popup_factory::get_layer(unsigned in_kind) {
  const popup_kind_info* info = get_info(in_kind);
  return info ? info->layer : 1;
}

std::vector<unsigned> popup_factory::kind_ids() { return popup_kind_registry::ids(); }

void popup_factory::add_kind(unsigned in_kind, maker in_maker) {
  if (!get_info(in_kind)) return;
  if (in_maker)
    makers_[in_kind] = std::move(in_maker);
  else
    makers_.erase(in_kind);
}

bool popup_factory::is_built(unsigned in_kind) const { return makers_.count(in_kind) > 0; }

std::shared_ptr<popup> popup_factory::make_popup(unsigned in_kind) const {
  const popup_kind_info* info = get_info(in_kind);
  if (!info) return nullptr;
  // A kind whose feature was not installed (a test program that installs only some
  // features) has no window: opening it fails and says so.
  auto it = makers_.find(in_kind);
  if (it == makers_.end()) {
    platform::trace("popup_factory", "no window for kind " + std::to_string(in_kind));
    return nullptr;
  }
  return it->second(static_cast<int>(in_kind));
}

}  // namespace vesk::ui::popup::gpu
