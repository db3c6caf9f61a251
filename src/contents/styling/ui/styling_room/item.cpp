/*
 * Draws a costume cell and carries out its equip and unequip clicks. init() builds the pictures,
 * the preview and the hidden buttons; set_info() stores the entry and calls refresh(), which sets
 * the name and buttons and asks for the preview to be dressed. Dressing needs both a request and a
 * loaded model, which can come in either order, so refresh() and the load event both call
 * refresh_model(). A click goes through change(), which alters the heroine, saves, shows a notice
 * and tells the equipment screens.
 */
#include "contents/styling/ui/styling_room/item.h"

#include <string>

#include "contents/equipment/api/equipment_screens.h"
#include "contents/styling/logic/data/styling_data.h"
#include "contents/styling/logic/info/styling_info_manager.h"
#include "contents/styling/logic/styling_manager.h"
#include "logic/battle/unit_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/util/util_lang.h"
#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/hero/ui/hero_enum.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/unit_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::styling::ui::styling_room {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::ui::util::gpu::text_button;

namespace {
constexpr double BTN_WIDTH = 150;
constexpr double BTN_HEIGHT = 42;
// With HEIGHT 228 this is 228 - 42 - 8 = 178; the picture layer then runs from y 46 with height
// 126 to 172, leaving 6 above the button.
constexpr double BTN_Y = item::HEIGHT - BTN_HEIGHT - 8;
constexpr double NAME_Y = 8;
constexpr double NAME_HEIGHT = 34;

obj::hero::logic::info::hero_info* my_hero() { return obj::hero::logic::info::hero_info_manager::getInstance().info(); }
}  // namespace

item::~item() = default;

void item::init() {
  auto* l = layer_.get();
  img_bg_ = kit::init_img(l, atlas_, "item_bg");
  texts::fit_placeholder(img_bg_.get(), atlas_, WIDTH, HEIGHT);
  img_layer_ = texts::init_fitted(l, atlas_, "layer", 10, NAME_Y + NAME_HEIGHT + 4, WIDTH - 20,
                                  BTN_Y - NAME_Y - NAME_HEIGHT - 10);
  img_circle_ = texts::init_fitted(l, atlas_, "circle", WIDTH / 2 - 60, BTN_Y - 40, 120, 30);
  img_name_bg_ = texts::init_fitted(l, atlas_, "name_bg", 10, NAME_Y, WIDTH - 20, NAME_HEIGHT);
  txt_name_ = kit::init_text(l, 10, NAME_Y, WIDTH - 20, NAME_HEIGHT, 18, 0xFFFFFF, texts::font(), "center", "center");
  txt_name_->set_touchable(false);

  namespace hero_ns = obj::hero;
  hero_ = platform::make_node<hero_ns::ui::hero>(hero_ns::logic::data::hero_make_data(
      hero_ns::ui::hero_enum::ID, hero_ns::ui::hero_enum::INDEX, 1, 0, ::vesk::logic::battle::unit_enum::TEAM_MY,
      ::vesk::logic::battle::unit_enum::MAKE_TYPE_NORMAL, -1, -1, true, -1));
  // The preview keeps its costume when the real heroine changes what she wears.
  hero_->set_is_refresh_auto(false);
  hero_->set_touchable(false);
  hero_->set_position(WIDTH / 2, BTN_Y - 24);
  // The cell has no weak handle to itself: its callbacks go through the token it owns.
  model_listener_ = platform::listen(*hero_, hero_ns::ui::hero::EVENT_UNIT_MODEL_LOADED,
                                     alive_.guard([this](const platform::common_event&) {
                                       // Stays true for later costumes shown by the same preview,
                                       // so those are dressed at once from refresh().
                                       did_load_model_ = true;
                                       (void)refresh_model();
                                     }));
  l->add_child(hero_);

  // Builds a button that calls a member function; both buttons take the same place, since
  // refresh() shows at most one of them.
  const auto make_btn = [&](const char* in_picture, uint32_t in_caption, void (item::*in_action)()) {
    auto picture = atlas_ ? atlas_->get_texture(in_picture) : nullptr;
    // Without an atlas or this picture there is no button, and the member stays null.
    if (!picture) return std::shared_ptr<text_button>();
    auto b =
        text_button::create(picture, nullptr, true,
                            alive_.guard([this, in_action](const platform::common_event&) { (this->*in_action)(); }),
                            texts::text(in_caption), 0, 0, BTN_WIDTH, BTN_HEIGHT, 18, 0xFFFFFF);
    texts::fit_placeholder(b->btn().get(), atlas_, BTN_WIDTH, BTN_HEIGHT);
    b->set_position((WIDTH - BTN_WIDTH) / 2, BTN_Y);
    b->set_visible(false);
    l->add_child(b);
    return b;
  };
  btn_unequip_ = make_btn("btn_unequip", lang_enum::STYLING_UNEQUIP, &item::on_unequip);
  btn_equip_ = make_btn("btn_equip", lang_enum::STYLING_EQUIP, &item::on_equip);
}

