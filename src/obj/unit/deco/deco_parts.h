#pragma once
// What the unit shows but the unit kinds draw, from the shares the kinds join from their
// wiring steps (registry::join<deco_share>(the kind's package name, share)): the buff marks
// over its head, its speech bubble, the magic circle under it and its weapon companions.
// Each make asks the shares in the order of their kinds' names and takes the first that
// answers; while none does, the unit goes without that piece. The shares are wiring and
// stay for the process.
#include <cstdint>
#include <memory>
#include <string>

#include "logic/services/service_slot.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::deco {

// The buff marks over one unit, at most one per buff type; sends "event_dispose"
// whenever a mark has left after its fade-out.
class buff_marks : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_DISPOSE = "event_dispose";

  virtual bool show_buff(int32_t in_type) = 0;
  virtual bool hide_buff(int32_t in_type) = 0;
  // The mark of the type, null when it does not show.
  virtual std::shared_ptr<platform::display_object> get_mark(int32_t in_type) const = 0;
  // A blocked hit on a shield mark of that type; false for any other mark.
  virtual bool hurt_ani(int32_t in_type) = 0;
  // Every mark leaves at once; false when none showed.
  virtual bool reset() = 0;
  virtual int32_t buff_count() const = 0;
};

// The speech bubble over a unit's head, hidden until shown by type.
class speech_bubble : public platform::display_object_container {
 public:
  virtual bool show(int32_t in_type) = 0;
  virtual bool hide() = 0;
};

// The magic circle under a unit that shows buff marks, made once for the unit's body
// width and then only shown and hidden.
class magic_circle : public platform::display_object_container {
 public:
  virtual bool show() = 0;
  virtual bool hide() = 0;
};

// The weapon companions of one unit, filled from the items it wears; the unit advances
// their cooldowns with its battle time while alive and restarts them in its reset.
class equipment_subs : public platform::display_object_container {
 public:
  // The companion of an equipment record; false without a record or companion.
  virtual bool add_item(int in_equipment_index, double in_damage_add_ratio = 0) = 0;
  virtual bool update_cooltime(double in_elapsed) = 0;
  virtual bool reset_cooltime() = 0;
  virtual bool reset() = 0;
  virtual bool is_exist() const = 0;
};

// One kind's share of the pieces: a kind that draws only some of them derives from
// null_deco_share, which answers as an absent kind (no piece).
class deco_share {
 public:
  virtual ~deco_share() = default;
  virtual std::shared_ptr<buff_marks> make_buff_marks() = 0;
  virtual std::shared_ptr<speech_bubble> make_speech_bubble() = 0;
  virtual std::shared_ptr<magic_circle> make_magic_circle(double in_unit_width) = 0;
  virtual std::shared_ptr<equipment_subs> make_equipment_subs(const std::shared_ptr<unit>& in_owner) = 0;
};

class null_deco_share : public deco_share {
 public:
  std::shared_ptr<buff_marks> make_buff_marks() override { return nullptr; }
  std::shared_ptr<speech_bubble> make_speech_bubble() override { return nullptr; }
  std::shared_ptr<magic_circle> make_magic_circle(double) override { return nullptr; }
  std::shared_ptr<equipment_subs> make_equipment_subs(const std::shared_ptr<unit>&) override { return nullptr; }
};

// The pieces from the first share that makes them.
class deco_parts {
 public:
  static std::shared_ptr<buff_marks> make_buff_marks();
  static std::shared_ptr<speech_bubble> make_speech_bubble();
  static std::shared_ptr<magic_circle> make_magic_circle(double in_unit_width);
  static std::shared_ptr<equipment_subs> make_equipment_subs(const std::shared_ptr<unit>& in_owner);
};

}  // namespace vesk::obj::unit::deco

// One share per unit kind, by its package's name.
VESK_KEYED_WIRING_SLOT(vesk::obj::unit::deco::deco_share, vesk::obj::unit::deco::deco_share,
                       vesk::obj::unit::deco::null_deco_share, std::string, deco_share, "obj/buff/buff_installer.cpp")
