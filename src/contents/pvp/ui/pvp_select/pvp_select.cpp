#include "contents/pvp/ui/pvp_select/pvp_select.h"

#include "contents/dungeon/api/party_screens.h"
#include "contents/pvp/ui/pvp_select/obj/blood_tear_tab.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/hero_setting.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/pvp_select_pvp_normal.h"
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "contents/pvp/ui/pvp_select/pvp_shop/list/item.h"
#include "contents/pvp/ui/pvp_select/pvp_tower/pvp_select_pvp_tower.h"
#include "contents/pvp/ui/pvp_select/reset_obj/list/item.h"
#include "contents/pvp/ui/pvp_select/tab/tab_list.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/blood_tear/blood_tear_count.h"
#include "ui/common/blood_tear/btn_buy.h"
#include "ui/common/close_once.h"
#include "ui/common/list_obj.h"
#include "ui/common/part_abstract.h"
#include "ui/common/pic/pic.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using node = std::shared_ptr<platform::display_object>;

pvp_select::pvp_select(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void pvp_select::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("dungeon_select", "contents/dungeon_select/");
}

void pvp_select::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  tab_ = tab::tab_list::create(atlas_);
  tab_->set_position(25, 70);
  g->add_child(tab_);
  std::weak_ptr<pvp_select> weak = self<pvp_select>();
  tab_listener_ =
      platform::listen(*tab_, tab::tab_list::EVENT_SELECT,
                       platform::weak_call(weak, [](pvp_select& in_self, const platform::common_event& in_e) {
                         if (const int* t = in_e.get<int>()) in_self.on_select(*t);
                       }));
  img_tab_line_ = pvp_select_util::img(g, atlas_, "tab/tab_line", 15, 120, WIDTH - 30, 4);
  txt_title_ = kit::init_text(g, 25, 12, 500, 44, 28, 0xFFFFFF, texts::font(), "left", "center");
  kit::set_text(txt_title_.get(), pvp_select_util::text(lang_enum::PVP));
  // Kinds 0 and 1 share one place of the frame, kinds 2 and 3 another (the same here).
  auto arena = pvp_normal::pvp_select_pvp_normal::create(tab::tab_list::TAB_PVP_NORMAL, atlas_);
  part_items_[tab::tab_list::TAB_PVP_NORMAL] = arena;
  join_arena_openers(arena);
  part_items_[tab::tab_list::TAB_PVP_TOWER] =
      pvp_tower::pvp_select_pvp_tower::create(tab::tab_list::TAB_PVP_TOWER, atlas_);
  // Built with the window, but the tab row has no button for it: no player can bring it up, so
  // its help and party box are not joined until it gets one.
  ::vesk::ui::popup::gpu::mark_unshowable(*part_items_[tab::tab_list::TAB_PVP_TOWER],
                                          "the tab row has no button for the tower's tab");
  join_help_openers();
  // The blood-tear tabs' sub tabs in the order of their kinds; the shop's rows are rebuilt
  // on a purchase.
  using lang = lang_enum;
  part_items_[tab::tab_list::TAB_SHOP] = obj::blood_tear_tab::create<pvp_shop::list::item>(
      tab::tab_list::TAB_SHOP, atlas_, {lang::ALL, lang::SPECIAL_ITEM, lang::ARTIFACT_BLOOD, lang::STYLING},
      &pvp_shop::list::item::rows_of, true);
  part_items_[tab::tab_list::TAB_RESET] = obj::blood_tear_tab::create<reset_obj::list::item>(
      tab::tab_list::TAB_RESET, atlas_, {lang::ALL, lang::PET_RESET, lang::EQUIPMENT_RESET, lang::EQUIPMENT_TITLE153},
      &reset_obj::list::item::rows_of, false);
  join_blood_tear_openers();
  join_reset_openers();
  for (auto& [type, p] : part_items_) {
    p->set_position(static_cast<float>(PART_X), static_cast<float>(PART_Y));
    g->add_child(p);
    p->hide();
  }
  if (auto tex = texts::common_texture("btn/btn_close6_24")) {
    btn_close_ = kit::init_text_btn(
        g, tex, nullptr, true,
        platform::weak_call(weak, [](pvp_select& in_self, const platform::common_event&) { in_self.on_close(); }), "",
        WIDTH - 70, 14, 0, 0, 0, 0, 1, 0xFFFFFF);
    texts::fit_placeholder(btn_close_->btn().get(), atlas_, 56, 56);
  }
  complete_init();
}

