#pragma once
// What the lobby needs of the attendance: the check of each lobby show, which asks the
// game server whether today's reward is due and opens the event window on its attendance
// tab when it is. Provided by the events feature's installer; the null stand-in asks nothing.
#include "logic/services/service_slot.h"

namespace vesk::contents::event::api {

class attendance_checks {
 public:
  virtual ~attendance_checks() = default;
  // False while a check is under way or when the request cannot go out.
  virtual bool refresh() = 0;
};

class null_attendance_checks : public attendance_checks {
 public:
  bool refresh() override { return false; }
};

}  // namespace vesk::contents::event::api

VESK_FEATURE_SLOT(vesk::contents::event::api, attendance_checks, attendance, "contents/event/event_installer.h")