bool item::set_info(const std::any& in_data) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing, and it needs the
  // exact type: list::make() must store a shared_ptr<styling_data>, not a raw pointer or a pointer
  // to const.
  if (const auto* d = std::any_cast<std::shared_ptr<logic::data::styling_data>>(&in_data)) {
    data_ = *d;
  } else if (std::any_cast<empty_entry>(&in_data)) {
    data_.reset();
  } else {
    return false;
  }
  (void)refresh();
  return true;
}

bool item::refresh() {
  // The new entry is already in data_ here, but the cell keeps its old look while this holds; a
  // later refresh() has to bring it up to date.
  if (is_strong_auto_move()) return false;
  if (!data_) return reset();
  if (txt_name_) kit::set_text(txt_name_.get(), data_->name());
  const int32_t index = static_cast<int32_t>(data_->index());
  if (!logic::info::styling_info_manager::getInstance().get_item(index)) {
    kit::set_visible(btn_unequip_.get(), false);
    kit::set_visible(btn_equip_.get(), false);
  } else if (const auto* me = my_hero()) {
    // For an owned costume 3, a heroine wearing 3 gives Unequip and one wearing 5 gives Equip.
    const bool worn = me->styling_index() == index;
    kit::set_visible(btn_unequip_.get(), worn);
    kit::set_visible(btn_equip_.get(), !worn);
  }
  // Set before the call, which does nothing without it; if the model is still loading, the request
  // waits for the load event.
  need_refresh_model_ = true;
  (void)refresh_model();
  return true;
}

bool item::refresh_model() {
  // An empty cell stops here by its null data_, so a model that loads late does not appear in it.
  if (!need_refresh_model_ || !did_load_model_ || !hero_ || !data_) return false;
  const auto* dress = logic::dress_manager::getInstance().get_data(data_->dress_index());
  if (!dress) return false;
  need_refresh_model_ = false;
  (void)hero_->clear_equipment_sub();
  (void)hero_->reset_texture();
  // Undoes the hiding done by reset() if the cell held an empty entry before.
  hero_->set_visible(true);
  // Only the costume: no equipment base, so no stone decoration either.
  return hero_->model() && hero_->model()->set_equip(dress);
}

bool item::reset() {
  kit::set_visible(btn_unequip_.get(), false);
  kit::set_visible(btn_equip_.get(), false);
  kit::set_visible(hero_.get(), false);
  if (txt_name_) kit::set_text(txt_name_.get(), texts::text(lang_enum::EMPTY));
  return true;
}

void item::on_equip() { change(true); }
void item::on_unequip() { change(false); }

void item::change(bool in_is_equip) {
  if (!data_ || !enable_click_list()) return;
  auto* me = my_hero();
  if (!me) return;
  const int32_t index = static_cast<int32_t>(data_->index());
  // The heroine's own answer decides: a refused change ends here, before anything is saved or
  // announced.
  if (in_is_equip ? !me->equip_styling(index) : !me->unequip_styling()) return;
  obj::hero::logic::hero_manager::getInstance().save();
  namespace hero_ns = obj::hero::ui;
  const std::string msg = ::vesk::logic::lang::lang_manager::fill(
      texts::text(in_is_equip ? lang_enum::EQUIP_NOTICE : lang_enum::UNEQUIP_NOTICE),
      {data_->name(), ::vesk::logic::util::util_lang::str_name_sub_type2(data_->name_sub_type())});
  (void)::vesk::logic::notice::notice_manager::getInstance().show_notice_with_talk_img(
      msg, obj::unit::unit_manager::getInstance().get_pic_big(0, hero_ns::hero_enum::INDEX));
  (void)::vesk::contents::equipment::api::screens().dispatch_equip(-1, -1, in_is_equip, 0, hero_ns::hero_enum::ID);
}

bool item::clear() {
  // Dropped before the preview is disposed, so no load event reaches a cell that is being taken
  // apart.
  model_listener_.reset();
  img_bg_ = kit::clear_img(img_bg_, false);
  img_layer_ = kit::clear_img(img_layer_, false);
  img_name_bg_ = kit::clear_img(img_name_bg_, false);
  img_circle_ = kit::clear_img(img_circle_, false);
  txt_name_ = kit::clear_text(txt_name_);
  btn_unequip_ = kit::clear_text_btn(btn_unequip_);
  btn_equip_ = kit::clear_text_btn(btn_equip_);
  if (hero_) hero_->dispose();
  hero_.reset();
  data_.reset();
  // A preview made later starts without its model; a leftover true in did_load_model_ would let
  // refresh_model() dress it too early.
  need_refresh_model_ = false;
  did_load_model_ = false;
  return list_item::clear();
}

}  // namespace vesk::contents::styling::ui::styling_room
