/*
 * Builds the popup's static layout once and fills it from the material index it is opened with.
 * show() turns the argument into index_, then show_refreshed() takes over; refresh() looks up the
 * material's record and the monster tied to the same index, and writes the picture and texts from
 * them. The window is registered as a popup kind at the end, with its own atlas.
 */
#include "contents/material/ui/material_brief/material_brief.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "contents/material/logic/data/material_data.h"
#include "contents/material/logic/material_info_manager.h"
#include "contents/material/logic/material_manager.h"
#include "logic/converter/boss/converter_boss_stage_lv_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/data/monster_data.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::material::ui::material_brief {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;

namespace {
constexpr double SLOT = 96;
constexpr double SLOT_Y = 20;

// The material index of the opening argument; -1 for anything else.
int32_t index_of(const std::any& in_arg) {
  // std::any_cast matches only the exact stored type and converts nothing, so each accepted type
  // is tried in turn; an int64_t or a string ends at -1.
  if (const int* i = std::any_cast<int>(&in_arg)) return *i;
  if (const int32_t* l = std::any_cast<int32_t>(&in_arg)) return *l;
  // NaN and infinity have no integer value, so they become -1; the cast drops the fraction, so 7.9
  // gives 7.
  if (const double* d = std::any_cast<double>(&in_arg)) return std::isfinite(*d) ? static_cast<int32_t>(*d) : -1;
  // A JSON number is read as a double whatever its stored form, so 7 and 7.0 both give 7.
  if (const auto* j = std::any_cast<nlohmann::json>(&in_arg); j && j->is_number())
    return static_cast<int32_t>(j->get<double>());
  return -1;
}
}  // namespace

material_brief::material_brief(int in_type, bool in_is_auto_remove)
    : slot_brief(in_type, in_is_auto_remove, WIDTH, HEIGHT, SLOT, SLOT_Y) {}

material_brief::~material_brief() = default;

// Creates the empty nodes only; what depends on the material waits for refresh(). group_ is read
// after init_shell(), and complete_init() comes last, when each node exists.
void material_brief::init_contents() {
  init_shell();
  auto* g = group_.get();
  pic_ = ::vesk::ui::common::pic::pic::create();
  pic_->set_position(slot_x(), SLOT_Y);
  g->add_child(pic_);
  const std::string font = texts::font();
  // Running top of the text rows: the name starts at 20 + 96 + 8 = 124, then each y += steps down
  // from the row before, giving 158, 200, 228, 284 and 312. The last row is 60 high and ends at
  // 372 of HEIGHT 480, so a changed step moves all rows below it.
  double y = SLOT_Y + SLOT + 8;
  txt_name_ = kit::init_text(g, 20, y, WIDTH - 40, 32, 22, 0xF2DB90, font, "center", "center");
  txt_count_ = kit::init_text(g, 20, y += 34, WIDTH - 40, 28, 18, 0xFFFFFF, font, "center", "center");
  txt_take_way_title_ = kit::init_text(g, 30, y += 42, WIDTH - 60, 26, 18, 0x9FD3FF, font, "left", "center");
  kit::set_text(txt_take_way_title_.get(), texts::text(lang_enum::MATERIAL_TAKE_WAY_TITLE));
  txt_take_way_ = kit::init_text(g, 30, y += 28, WIDTH - 60, 50, 17, 0xFFFFFF, font, "left", "top");
  txt_take_path_title_ = kit::init_text(g, 30, y += 56, WIDTH - 60, 26, 18, 0x9FD3FF, font, "left", "center");
  kit::set_text(txt_take_path_title_.get(), texts::text(lang_enum::MATERIAL_TAKE_PATH_TITLE));
  txt_take_path_ = kit::init_text(g, 30, y += 28, WIDTH - 60, 60, 17, 0xFFFFFF, font, "left", "top");
  complete_init();
}

// An empty argument keeps the index of the previous opening, while a filled one of an unknown type
// sets -1. index_ has to be set before show_refreshed(), because refresh() reads it.
bool material_brief::show(const std::any& in_arg) {
  if (in_arg.has_value()) index_ = index_of(in_arg);
  return show_refreshed(in_arg);
}

// Both false returns come before the first write, so a failed refresh leaves the nodes as they
// were.
bool material_brief::refresh() {
  if (!is_built()) return false;
  const auto record = logic::material_manager::getInstance().get_data(index_);
  if (!record) return false;
  const auto monster = obj::monster::logic::data::local_data::getInstance().get_data_using_material_index(index_);
  (void)pic_->set_pic_using_url("", record->file_path);
  kit::set_text(txt_name_.get(), record->name);
  kit::set_text(txt_count_.get(),
                lang_manager::fill(texts::text(lang_enum::HAVE_COUNT),
                                   {texts::thousands(logic::material_info_manager::getInstance().get_count(index_))}));
  // A material without a monster still counts as shown. The two lines are emptied so that those of
  // an earlier material do not stay; their titles remain.
  if (!monster) {
    kit::set_text(txt_take_way_.get(), "");
    kit::set_text(txt_take_path_.get(), "");
    return true;
  }
  kit::set_text(txt_take_way_.get(), lang_manager::fill(texts::text(lang_enum::MATERIAL_TAKE_WAY), {monster->name()}));
  const int stage = ::vesk::logic::converter::boss::converter_boss_stage_lv_manager::getInstance().get_stage_lv(
      static_cast<int>(monster->index()));
  // The values fill the text in this order: stage, infinity mode title, boss dungeon name. A
  // translation has to fit that order.
  kit::set_text(txt_take_path_.get(),
                lang_manager::fill(
                    texts::text(lang_enum::MATERIAL_TAKE_PATH),
                    {texts::thousands(stage), texts::text(lang_enum::INFINITY_MODE_TITLE),
                     ::vesk::logic::services::dungeons().get_name(common_lib::stage::stage_enum::ID_DUNGEON_BOSS)}));
  return true;
}

void material_brief::dispose() {
  // A second call does nothing. The popup's own nodes are cleared before the base dispose runs.
  if (is_disposed()) return;
  dispose_shell();
  pic_ = kit::clear_sprite(pic_);
  txt_name_ = kit::clear_text(txt_name_);
  txt_count_ = kit::clear_text(txt_count_);
  txt_take_way_title_ = kit::clear_text(txt_take_way_title_);
  txt_take_way_ = kit::clear_text(txt_take_way_);
  txt_take_path_title_ = kit::clear_text(txt_take_path_title_);
  txt_take_path_ = kit::clear_text(txt_take_path_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_MATERIAL_BRIEF, .make = make_window<material_brief>, .layer = 9,
                  .atlas_file = "ingredient_brief", .atlas_folder = "contents/ingredient_brief/")

}  // namespace vesk::contents::material::ui::material_brief
