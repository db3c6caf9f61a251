/*
 * Groups ability ids by the stat they change and enters them one by one as id -> stat when the
 * singleton is first built.
 */
#include "logic/converter/ability/converter_ability_stat_manager.h"

#include <initializer_list>

namespace vesk::logic::converter::ability {

converter_ability_stat_manager& converter_ability_stat_manager::getInstance() {
  static converter_ability_stat_manager instance;
  return instance;
}

void converter_ability_stat_manager::init() {
  converter_abstract::init();
  // Takes the stat first but enters the id as type 1, so get_stat_type(150) gives 0. An id put in
  // two blocks would keep the stat of the later one.
  auto block = [this](int in_stat, std::initializer_list<int> in_ids) {
    for (int id : in_ids) init_internal(id, in_stat);
  };
  // This value lies outside 0..9, so a caller must sort it out, along with -1, before using the
  // result as a stat index.
  block(STAT_TYPE_MULTI, {80, 91, 161, 272, 312});
  block(0, {40,  150, 151, 192, 204, 206, 207, 208, 209, 210, 211, 230, 238, 242, 9,  122,
            260, 137, 144, 185, 293, 302, 311, 367, 348, 396, 397, 398, 402, 404, 469});
  block(1, {36,  14,  90,  188, 190, 205, 212, 213, 214, 215, 216, 217,
            231, 239, 243, 123, 259, 141, 167, 276, 298, 305, 316, 405});
  block(2, {53, 218, 219, 220, 221, 222, 223, 232, 234, 236, 240, 244, 246, 143, 176, 330, 399});
  block(3, {224, 225, 226, 227, 228, 229, 233, 237, 235, 241, 245, 247, 118, 140, 164, 331});
  block(4, {309, 79, 194, 70, 258, 261, 262, 269, 147, 153, 304, 332, 333, 334, 335, 336, 337, 377, 401, 403, 406});
  block(5, {67, 158, 248, 249, 390, 270, 139, 156, 470, 472});
  block(8, {24, 159, 389, 313, 250, 251, 252, 142, 408});
  block(7, {77, 263, 264, 265, 149, 195, 393, 394, 465});
  block(6, {178, 255, 256, 257, 146, 391, 392, 466});
  block(9, {196, 266, 267, 268, 152, 387, 388});
}

}  // namespace vesk::logic::converter::ability
