/*
 * Builds the catalogue lazily: getInstance() runs fill() whenever filled_ is down, and fill()
 * passes the manager to the sprite, particle and skeletal helpers, which write back through
 * add_base_item() and add_item(). A process reset only lowers the flag, so the old records stay in
 * the maps until the next getInstance(). The adapter joined at program start answers the battle
 * through the same lookups.
 */
#include "obj/effect/logic/effect_info_manager.h"

#include <memory>

#include "logic/battle/effect_catalogue.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/effect/logic/info/db/effect_base_info_db.h"
#include "obj/effect/logic/info/db/util_effect_db.h"
#include "obj/effect/logic/info/effect_base_info.h"
#include "obj/effect/logic/info/effect_info.h"
#include "obj/effect/logic/info/particle/effect_base_info_particle.h"
#include "obj/effect/logic/info/particle/util_effect_particle.h"
#include "obj/effect/logic/info/sprite/util_effect_sprite.h"
#include "platform/core/reset_registry.h"

namespace vesk::obj::effect::logic {

namespace {

// The battle asks whether an effect type can be shown (its row and its base row); the
// share joins when the program starts.
struct shown_effects : ::vesk::logic::battle::effect_catalogue {
  // The first question may itself fill the catalogue, through getInstance(). An id whose base row
  // is absent counts as not showable.
  bool can_show(int in_effect_type) override {
    auto& catalogue = effect_info_manager::getInstance();
    const auto info = catalogue.get_item(in_effect_type);
    return info && catalogue.get_base_item(info->base_type()) != nullptr;
  }
};

// Joining only creates the adapter; no effect record is built at this point.
void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::logic::battle::effect_catalogue>(std::make_shared<shown_effects>());
}
VESK_START_UP(wiring, effect_catalogue, &join_shares)

}  // namespace

effect_info_manager& effect_info_manager::getInstance() {
  static effect_info_manager instance;
  // A process reset empties the catalogue; the next use fills it again, so that its
  // paths follow the content address set after the reset.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.filled_ = false; });
  (void)joined;
  // Checked on every call, not just the first. A reference kept across a reset does not refill by
  // itself; the refill needs a new getInstance() call.
  if (!instance.filled_) instance.fill();
  return instance;
}

// The helpers are created here but register nothing until fill() runs.
effect_info_manager::effect_info_manager()
    : util_sprite_(std::make_unique<info::sprite::util_effect_sprite>()),
      util_particle_(std::make_unique<info::particle::util_effect_particle>()),
      util_db_(std::make_unique<info::db::util_effect_db>()) {}

void effect_info_manager::fill() {
  // Emptying first also drops records that other callers added, so after a reset only the helpers'
  // rows come back.
  base_items_.clear();
  items_.clear();
  // Raised before the helpers run, so that a getInstance() call made during registration would get
  // the partly filled instance instead of entering fill() again.
  filled_ = true;
  util_sprite_->init(this);
  util_particle_->init(this);
  util_db_->init(this);
}

// Defined here because the unique_ptr members need the complete helper types to delete them, and
// the header only declares those names.
effect_info_manager::~effect_info_manager() = default;

// Zero is a valid key. Replacing a record leaves the old one alive for whoever still holds its
// pointer.
bool effect_info_manager::add_base_item(int32_t in_base_type, std::shared_ptr<info::effect_base_info> in_info) {
  if (!in_info || in_base_type < 0) return false;
  base_items_[in_base_type] = std::move(in_info);
  return true;
}

bool effect_info_manager::add_item(int32_t in_type, std::shared_ptr<info::effect_info> in_info) {
  if (!in_info || in_type < 0) return false;
  items_[in_type] = std::move(in_info);
  return true;
}

std::shared_ptr<info::effect_base_info> effect_info_manager::get_base_item(int32_t in_base_type) const {
  // A find, unlike operator[], adds no empty entry on a miss.
  auto it = base_items_.find(in_base_type);
  return it == base_items_.end() ? nullptr : it->second;
}

std::shared_ptr<info::effect_info> effect_info_manager::get_item(int32_t in_type) const {
  auto it = items_.find(in_type);
  return it == items_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<info::db::effect_base_info_db>> effect_info_manager::get_db_base_info_vec() const {
  std::vector<std::shared_ptr<info::db::effect_base_info_db>> out;
  // The cast gives null for the other display kinds, which are skipped; the map's order makes the
  // list ascend by base type.
  for (const auto& [type, base] : base_items_)
    if (auto db = std::dynamic_pointer_cast<info::db::effect_base_info_db>(base)) out.push_back(std::move(db));
  return out;
}

std::vector<std::shared_ptr<info::particle::effect_base_info_particle>>
effect_info_manager::get_particle_base_info_vec() const {
  std::vector<std::shared_ptr<info::particle::effect_base_info_particle>> out;
  for (const auto& [type, base] : base_items_)
    if (auto p = std::dynamic_pointer_cast<info::particle::effect_base_info_particle>(base))
      out.push_back(std::move(p));
  return out;
}

}  // namespace vesk::obj::effect::logic