void pvp_select::complete_init() {
  popup::complete_init();
  for (auto& [type, p] : part_items_) p->init_etc();
}

void pvp_select::join_arena_openers(const std::shared_ptr<pvp_normal::pvp_select_pvp_normal>& in_arena) {
  std::weak_ptr<pvp_normal::pvp_select_pvp_normal> weak = in_arena;
  // The heroine's setting by its badge on the portrait's corner, which shows with or without the
  // heroine's picture (a touch on either opens it).
  using setting = pvp_normal::obj::hero_setting;
  join_opener(
      setting::JOIN,
      [weak]() -> std::shared_ptr<platform::display_object> {
        auto arena = weak.lock();
        return arena && arena->hero_setting() ? arena->hero_setting()->badge() : nullptr;
      },
      setting::OPENS, [] { return std::any(static_cast<int32_t>(setting::SET_INDEX_PVP)); });
}

void pvp_select::join_help_openers() {
  // The tower's tab has no button in the tab row (nothing shows it), so only the arena's help
  // and party box are joined; the tower's open nothing while its tab cannot show.
  using party_panel = ::vesk::contents::dungeon::api::party_panel;
  for (const int on_tab : {tab::tab_list::TAB_PVP_NORMAL}) {
    std::weak_ptr<obj::dungeon_tab> weak = std::dynamic_pointer_cast<obj::dungeon_tab>(part(on_tab));
    join_opener(
        obj::dungeon_tab::help_join(on_tab),
        [weak]() -> node {
          // Only the tab on show: the other's button takes no touch.
          auto match = weak.lock();
          return match && match->visible() && match->btn_help() ? match->btn_help()->btn() : nullptr;
        },
        obj::dungeon_tab::HELP_OPENS);
    // The party box lent by the dungeon feature: its party window for the tab's dungeon, refused
    // while that dungeon's expedition runs.
    join_opener(
        obj::dungeon_tab::party_join(on_tab),
        [weak]() -> node {
          auto match = weak.lock();
          return match && match->visible() && match->party() ? match->party()->change_button() : nullptr;
        },
        party_panel::OPENS,
        [weak] {
          auto match = weak.lock();
          return std::any(static_cast<int32_t>(match && match->party() ? match->party()->dungeon_index() : -1));
        },
        [weak](const std::function<void()>& in_show) {
          auto match = weak.lock();
          if (match && match->party() && match->party()->dungeon_index() >= 0 && match->party()->may_change())
            in_show();
        });
  }
}

void pvp_select::join_blood_tear_openers() {
  std::weak_ptr<pvp_select> weak = self<pvp_select>();
  for (const int on_tab : {tab::tab_list::TAB_SHOP, tab::tab_list::TAB_RESET}) {
    const auto part = std::dynamic_pointer_cast<obj::blood_tear_tab>(this->part(on_tab));
    if (!part || !part->blood_tear()) continue;
    join_opener(
        part->blood_tear()->join_name(),
        [weak, on_tab]() -> node {
          auto self = weak.lock();
          const auto shown = self ? std::dynamic_pointer_cast<obj::blood_tear_tab>(self->part(on_tab)) : nullptr;
          return shown && shown->blood_tear() ? shown->blood_tear()->img_bg() : nullptr;
        },
        ::vesk::ui::common::blood_tear::blood_tear_count::OPENS);
  }
}

