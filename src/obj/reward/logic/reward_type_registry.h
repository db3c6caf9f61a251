#pragma once
// The reward types' registry: the code that owns a good registers one descriptor per type
// (what granting it does, its name, its icon, its detail window, its display item, its face
// in a reward box, whether its records are merged, which of its records a server message may
// carry) from a namespace-scope constant (VESK_REWARD_TYPE), so that adding a type edits no
// shared switch nor list. The reward utilities (grant, name, picture, popup), the reward
// manager's lists, the reward factory, the reward box's picture factory and the message box
// read it; a field left empty is what the type does not have. The reward installer reports at
// start-up, by name, every type of reward_enum (and every type the program declared beside it)
// that nothing registered. The descriptors are wiring: they stay for the process.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/popup/popup_call.h"
#include "logic/services/start_up.h"
#include "obj/reward/logic/reward_enum.h"

namespace vesk::platform {
class texture;
}  // namespace vesk::platform

namespace vesk::obj::reward::ui::item {
class reward_abstract;
}  // namespace vesk::obj::reward::ui::item

namespace vesk::obj::reward::logic {

// How a reward box shows one of its rewards: the picture, the caption under it, the
// caption's colour and the grade whose symbol the box puts on the picture's corner.
struct reward_box_face {
  std::shared_ptr<platform::texture> texture;
  std::string caption;
  uint32_t color = 0xFFFFFF;
  int32_t grade = 0;
};

// The window a tap on a reward's icon opens: its kind and what it is given.
using reward_detail_window = ::vesk::common_lib::popup::popup_call;

struct reward_type_descriptor {
  unsigned type = 0;
  // Grants the good (index, value, the prepared item, forced, saved); the owner's answer.
  bool (*take)(int32_t, double, const std::any&, bool, bool) = nullptr;
  // The reward's text (index, value); none: "".
  std::string (*name)(int32_t, double) = nullptr;
  // The atlas name of the icon in the common atlas (index); none: "".
  std::string (*icon)(int32_t) = nullptr;
  // The field shows the type with that icon (of index -1) too.
  bool icon_ingame = false;
  // The path of a picture loaded from a file or the CDN (index); none: "".
  std::string (*icon_path)(int32_t) = nullptr;
  // The detail window (index, the prepared item), which the caller shows or joins to the
  // icon's tap; none (or an empty answer): the reward opens no window.
  std::optional<reward_detail_window> (*detail)(int32_t, const std::any&) = nullptr;
  // Makes the display item (type, index, value); none: the plain icon item.
  std::shared_ptr<ui::item::reward_abstract> (*item)(int32_t, int32_t, double) = nullptr;
  // The reward box's face (index, value); none: the box does not show the type.
  std::optional<reward_box_face> (*box_face)(int32_t, double) = nullptr;
  // Each record pays one good and its value is no amount (an item, a pet, a skill): records
  // of the type are never merged by adding their values.
  bool single_good = false;
  // Whether a server message (the message box) may carry the type with that index, 0 or
  // more; none: no message carries the type.
  bool (*message_index)(int32_t) = nullptr;
};

class reward_type_registry {
 public:
  // Registers (or replaces) the type's descriptor. True, so that a namespace-scope constant
  // can hold the call.
  static bool add(reward_type_descriptor in_descriptor);
  // Takes the type's descriptor out and answers it (none when there was none); a test that
  // shows a missing type puts it back with add.
  static std::optional<reward_type_descriptor> remove(unsigned in_type);
  // The type's descriptor; none for a type nothing registered (a negative one among them).
  static const reward_type_descriptor* find(int64_t in_type);
  // Every registered type, by id.
  static std::vector<unsigned> ids();
  // The names of the types that nothing registered, of reward_enum's list and then of the types
  // the program declared (VESK_DECLARE_REWARD_TYPE).
  static std::vector<std::string> missing();
  // Logs one warning per type that nothing registered; true when none is missing.
  static bool report_missing();
};

}  // namespace vesk::obj::reward::logic

// Registers the descriptor of reward type NAME, the bare name of its reward_enum line (X-list
// VESK_REWARD_TYPES) or of a program's VESK_DECLARE_REWARD_TYPE (TYPE_NAME is the type): the
// rest of a reward_type_descriptor's designated initializers, from .take on in the struct's
// order. Write it at namespace scope in the owner's source; it joins the start-up list as the
// wiring step "reward_type:TYPE_NAME", which runs as it joins.
#define VESK_REWARD_TYPE(NAME, ...)                                                                            \
  namespace {                                                                                                  \
  [[maybe_unused]] const bool vesk_reward_type_##NAME = ::vesk::logic::services::start_up_list::join(          \
      ::vesk::logic::services::start_up_phase::wiring, "reward_type:TYPE_" #NAME, [] {                         \
        (void)::vesk::obj::reward::logic::reward_type_registry::add(                                           \
            ::vesk::obj::reward::logic::reward_type_descriptor{                                                \
                .type = ::vesk::obj::reward::logic::reward_type_ids::TYPE_##NAME __VA_OPT__(, ) __VA_ARGS__}); \
      });                                                                                                      \
  }
