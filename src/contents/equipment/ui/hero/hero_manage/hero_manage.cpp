#include "contents/equipment/ui/hero/hero_manage/hero_manage.h"

#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "contents/equipment/ui/brief/brief_util.h"
#include "contents/equipment/ui/equipment_manage/deck_detail/condition.h"
#include "contents/equipment/ui/equipment_manage/deck_detail/deck_detail.h"
#include "contents/equipment/ui/equipment_manage/deck_inventory/deck_inventory.h"
#include "contents/equipment/ui/equipment_manage/detail/detail.h"
#include "contents/equipment/ui/equipment_manage/equipment_manage_abstract.h"
#include "contents/equipment/ui/equipment_manage/inventory/inventory.h"
#include "contents/equipment/ui/equipment_manage/tab/tab_list.h"
#include "contents/equipment/ui/hero/card/card.h"
#include "contents/equipment/ui/hero/hero_manage/equipment_panel.h"
#include "logic/game/game_etc_manager.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/display_object_container.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::contents::equipment::ui::hero::hero_manage {

namespace {
using ev = const platform::common_event&;
using ::vesk::common_lib::popup::popup_enums;
}  // namespace

hero_manage_abstract::hero_manage_abstract(int in_type, bool in_is_auto_remove)
    : hero_popup_abstract(in_type, in_is_auto_remove, "hero_manage", "contents/hero_manage/") {}

hero_manage_abstract::~hero_manage_abstract() = default;

void hero_manage_abstract::init_contents() {
  init_group();
  set_card(make_card());
  equipment_ = make_equipment_manage();
  if (equipment_ && equipment_->node()) {
    auto node = equipment_->node();
    node->set_x(static_cast<float>(card::card_abstract::WIDTH));
    // A panel taller than the card is shrunk to the card's height, which is the window's.
    if (const double h = equipment_->height(); h > card::card_abstract::HEIGHT)
      node->set_scale(static_cast<float>(card::card_abstract::HEIGHT / h));
    group_->add_child(node);
    std::weak_ptr<hero_manage_abstract> weak = self<hero_manage_abstract>();
    child_listeners_.push_back(platform::listen(
        *node, equipment_panel::EVENT_HIDE,
        platform::weak_call(weak, [](hero_manage_abstract& in_self, ev) { in_self.on_event_hide(); })));
  }
  complete_init();
  join_openers();
}

void hero_manage_abstract::join_openers() {
  using node = std::shared_ptr<platform::display_object>;
  using ::vesk::ui::util::gpu::text_button;
  std::weak_ptr<hero_manage_abstract> weak = self<hero_manage_abstract>();
  const auto panel = [weak]() -> equipment_manage::equipment_manage_abstract* {
    auto self = weak.lock();
    return self ? dynamic_cast<equipment_manage::equipment_manage_abstract*>(self->equipment_.get()) : nullptr;
  };
  const auto shown = [](const std::shared_ptr<text_button>& in_btn) -> node {
    return in_btn && in_btn->visible() ? in_btn->btn() : nullptr;
  };
  // The item inventory's bulk sale and disassembly, as the inventory lists them.
  for (auto& j : equipment_manage::inventory::inventory::joins([panel] {
         auto* p = panel();
         return p ? p->item_inventory().get() : nullptr;
       }))
    join_opener(std::move(j.name), std::move(j.button), j.opens, std::move(j.arg), std::move(j.before));
  // The recipe page, on the panels with the recipe tab.
  auto* made = panel();
  if (made && made->tab_list() && made->tab_list()->get_item(equipment_manage::tab::tab_list::TAB_MAKE)) {
    join_opener(
        equipment_manage::deck_inventory::deck_inventory::COMPOSE_JOIN,
        [panel, shown]() -> node {
          auto* p = panel();
          return p && p->recipe_inventory() ? shown(p->recipe_inventory()->btn_compose()) : nullptr;
        },
        equipment_manage::deck_inventory::deck_inventory::COMPOSE_OPENS,
        [] { return std::any(equipment_manage::deck_inventory::deck_inventory::COMPOSE_TARGET); });
    // The recipe detail's set effect, while a set grade product shows.
    const auto product = [panel] {
      auto* p = panel();
      return p && p->recipe_detail() ? p->recipe_detail()->product_index() : -1;
    };
    join_opener(
        equipment_manage::deck_detail::deck_detail::SET_JOIN,
        [panel, shown]() -> node {
          auto* p = panel();
          return p && p->recipe_detail() ? shown(p->recipe_detail()->btn_set()) : nullptr;
        },
        equipment_manage::deck_detail::deck_detail::SET_OPENS,
        [product] { return brief::brief_util::set_effect_arg(product()); },
        // A recipe without a product opens nothing.
        brief::brief_util::only_if([product] { return product() >= 0; }));
    // The recipe detail's condition lines: a boss material's brief, an ingredient's brief, as
    // the reward registry answers the tapped need.
    using conditions = equipment_manage::deck_detail::condition_slot_group;
    const auto needs = [panel]() -> conditions* {
      auto* p = panel();
      const auto& block = p && p->recipe_detail() ? p->recipe_detail()->condition_block() : nullptr;
      return block && block->visible() ? block->slot_group().get() : nullptr;
    };
    for (const bool material : {true, false}) {
      const unsigned opens = material ? conditions::MATERIAL_OPENS : conditions::INGREDIENT_OPENS;
      join_opener(
          material ? conditions::MATERIAL_JOIN : conditions::INGREDIENT_JOIN,
          [needs, material]() -> node {
            auto* g = needs();
            return g ? g->line_of(material) : nullptr;
          },
          opens,
          [needs, material, opens] {
            auto* g = needs();
            return g ? g->tapped_arg(material, opens) : std::any();
          },
          // A need whose type has no detail window opens nothing.
          brief::brief_util::only_if([needs, material, opens] {
            auto* g = needs();
            return g && g->tapped_arg(material, opens).has_value();
          }));
    }
  }
  join_detail_openers([panel]() -> detail::equipment_detail* {
    auto* p = panel();
    return p ? p->item_detail().get() : nullptr;
  });
}

