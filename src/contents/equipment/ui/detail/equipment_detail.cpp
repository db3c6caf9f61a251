/*
 * Drives the detail panel of an owned item: it embeds the owned-item card and adds the album and
 * set effect buttons to those of its base. set_info stores the inventory index and the unit, and
 * the click handlers work from these stored values, looking the item up again when they need it.
 * The reinforcement, disassemble and set effect buttons open their popups through named joins:
 * init_btn declares the name on the button, joins supplies argument and condition, and the click
 * opens it by that name. Equipping, locking and the album go to the equipment manager directly.
 */
#include "contents/equipment/ui/detail/equipment_detail.h"

#include <any>

#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/ui/brief/brief_util.h"
#include "contents/equipment/ui/contents/equipment_content_have.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/blacksmith_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture_atlas.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::detail {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::logic::lang::lang_enum;

namespace {
constexpr const char* ALBUM_PIC_EMPTY = "btn_reinforcement";
constexpr const char* ALBUM_PIC_HELD = "btn_action";

logic::equipment_manager& eq() { return logic::equipment_manager::getInstance(); }
// The lookup every handler and join uses. The result may be null, since the item can leave the
// inventory while the panel still holds its index.
std::shared_ptr<logic::info::equipment_info> item_at(int32_t in_inventory_index) {
  return logic::info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
}
std::string text(uint32_t in_key) { return ::vesk::logic::lang::lang_manager::getInstance().get_text(in_key); }
}  // namespace

std::shared_ptr<equipment_detail> equipment_detail::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto panel = platform::make_node<equipment_detail>();
  panel->construct(in_atlas);
  return panel;
}

// The panel starts hidden, and set_info fills it without showing it.
void equipment_detail::construct(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  atlas_ = in_atlas;
  build(in_atlas);
  set_visible(false);
}

void equipment_detail::init_content(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  content_ = contents::equipment_content_have::create(in_atlas);
  add_child(content_);
}

void equipment_detail::init_btn(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The base's buttons have to exist before the joins are declared on them below.
  stat_obj_detail::init_btn(in_atlas);
  // make_btn takes handlers typed for the base class, hence the cast. It is valid because the
  // handler is called on an object that really is an equipment_detail. The button starts with the
  // empty picture until set_album_pic decides.
  btn_album_ =
      make_btn(in_atlas, frame_folder() + ALBUM_PIC_EMPTY, text(lang_enum::EQUIPMENT_ALBUM_EQUIP),
               static_cast<void (stat_obj_detail::*)(const platform::common_event&)>(&equipment_detail::onClickAlbum),
               BTN_X, btn_y(2));
  btn_set_ = make_btn(
      in_atlas, frame_folder() + "btn_set", text(lang_enum::EQUIPMENT_SET_EFFECT),
      static_cast<void (stat_obj_detail::*)(const platform::common_event&)>(&equipment_detail::onClickSetEffect), BTN_X,
      btn_y(3));
  if (btn_set_) btn_set_->set_visible(false);
  // Each name must match an entry returned by joins, or the click finds no popup to open.
  if (btn_reinforcement()) ::vesk::ui::popup::gpu::declare_join(*btn_reinforcement(), REINFORCEMENT_JOIN);
  if (btn_disassemble()) ::vesk::ui::popup::gpu::declare_join(*btn_disassemble(), DISASSEMBLE_JOIN);
  if (btn_set_) ::vesk::ui::popup::gpu::declare_join(*btn_set_, SET_EFFECT_JOIN);
}

