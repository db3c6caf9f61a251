/*
 * Joins a kind button, a direction arrow and an optional drop list into one control that holds the
 * current kind and reports changes. A derived create() makes the node and then calls construct(),
 * which wires the parts and lets init_types() fill the caption map. Taps and choices end in
 * set_type() and send_refresh(), so the event carries the kind and direction in force at that
 * moment. Until reset() or a tap sets a kind, it stays -1.
 */
#include "ui/common/align_btn/align_btn_abstract.h"

#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "ui/common/align_btn/align_list.h"
#include "ui/common/align_btn/btn_align.h"
#include "ui/common/align_btn/btn_sort.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::align_btn {

using kit = util::gpu::util;

void align_btn_abstract::construct(const std::shared_ptr<platform::texture>& in_align_tex,
                                   const std::shared_ptr<platform::texture>& in_sort_tex,
                                   const std::shared_ptr<platform::texture>& in_selected_tex,
                                   const std::shared_ptr<platform::texture>& in_normal_tex) {
  // Needs a shared owner to exist already, so construct() cannot be called from a constructor. The
  // handlers below capture plain this and depend on weak_call with this pointer.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_align_ = btn_align::create(in_align_tex);
  add_child(btn_align_);
  child_listeners_.push_back(
      platform::listen(*btn_align_, btn_align::EVENT_CLICK,
                       platform::weak_call(weak, [this](auto&, const platform::common_event&) { on_click_align(); })));

  btn_sort_ = btn_sort::create(in_sort_tex);
  btn_sort_->set_position(93, -15);
  add_child(btn_sort_);
  child_listeners_.push_back(
      platform::listen(*btn_sort_, btn_sort::EVENT_REFRESH,
                       platform::weak_call(weak, [this](auto&, const platform::common_event&) { send_refresh(); })));

  // The drop list needs both textures; with either one null, on_click_align() steps through the
  // kinds instead.
  if (in_selected_tex && in_normal_tex) {
    align_list_ = align_list::create(in_selected_tex, in_normal_tex);
    add_child(align_list_);
    child_listeners_.push_back(
        platform::listen(*align_list_, align_list::EVENT_CLICK,
                         platform::weak_call(weak, [this](auto&, const platform::common_event& in_e) {
                           // An event without an int as its data is ignored.
                           if (const int* kind = in_e.get<int>()) on_choose(*kind);
                         })));
  }
  // The object is complete by now, so the virtual call reaches the derived class and can use its
  // fields. From the base constructor it would run the empty version.
  init_types();
}

std::string align_btn_abstract::text(uint32_t in_id) {
  return logic::lang::lang_manager::getInstance().get_text(in_id);
}

bool align_btn_abstract::add_type(int in_type, const std::string& in_caption) {
  if (in_type < 0 || in_caption.empty()) return false;
  type_name_dic_[in_type] = in_caption;
  return true;
}

// -1 means there is no arrow, as after dispose(); send_refresh() would pass that value on.
int align_btn_abstract::sort_type() const { return btn_sort_ ? btn_sort_->type() : -1; }

// The kind is stored even when the caption is left alone. A kind that was not registered becomes
// current with an empty caption.
void align_btn_abstract::set_type(int in_type) {
  type_ = in_type;
  if (in_type < 0 || !btn_align_) return;
  auto it = type_name_dic_.find(in_type);
  btn_align_->set_caption(it == type_name_dic_.end() ? std::string() : it->second);
}

// Kind and direction are both set before the event goes out, so listeners get one "refresh" with
// the new pair.
bool align_btn_abstract::reset(bool in_need_refresh, int in_sort_type, int in_type) {
  set_type(in_type);
  if (in_sort_type >= 0 && btn_sort_) btn_sort_->set_type(in_sort_type);
  if (in_need_refresh) send_refresh();
  return true;
}

// With a drop list a tap opens or closes it and sends nothing. Without one the next id is tried:
// kinds 0, 1, 2 go 0, 1, 2 and back to 0, since 3 is not registered. Stepping therefore needs ids
// that run from 0 without gaps; the list does not.
void align_btn_abstract::on_click_align() {
  if (align_list_) {
    if (align_list_->visible()) {
      align_list_->close();
    } else {
      align_list_->open(type_name_dic_, type_);
    }
    return;
  }
  // No drop list: step through the kinds.
  const int next = type_name_dic_.count(type_ + 1) ? type_ + 1 : 0;
  set_type(next);
  send_refresh();
}

// Unregistered kinds are dropped. Choosing the current kind again still sends "refresh".
void align_btn_abstract::on_choose(int in_type) {
  if (in_type < 0 || !type_name_dic_.count(in_type)) return;
  set_type(in_type);
  send_refresh();
}

void align_btn_abstract::send_refresh() { dispatch_event_with(EVENT_REFRESH, obj::align_data(type_, sort_type())); }

void align_btn_abstract::dispose() {
  if (is_disposed()) return;
  btn_align_ = kit::clear_sprite(btn_align_);
  align_list_ = kit::clear_sprite(align_list_);
  if (btn_sort_) btn_sort_->remove_event_listeners();
  btn_sort_ = kit::clear_sprite(btn_sort_);
  // With the map empty, a late on_choose() finds no kind and sends nothing.
  type_name_dic_.clear();
  type_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::align_btn
