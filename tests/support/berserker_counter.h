#pragma once
// A skill-rule stand-in that counts the berserker starts a unit asks for, checking the
// permanent mode's values (probability 1, 99999 s) that the kinds which start it pass.
#include <gtest/gtest.h>

#include "logic/services/skill_service.h"

namespace vesk::test {

class berserker_counter : public logic::services::null_skill_service {
 public:
  bool berserker_mode_start(obj::unit::unit&, double in_prob, double in_duration) override {
    EXPECT_DOUBLE_EQ(in_prob, 1);
    EXPECT_DOUBLE_EQ(in_duration, 99999);
    ++starts;
    return true;
  }
  int starts = 0;
};

}  // namespace vesk::test
