/*
 * Joins a sub tab row, a balance counter and a sideways list into one tab. Selecting a sub tab
 * raises an event that reaches on_select, which stores the index and has make_list rebuild the
 * rows through the row maker and entry source given at creation. The list is built separately in
 * init_etc, so a selection can exist before there is a list to show it. Wallet and purchase
 * listeners live between add_event and remove_event, while the sub tab listener lasts until
 * dispose.
 */
#include "contents/pvp/ui/pvp_select/obj/blood_tear_tab.h"

#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/ui/pvp_select/obj/goods_list.h"
#include "contents/pvp/ui/pvp_select/obj/sub_tab_list.h"
#include "contents/pvp/ui/pvp_select/tab/tab_list.h"
#include "logic/user/user_data.h"
#include "platform/core/weak_call.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/blood_tear/blood_tear_count.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollh_decorator.h"
#include "ui/gpu/list/listh.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::obj {

using kit = ::vesk::ui::util::gpu::util;
using balance = ::vesk::ui::common::blood_tear::blood_tear_count;
using ::vesk::contents::pvp::logic::pvp_manager;

blood_tear_tab::blood_tear_tab(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, captions in_tabs,
                               row_maker in_rows, entries_of in_entries, bool in_rebuild_on_buy)
    : part_abstract(in_type, std::move(in_atlas)),
      tabs_(std::move(in_tabs)),
      rows_(std::move(in_rows)),
      entries_(std::move(in_entries)),
      rebuild_on_buy_(in_rebuild_on_buy) {}

// Construction has two steps because init calls shared_from_this, which needs a shared_ptr to own
// the object already; calling init from the constructor would fail.
std::shared_ptr<blood_tear_tab> blood_tear_tab::make(int in_type,
                                                     const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                     captions in_tabs, row_maker in_rows, entries_of in_entries,
                                                     bool in_rebuild_on_buy) {
  auto out = platform::make_node<blood_tear_tab>(in_type, in_atlas, std::move(in_tabs), std::move(in_rows),
                                                 std::move(in_entries), in_rebuild_on_buy);
  out->construct();
  return out;
}

void blood_tear_tab::init() {
  // Without an atlas nothing is created, and refresh and set_info then return false because their
  // controls are null.
  if (!atlas_) return;
  // The listener handle is a member of this tab, so a strong pointer in its callback would keep
  // the tab alive through itself.
  std::weak_ptr<blood_tear_tab> weak = std::static_pointer_cast<blood_tear_tab>(shared_from_this());
  sub_tab_list::captions tabs;
  // Each sub tab's type is its position, read before the element is added: three captions get 0, 1
  // and 2. The entry source receives this same index.
  for (uint32_t caption : tabs_) tabs.emplace_back(static_cast<int>(tabs.size()), caption);
  tab_ = sub_tab_list::create(atlas_, std::move(tabs));
  tab_->set_position(10, 0);
  add_child(tab_);
  tab_listener_ =
      platform::listen(*tab_, sub_tab_list::EVENT_SELECT,
                       platform::weak_call(weak, [](blood_tear_tab& in_self, const platform::common_event& in_e) {
                         // An event that carries no int is ignored.
                         if (const int* t = in_e.get<int>()) in_self.on_select(*t);
                       }));
  // Falls back to a plain dark box of the counter's size when the picture is missing or the atlas
  // is still a placeholder.
  auto bg = atlas_->get_texture("goods_bg");
  if (!bg || atlas_->is_placeholder())
    bg = kit::solid_texture(static_cast<int>(balance::WIDTH), static_cast<int>(balance::HEIGHT), 0x1E1E28);
  // The window joins the counter of each tab by its own name.
  blood_tear_count_ = balance::create(bg, type() == tab::tab_list::TAB_SHOP ? "shop_blood_tear" : "reset_blood_tear");
  // Aligns the counter's right edge with LIST_WIDTH.
  blood_tear_count_->set_position(static_cast<float>(LIST_WIDTH - balance::WIDTH), 2);
  add_child(blood_tear_count_);
}

void blood_tear_tab::init_etc() {
  // A second call must not stack another list on top of the first.
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  list_obj_->set_position(10, 70);
  add_child(list_obj_);
  // The same rows object goes to the holder and to the scroll decorator, so scrolling moves the
  // list that is displayed.
  auto rows = std::make_shared<goods_list>(
      list_obj_.get(), kit::make_list_bg(list_obj_.get(), 0, 0, LIST_WIDTH, LIST_HEIGHT), rows_, entries_);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollh_decorator>(rows));
}

// Stops when the base declines, so the listeners below are registered only along with the base's
// own state.
bool blood_tear_tab::add_event() {
  if (!part_abstract::add_event()) return false;
  std::weak_ptr<blood_tear_tab> weak = std::static_pointer_cast<blood_tear_tab>(shared_from_this());
  wallet_listener_ = platform::listen(
      ::vesk::logic::user::user_data::getInstance(), ::vesk::logic::user::user_data::EVENT_REFRESH_BLOOD_TEAR,
      platform::weak_call(weak, [](blood_tear_tab& in_self, const platform::common_event&) {
        if (in_self.blood_tear_count_) (void)in_self.blood_tear_count_->refresh();
      }));
  if (list_obj_) (void)list_obj_->add_event();
  // Tabs whose rows do not change with a purchase skip this listener and the rebuilds it would
  // cause.
  if (rebuild_on_buy_)
    buy_listener_ = platform::listen(
        pvp_manager::getInstance(), pvp_manager::EVENT_BUY,
        platform::weak_call(weak, [](blood_tear_tab& in_self, const platform::common_event&) { in_self.make_list(); }));
  return true;
}

// Undoes add_event: dropping the handles ends the wallet and purchase callbacks, so a hidden tab
// does no work for them. The sub tab listener stays.
bool blood_tear_tab::remove_event() {
  if (!part_abstract::remove_event()) return false;
  wallet_listener_.reset();
  if (list_obj_) (void)list_obj_->remove_event();
  buy_listener_.reset();
  return true;
}

// Goes back to the first sub tab; false if init made no sub tabs.
bool blood_tear_tab::refresh() { return tab_ && tab_->reset(TAB_FIRST); }

bool blood_tear_tab::set_info(const std::any&) { return blood_tear_count_ && blood_tear_count_->refresh(); }

// The index is stored even when the list does not exist yet; make_list then returns without doing
// anything.
void blood_tear_tab::on_select(int in_type) {
  if (in_type < 0 || is_disposed()) return;
  select_tab_ = in_type;
  make_list();
}

// Also reached from a purchase, which may come before any sub tab was chosen; select_tab_ is still
// -1 then and nothing is built.
void blood_tear_tab::make_list() {
  if (!list_obj_ || select_tab_ < 0 || is_disposed()) return;
  (void)list_obj_->make_list(atlas_, select_tab_);
  (void)list_obj_->refresh_scroll_rect();
}

void blood_tear_tab::dispose() {
  if (is_disposed()) return;
  // The listeners go before the controls they act on, so no event reaches a half-released tab.
  buy_listener_.reset();
  tab_listener_.reset();
  wallet_listener_.reset();
  tab_ = kit::clear_sprite(tab_);
  blood_tear_count_ = kit::clear_sprite(blood_tear_count_);
  if (list_obj_) list_obj_->dispose();
  list_obj_.reset();
  part_abstract::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::obj
