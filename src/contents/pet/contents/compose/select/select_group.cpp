/*
 * Keeps the 30 slots in a vector whose order is both the fill order and the place on screen. Cards
 * enter at the first empty slot, and a tapped slot is emptied and moved to the back, so filled
 * slots stay together at the front. The panel reads the pets or their counts from here and runs
 * the flash, which brightens the whole group through one colour filter. The brightness tween works
 * through bright_, so a new flash starts from the current brightness.
 */
#include "contents/pet/contents/compose/select/select_group.h"

#include <algorithm>

#include "contents/pet/contents/compose/compose_events.h"
#include "contents/pet/contents/compose/select/select_item.h"
#include "logic/game/game_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"
#include "platform/display/color_matrix_filter.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::compose::select {

namespace {
// Used for both the rise and the fade: 1 s up, 0.5 s wait and 1 s down make 2.5 s in all.
constexpr double FLASH_SECONDS = 1;
constexpr double FADE_DELAY_SECONDS = 0.5;
}  // namespace

std::shared_ptr<select_group> select_group::create(const std::shared_ptr<platform::texture>& in_bg) {
  auto out = platform::make_node<select_group>();
  out->build(in_bg);
  return out;
}

void select_group::build(const std::shared_ptr<platform::texture>& in_bg) {
  set_filter(std::make_shared<platform::color_matrix_filter>());
  auto self = std::static_pointer_cast<select_group>(shared_from_this());
  for (int i = 0; i < COUNT; ++i) {
    auto item = select_item::create(in_bg);
    add_child(item);
    // The listener knows its slot by pointer and not by index, because on_click reorders the
    // vector.
    item_listeners_.push_back(platform::listen(
        *item, select_item::EVENT_CLICK,
        platform::weak_call(self, [raw = item.get()](select_group& in_self, const auto&) { in_self.on_click(raw); })));
    items_.push_back(item);
  }
  layout();
}

// The step is 50 + 6 = 56, so index 8 lands in column 2 of row 1, at x 112 and y 56. It must run
// again after any change of order.
void select_group::layout() {
  for (std::size_t i = 0; i < items_.size(); ++i)
    items_[i]->set_position(static_cast<float>((i % COLUMNS) * (select_item::SIZE + GAP)),
                            static_cast<float>((i / COLUMNS) * (select_item::SIZE + GAP)));
}

bool select_group::add(int32_t in_pet_index) {
  if (in_pet_index < 0) return false;
  for (auto& item : items_)
    if (!item->is_exist()) return item->set_info(in_pet_index);
  return false;
}

void select_group::reset() {
  for (auto& item : items_) item->reset();
}

int select_group::select_count() const {
  return static_cast<int>(
      std::count_if(items_.begin(), items_.end(), [](const auto& in_i) { return in_i->is_exist(); }));
}

// A partly filled group gives an empty map, which also keeps the -1 of empty slots from becoming a
// key. Three slots of pet 7 and 27 of pet 9 give {7: 3, 9: 27}.
std::map<int32_t, int32_t> select_group::make_dic() const {
  std::map<int32_t, int32_t> out;
  if (select_count() < COUNT) return out;
  for (const auto& item : items_) ++out[item->pet_index()];
  return out;
}

std::vector<int32_t> select_group::pets() const {
  std::vector<int32_t> out;
  for (const auto& item : items_) out.push_back(item->pet_index());
  return out;
}

select_item* select_group::slot(int in_position) const {
  return in_position >= 0 && in_position < COUNT ? items_[in_position].get() : nullptr;
}

// Taps on empty slots end here. With A, B, C filled, tapping B leaves A, C and then the empty
// slots, B's slot being last.
void select_group::on_click(select_item* in_item) {
  auto it = std::find_if(items_.begin(), items_.end(), [in_item](const auto& in_i) { return in_i.get() == in_item; });
  if (it == items_.end() || !(*it)->is_exist()) return;
  // Read before reset, which sets the slot's pet to -1.
  const int32_t pet = (*it)->pet_index();
  // Keeps the slot owned while erase takes it out of the vector. The hub event goes out last, so
  // its listeners count the slots as they are after the removal.
  auto moved = *it;
  moved->reset();
  items_.erase(it);
  items_.push_back(moved);
  layout();
  (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(compose_events::UNSELECT,
                                                                        std::any(static_cast<int32_t>(pet)));
}

void select_group::set_bright(double in_value) {
  bright_ = in_value;
  if (!filter()) set_filter(std::make_shared<platform::color_matrix_filter>());
  // Starts from the neutral matrix, so that each tween step sets the brightness instead of adding
  // to the step before.
  filter()->reset();
  filter()->adjust_brightness(static_cast<float>(in_value));
}

void select_group::ani() {
  auto self = std::static_pointer_cast<select_group>(shared_from_this());
  auto& clock = platform::juggler::main();
  // Ends a flash or fade still running, which would otherwise drive bright_ against the new one.
  clock.remove_tweens(self);
  is_ani_ing_ = true;
  std::weak_ptr<select_group> weak = self;
  auto get = [weak] {
    auto s = weak.lock();
    return s ? s->bright_ : 0.0;
  };
  auto set = [weak](double in_v) {
    if (auto s = weak.lock()) s->set_bright(in_v);
  };
  clock.tween_to(self, FLASH_SECONDS)->animate("bright", 1, get, set).on_complete([weak, get, set] {
    auto s = weak.lock();
    if (!s || s->is_disposed()) return;
    // Cleared before the event, so that listeners already find the group free to compose. The fade
    // that follows no longer blocks.
    s->is_ani_ing_ = false;
    s->dispatch_event(platform::common_event(EVENT_ANI_COMPLETE));
    platform::juggler::main().tween_to(s, FLASH_SECONDS)->animate("bright", 0, get, set).set_delay(FADE_DELAY_SECONDS);
  });
}

void select_group::dispose() {
  if (is_disposed()) return;
  // The tweens go first, so that none runs on slots being cleared. This needs a living shared_ptr
  // to the group, so dispose can't be left to the destructor.
  platform::juggler::main().remove_tweens(std::static_pointer_cast<select_group>(shared_from_this()));
  is_ani_ing_ = false;
  item_listeners_.clear();
  for (auto& item : items_) {
    if (item) item->dispose();
    item = ::vesk::ui::util::gpu::util::clear_sprite(item);
  }
  items_.clear();
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::compose::select
