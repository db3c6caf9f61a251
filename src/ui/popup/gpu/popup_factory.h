#pragma once
// Makes a new window object of a popup kind; answers every kind's display layer and own
// atlas from the descriptors its windows registered (popup_kind_registry.h). Each feature
// adds the makers of its own windows from its installer (add_kind), so the factory names no
// window class; a kind without a maker has no window.
// The popup manager is its only caller of make_popup. Process-wide; the makers stay for
// the process.
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/display_object.h"
#include "ui/popup/gpu/popup_kind_info.h"

namespace vesk::ui::popup::gpu {

class popup;

class popup_factory {
 public:
  // Makes the window of a kind from its id.
  using maker = std::function<std::shared_ptr<popup>(int in_kind)>;

  static popup_factory& getInstance();

  // The maker of a kind's own window (an empty maker takes it back); ignored for an id
  // that is not a kind. A later call for the same kind replaces the earlier one.
  void add_kind(unsigned in_kind, maker in_maker);
  // The usual maker: a new T made with (kind, true).
  template <class T>
  void add_kind(unsigned in_kind) {
    add_kind(in_kind, [](int in_id) -> std::shared_ptr<popup> { return platform::make_node<T>(in_id, true); });
  }

  // A new window of the kind from its maker; attached to nothing yet. Null for an id
  // that is not a kind or a kind whose feature added no maker.
  std::shared_ptr<popup> make_popup(unsigned in_kind) const;

  // True when a feature added the kind's own window.
  bool is_built(unsigned in_kind) const;

  // The kind's descriptor; null for an id that no window registered.
  static const popup_kind_info* get_info(unsigned in_kind);
  // The kind's display layer (1, the plain popup layer, for an unknown id).
  static unsigned get_layer(unsigned in_kind);
  // Every registered kind, by id.
  static std::vector<unsigned> kind_ids();

 private:
  popup_factory() = default;
  std::map<unsigned, maker> makers_;
};

}  // namespace vesk::ui::popup::gpu
