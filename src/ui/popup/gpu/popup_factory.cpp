/*
 * Answers questions about a popup kind by looking its descriptor up in popup_kind_registry at each
 * call, and makes windows through the maker function found there.
 */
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

bool popup_factory::is_built(unsigned in_kind) const {
  const popup_kind_info* info = get_info(in_kind);
  // Both tests are needed: a kind can be registered and still have a null maker.
  return info && info->make;
}

std::shared_ptr<popup> popup_factory::make_popup(unsigned in_kind) const {
  const popup_kind_info* info = get_info(in_kind);
  // An unknown id returns null without a trace; only a registered kind that lacks a maker is
  // reported below.
  if (!info) return nullptr;
  // A descriptor registered without a maker has no window: opening it fails and says so.
  if (!info->make) {
    platform::trace("popup_factory", "no window for kind " + std::to_string(in_kind));
    return nullptr;
  }
  return info->make(static_cast<int>(in_kind));
}

}  // namespace vesk::ui::popup::gpu
