/*
 * Shows the entries held by a manager that init() creates. refresh() passes the manager's items to
 * show_entries() of the base part, and the list from make_list() turns them into rows with two
 * functions: one makes an item, the other unpacks the std::any. dispose() drops the help text and
 * the manager before the base part goes.
 */
#include "contents/ranking/ui/hall_of_fame/ranking_hall_of_fame.h"

#include <utility>
#include <vector>

#include "contents/ranking/logic/hall_of_fame/hall_of_fame_manager.h"
#include "contents/ranking/ui/hall_of_fame/list/item.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ranking::ui::hall_of_fame {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using fame_entry = logic::hall_of_fame::hall_of_fame_data;
}  // namespace

ranking_hall_of_fame::ranking_hall_of_fame(std::shared_ptr<platform::texture_atlas> in_atlas)
    : list_part(TYPE, std::move(in_atlas), LIST_Y) {}

std::shared_ptr<ranking_hall_of_fame> ranking_hall_of_fame::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // Virtual calls from inside a constructor would miss this class's init(), so construct() is a
  // separate step after it.
  auto out = platform::make_node<ranking_hall_of_fame>(in_atlas);
  out->construct();
  return out;
}

void ranking_hall_of_fame::init() {
  list_part::init();
  txt_help_ = init_help(::vesk::logic::lang::lang_enum::RANKING_FAME_DESC);
  manager_ = std::make_shared<logic::hall_of_fame::hall_of_fame_manager>();
}

// Every fixed entry in order, from a std::vector<hall_of_fame_data>.
std::shared_ptr<::vesk::ui::gpu::list::list> ranking_hall_of_fame::make_list(
    std::shared_ptr<platform::display_object_container> in_viewport) {
  return std::make_shared<obj::rows_list>(
      std::move(in_viewport), list_obj_.get(),
      [](const std::shared_ptr<platform::texture_atlas>& in_atlas, ::vesk::ui::gpu::list::list* in_list) {
        return std::make_shared<list::item>(in_atlas, in_list);
      },
      [](const std::any& in_data) -> std::optional<std::vector<std::any>> {
        // The cast needs this exact vector type; another type, or an empty vector, gives nullopt
        // and so no rows.
        const auto* entries = std::any_cast<std::vector<fame_entry>>(&in_data);
        if (!entries || entries->empty()) return std::nullopt;
        // Each entry is copied into a std::any of its own, the form item::set_info() reads back.
        return std::vector<std::any>(entries->begin(), entries->end());
      });
}

bool ranking_hall_of_fame::refresh() {
  // Without a manager, as after dispose(), nothing is shown, yet the result is still true.
  if (manager_) show_entries(manager_->items());
  return true;
}

void ranking_hall_of_fame::dispose() {
  // A repeated call ends here, so the base part is not disposed twice.
  if (is_disposed()) return;
  txt_help_ = kit::clear_text(txt_help_);
  manager_.reset();
  list_part::dispose();
}

}  // namespace vesk::contents::ranking::ui::hall_of_fame
