/*
 * Gives the artifact screens their picture and button styles, the test of buy conditions and the
 * ordered index lists behind the owned and shop lists. Both orders first collect and filter
 * indexes, then sort them stably. The shop's "can buy" order relies on the same is_condition_met
 * that the rows use to choose between button and conditions.
 */
#include "contents/artifact/ui/widget/artifact_ui_util.h"

#include <algorithm>

#include "contents/artifact/logic/artifact_enum.h"
#include "contents/artifact/logic/artifact_manager.h"
#include "contents/artifact/logic/data/artifact_data.h"
#include "contents/artifact/logic/data/local_data.h"
#include "contents/artifact/logic/info/artifact_info_manager.h"
#include "logic/buy_condition/buy_condition_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/display/image.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::contents::artifact::ui::widget {

namespace {
// The cost type an artifact must have to be listed in the shop.
constexpr int32_t PAY_TYPE_RUBY = 4;
logic::info::artifact_info_manager& owned() { return logic::info::artifact_info_manager::getInstance(); }

// Stable order by one key; a larger key first when descending.
template <class Key>
void sort_by(std::vector<int32_t>& io_list, int in_direction, Key in_key) {
  const bool desc = in_direction != 0;
  std::stable_sort(io_list.begin(), io_list.end(), [&](int32_t in_a, int32_t in_b) {
    const int32_t ka = in_key(in_a);
    const int32_t kb = in_key(in_b);
    // Equal keys give false in both directions, as std::stable_sort requires; >= or <= would break
    // that. Descending, stars 3, 5, 3 become 5, 3, 3 with the two 3s in their earlier order. Keys
    // are read anew at each comparison, so in_key must not change its answers during a sort.
    return desc ? ka > kb : ka < kb;
  });
}

int32_t star_of(int32_t in_index) {
  const auto row = artifact_ui_util::rules().get_data(in_index);
  // An artifact without a table row gets -1, which places it below stars of 0 or more.
  return row ? row->star() : -1;
}
}  // namespace

logic::artifact_manager& artifact_ui_util::rules() { return logic::artifact_manager::getInstance(); }

std::shared_ptr<platform::image> artifact_ui_util::img(container* in_parent,
                                                       const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                       const std::string& in_name, double in_x, double in_y,
                                                       double in_w, double in_h) {
  auto out = screen_kit::img(in_parent, in_atlas, in_name, in_x, in_y, in_w, in_h);
  if (out) out->set_touchable(false);
  return out;
}

std::shared_ptr<::vesk::ui::util::gpu::text_button> artifact_ui_util::text_btn(
    container* in_parent, const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_name,
    const std::string& in_caption, std::function<void()> in_fn, double in_x, double in_y, double in_w, double in_h) {
  return screen_kit::text_btn(in_parent, in_atlas, in_name, in_caption, std::move(in_fn), in_x, in_y, in_w, in_h, 17);
}

std::vector<int32_t> artifact_ui_util::align_artifact(int in_kind, int in_direction) {
  std::vector<int32_t> out;
  // An index is kept only if it has both an owned item and a table row.
  for (int32_t i : owned().index_vec())
    if (owned().get_item(i) && artifact_ui_util::rules().get_data(i)) out.push_back(i);
  // Kinds other than 1 fall back to the star order.
  if (in_kind == 1)
    sort_by(out, in_direction, [](int32_t in_i) { return owned().get_level(in_i); });
  else
    sort_by(out, in_direction, star_of);
  return out;
}

// A missing table row gives false even for the tutorial's artifact, as that check comes first. An
// artifact with no conditions gives true, and otherwise one unmet condition is enough for false.
bool artifact_ui_util::is_condition_met(int32_t in_index) {
  const auto row = artifact_ui_util::rules().get_data(in_index);
  if (!row) return false;
  if (in_index == logic::artifact_enum::INDEX_FOR_TUTO &&
      ::vesk::logic::services::tutorial().is_playing(logic::artifact_enum::TUTORIAL_TYPE))
    return true;
  auto& m = ::vesk::logic::buy_condition::buy_condition_manager::getInstance();
  for (const auto& c : row->buy_condition_vec())
    if (!m.is_enough_condition_using_data(&c)) return false;
  return true;
}

std::vector<int32_t> artifact_ui_util::align_artifact_shop(int in_kind, int in_direction) {
  std::vector<int32_t> out;
  auto& table = logic::data::local_data::getInstance();
  for (int32_t i : table.index_vec()) {
    const auto row = table.get_data_using_index(i);
    // Ownership is tested, and the result filled, with the row's own index.
    if (row && row->cost_type() == PAY_TYPE_RUBY && !owned().get_item(row->index())) out.push_back(row->index());
  }
  if (::vesk::logic::services::tutorial().is_playing(logic::artifact_enum::TUTORIAL_TYPE)) {
    // The sort control is ignored during the tutorial. The tutorial's artifact gets key 1 and the
    // rest 0, in descending order, so 3, 0, 5 becomes 0, 3, 5. If it was filtered out above,
    // nothing is put in its place.
    sort_by(out, 1, [](int32_t in_i) { return in_i == logic::artifact_enum::INDEX_FOR_TUTO ? 1 : 0; });
    return out;
  }
  // Kind 1 means star here, whereas in align_artifact it means level and star is the fallback.
  if (in_kind == 1)
    sort_by(out, in_direction, star_of);
  else
    sort_by(out, in_direction, [](int32_t in_i) { return is_condition_met(in_i) ? 1 : 0; });
  return out;
}

}  // namespace vesk::contents::artifact::ui::widget