void hero_manage_abstract::complete_init() {
  hero_popup_abstract::complete_init();
  // The inventories are built once the window has its layout.
  if (equipment_) equipment_->init_etc();
}

double hero_manage_abstract::right_panel_edge() const {
  const auto node = equipment_ ? equipment_->node() : nullptr;
  return node && node->visible() ? node->x() + equipment_->width() * node->scale_x() : -1;
}

bool hero_manage_abstract::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  reset_closing();
  if (!refresh()) {
    hide(false);
    return true;
  }
  // Every show starts on the level-up page and the panel's first tab.
  (void)get_card()->reset_tab();
  if (equipment_) (void)equipment_->reset_tab();
  add_event();
  (void)common_lib::stage::stage_manager::getInstance().hide_current_stage();
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_REWARD_BOX, TUTORIAL_EQUIPMENT);
  return true;
}

bool hero_manage_abstract::hide(bool in_use_tween) {
  if (!popup::hide(in_use_tween)) return false;
  (void)common_lib::stage::stage_manager::getInstance().show_current_stage();
  after_hide();
  return true;
}

void hero_manage_abstract::on_touch(int32_t in_inventory_index) {
  const auto& c = get_card();
  if (in_inventory_index < 0 || is_disposed() || !c) return;
  (void)c->set_model_equip(in_inventory_index);
  const bool shown = equipment_ && equipment_->show_detail(in_inventory_index);
  // Only one of the slot row and the inventory keeps a selection.
  if (logic::equipment_manager::getInstance().is_equipped(in_inventory_index, false, false, equipment_set_index_)) {
    if (equipment_) (void)equipment_->unselect_inven();
  } else {
    (void)c->unselect_equipment();
  }
  // The tutorials that lead to an item go on once its detail shows.
  if (shown) (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_REWARD_BOX, TUTORIAL_EQUIPMENT);
}

void hero_manage_abstract::dispose() {
  if (is_disposed()) return;
  if (equipment_) equipment_->dispose();
  equipment_.reset();
  equipment_set_index_ = -1;
  hero_popup_abstract::dispose();
}

// --- hero_manage ---

std::shared_ptr<card::card_abstract> hero_manage::make_card() { return card::card::create(atlas_, false, true); }

std::shared_ptr<equipment_panel> hero_manage::make_equipment_manage() {
  return equipment_manage::equipment_manage::create(atlas_);
}

void hero_manage::after_hide() { (void)::vesk::logic::game::game_etc_manager::getInstance().reset_change_pvp_info(); }

// --- hero_manage_pvp ---

std::shared_ptr<card::card_abstract> hero_manage_pvp::make_card() {
  auto made = card::card_pvp::create(atlas_, equipment_set_index_);
  // The skill home on the card's loadout.
  if (made->btn_skill())
    join_opener(card::card_abstract::SKILL_JOIN, made->btn_skill()->btn(), card::card_pvp::SKILL_OPENS,
                [card = std::weak_ptr<card::card_pvp>(made)] {
                  const auto c = card.lock();
                  return std::any(c ? c->set_index() : -1);
                });
  return made;
}

std::shared_ptr<equipment_panel> hero_manage_pvp::make_equipment_manage() {
  return equipment_manage::equipment_manage_pvp::create(atlas_, equipment_set_index_);
}

bool hero_manage_pvp::show(const std::any& in_arg) {
  if (const auto* i = std::any_cast<int32_t>(&in_arg))
    equipment_set_index_ = *i;
  else if (const auto* j = std::any_cast<nlohmann::json>(&in_arg); j && j->is_number_integer())
    equipment_set_index_ = j->get<int32_t>();
  return hero_manage_abstract::show(in_arg);
}

bool hero_manage_pvp::refresh() {
  (void)logic::set_info::equipment_set_info_manager::getInstance().check_exception_info(SET_INDEX_PVP);
  return hero_manage_abstract::refresh();
}

void hero_manage_pvp::after_hide() {
  // The upload waits for the last of the PvP loadout windows to close (the shared check
  // sees those shown); one still loading for its show (the PvP skill home opened by the
  // card's skill button) is on its way too and uploads when it closes.
  auto& popups = ::vesk::ui::popup::gpu::popup_manager::getInstance();
  for (unsigned kind : {popup_enums::POPUP_SKILL_HOME_PVP, popup_enums::POPUP_HERO_MANAGE_PVP,
                        popup_enums::POPUP_PET_MANAGE_DUNGEON, popup_enums::POPUP_PET_CARD})
    if (const auto w = popups.get_popup(kind); w && !w->is_built()) return;
  (void)::vesk::logic::game::game_etc_manager::getInstance().check_change_pvp_info();
}

// Its popup kinds: each window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_HERO_MANAGE, .make = make_window<hero_manage>, .atlas_file = "hero_manage",
                  .atlas_folder = "contents/hero_manage/")
VESK_POPUP_WINDOW(POPUP_HERO_MANAGE_PVP, .make = make_window<hero_manage_pvp>, .atlas_file = "hero_manage",
                  .atlas_folder = "contents/hero_manage/", .pvp_info = true)

}  // namespace vesk::contents::equipment::ui::hero::hero_manage