bool equipment_detail::set_info(int32_t in_inventory_index, int32_t in_unit_type, int32_t in_unit_index,
                                int32_t in_dungeon_index) {
  if (in_inventory_index < 0) return false;
  const auto item = item_at(in_inventory_index);
  if (!item) return false;
  // Stored only after the item was found, so a failed call leaves the buttons acting on the
  // earlier item.
  inventory_index_ = in_inventory_index;
  unit_type_ = in_unit_type;
  unit_index_ = in_unit_index;
  dungeon_index_ = in_dungeon_index;
  if (!content_) return false;
  content_->set_info(in_inventory_index, in_unit_type, in_unit_index, in_dungeon_index);
  // The equip caption asks about the loadout that belongs to this dungeon, so an item worn only in
  // another loadout is not shown as equipped here.
  const int32_t set_index = logic::equipment_manager::get_set_index_using_dungeon_index(in_dungeon_index);
  refresh_equip_btn(eq().is_equipped(in_inventory_index, false, false, set_index));
  refresh_lock_btn(item->is_lock());
  if (btn_set_)
    btn_set_->set_visible(item->data() &&
                          item->data()->grade() == static_cast<int32_t>(logic::equipment_enum::GRADE_SET));
  // Looked up by the equipment record, not the inventory index, so every copy of the same
  // equipment shows the same album state.
  set_album_pic(logic::equipment_album_info::equipment_album_info_manager::getInstance().get_info_using_equipment_index(
                    item->equipment_index()) != nullptr);
  return true;
}

// The state is kept even if the picture cannot follow: a missing button, atlas or texture leaves
// the old picture in place.
void equipment_detail::set_album_pic(bool in_is_held) {
  is_album_held_ = in_is_held;
  if (!btn_album_ || !atlas_) return;
  const std::string name = frame_folder() + (in_is_held ? ALBUM_PIC_HELD : ALBUM_PIC_EMPTY);
  auto tex = atlas_->get_texture(name);
  if (!tex) return;
  // A placeholder atlas gets a texture made at the button's own size instead of the one it
  // returned.
  if (atlas_->is_placeholder()) tex = platform::placeholder::make_texture(name, BTN_W, BTN_H);
  btn_album_->set_texture(tex);
}

bool equipment_detail::add_event() {
  // The base decides whether events may be added; if it refuses, the album listener is left alone
  // too. remove_event mirrors this.
  if (!owned_item_detail::add_event()) return false;
  std::weak_ptr<equipment_detail> weak = std::static_pointer_cast<equipment_detail>(shared_from_this());
  // An album event hides the panel whichever item it concerns, as the handler does not look at the
  // event.
  album_listener_ = platform::listen(
      eq(), logic::equipment_manager::EVENT_EQUIP_ALBUM,
      platform::weak_call(weak, [](equipment_detail& in_self, const platform::common_event&) { in_self.hide(); }));
  return true;
}

bool equipment_detail::remove_event() {
  if (!owned_item_detail::remove_event()) return false;
  album_listener_.reset();
  return true;
}

void equipment_detail::onClickEquip(const platform::common_event&) {
  (void)eq().toggle_equip(inventory_index_, unit_type_, unit_index_, -1, dungeon_index_);
  // The heroine's card shows her new loadout; a pet's card refreshes the caption itself.
  if (unit_type_ == 0) hide();
}

void equipment_detail::onClickLock(const platform::common_event&) { (void)eq().toggle_lock(inventory_index_); }

