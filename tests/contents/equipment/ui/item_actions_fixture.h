#pragma once
// Fixture of the disassembly, bulk action, option reset and capacity screen tests: the
// equipment fixture (tables, feature, empty inventory, loaded saves) plus the 1360 x 768
// layer stack on a headless stage, a placeholder "common" atlas, a fake blacksmith that
// records the jobs it is handed, and helpers to add items, run the clocks, tap, find
// texts and save screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "logic/enums.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/blacksmith_service.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "support/equipment_fixture.h"
#include "support/harness.h"
#include "support/screen_stage.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::equipment_screens_test {

namespace eq = contents::equipment::logic;

// Records the jobs and answers what the test set.
struct item_actions_blacksmith : logic::services::null_blacksmith_service {
  std::vector<std::vector<int32_t>> disassembled, sold;
  std::vector<int32_t> disassembled_one;
  std::vector<std::pair<int32_t, int32_t>> resets;
  std::optional<disassemble_result_data> disassemble_answer;
  std::function<std::optional<sell_result_data>(const std::vector<int32_t>&)> on_sell;
  bool reset_answer = true;

  std::optional<disassemble_result_data> disassemble(int32_t in_index) override {
    disassembled_one.push_back(in_index);
    return disassemble_answer;
  }
  std::optional<disassemble_result_data> disassemble_using_vec(const std::vector<int32_t>& in_indexes) override {
    disassembled.push_back(in_indexes);
    return disassemble_answer;
  }
  std::optional<sell_result_data> sell_using_vec(const std::vector<int32_t>& in_indexes) override {
    sold.push_back(in_indexes);
    return on_sell ? on_sell(in_indexes) : std::nullopt;
  }
  bool reset_option(int32_t in_type, int32_t in_index) override {
    resets.emplace_back(in_type, in_index);
    if (reset_answer) events().dispatch_event_with("reset_option_complete");
    return reset_answer;
  }
};

class item_actions_fixture : public test::equipment_fixture {
 protected:
  void SetUp() override {
    test::equipment_fixture::SetUp();
    logic::enums::set_screen_metrics(1360, 768, 768, 60);
    stage_ = platform::display_stage::create(1360, 768);
    stage_->set_color(0x305060);
    auto& layers = common_lib::layer::gpu::layer_manager::getInstance();
    layers.init_layer();
    stage_->add_child(common_lib::layer::gpu::layer_manager::instance_ptr());
    common_lib::image::image_manager::getInstance().asset_store().add_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, platform::placeholder::make_atlas("common"));
    smith_ = std::make_shared<item_actions_blacksmith>();
    logic::services::service_slot<logic::services::blacksmith_service>::install(smith_);
    test::frame(nullptr, 0);
  }
  void TearDown() override {
    ui::popup::gpu::popup_manager::getInstance().hide_all();
    stage_.reset();
    test::equipment_fixture::TearDown();
  }

  static ui::popup::gpu::popup_manager& popups() { return ui::popup::gpu::popup_manager::getInstance(); }
  // The text of a language key.
  static const std::string& text(uint32_t in_id) { return logic::lang::lang_manager::getInstance().get_text(in_id); }

  void run(double in_ms, double in_step_ms = 10) { run_stage(stage_.get(), in_ms, in_step_ms); }
  // Shows the kind and lets it load, build and fade in.
  template <class T>
  std::shared_ptr<T> open(unsigned in_kind, const std::any& in_arg = {}) {
    popups().show(in_kind, in_arg);
    run(700);
    return std::dynamic_pointer_cast<T>(popups().get_popup(in_kind));
  }
  void tap(const platform::display_object& in_obj) { tap_stage(*stage_, in_obj); }
  bool capture(const std::string& in_name) { return capture_stage(*stage_, in_name); }
  // Whether a shown text under the node contains in_part.
  static bool has_text(const platform::display_object* in_node, const std::string& in_part) {
    if (!in_node || !in_node->visible()) return false;
    if (const auto* t = dynamic_cast<const platform::text_field*>(in_node))
      return t->text().find(in_part) != std::string::npos;
    if (const auto* c = dynamic_cast<const platform::display_object_container*>(in_node))
      for (int i = 0; i < c->num_children(); ++i)
        if (has_text(c->get_child_at(i).get(), in_part)) return true;
    return false;
  }

  // The first record of the item table of that type and grade that may be owned more than
  // once and is not a wood-set piece; -1 for none.
  static int find_record(int in_type, int in_grade) {
    auto& m = eq::equipment_manager::getInstance();
    for (int i = 0; i < 400; ++i) {
      auto row = m.get_data(i);
      auto base = row ? m.get_base_data(row->base_index()) : nullptr;
      if (!row || !base || base->type() != in_type || row->grade() != in_grade) continue;
      if (row->is_unique() || eq::equipment_manager::is_wood_set(i)) continue;
      return i;
    }
    return -1;
  }
  // Adds an owned item of that type and grade; its inventory index.
  static int add(int in_type, int in_grade) {
    const int record = find_record(in_type, in_grade);
    if (record < 0) return -1;
    return inventory().add_item_using_data_index(record, false, false);
  }

  std::shared_ptr<platform::display_stage> stage_;
  std::shared_ptr<item_actions_blacksmith> smith_;
};

}  // namespace vesk::equipment_screens_test
