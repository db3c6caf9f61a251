#pragma once
// Makes a new window object of a popup kind; knows every kind's class, display layer and
// own atlas. Holds no state. The popup manager is its only caller of make_popup.
#include <memory>
#include <vector>

#include "ui/popup/gpu/popup_kind_info.h"

namespace vesk::ui::popup::gpu {

class popup;

class popup_factory {
 public:
  static popup_factory& getInstance();

  // A new window of the kind, made with (kind, true), the currency bar (1) with (1, false);
  // attached to nothing yet. Null for an id that is not a kind.
  std::shared_ptr<popup> make_popup(unsigned in_kind) const;

  // True when the kind has its own window (not the minimal stand-in of a later feature).
  bool is_built(unsigned in_kind) const;

  static const popup_kind_info* get_info(unsigned in_kind);
  // The kind's display layer (1, the plain popup layer, for an unknown id).
  static unsigned get_layer(unsigned in_kind);
  static std::vector<unsigned> kind_ids();

 private:
  popup_factory() = default;
};

}  // namespace vesk::ui::popup::gpu
