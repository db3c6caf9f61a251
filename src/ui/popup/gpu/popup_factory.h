#pragma once
// Makes a new window object of a popup kind and answers every kind's display layer and own
// atlas. It holds nothing of its own: each answer reads the descriptor that the kind's window
// registered from its own source (popup_kind_registry.h), its maker among them, so the
// factory names no window class. The popup manager is its only caller of make_popup.
#include <memory>
#include <vector>

#include "ui/popup/gpu/popup_kind_info.h"

namespace vesk::ui::popup::gpu {

class popup;

class popup_factory {
 public:
  static popup_factory& getInstance();

  // A new window of the kind from its descriptor's maker; attached to nothing yet. Null for
  // an id that is not a kind or a kind whose descriptor has no maker.
  std::shared_ptr<popup> make_popup(unsigned in_kind) const;

  // True when the kind's window registered its descriptor with a maker.
  bool is_built(unsigned in_kind) const;

  // The kind's descriptor; null for an id that no window registered.
  static const popup_kind_info* get_info(unsigned in_kind);
  // The kind's display layer (1, the plain popup layer, for an unknown id).
  static unsigned get_layer(unsigned in_kind);
  // Every registered kind, by id.
  static std::vector<unsigned> kind_ids();

 private:
  popup_factory() = default;
};

}  // namespace vesk::ui::popup::gpu
