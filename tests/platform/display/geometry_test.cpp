#include <gtest/gtest.h>

#include "logic/enums.h"

namespace {

using vesk::logic::enums;

struct geometry_case {
  double w, h;
  double ratio, real_width, width, real_height;
  double vx, vy, vw, vh;
};

class geometry_test : public ::testing::TestWithParam<geometry_case> {
 protected:
  void TearDown() override { enums::reset_metrics(); }
};

TEST_P(geometry_test, fixes_the_logical_screen_and_viewport) {
  const auto& c = GetParam();
  // The stage is as high as the reported short side (a landscape stage).
  enums::set_screen_metrics(c.w, c.h, std::min(c.w, c.h), 60);
  EXPECT_NEAR(enums::RESOLUTION_RATIO, c.ratio, 1e-4);
  EXPECT_NEAR(enums::REAL_WIDTH, c.real_width, 1e-3);
  EXPECT_NEAR(enums::WIDTH, c.width, 1e-3);
  EXPECT_DOUBLE_EQ(enums::HEIGHT, 768);
  EXPECT_NEAR(enums::REAL_HEIGHT, c.real_height, 1e-3);
  EXPECT_NEAR(enums::A_FRAME_SEC, 1.0 / 60, 1e-12);
  auto v = enums::gpu_viewport();
  EXPECT_NEAR(v.x, c.vx, 0.01);
  EXPECT_NEAR(v.y, c.vy, 0.01);
  EXPECT_DOUBLE_EQ(v.width, c.vw);
  EXPECT_DOUBLE_EQ(v.height, c.vh);
}

INSTANTIATE_TEST_SUITE_P(screens, geometry_test,
                         ::testing::Values(
                             // 16:9 wider than 1360 logical: bands left and right.
                             geometry_case{1920, 1080, 1.40625, 1920 / 1.40625, 1360, 768, 3.75, 0, 1912, 1080},
                             // Portrait report of the same screen: long and short side are taken.
                             geometry_case{1080, 1920, 1.40625, 1920 / 1.40625, 1360, 768, 3.75, 0, 1912, 1080},
                             // 4:3, squarer than 1.77: bands above and below.
                             geometry_case{2048, 1536, 2048 / 1.77 / 768, 1.77 * 768, 1.77 * 768,
                                           768 * 1536 / (2048 / 1.77), 0, 189.47, 2048, 1157},
                             // 2:1.
                             geometry_case{2880, 1440, 1.875, 1536, 1360, 768, 165, 0, 2550, 1440},
                             // The desktop window itself.
                             geometry_case{1360, 768, 1, 1360, 1360, 768, 0, 0, 1360, 768}));

TEST(low_spec_test, compares_the_reported_size_as_it_is) {
  EXPECT_TRUE(enums::is_low_spec_size(320, 640));
  EXPECT_FALSE(enums::is_low_spec_size(640, 320));
  EXPECT_TRUE(enums::is_low_spec_size(640, 960));
  EXPECT_FALSE(enums::is_low_spec_size(1360, 768));
}

}  // namespace