std::vector<api::panel_join> equipment_detail::joins(api::panel_finder in_find) {
  using node = std::shared_ptr<platform::display_object>;
  using button_of = const std::shared_ptr<::vesk::ui::util::gpu::text_button>& (equipment_detail::*)() const;
  // The panel is looked up on each call and not captured, so the joins can outlive it. No finder,
  // no panel or a panel of another type all give null, and the helpers below turn that into a null
  // node or -1.
  const auto panel = [in_find] { return in_find ? dynamic_cast<equipment_detail*>(in_find()) : nullptr; };
  const auto shown = [panel](button_of in_button) {
    return [panel, in_button]() -> node {
      auto* p = panel();
      const auto& btn = p ? (p->*in_button)() : nullptr;
      // A hidden button counts as absent, so the set effect join has no button while the item
      // shown is not of the set grade.
      return btn && btn->visible() ? btn->btn() : nullptr;
    };
  };
  const auto index = [panel] {
    auto* p = panel();
    return p ? p->inventory_index_ : -1;
  };
  // The record of the item shown; -1 without one.
  const auto record = [index] {
    const auto item = item_at(index());
    return item ? item->equipment_index() : -1;
  };
  return {
      // The reinforcement of the item shown (none: nothing opens).
      {REINFORCEMENT_JOIN, shown(&equipment_detail::btn_reinforcement), REINFORCEMENT_OPENS,
       [index] { return std::any(item_at(index())); },
       brief::brief_util::only_if([index] { return item_at(index()) != nullptr; })},
      // Its disassembly, once the lock and the unique item rules let it go (their notices say why not).
      {DISASSEMBLE_JOIN, shown(&equipment_detail::btn_disassemble), DISASSEMBLE_OPENS,
       [index] { return std::any(index()); },
       [index](const std::function<void()>& in_show) {
         // The index is read once, so both checks concern the same item. in_show runs only when
         // they pass; otherwise the popup stays closed.
         const int32_t at = index();
         if (at < 0 || !eq().check_lock_for_action(at) || !eq().check_unique_for_remove(at, false)) return;
         in_show();
       }},
      // The set effect of its record.
      {SET_EFFECT_JOIN, shown(&equipment_detail::btn_set), SET_EFFECT_OPENS,
       [panel, record] {
         // The panel may be gone by now, in which case the loadout is passed as -1.
         auto* p = panel();
         return brief::brief_util::set_effect_arg(record(), p ? p->set_effect_loadout() : -1);
       },
       brief::brief_util::only_if([record] { return record() >= 0; })},
  };
}

// The join was declared on the inner button, so it is opened on that one and not on the
// text_button around it.
void equipment_detail::open_joined_by(const std::shared_ptr<::vesk::ui::util::gpu::text_button>& in_button,
                                      const char* in_name) {
  if (in_button && in_button->btn()) (void)::vesk::ui::popup::gpu::open_joined(*in_button->btn(), in_name);
}

void equipment_detail::onClickReinforcement(const platform::common_event&) {
  if (!item_at(inventory_index_)) return;
  open_joined_by(btn_reinforcement(), REINFORCEMENT_JOIN);
}

// No checks here: the condition in the disassemble entry of joins runs them before the popup
// shows. Repeating them could show their notices twice.
void equipment_detail::onClickDisassemble(const platform::common_event&) {
  open_joined_by(btn_disassemble(), DISASSEMBLE_JOIN);
}

void equipment_detail::onClickSell(const platform::common_event&) {
  // Selling goes through no join, so its checks stand here. They stop at the first failure, which
  // keeps a negative index from reaching the manager.
  if (inventory_index_ < 0 || !eq().check_lock_for_action(inventory_index_) ||
      !eq().check_unique_for_remove(inventory_index_, true))
    return;
  confirm_sell(false);
}

void equipment_detail::onClickAlbum(const platform::common_event&) {
  if (!eq().check_lock_for_action(inventory_index_) || !eq().check_unique_for_remove(inventory_index_, true) ||
      !eq().check_enable_equip_album(inventory_index_))
    return;
  // The confirmation captures this copy and not the panel, so it acts on the item it was opened
  // for even if the panel has since moved to another item or been disposed.
  const int32_t index = inventory_index_;
  eq().show_equip_album_confirm_popup(index, [index] {
    // Looked up again: the item may have changed while the confirmation was open.
    if (const auto item = item_at(index)) eq().equip_album(item.get());
  });
}

void equipment_detail::onClickSetEffect(const platform::common_event&) {
  const auto item = item_at(inventory_index_);
  if (!item) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  open_joined_by(btn_set_, SET_EFFECT_JOIN);
}

// The listeners go before the parts they act on. The guard lets a second call pass without effect,
// and the base's dispose runs last.
void equipment_detail::dispose() {
  if (is_disposed()) return;
  remove_event();
  content_ = kit::clear_sprite(content_);
  btn_album_ = kit::clear_text_btn(btn_album_);
  btn_set_ = kit::clear_text_btn(btn_set_);
  atlas_.reset();
  unit_type_ = unit_index_ = -1;
  owned_item_detail::dispose();
}

}  // namespace vesk::contents::equipment::ui::detail
