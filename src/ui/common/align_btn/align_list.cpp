/*
 * Builds a list of choices from a map and hides it again once one is picked. The list starts
 * hidden; open() discards the entries of the previous showing, makes a button for each map item
 * and listens to it. A press travels from the entry to the list, which sends the kind on under its
 * own event and then closes. Closing only hides, so the entries stay in place until the next
 * open() or dispose().
 */
#include "ui/common/align_btn/align_list.h"

#include "platform/core/weak_call.h"
#include "ui/common/align_btn/align_list_btn.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::align_btn {

using kit = util::gpu::util;

std::shared_ptr<align_list> align_list::create(std::shared_ptr<platform::texture> in_selected,
                                               std::shared_ptr<platform::texture> in_normal) {
  return platform::make_node<align_list>(std::move(in_selected), std::move(in_normal));
}

align_list::align_list(std::shared_ptr<platform::texture> in_selected, std::shared_ptr<platform::texture> in_normal)
    : tex_selected_(std::move(in_selected)), tex_normal_(std::move(in_normal)) {
  set_visible(false);
}

void align_list::clear_entries() {
  for (auto& e : entries_) kit::clear_sprite(e);
  entries_.clear();
}

void align_list::open(const std::map<int, std::string>& in_types, int in_current) {
  clear_entries();
  std::weak_ptr<display_object> weak = weak_from_this();
  int k = 0;
  for (const auto& [type, caption] : in_types) {
    // The entry takes the normal texture first and the selected one second, the reverse of this
    // class's own create().
    auto entry = align_list_btn::create(type, caption, tex_normal_, tex_selected_, type == in_current);
    // With direction_ at 1 the entries sit at y 30, 85, 140 and so on; a negative direction_ would
    // mirror them above the origin.
    entry->set_y(static_cast<float>((FIRST_Y + k * STEP_Y) * direction_));
    child_listeners_.push_back(
        platform::listen(*entry, align_list_btn::EVENT_CLICK,
                         platform::weak_call(weak, [this](auto&, const platform::common_event& in_e) {
                           const int* chosen = in_e.get<int>();
                           // An event that carries no int is ignored, and the list stays open.
                           if (!chosen) return;
                           const int kind = *chosen;
                           // Listeners run before the list hides, so a handler that calls open()
                           // again still ends with the list hidden by close().
                           dispatch_event_with(EVENT_CLICK, kind);
                           close();
                         })));
    add_child(entry);
    entries_.push_back(entry);
    ++k;
  }
  set_visible(true);
}

void align_list::dispose() {
  if (is_disposed()) return;
  clear_entries();
  tex_selected_.reset();
  tex_normal_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::align_btn