void pvp_select::join_reset_openers() {
  using row = reset_obj::list::item;
  std::weak_ptr<pvp_select> weak = self<pvp_select>();
  // The row of the kind among the reset tab's rows, while it stands in the list's view (the
  // rows scroll sideways: the last ones of "all" wait past its right edge).
  const auto find_row = [weak](int in_kind) -> std::shared_ptr<row> {
    auto self = weak.lock();
    const auto part =
        self ? std::dynamic_pointer_cast<obj::blood_tear_tab>(self->part(tab::tab_list::TAB_RESET)) : nullptr;
    const auto* view = part ? part->list_holder().get() : nullptr;
    const auto& rows = view ? view->get_list() : nullptr;
    for (int i = 0; rows && i < static_cast<int>(rows->item_count()); ++i) {
      auto r = std::dynamic_pointer_cast<row>(rows->get_item(i));
      const auto* layer = r && r->kind() == in_kind ? r->layer().get() : nullptr;
      if (!layer || !layer->stage()) continue;
      const auto at = layer->get_bounds(view);
      const double middle = at.x + at.width / 2;
      return middle > 0 && middle < obj::blood_tear_tab::LIST_WIDTH ? r : nullptr;
    }
    return nullptr;
  };
  // The pet reset's row wherever it stands, for the trade list's argument of the slot tapped.
  const auto pet_row = [weak]() -> std::shared_ptr<row> {
    auto self = weak.lock();
    const auto part =
        self ? std::dynamic_pointer_cast<obj::blood_tear_tab>(self->part(tab::tab_list::TAB_RESET)) : nullptr;
    const auto& rows = part && part->list_holder() ? part->list_holder()->get_list() : nullptr;
    for (int i = 0; rows && i < static_cast<int>(rows->item_count()); ++i)
      if (auto r = std::dynamic_pointer_cast<row>(rows->get_item(i)); r && r->kind() == row::TYPE_PET_RESET) return r;
    return nullptr;
  };
  for (int slot = 0; slot < 2; ++slot)
    join_opener(
        row::slot_join(slot),
        [find_row, slot]() -> node {
          const auto r = find_row(row::TYPE_PET_RESET);
          return r && r->btn_slot(slot) ? r->btn_slot(slot)->btn() : nullptr;
        },
        row::SLOT_OPENS,
        [pet_row, slot] {
          const auto r = pet_row();
          return r ? r->slot_arg(slot) : std::any();
        });
  const auto buy = [find_row](int in_kind) {
    return [find_row, in_kind]() -> node {
      const auto r = find_row(in_kind);
      return r && r->btn_buy() && r->btn_buy()->btn() ? r->btn_buy()->btn()->btn() : nullptr;
    };
  };
  for (const int kind :
       {row::TYPE_EQUIPMENT_RESET_SP, row::TYPE_EQUIPMENT_RESET_BASIC_1, row::TYPE_EQUIPMENT_RESET_BASIC_2})
    join_opener(row::press_join(kind), buy(kind), row::EQUIPMENT_RESET_OPENS,
                [kind] { return std::any(row::reset_type(kind)); });
  join_opener(row::press_join(row::TYPE_RING_SNIPER_CHOICE), buy(row::TYPE_RING_SNIPER_CHOICE),
              row::RING_SNIPER_CHOICE_OPENS);
}

std::shared_ptr<::vesk::ui::common::part_abstract> pvp_select::part(int in_type) const {
  auto it = part_items_.find(in_type);
  return it == part_items_.end() ? nullptr : it->second;
}

bool pvp_select::show(const std::any& in_arg) {
  // Kept before the base show: the window's own first show comes later, without it.
  if (const auto* t = std::any_cast<int>(&in_arg)) temp_tab_ = *t;
  if (!popup::show(in_arg)) return false;
  if (tab_) (void)tab_->reset(temp_tab_ < 0 ? tab::tab_list::TAB_PVP_NORMAL : temp_tab_);
  return true;
}

void pvp_select::on_select(int in_type) {
  if (in_type < 0 || is_disposed()) return;
  auto next = part(in_type);
  if (!next) return;
  if (current_part_) current_part_->hide();
  next->show();
  (void)next->set_info(std::any());
  current_part_ = next;
}

void pvp_select::on_close() { (void)::vesk::ui::common::close_once(*this, did_click_); }

void pvp_select::dispose() {
  if (is_disposed()) return;
  tab_listener_.reset();
  tab_ = kit::clear_sprite(tab_);
  img_tab_line_ = kit::clear_img(img_tab_line_, false);
  txt_title_ = kit::clear_text(txt_title_);
  btn_close_ = kit::clear_text_btn(btn_close_);
  current_part_.reset();
  for (auto& [type, p] : part_items_) kit::clear_sprite(p);
  part_items_.clear();
  temp_tab_ = -1;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PVP_SELECT, .make = make_window<pvp_select>, .atlas_file = "dungeon_select",
                  .atlas_folder = "contents/dungeon_select/")

}  // namespace vesk::contents::pvp::ui::pvp_select
